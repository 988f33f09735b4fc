#include "lumo/mainloop.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using lumo::CalculateFrameLimiterDelay_ms;
using lumo::CalculateIdleWait_ms;
using lumo::CalculatePhysicsStepsToRun;

TEST(MainLoop, PhysicsStepsCatchUpWithTheClock) {
    struct Case {
        uint32_t now_ms;
        uint32_t startTime_ms;
        uint32_t step_ms;
        uint32_t stepsDone;
        uint32_t expected;
    };
    const Case cases[] = {
        {1000, 1000, 8, 0, 0},    // the first frame: nothing has elapsed
        {1050, 1000, 8, 0, 6},    // 50 ms: six whole steps
        {1016, 1000, 8, 0, 2},    // exactly two steps
        {1015, 1000, 8, 1, 0},    // the second step is not due yet
        {1050, 1000, 8, 4, 2},    // only the missing ones
        {1050, 1000, 8, 9, 0},    // ahead of the clock: never backwards
        {5000, 1000, 8, 0, 500},  // a long stall is made up in full
        {1000, 1500, 8, 0, 0},    // a start time in the future
        {2050, 2000, 8, 6, 0},    // a 1000 ms pause taken out by moving the start
        {2066, 2000, 8, 6, 2},    // ... and physics goes on as before
        {0xFFFFFFFF, 0, 1, 0, 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected,
                  CalculatePhysicsStepsToRun(c.now_ms, c.startTime_ms, c.step_ms, c.stepsDone))
            << "now " << c.now_ms << ", start " << c.startTime_ms << ", done " << c.stepsDone;
    }
}

TEST(MainLoop, FrameLimiterWaitsForTheRestOfTheGraphicsStep) {
    struct Case {
        uint32_t graphicsTimeStep_ms;
        uint32_t frameStart_ms;
        uint32_t now_ms;
        uint32_t expected;
    };
    const Case cases[] = {
        {0, 100, 100, 0},       // limiter off
        {0, 100, 90, 0},        // limiter off, whatever the clock says
        {8, 100, 103, 5},       // 3 ms spent
        {8, 100, 100, 8},       // nothing spent yet
        {8, 100, 108, 0},       // the frame took exactly the step
        {8, 100, 150, 0},       // an overrun gives no wait, not a wrapped huge one
        {8, 0xFFFFFFFE, 1, 5},  // the tick counter wrapped during the frame
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected,
                  CalculateFrameLimiterDelay_ms(c.graphicsTimeStep_ms, c.frameStart_ms, c.now_ms))
            << "step " << c.graphicsTimeStep_ms << ", start " << c.frameStart_ms << ", now "
            << c.now_ms;
    }
}

TEST(MainLoop, IdleWaitEndsWhenTheAwaitedPhysicsStepIsDue) {
    struct Case {
        uint32_t now_ms;
        uint32_t startTime_ms;
        uint32_t stepsDone;
        bool stepAwaited;
        uint32_t expected;
    };
    // 8 ms steps, a 250 ms limit.
    const Case cases[] = {
        {1003, 1000, 0, false, 250},  // nothing awaited: the limit
        {1003, 1000, 0, true, 5},     // the first step is due at 1008
        {1008, 1000, 0, true, 0},     // due now
        {1050, 1000, 2, true, 0},     // steps overdue: no sleep
        {1050, 1000, 6, true, 6},     // the seventh step is due at 1056
        {1000, 1500, 0, true, 250},   // a start in the future, capped at the limit
        {1000, 1010, 0, true, 18},    // ... and when it is near
        {0xFFFFFFF0, 0, 0x1FFFFFFD, true, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, CalculateIdleWait_ms(c.now_ms, c.startTime_ms, 8, c.stepsDone,
                                                   c.stepAwaited, 250))
            << "now " << c.now_ms << ", start " << c.startTime_ms << ", done " << c.stepsDone;
    }
}

}  // namespace
