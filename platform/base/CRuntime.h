// The C runtime's random numbers and clock, behind a seam so a test can supply its own.
#pragma once

#include <ctime>

namespace platform {

class CRuntime {
public:
  virtual ~CRuntime() = default;
  virtual void srand(unsigned seed) = 0;
  virtual int rand() = 0;         // non-negative, decided by the last seed
  virtual std::time_t time() = 0; // whole seconds
};

// The C runtime's own random numbers with the clock stopped at one second: what a deal at that
// second draws.
class StoppedClockCRuntime final : public CRuntime {
public:
  explicit StoppedClockCRuntime(std::time_t second) : second_(second) {}
  void srand(unsigned seed) override;
  int rand() override;
  std::time_t time() override { return second_; }

private:
  std::time_t second_;
};

// The source in use: the C runtime itself unless a test has installed another.
CRuntime& AfxGetCRuntime();

// Installs `source` for as long as this object lives; the previous source comes back after.
class ScopedCRuntime {
public:
  explicit ScopedCRuntime(CRuntime& source);
  ~ScopedCRuntime();
  ScopedCRuntime(const ScopedCRuntime&) = delete;
  ScopedCRuntime& operator=(const ScopedCRuntime&) = delete;

private:
  CRuntime* previous_;
};

} // namespace platform
