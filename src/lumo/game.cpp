#include "lumo/game.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "lumo/controllermappings.h"
#include "lumo/enginesettings.h"
#include "lumo/fatalerror.h"
#include "lumo/mainloop.h"
#include "lumo/resourcefile.h"
#include "lumo/resourcefolder.h"

namespace lumo {

namespace {

// The longest sleep of an idle main loop: the physics steps owed for it are made up on waking,
// so this bounds their number (about 30 of 8 ms).
const uint32_t _IDLE_WAIT_LIMIT_MS = 250;

}  // namespace

Game::Game(const std::string& configPath, const std::string& windowTitle, bool vsync,
           unsigned int graphicsTimeStep_ms, unsigned int physicsTimeStep_ms,
           bool saveConfiguration)
    : configuration(std::make_unique<Properties>()),
      settings(std::make_unique<Settings>(configuration.get())),
      graphicsTimeStep_ms(graphicsTimeStep_ms),
      physicsTimeStep_ms(physicsTimeStep_ms) {
    assert(physicsTimeStep_ms > 0);
    if (!configPath.empty()) {
        configuration->LoadFile(configPath);
    }
    if (!saveConfiguration) {
        configuration->KeepCurrentFileUnchanged();
    }
    DeclareEngineSettings(*settings);
    int width = 0;
    int height = 0;
    ReadWindowSize(configPath, width, height);
    StartSDL(windowTitle, width, height, vsync && settings->GetOnOff(_SETTING_VSYNC));
    ApplyConfiguredDisplayMode(width, height);
    srand(SDL_GetTicks());
    LoadControllerMappingsFiles(configPath);
    OpenJoyControllers();
}

Game::~Game() {
    if (!fonts.empty()) {
        printf("warning: fonts library not fully emptied at exit\n");
        fonts.clear();
    }
    joyControllers.clear();
    settings.reset();
    configuration.reset();
    ExitSDL(sdlContext);
}

// The two sides are taken together: when either is refused, the window opens at the default
// size as a whole.
void Game::ReadWindowSize(const std::string& configPath, int& width, int& height) const {
    const bool widthRead = settings->ReadNumber(_SETTING_WINDOW_WIDTH, width);
    const bool heightRead = settings->ReadNumber(_SETTING_WINDOW_HEIGHT, height);
    if (widthRead && heightRead) {
        return;
    }
    width = _DEFAULT_WINDOW_WIDTH;
    height = _DEFAULT_WINDOW_HEIGHT;
    printf("window size %s x %s in %s is not usable, using %i x %i\n",
           settings->GetStoredText(_SETTING_WINDOW_WIDTH).c_str(),
           settings->GetStoredText(_SETTING_WINDOW_HEIGHT).c_str(), configPath.c_str(), width,
           height);
}

// The game's own file first, so that the player's, loaded after it, wins for a controller both
// name. The player's is the one beside the settings file.
void Game::LoadControllerMappingsFiles(const std::string& configPath) const {
    LoadControllerMappings(ResourcePath(_CONTROLLER_MAPPINGS_FILE));
    if (!configPath.empty()) {
        const std::filesystem::path folder = std::filesystem::path(configPath).parent_path();
        LoadControllerMappings((folder / _CONTROLLER_MAPPINGS_FILE).string());
    }
}

void Game::StartSDL(const std::string& windowTitle, int width, int height, bool vsync) {
    std::string failure;
    if (InitSDL(sdlContext, windowTitle, width, height, vsync, &failure) != 0) {
        // InitSDL has printed why and shut SDL down again; nothing else is open yet.
        ShowErrorBox("could not start SDL: " + failure);
        fflush(stdout);
        exit(1);
    }
    int createdWidth = 0;
    int createdHeight = 0;
    SDL_GetWindowSize(sdlContext.window, &createdWidth, &createdHeight);
    contextWidth = static_cast<uint32_t>(createdWidth);
    contextHeight = static_cast<uint32_t>(createdHeight);
    internalWidth = contextWidth;
    internalHeight = contextHeight;
    WindowResizedCallback(contextWidth, contextHeight);
}

void Game::Run() {
    uint32_t now_ms = SDL_GetTicks();
    startTime_ms = now_ms;
    uint32_t frameStart_ms = now_ms;
    bool quit = false;
    while (!quit) {
        quit = PollEvents();
        RunDuePhysicsSteps(now_ms);
        // A frame that shows nothing new is neither cleared nor drawn nor presented; the frame
        // that sees a quit always is.
        if (quit || IsFrameDue()) {
            const uint32_t delay_ms =
                CalculateFrameLimiterDelay_ms(graphicsTimeStep_ms, frameStart_ms, SDL_GetTicks());
            if (delay_ms > 0) {
                SDL_Delay(delay_ms);
            }
            SDL_RenderClear(sdlContext.renderer);
            PresentFrame();
        } else {
            WaitForChange();
        }
        now_ms = SDL_GetTicks();
        frameStart_ms = now_ms;
    }
}

// Sleeps until an event comes, the awaited physics step is due or the idle limit has passed. The
// frames skipped meanwhile would have run their physics steps before the events that end the
// sleep were taken, so those steps run first, with the input as it was; the step due at waking
// is left to the next frame, which runs it after taking the events, as a frame does.
void Game::WaitForChange() {
    const bool eventCame =
        SDL_WaitEventTimeout(nullptr,
                             static_cast<int>(TimeToWait_ms(presentOnChange.IsStepAwaited()))) == 1;
    if (eventCame) {
        // A running loop takes events when a physics step is due, so that the step sees them
        // before a release in the next poll could undo a press.
        SDL_Delay(TimeToWait_ms(true));
    }
    const uint32_t woke_ms = SDL_GetTicks();
    RunDuePhysicsSteps(woke_ms > physicsTimeStep_ms ? woke_ms - physicsTimeStep_ms : 0);
}

uint32_t Game::TimeToWait_ms(bool untilNextStep) const {
    return CalculateIdleWait_ms(SDL_GetTicks(), startTime_ms, physicsTimeStep_ms,
                                physicsTimeStepsDone, untilNextStep, _IDLE_WAIT_LIMIT_MS);
}

void Game::PresentFrame() {
    StepGraphicsTime();
    // The next frame's clear and whatever it draws first expect this state.
    SDL_SetRenderDrawColor(sdlContext.renderer, 0, 0, 0, 255);
    SDL_SetRenderDrawBlendMode(sdlContext.renderer, SDL_BLENDMODE_NONE);
    SDL_RenderPresent(sdlContext.renderer);
    presentOnChange.NoteFramePresented();
    ++framesPresented;
}

void Game::RequestRedraw() {
    presentOnChange.RequestRedraw();
}

bool Game::IsFrameDue() const {
    return presentOnChange.IsFrameDue(IsAnimating());
}

unsigned int Game::GetFramesPresented() const {
    return framesPresented;
}

// now_ms is the end of the previous frame, so the steps catch up with the clock as it was then.
void Game::RunDuePhysicsSteps(uint32_t now_ms) {
    const uint32_t count =
        CalculatePhysicsStepsToRun(now_ms, startTime_ms, physicsTimeStep_ms, physicsTimeStepsDone);
    for (uint32_t i = 0; i < count; ++i) {
        RunPhysicsStep();
    }
}

void Game::RunPhysicsStep() {
    StepPhysicsTime();
    PostStepPhysicsTime();
    ++physicsTimeStepsDone;
    presentOnChange.NotePhysicsStep();
}

bool Game::PollEvents() {
    bool quit = false;
    keysPressedThisPoll.clear();
    joyButtonsPressedThisPoll.clear();
    leftPressedThisPoll = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        presentOnChange.NoteEvent(event);
        // A quit does not stop the draining: the remaining events still reach the input state.
        quit = HandleEvent(event) || quit;
    }
    return quit;
}

