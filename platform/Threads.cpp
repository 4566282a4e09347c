#include "platform/Threads.h"

#include <condition_variable>

// ThreadSanitizer is told that a Lock is a re-entrant mutex, so that its reports name it among
// the locks held and it still finds lock-order inversions that involve it. It knows the lock by
// the address of owner_: state_, a mutex of its own to it, may share the Lock's address.
#if defined(__SANITIZE_THREAD__)
#define VX_TSAN_LOCK 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VX_TSAN_LOCK 1
#endif
#endif

#ifdef VX_TSAN_LOCK
#include <sanitizer/tsan_interface.h>
#endif

namespace {

#ifdef VX_TSAN_LOCK
void announceCreated(void* lock) { __tsan_mutex_create(lock, __tsan_mutex_write_reentrant | __tsan_mutex_not_static); }
void announceDestroyed(void* lock) { __tsan_mutex_destroy(lock, __tsan_mutex_not_static); }
void announceEntering(void* lock) { __tsan_mutex_pre_lock(lock, 0); }
void announceEntered(void* lock) { __tsan_mutex_post_lock(lock, 0, 0); }
void announceLeaving(void* lock) { __tsan_mutex_pre_unlock(lock, 0); }
void announceLeft(void* lock) { __tsan_mutex_post_unlock(lock, 0); }
#else
void announceCreated(void*) {}
void announceDestroyed(void*) {}
void announceEntering(void*) {}
void announceEntered(void*) {}
void announceLeaving(void*) {}
void announceLeft(void*) {}
#endif

}  // namespace

// A thread waiting for its turn, on its own stack; leave() makes it the owner before waking it.
struct Lock::Waiter {
  std::thread::id thread = std::this_thread::get_id();
  std::condition_variable woken;
  bool handedOn = false;
  Waiter* next = nullptr;
};

Lock::Lock() { announceCreated(&owner_); }

Lock::~Lock() { announceDestroyed(&owner_); }

void Lock::enter() {
  announceEntering(&owner_);
  const std::thread::id me = std::this_thread::get_id();
  // owner_ turns to this thread's id under state_ and away from it only by this thread's own
  // leave(), so this thread reads its own id there exactly while it owns the lock.
  if (owner_.load(std::memory_order_relaxed) == me) {
    ++depth_;
  } else {
    std::unique_lock<std::mutex> state(state_);
    if (owner_.load(std::memory_order_relaxed) == std::thread::id()) {
      owner_.store(me, std::memory_order_relaxed);
      depth_ = 1;
    } else {
      Waiter waiter;
      (last_ ? last_->next : first_) = &waiter;
      last_ = &waiter;
      waiter.woken.wait(state, [&waiter] { return waiter.handedOn; });
    }
  }
  announceEntered(&owner_);
}

void Lock::leave() {
  announceLeaving(&owner_);
  if (--depth_ == 0) {
    std::lock_guard<std::mutex> state(state_);
    if (Waiter* next = first_) {
      first_ = next->next;
      if (!first_) last_ = nullptr;
      owner_.store(next->thread, std::memory_order_relaxed);
      depth_ = 1;
      next->handedOn = true;
      // Still under state_: the waiter cannot return and take its condition variable with it
      // before this call is over.
      next->woken.notify_one();
    } else {
      owner_.store(std::thread::id(), std::memory_order_relaxed);
    }
  }
  announceLeft(&owner_);
}
