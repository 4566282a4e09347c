#pragma once
// Threads, the one re-entrant lock, and sleeps that go through the clock.

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

// A re-entrant lock that hands itself on in the order threads asked for it. A thread that
// leaves and enters again at once queues behind those already waiting, so a waiter's turn
// comes after the holds queued before it, not when the scheduler happens to let it win.
class Lock {
 public:
  Lock();
  ~Lock();
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

  void enter();
  void leave();

 private:
  struct Waiter;

  std::mutex state_;  // guards the queue and every change of owner
  std::atomic<std::thread::id> owner_{};
  int depth_ = 0;  // the owner's alone
  Waiter* first_ = nullptr;
  Waiter* last_ = nullptr;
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
