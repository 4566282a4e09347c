#pragma once
// Threads, the one re-entrant lock, and sleeps that go through the clock.

#include <functional>
#include <mutex>

class Lock {
 public:
  void enter() { mutex_.lock(); }
  void leave() { mutex_.unlock(); }

 private:
  std::recursive_mutex mutex_;
};

// Holds a Lock for a scope, released on every path out.
class LockHold {
 public:
  explicit LockHold(Lock& lock) : lock_(lock) { lock_.enter(); }
  ~LockHold() { lock_.leave(); }
  LockHold(const LockHold&) = delete;
  LockHold& operator=(const LockHold&) = delete;

 private:
  Lock& lock_;
};
