// A test on the headless host: whatever went wrong on the host (a dialog left open, a script or
// answer never used) fails the test.
#pragma once

#include "platform/headless/HeadlessHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline void ExpectNoHostFailures(platform::HeadlessHost& host) {
  EXPECT_EQ(host.TakeFailures(), std::vector<std::string>{}) << "the headless host's failures";
}

class HeadlessTest : public ::testing::Test {
protected:
  void TearDown() override { ExpectNoHostFailures(host); }

  // Declared first: every window a test makes goes before the host that realises it.
  platform::HeadlessHost host;
};
