// A headless host with the program's resources and a visible main window to own the dialogs.
#pragma once

#include "platform/base/Resources.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/ui/WinThread.h"
#include "platform/ui/Wnd.h"
#include "res/ProgramResources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class DialogFixture : public ::testing::Test {
protected:
  DialogFixture() {
    mainWnd.CreateEx(0, "", "Main", WS_POPUP | WS_VISIBLE, 100, 80, 800, 600, HWND{}, 0);
    thread.m_pMainWnd = &mainWnd;
  }
  ~DialogFixture() override { mainWnd.DestroyWindow(); }

  void TearDown() override {
    EXPECT_EQ(host.TakeFailures(), std::vector<std::string>{}) << "the headless host's failures";
  }

  const platform::HeadlessWindow& Control(HWND dialog, int id) const {
    return host.Window(host.FindControl(dialog, id));
  }

  // Order matters: windows go before the host that realises them.
  platform::HeadlessHost host;
  platform::ScopedResourceSet resources{res::ProgramResources()};
  CWinThread thread;
  CWnd mainWnd;
};
