#ifndef LUMO_GAME_H
#define LUMO_GAME_H

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "lumo/coordinate.h"
#include "lumo/input.h"
#include "lumo/joycontrollerslot.h"
#include "lumo/pointerinput.h"
#include "lumo/presentonchange.h"
#include "lumo/properties.h"
#include "lumo/sdlcontext.h"
#include "lumo/sdlhandles.h"
#include "lumo/settings.h"
#include "lumo/viewport.h"
#include "lumo/windowsize.h"

namespace lumo {

/// Alt+Enter (either Return key) and F11 switch between fullscreen and a window.
bool IsFullscreenToggleKey(const SDL_Keysym& keysym);

/// The engine's application base: owns the SDL window and renderer, the configuration, fonts by
/// id, the letterboxed viewport, the controllers and the input state, and runs the fixed-step
/// main loop. All times are SDL tick counts in milliseconds.
class Game {
public:
    /// Loads the configuration from configPath, declares the engine's settings
    /// (DeclareEngineSettings), opens the window, loads the controller mappings files
    /// (gamecontrollerdb.txt) of the resource folder and of configPath's folder, and opens the
    /// controllers. The renderer waits for the
    /// display when vsync and the setting graphics_vsync are both on. An SDL start-up failure
    /// ends the process with status 1 after its message. Without
    /// saveConfiguration the file at configPath is only read, never written. An empty configPath
    /// names no file: the settings start empty and live in memory only.
    Game(const std::string& configPath, const std::string& windowTitle, bool vsync,
         unsigned int graphicsTimeStep_ms, unsigned int physicsTimeStep_ms,
         bool saveConfiguration = true);
    virtual ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Once per fixed physics step: update here. The base versions of the hooks do nothing.
    virtual void OnStepPhysicsTime() {}
    /// Runs after each OnStepPhysicsTime, before the step is counted.
    virtual void OnPostStepPhysicsTime() {}
    /// Once per frame, after the physics steps: draw here, in context pixels.
    virtual void OnStepGraphicsTime() {}
    /// Context pixels; the viewport is already updated when it is called.
    virtual void OnWindowResized(unsigned int /*width*/, unsigned int /*height*/) {}
    /// The window lost the keyboard focus to another window; called from PollEvents.
    virtual void OnFocusLost() {}
    /// True while the picture changes by itself from one frame to the next (play, an animation,
    /// a text that times out): every frame is drawn then. While it is false the main loop draws
    /// and presents only frames in which something may have changed (an event, the two physics
    /// steps after it, RequestRedraw) and sleeps until the next event in between. The base
    /// version is always true.
    virtual bool IsAnimating() const { return true; }

    /// The main loop; returns after the frame in which a quit was seen.
    void Run();
    /// For a change of the picture that no event caused, while IsAnimating is false: the current
    /// frame, or outside a frame the next one, is drawn and presented.
    void RequestRedraw();
    /// True when the main loop draws and presents the frame now ending: the game animates, or
    /// something may have changed since the last frame presented.
    bool IsFrameDue() const;
    /// Frames drawn and presented so far.
    unsigned int GetFramesPresented() const;
    /// Drains the SDL event queue into the input and window state; true when a quit was seen. A
    /// key, controller button or left mouse button pressed and released within one poll stays
    /// pressed until the next physics step has run.
    bool PollEvents();
    /// Queues an SDL_QUIT that the next PollEvents sees.
    void TriggerExitEvent();
    /// Holds physics time back by ms, e.g. to take a pause out of it.
    void OffsetStartTime(unsigned int ms);

    /// One physics step as the main loop runs it: the step, the post-step, then the count.
    /// Callers that own their clock (tests, tools) drive the game through it without Run.
    void RunPhysicsStep();
    /// Calls OnStepPhysicsTime.
    void StepPhysicsTime();
    /// Also lets go of the taps that the step has now seen.
    void PostStepPhysicsTime();
    /// Calls OnStepGraphicsTime.
    void StepGraphicsTime();
    /// The graphics step drawn onto the cleared renderer, then shown; the main loop's frame end.
    void PresentFrame();
    /// Length of one physics step, milliseconds.
    unsigned int GetPhysicsTimeStep_ms() const;
    /// Physics steps run since the start.
    unsigned int GetPhysicsTimeStepsDone() const;
    /// Steps done times the step length: the clock every game rule counts.
    unsigned int GetPhysicsTime_ms() const;

