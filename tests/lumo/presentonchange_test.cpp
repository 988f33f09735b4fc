/*
 * Checks PresentOnChange, which tells a main loop whether the next frame must be presented: always
 * the first one, then only after an event, a redraw request, or while the game animates. Calls
 * come in the order a loop makes them: NoteEvent for input, NotePhysicsStep for each step,
 * IsFrameDue with the animating flag, and NoteFramePresented after drawing. IsStepAwaited says
 * whether a coming physics step is still expected to change the picture.
 */
#include "lumo/presentonchange.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using lumo::PresentOnChange;

// SDL_zero clears the whole union, so key.repeat, window.event and every other field start at 0.
SDL_Event MakeEvent(Uint32 type) {
    SDL_Event event;
    SDL_zero(event);
    event.type = type;
    return event;
}

SDL_Event MakeWindowEvent(Uint8 windowEvent) {
    SDL_Event event = MakeEvent(SDL_WINDOWEVENT);
    event.window.event = windowEvent;
    return event;
}

SDL_Event MakeKeyRepeat() {
    SDL_Event event = MakeEvent(SDL_KEYDOWN);
    // The only event in the table that must not ask for a frame.
    event.key.repeat = 1;
    return event;
}

// A rule whose first frame, which always shows the picture, is behind it.
PresentOnChange Settled() {
    PresentOnChange rule;
    // Presenting once uses up the frame the rule always asks for first.
    rule.NoteFramePresented();
    return rule;
}

TEST(PresentOnChange, FirstFrameShowsThePictureAndThenAnIdleScreenAsksForNone) {
    PresentOnChange rule;
    EXPECT_TRUE(rule.IsFrameDue(false));
    rule.NoteFramePresented();
    // A thousand steps with no event leave nothing due and no step awaited, so an idle screen is
    // neither redrawn nor waited on for physics.
    for (int step = 0; step < 1000; ++step) {
        rule.NotePhysicsStep();
        ASSERT_FALSE(rule.IsFrameDue(false)) << step;
        ASSERT_FALSE(rule.IsStepAwaited()) << step;
    }
}

// Every event but an ignored key repeat may change the picture: at once (a window exposed or
// resized), in the step that sees its input (a focus move), or in the step after it (the click
// of a tap held back for one step).
TEST(PresentOnChange, EventsAskForTheirFrameAndTheFramesOfTheTwoStepsAfterThem) {
    struct Case {
        std::string what;
        SDL_Event event;
        bool frameNow;
    };
    const std::vector<Case> cases = {
        {"key down", MakeEvent(SDL_KEYDOWN), true},
        {"key up", MakeEvent(SDL_KEYUP), true},
        {"key repeat", MakeKeyRepeat(), false},
        {"text input", MakeEvent(SDL_TEXTINPUT), true},
        {"mouse motion (hover)", MakeEvent(SDL_MOUSEMOTION), true},
        {"mouse button", MakeEvent(SDL_MOUSEBUTTONDOWN), true},
        {"mouse wheel", MakeEvent(SDL_MOUSEWHEEL), true},
        {"controller axis", MakeEvent(SDL_CONTROLLERAXISMOTION), true},
        {"controller button", MakeEvent(SDL_CONTROLLERBUTTONUP), true},
        {"controller plugged in", MakeEvent(SDL_CONTROLLERDEVICEADDED), true},
        {"window exposed", MakeWindowEvent(SDL_WINDOWEVENT_EXPOSED), true},
        {"window resized", MakeWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), true},
        {"window restored", MakeWindowEvent(SDL_WINDOWEVENT_RESTORED), true},
        {"focus lost", MakeWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), true},
        {"display changed", MakeEvent(SDL_DISPLAYEVENT), true},
        {"render targets reset", MakeEvent(SDL_RENDER_TARGETS_RESET), true},
        {"quit", MakeEvent(SDL_QUIT), true},
        {"a game's own event", MakeEvent(SDL_USEREVENT), true},
    };
    for (const Case& c : cases) {
        PresentOnChange rule = Settled();
        rule.NoteEvent(c.event);
        EXPECT_EQ(c.frameNow, rule.IsFrameDue(false)) << c.what;
        EXPECT_EQ(c.frameNow, rule.IsStepAwaited()) << c.what;
        rule.NoteFramePresented();
        std::vector<bool> afterSteps;
        // After the event's own frame is presented, the first two steps each ask for one more
        // frame and the third asks for none; a key repeat asks for nothing at any point.
        for (int step = 0; step < 3; ++step) {
            rule.NotePhysicsStep();
            afterSteps.push_back(rule.IsFrameDue(false));
            if (afterSteps.back()) {
                rule.NoteFramePresented();
            }
        }
        EXPECT_EQ(std::vector<bool>({c.frameNow, c.frameNow, false}), afterSteps) << c.what;
        EXPECT_FALSE(rule.IsStepAwaited()) << c.what;
    }
}

TEST(PresentOnChange, StepsRunWithinOneFrameAskForThatFrameOnly) {
    PresentOnChange rule = Settled();
    rule.NoteEvent(MakeEvent(SDL_KEYDOWN));
    // Five steps run before one present. The frames owed to the event's following steps are all
    // covered by that single present, so the next step asks for none.
    for (int step = 0; step < 5; ++step) {  // a frame that catches up after a stall
        rule.NotePhysicsStep();
    }
    EXPECT_TRUE(rule.IsFrameDue(false));
    rule.NoteFramePresented();
    rule.NotePhysicsStep();
    EXPECT_FALSE(rule.IsFrameDue(false));
}

TEST(PresentOnChange, ARequestIsKeptUntilAFrameIsPresented) {
    PresentOnChange rule = Settled();
    // A request awaits no step, yet stays due through steps until NoteFramePresented clears it.
    rule.RequestRedraw();  // e.g. a page shown when a game ends by itself
    EXPECT_FALSE(rule.IsStepAwaited());
    rule.NotePhysicsStep();
    rule.NotePhysicsStep();
    EXPECT_TRUE(rule.IsFrameDue(false));
    rule.NoteFramePresented();
    EXPECT_FALSE(rule.IsFrameDue(false));
}

TEST(PresentOnChange, AnAnimatingGameDrawsEveryFrame) {
    PresentOnChange rule = Settled();
    for (int frame = 0; frame < 10; ++frame) {
        // IsFrameDue(true) holds every time, with no event at all.
        ASSERT_TRUE(rule.IsFrameDue(true));
        rule.NotePhysicsStep();
        rule.NoteFramePresented();
    }
}

}  // namespace
