#include "idlebenchmark.h"

#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#include "pendragame.h"

namespace {

const Uint32 _SETTLE_MS = 1000;

double ProcessCpuTime_ms() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto toMs = [](const timeval& time) {
        return 1000.0 * static_cast<double>(time.tv_sec) +
               static_cast<double>(time.tv_usec) / 1000.0;
    };
    return toMs(usage.ru_utime) + toMs(usage.ru_stime);
}

// Filled on SDL's timer thread; read once the main loop has ended, after the quit it pushed.
struct Measurement {
    Uint32 measured_ms = 0;
    bool started = false;
    std::chrono::steady_clock::time_point wallStart;
    double cpuStart_ms = 0.0;
    IdleStatistics statistics;
};

// Called once when the start-up has settled and once when the measured stretch is over.
Uint32 OnTimer(Uint32, void* data) {
    auto* measurement = static_cast<Measurement*>(data);
    const auto now = std::chrono::steady_clock::now();
    const double cpu_ms = ProcessCpuTime_ms();
    if (!measurement->started) {
        measurement->started = true;
        measurement->wallStart = now;
        measurement->cpuStart_ms = cpu_ms;
        return measurement->measured_ms;
    }
    measurement->statistics.seconds =
        std::chrono::duration<double>(now - measurement->wallStart).count();
    measurement->statistics.cpu_ms = cpu_ms - measurement->cpuStart_ms;
    SDL_Event quit;
    SDL_zero(quit);
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    return 0;
}

}  // namespace

std::string FormatIdleStatistics(const IdleStatistics& statistics) {
    const double share =
        statistics.seconds > 0.0 ? statistics.cpu_ms / (10.0 * statistics.seconds) : 0.0;
    char line[128];
    snprintf(line, sizeof line, "idle %.2f s, cpu %.2f ms, %.2f %% of a core, frames %u",
             statistics.seconds, statistics.cpu_ms, share, statistics.frames);
    return line;
}

IdleStatistics RunIdleBenchmark(PendraGame& game, unsigned int seconds) {
    // Outlives the call: a loop ended early (F12, the window closed) leaves the timer running.
    static Measurement measurement;
    measurement = Measurement();
    measurement.measured_ms = seconds * 1000;
    const SDL_TimerID timer = SDL_AddTimer(_SETTLE_MS, OnTimer, &measurement);
    if (timer == 0) {
        printf("could not start the idle benchmark's timer: %s\n", SDL_GetError());
        return measurement.statistics;
    }
    game.Run();
    SDL_RemoveTimer(timer);
    IdleStatistics statistics = measurement.statistics;
    statistics.frames = game.GetFramesPresented();
    return statistics;
}