    /// Owned by the game object.
    SDL_Window* GetSDLWindow() const;
    /// Owned by the game object; draws into the window, context pixels.
    SDL_Renderer* GetSDLRenderer() const;
    /// The window and renderer together, still owned by the game object.
    SDLContext GetSDLContext() const;
    /// Writable: the window code saves sizes and the display mode through it.
    Properties* GetConfiguration() const;
    /// Read-only; owned by the game object.
    const Properties* GetConfiguration_const() const;
    /// The registry every setting of the configuration is declared in and read and changed
    /// through; owned by the game object. The game declares its own settings here.
    Settings& GetSettings();
    /// Read-only.
    const Settings& GetSettings() const;

    /// A file that does not open (or is refused by OpenResourceFile) ends the process with
    /// status 1 after a line naming it and why; an id already present keeps its font. The game
    /// object owns the font until DeleteFont.
    void CreateFont(int id, const std::string& path, int pointSize);
    /// The id must be present.
    void DeleteFont(int id);
    /// The id must be present; the font stays owned by the game object.
    TTF_Font* GetFont(int id) const;

    /// Internal pixels; both must be above 0. The window cannot be made smaller from then on.
    void SetInternalResolution(unsigned int width, unsigned int height);
    /// Borderless fullscreen on the display; saved in the configuration.
    void SetFullscreen(unsigned int display);
    /// A window of width × height context pixels centred on display 0; saved in the configuration.
    void SetWindowed(unsigned int width, unsigned int height);
    /// Fullscreen on the display the window is on, or back to the last windowed size.
    void ToggleFullscreen();
    /// True while borderless fullscreen.
    bool IsFullscreen() const;
    /// Context pixels: the window's size when it is not fullscreen, also while it is.
    Coordinate GetWindowedSize() const;
    /// Whether the renderer waits for the display between frames, applied at once; saved.
    void SetVSync(bool on);
    /// The PNG picture at path, at most _MAX_PICTURE_SIDE pixels on each side, as the window's
    /// icon; false, after a line naming the file and why, when it does not load.
    bool SetWindowIcon(const std::string& path);
    /// Context pixels; saves the size in the configuration unless fullscreen, so the window-size
    /// keys keep the last window's size, and calls OnWindowResized.
    void WindowResizedCallback(unsigned int width, unsigned int height);
    /// Refits the letterboxed viewport to the context and internal sizes.
    void RecalculateViewport();

    /// Context pixels: the window's drawable size.
    unsigned int GetContextWidth() const;
    /// Context pixels.
    unsigned int GetContextHeight() const;
    /// Context pixels.
    Coordinate GetContextSize() const;
    /// Internal pixels, as set by SetInternalResolution.
    unsigned int GetInternalWidth() const;
    /// Internal pixels.
    unsigned int GetInternalHeight() const;
    /// Internal pixels.
    SignedCoordinate GetInternalSize() const;
    /// Context pixels.
    Rectangle GetMainViewport() const;
    /// Context pixels per internal pixel; at least 1.
    unsigned int GetContextPixelsPerInternalPixel() const;
    /// Internal pixels left over by the whole-factor scaling, on each side.
    float GetInternalMarginWidth() const;
    /// Internal pixels left over above and below.
    float GetInternalMarginHeight() const;

    /// Context or viewport pixels to internal pixels.
    SignedCoordinate ContextToInternalCoordinate(const Coordinate& context) const;
    /// viewportPoint: context pixels from the viewport's corner.
    SignedCoordinate ViewportToInternalCoordinate(const Coordinate& viewportPoint) const;
    /// Internal pixels to context or viewport pixels; negative results read back as int32.
    Coordinate InternalToContextCoordinate(const SignedCoordinate& internal) const;
    /// Context pixels from the viewport's corner.
    Coordinate InternalToViewportCoordinate(const SignedCoordinate& internal) const;
    /// Context pixels.
    Rectangle InternalToContextRectangle(const SignedRectangle& internal) const;
    /// Context pixels from the viewport's corner.
    Rectangle InternalToViewportRectangle(const SignedRectangle& internal) const;

