#pragma once

#include <memory>
#include <optional>

struct SDL_Window;

namespace Engine {

struct AppSettings;

/// The window with its GL ES 3 context. It passes what the player does on to `Input`.
class Window {
public:
    /// What else has happened to the window.
    struct News {
        bool closed = false;  ///< Also SIGINT and SIGTERM.
        bool lostFocus = false;
        std::optional<bool> inBackground;
    };

    /// Throws when there is no display or no GL ES 3.
    explicit Window(const AppSettings& settings);

    /// Whether it draws into memory only, as in tests.
    static bool IsOffscreen();

    News Poll();
    void Present();
    void Resize(int width, int height);

private:
    struct Video {
        Video();
        ~Video();
    };

    void Measure();

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace Engine
