#include "lumo/mainloop.h"

#include <algorithm>
#include <cassert>

namespace lumo {

uint32_t CalculatePhysicsStepsToRun(uint32_t now_ms, uint32_t startTime_ms, uint32_t step_ms,
                                    uint32_t stepsDone) {
    assert(step_ms > 0);
    const uint32_t elapsed_ms = startTime_ms < now_ms ? now_ms - startTime_ms : 0;
    const uint32_t due = elapsed_ms / step_ms;
    return stepsDone < due ? due - stepsDone : 0;
}

uint32_t CalculateFrameLimiterDelay_ms(uint32_t graphicsTimeStep_ms, uint32_t frameStart_ms,
                                       uint32_t now_ms) {
    if (graphicsTimeStep_ms == 0) {
        return 0;
    }
    const uint32_t spent_ms = now_ms - frameStart_ms;
    // The difference is read as signed so that an overrun gives no wait instead of a huge one.
    const int32_t wait_ms = static_cast<int32_t>(graphicsTimeStep_ms - spent_ms);
    return wait_ms > 0 ? static_cast<uint32_t>(wait_ms) : 0;
}

uint32_t CalculateIdleWait_ms(uint32_t now_ms, uint32_t startTime_ms, uint32_t step_ms,
                              uint32_t stepsDone, bool stepAwaited, uint32_t limit_ms) {
    if (!stepAwaited) {
        return limit_ms;
    }
    // Milliseconds from the start; wide enough that the last steps of the counter cannot wrap.
    const uint64_t nextStep_ms = (static_cast<uint64_t>(stepsDone) + 1) * step_ms;
    const uint64_t elapsed_ms = startTime_ms < now_ms ? now_ms - startTime_ms : 0;
    uint64_t wait_ms = nextStep_ms > elapsed_ms ? nextStep_ms - elapsed_ms : 0;
    if (startTime_ms > now_ms) {
        wait_ms += startTime_ms - now_ms;
    }
    return static_cast<uint32_t>(std::min<uint64_t>(wait_ms, limit_ms));
}

}  // namespace lumo
