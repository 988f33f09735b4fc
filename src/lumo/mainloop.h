#ifndef LUMO_MAINLOOP_H
#define LUMO_MAINLOOP_H

#include <cstdint>

namespace lumo {

/// Physics steps a frame must run so that stepsDone catches up with the clock at now_ms. Tick
/// counts are SDL milliseconds; a start time in the future counts as no time elapsed.
uint32_t CalculatePhysicsStepsToRun(uint32_t now_ms, uint32_t startTime_ms, uint32_t step_ms,
                                    uint32_t stepsDone);

/// Milliseconds the frame limiter waits before the graphics step; 0 when the limiter is off
/// (graphicsTimeStep_ms 0) or the frame's work already took at least graphicsTimeStep_ms.
uint32_t CalculateFrameLimiterDelay_ms(uint32_t graphicsTimeStep_ms, uint32_t frameStart_ms,
                                       uint32_t now_ms);

/// Milliseconds the main loop may sleep waiting for an event when it has no frame to draw: at
/// most limit_ms, and while a physics step is awaited only until that step is due (0 when it is).
uint32_t CalculateIdleWait_ms(uint32_t now_ms, uint32_t startTime_ms, uint32_t step_ms,
                              uint32_t stepsDone, bool stepAwaited, uint32_t limit_ms);

}  // namespace lumo

#endif
