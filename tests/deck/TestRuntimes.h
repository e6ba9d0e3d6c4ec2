// Random sources for the deck's tests: a scripted list of numbers and a seeded generator.
#pragma once

#include "platform/base/CRuntime.h"

#include <gtest/gtest.h>

#include <ctime>
#include <deque>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

namespace decktest {

// Yields the given numbers in order and logs every call, so a test can see the draws' order.
class ScriptedRuntime final : public platform::CRuntime {
public:
  ScriptedRuntime(std::initializer_list<int> numbers, std::time_t now = 1000)
      : script_(numbers), now_(now) {}

  void srand(unsigned seed) override {
    seeds.push_back(seed);
    calls.push_back("srand");
  }
  int rand() override {
    calls.push_back("rand");
    if (script_.empty()) {
      ADD_FAILURE() << "the script ran out of numbers";
      return fallback_++; // keeps the deal moving to its end
    }
    const int next = script_.front();
    script_.pop_front();
    return next;
  }
  std::time_t time() override { return now_; }

  std::size_t Left() const { return script_.size(); }

  std::vector<unsigned> seeds;
  std::vector<std::string> calls;

private:
  std::deque<int> script_;
  std::time_t now_;
  int fallback_ = 0;
};

// Behaves like the C runtime: the numbers are decided by the last seed, and the clock is set by
// the test.
class SeededRuntime final : public platform::CRuntime {
public:
  void srand(unsigned seed) override {
    seeds.push_back(seed);
    engine_.seed(seed);
  }
  int rand() override { return static_cast<int>(engine_() % 32768); }
  std::time_t time() override { return now; }

  std::time_t now = 0;
  std::vector<unsigned> seeds;

private:
  std::mt19937 engine_;
};

} // namespace decktest
