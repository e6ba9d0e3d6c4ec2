// The whole program on the headless host: a fresh application object per run, started through
// the framework's AfxWinMain with a command line, its message loop a script of the test.
#pragma once

#include "app_fixture.h"
#include "headless_fixture.h"

#include "app/QuorvelApp.h"
#include "app/SplashWindow.h"
#include "platform/ui/WinMain.h"
#include "res/resource.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace apptest {

// A menu resource as the framework shows it.
inline platform::Menu MenuOf(int id) {
  return platform::Menu::FromResource(*platform::AfxFindMenu(id));
}

class ProgramTest : public testing::Test {
protected:
  void SetUp() override { NewHost(); }
  void TearDown() override { ExpectNoHostFailures(*host_); }

  // A restarted machine: a new host, with the profile a previous run left if it is given.
  void NewHost(platform::MemoryProfile::Contents profile = {}) {
    host_.reset(); // one host at a time: it installs itself
    host_ = std::make_unique<platform::HeadlessHost>();
    host_->SetWorkArea(CRect(0, 0, 1280, 1024));
    host_->GetProfile().SetContents(std::move(profile));
  }
  platform::HeadlessHost& host() { return *host_; }

  // Runs the program with these arguments. `loop` is its message loop; Exit ends it afterwards
  // when the script has not. Without a loop the start-up is expected to give up. The exit code.
  int RunProgram(std::vector<std::string> args, const std::function<void()>& loop = {}) {
    CQuorvelApp app;
    args.insert(args.begin(), "quorvel");
    std::vector<char*> argv;
    for (auto& arg : args)
      argv.push_back(arg.data());
    if (loop) {
      host().SetMainLoop([&](platform::HeadlessHost& h) {
        loop();
        if (!h.QuitRequested() && MainFrame()) h.Command(MainFrame(), ID_APP_EXIT);
      });
    }
    const int code = AfxWinMain(static_cast<int>(argv.size()), argv.data());
    // A run that should have ended but did not leaves nothing behind for the next.
    if (CWnd* main = CWnd::FromHandle(MainFrame())) {
      ADD_FAILURE() << "the main frame outlived the run";
      main->DestroyWindow();
    }
    return code;
  }

  HWND MainFrame() const { return host_->FindWindow(platform::WindowKind::MDIFrame); }
  const platform::HeadlessWindow& Main() const { return host_->Window(MainFrame()); }
  std::vector<HWND> Spreads() const { return host_->FindWindows(platform::WindowKind::MDIChild); }
  std::vector<std::string> SpreadTitles() const {
    std::vector<std::string> titles;
    for (HWND child : Spreads())
      titles.push_back(host_->Window(child).title);
    return titles;
  }
  // The view of the active spread window, or none.
  HWND ActiveView() const {
    const HWND child = host_->ActiveChild(MainFrame());
    return child ? host_->FindWindows(platform::WindowKind::View, child).front() : HWND{};
  }
  HWND Splash() const {
    const CSplashWindow* splash = CSplashWindow::GetActiveSplash();
    return splash ? splash->GetSafeHwnd() : HWND{};
  }

private:
  std::unique_ptr<platform::HeadlessHost> host_;
};

} // namespace apptest
