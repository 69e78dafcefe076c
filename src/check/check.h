// Checks of the buffer protocols, active in the builds that test and fuzz
// the command (TARVEX_CHECKS) and compiled out of the release build.
#pragma once

#if defined(TARVEX_CHECKS)
#include <cstdio>
#include <cstdlib>

// Says which protocol was broken, and where, then aborts.
[[noreturn]] inline void check_failed(const char* file, int line, const char* message)
{
    (void)std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, message);
    std::abort();
}

#define TARVEX_CHECK(condition, message) \
    ((condition) ? (void)0 : check_failed(__FILE__, __LINE__, message))
#else
#define TARVEX_CHECK(condition, message) ((void)0)
#endif