    /// Controller slots opened so far, including those whose controller was unplugged.
    unsigned int GetNumJoyControllers() const;
    /// strength 0 … 1; does nothing for a controller without rumble.
    void JoyRumble(int joyControllerID, float strength, unsigned int duration_ms) const;
    /// The keyboard watchlist and its pressed states.
    const KeyInput& GetKeyInput() const;
    /// Writable, e.g. to add keys to the watchlist.
    KeyInput& GetKeyInput_nonconst();
    /// Every watched key released.
    void ResetKeyInput();
    /// joyControllerIndex: a slot below GetNumJoyControllers.
    const JoyInput& GetJoyInput(unsigned int joyControllerIndex) const;
    /// Every stick, trigger and button of the slot released.
    void ResetJoyInput(unsigned int joyControllerIndex);
    /// Player 0 is the keyboard, player n ≥ 1 controller slot n − 1.
    Input GetInput(unsigned int player) const;
    /// Records the press in the keyboard watchlist, as a key event from SDL would.
    void ProcessKeyDownEvent(SDL_Keysym keysym);
    /// Records the release in the keyboard watchlist.
    void ProcessKeyUpEvent(SDL_Keysym keysym);
    /// joyControllerIndex is a controller slot; value is the SDL axis value / 32767.
    void ProcessJoyControllerAxisEvent(unsigned int joyControllerIndex, SDL_GameControllerAxis axis,
                                       float value);
    /// Button ids above 15 are ignored.
    void ProcessJoyControllerButtonEvent(unsigned int joyControllerIndex, unsigned int buttonID,
                                         bool pressed);
    /// The mouse over the window, in context pixels.
    const PointerInput& GetPointerInput() const;

private:
    void ReadWindowSize(const std::string& configPath, int& width, int& height) const;
    void LoadControllerMappingsFiles(const std::string& configPath) const;
    void StartSDL(const std::string& windowTitle, int width, int height, bool vsync);
    void ApplyConfiguredDisplayMode(unsigned int width, unsigned int height);
    void RunDuePhysicsSteps(uint32_t now_ms);
    void WaitForChange();
    // The idle limit, or with untilNextStep the time until the next physics step is due.
    uint32_t TimeToWait_ms(bool untilNextStep) const;
    bool HandleEvent(const SDL_Event& event);
    void HandleKeyUpEvent(const SDL_Keysym& keysym);
    void HandleMouseButtonEvent(const SDL_MouseButtonEvent& event);
    void HandleJoyControllerButtonEvent(const SDL_ControllerButtonEvent& event);
    void ApplyDeferredReleases();
    ViewportMapping GetViewportMapping() const;

    void OpenJoyControllers();
    void OpenJoyController(int deviceIndex);
    void HandleJoyControllerEvent(const SDL_Event& event);
    JoyInput& JoyInputOfSlot(unsigned int joyControllerIndex) const;
    // The slot of an open controller, or -1 for an instance id that is not open.
    int FindJoyControllerSlot(SDL_JoystickID instanceId) const;

    std::map<int, FontPointer> fonts;
    std::unique_ptr<Properties> configuration;
    std::unique_ptr<Settings> settings;  // reads and writes configuration
    uint32_t graphicsTimeStep_ms;  // least time from one frame's end to the next graphics step
    uint32_t physicsTimeStep_ms;
    uint32_t physicsTimeStepsDone = 0;
    uint32_t startTime_ms = 0;  // the tick count that is physics time 0
    SDLContext sdlContext;
    uint32_t contextWidth = 0;
    uint32_t contextHeight = 0;
    uint32_t internalWidth = 0;
    uint32_t internalHeight = 0;
    // The last size of the window while it was not fullscreen, for the way back from it.
    uint32_t windowedWidth = 0;
    uint32_t windowedHeight = 0;
    Rectangle mainViewport;  // context pixels
    PresentOnChange presentOnChange;
    unsigned int framesPresented = 0;

    // Mutable because a rumble, which callers see as const, records its effect id. SDL reports
    // controller events by instance id, which after a re-plug no longer matches a position here.
    mutable std::vector<JoyControllerSlot> joyControllers;
    KeyInput keyInput;
    PointerInput pointerInput;
    // What went down during the current event poll, so that a release in the same poll is held
    // back for one physics step.
    std::set<SDL_Keycode> keysPressedThisPoll;
    std::set<std::pair<unsigned int, unsigned int>> joyButtonsPressedThisPoll;  // slot, button
    bool leftPressedThisPoll = false;
};

}  // namespace lumo

#endif