bool Game::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return true;
        case SDL_KEYDOWN:
            if (event.key.repeat != 0) {
                return false;
            }
            if (IsFullscreenToggleKey(event.key.keysym)) {
                ToggleFullscreen();
                return false;
            }
            ProcessKeyDownEvent(event.key.keysym);
            keysPressedThisPoll.insert(event.key.keysym.sym);
            return event.key.keysym.sym == SDLK_F12;
        case SDL_KEYUP:
            HandleKeyUpEvent(event.key.keysym);
            return false;
        case SDL_MOUSEMOTION:
            pointerInput.RecordMotion(
                Coordinate(static_cast<uint32_t>(std::max(0, event.motion.x)),
                           static_cast<uint32_t>(std::max(0, event.motion.y))));
            return false;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouseButtonEvent(event.button);
            return false;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                WindowResizedCallback(static_cast<unsigned int>(event.window.data1),
                                      static_cast<unsigned int>(event.window.data2));
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                OnFocusLost();
            }
            return false;
        default:
            HandleJoyControllerEvent(event);
            return false;
    }
}

void Game::HandleKeyUpEvent(const SDL_Keysym& keysym) {
    if (keysPressedThisPoll.count(keysym.sym) != 0) {
        keyInput.DeferSDLKeyUp(keysym);
    } else {
        ProcessKeyUpEvent(keysym);
    }
}

