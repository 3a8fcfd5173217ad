// The system's libraries are not built for ThreadSanitizer, and need some help to run under it.

#include <dlfcn.h>
#include <sched.h>

#include <cstdarg>

/// QProcess starts its child in the parent's own memory. The sanitizer then takes the parent for the child
/// and stops watching its locks, so the child gets a copy instead.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): the header's names are reserved.
extern "C" int clone(int (*function)(void*), void* stack, int flags, void* argument, ...) noexcept {
    std::va_list rest;
    va_start(rest, argument);
    int* const processHandle = va_arg(rest, int*);
    va_end(rest);
    const auto realClone = reinterpret_cast<decltype(&clone)>(dlsym(RTLD_NEXT, "clone"));
    return realClone(function, stack, flags & ~CLONE_VM, argument, processHandle, nullptr, nullptr);
}

/// Qt's own locks are invisible to the sanitizer, so it must not judge the memory that they guard. Nor can it
/// see how libpulse publishes the mutexes that it makes on first use.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer looks for this name.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libQt6Core.so\nrace:pa_mutex_lock\n";
}
