#pragma once

// Marks where an object built on one thread is handed to another through Qt: a runnable started on
// a thread pool, a result announced by a queued signal. Debian's Qt is not built for the thread
// sanitizer, which cannot see the locks Qt hands it over under, and would take the receiver's first
// use of what the sender wrote for a race. Without the sanitizer these cost nothing.
#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#endif

namespace ThreadHandOver {

// On the sending side, once the object is ready and before it is handed over.
inline void give([[maybe_unused]] const void* object) {
#if defined(__SANITIZE_THREAD__)
    __tsan_release(const_cast<void*>(object));
#endif
}

// On the receiving side, before the object is used.
inline void take([[maybe_unused]] const void* object) {
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(const_cast<void*>(object));
#endif
}

}  // namespace ThreadHandOver
