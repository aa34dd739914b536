/*
 * Owns the SDL window with its OpenGL ES context and turns SDL's events into engine input. `Poll`
 * empties the event queue once a call, feeds touches, mouse and keys to `Input::Feed`, and returns
 * what concerns the app as `News`. `Measure` refreshes the sizes that the `Screen` functions and
 * the mouse conversion share, so it has to run after whatever changes the window.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

#include "engine/input/input.h"
#include "engine/platform/app.h"
#include "engine/platform/screen.h"

namespace Engine {
namespace {

/// SDL numbers real fingers from 0.
constexpr int64_t mouseFinger = -1;

// Scancodes name places on the keyboard, not letters, so W, A, S and D keep their positions on
// other layouts.
constexpr std::pair<SDL_Scancode, Key> keyMap[] = {
    {SDL_SCANCODE_ESCAPE, Key::Back},
    {SDL_SCANCODE_AC_BACK, Key::Back},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_F, Key::F},
    {SDL_SCANCODE_B, Key::B},
    {SDL_SCANCODE_C, Key::C},
    {SDL_SCANCODE_X, Key::X},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
};

glm::ivec2 screenSize{1, 1};
Vector2 windowSize{1, 1};  ///< In the units of mouse events, which on dense displays are not pixels.
float screenDpi = 0;

/// From a share of the window, y down, to pixels, y up.
Vector2 ToPixels(Vector2 share) {
    // On a 1280 x 720 screen the share (0.25, 0.1) becomes (320, 648).
    return Vector2(share.x, 1 - share.y) * Screen::Size();
}

// Dividing by the window's own units makes dense displays work: in a window of 640 x 360 units
// with 1280 x 720 pixels, the mouse at (160, 36) is at the share (0.25, 0.1), which is pixel (320,
// 648).
Vector2 MouseToPixels(int x, int y) {
    return ToPixels(Vector2(x, y) / windowSize);
}

void FeedInput(const SDL_Event& event) {
    using namespace Input::Feed;
    // The event is a union, so `finger` may be read only in the finger cases.
    const SDL_TouchFingerEvent& finger = event.tfinger;
    switch (event.type) {
        case SDL_FINGERDOWN: return TouchDown(finger.fingerId, ToPixels({finger.x, finger.y}));
        case SDL_FINGERMOTION: return TouchMove(finger.fingerId, ToPixels({finger.x, finger.y}));
        case SDL_FINGERUP: return TouchUp(finger.fingerId, ToPixels({finger.x, finger.y}));
        // Moves are passed on whether or not a button is down.
        case SDL_MOUSEMOTION: return TouchMove(mouseFinger, MouseToPixels(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_TEXTINPUT: return Type(event.text.text);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                (event.button.state == SDL_PRESSED ? TouchDown : TouchUp)(
                    mouseFinger, MouseToPixels(event.button.x, event.button.y));
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats the key-down event while a key is held, so `KeyChange` can hear of one
            // press several times.
            for (const auto& [scancode, key] : keyMap)
                if (scancode == event.key.keysym.scancode) KeyChange(key, event.key.state == SDL_PRESSED);
            return;
        default: return;
    }
}

}  // namespace

int Screen::Width() {
    return screenSize.x;
}
int Screen::Height() {
    return screenSize.y;
}
float Screen::Dpi() {
    return screenDpi;
}

Window::Video::Video() {
    // SDL can make mouse events out of touches and touches out of mouse events. `FeedInput`
    // handles both kinds, so either would make one press count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("Cannot open a display: {}", SDL_GetError()));

    // Without a display SDL falls back to drawing where nobody can see it.
    if (IsOffscreen() && !SDL_getenv("SDL_VIDEODRIVER")) {
        // The destructor does not run for an object whose constructor throws, so SDL is shut down
        // here.
        SDL_Quit();
        throw std::runtime_error("Cannot open a display: none was found");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const AppSettings& settings)
    : window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  settings.width, settings.height, flags));
    // Without a window the context stays null too, so the one check below covers both failures.
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) throw std::runtime_error(fmt::format("Cannot draw with OpenGL ES 3: {}", SDL_GetError()));

    SDL_SetWindowMinimumSize(window.get(), 320, 180);
    // This acts on the current context, which creating the context has just set.
    SDL_GL_SetSwapInterval(settings.framesPerSecond > 0 ? 1 : 0);
    Measure();
}

bool Window::IsOffscreen() {
    // The video driver must be running: before that SDL returns null, from which no string_view
    // can be made.
    return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
}

Window::News Window::Poll() {
    if (Input::IsTyping() != (SDL_IsTextInputActive() == SDL_TRUE))
        Input::IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();

    // Later events overwrite earlier ones: a window minimised and restored within one call reports
    // only that it is in front. `inBackground` stays empty when neither happened.
    News news;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        FeedInput(event);
        if (event.type == SDL_QUIT) news.closed = true;
        if (event.type == SDL_APP_WILLENTERBACKGROUND) news.inBackground = true;
        if (event.type == SDL_APP_DIDENTERFOREGROUND) news.inBackground = false;
        if (event.type != SDL_WINDOWEVENT) continue;
        switch (event.window.event) {
            // Measuring right here lets the mouse events that follow in the queue be converted
            // with the new size.
            case SDL_WINDOWEVENT_SIZE_CHANGED: Measure(); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: news.lostFocus = true; break;
            case SDL_WINDOWEVENT_MINIMIZED: news.inBackground = true; break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: news.inBackground = false; break;
            default: break;
        }
    }
    return news;
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

void Window::Resize(int width, int height) {
    if (IsOffscreen()) {
        // An offscreen surface keeps the size that it was made with, so the context moves to a new one.
        decltype(window) resized(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL), SDL_DestroyWindow);
        // The context moves before the old window is destroyed by the assignment below. If either
        // step fails, the old window stays in place.
        if (!resized || SDL_GL_MakeCurrent(resized.get(), context.get()) != 0) throw std::runtime_error(SDL_GetError());
        window = std::move(resized);
    } else {
        SDL_SetWindowSize(window.get(), width, height);
    }
    // The new size holds at once, without waiting for the next `Poll`.
    Measure();
}

void Window::Measure() {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    // At least 1 each way, because mouse positions are divided by this.
    windowSize = glm::max(size, 1);
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    screenSize = glm::max(size, 1);
    // SDL may have set the value before failing, so a failure puts back 0 for unknown.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.get()), &screenDpi, nullptr, nullptr) != 0) screenDpi = 0;
}

}  // namespace Engine