void Game::HandleMouseButtonEvent(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) {
        return;
    }
    const Coordinate position(static_cast<uint32_t>(std::max(0, event.x)),
                              static_cast<uint32_t>(std::max(0, event.y)));
    if (event.state == SDL_PRESSED) {
        pointerInput.RecordLeftButton(true, position);
        leftPressedThisPoll = true;
    } else if (leftPressedThisPoll) {
        pointerInput.DeferLeftRelease(position);
    } else {
        pointerInput.RecordLeftButton(false, position);
    }
}

void Game::ApplyDeferredReleases() {
    keyInput.ApplyDeferredReleases();
    for (JoyControllerSlot& joyController : joyControllers) {
        joyController.GetInput().ApplyDeferredReleases();
    }
    pointerInput.ApplyDeferredRelease();
}

const PointerInput& Game::GetPointerInput() const {
    return pointerInput;
}

void Game::TriggerExitEvent() {
    SDL_Event event;
    SDL_zero(event);
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

void Game::OffsetStartTime(unsigned int ms) {
    startTime_ms += ms;
}

void Game::StepPhysicsTime() {
    OnStepPhysicsTime();
}

void Game::PostStepPhysicsTime() {
    OnPostStepPhysicsTime();
    ApplyDeferredReleases();
}

void Game::StepGraphicsTime() {
    OnStepGraphicsTime();
}

unsigned int Game::GetPhysicsTimeStep_ms() const {
    return physicsTimeStep_ms;
}

unsigned int Game::GetPhysicsTimeStepsDone() const {
    return physicsTimeStepsDone;
}

unsigned int Game::GetPhysicsTime_ms() const {
    return physicsTimeStep_ms * physicsTimeStepsDone;
}

SDL_Window* Game::GetSDLWindow() const {
    return sdlContext.window;
}

SDL_Renderer* Game::GetSDLRenderer() const {
    return sdlContext.renderer;
}

SDLContext Game::GetSDLContext() const {
    return sdlContext;
}

Properties* Game::GetConfiguration() const {
    return configuration.get();
}

const Properties* Game::GetConfiguration_const() const {
    return configuration.get();
}

Settings& Game::GetSettings() {
    return *settings;
}

const Settings& Game::GetSettings() const {
    return *settings;
}

void Game::CreateFont(int id, const std::string& path, int pointSize) {
    const std::string what = "could not load font file";
    ResourceFile file = OpenResourceFile(path, _MAX_FONT_FILE_BYTES);
    if (!file.stream) {
        ExitWithFatalError(DescribeResourceFailure(what, path, file.status, file.reason));
    }
    // The font reads its file for as long as it lives, and closes the stream with it.
    FontPointer font(TTF_OpenFontRW(file.stream.release(), 1, pointSize));
    if (!font) {
        ExitWithFatalError(
            DescribeResourceFailure(what, path, REGULARFILE_REFUSED, TTF_GetError()));
    }
    // A font already under the id stays; the new one is closed again.
    fonts.emplace(id, std::move(font));
}

void Game::DeleteFont(int id) {
    const auto entry = fonts.find(id);
    assert(entry != fonts.end());
    fonts.erase(entry);
}

TTF_Font* Game::GetFont(int id) const {
    const auto entry = fonts.find(id);
    assert(entry != fonts.end());
    return entry->second.get();
}

}  // namespace lumo
