// Clock and sleeps on POSIX.
#include "platform/core/clock.h"

#include <time.h>

namespace zembrol::platform {

namespace {
// The number of timer-period requests not yet ended; on POSIX nothing else changes with it.
int g_openPeriods = 0;
}

uint32_t timeGetTime() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // Seconds times 1000 are taken in 64 bits and then cut to 32 bits, which gives the wrap.
    return static_cast<uint32_t>(static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u);
}

void Sleep(uint32_t ms) {
    timespec ts{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
    // After an interruption, nanosleep leaves the remaining time in ts, so the loop sleeps out
    // only the rest.
    while (nanosleep(&ts, &ts) != 0) {
    }
}

bool timeBeginPeriod(uint32_t periodMs) {
    if (periodMs < 1) return false;
    ++g_openPeriods;
    return true;
}

void timeEndPeriod(uint32_t) {
    // An unmatched end never takes the count below zero.
    if (g_openPeriods > 0) --g_openPeriods;
}

int OpenTimerPeriods() { return g_openPeriods; }

}  // namespace zembrol::platform
