#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/core/singleton.h"

namespace Engine {
class Font;
struct TextStyle;
}  // namespace Engine

/// Places for development settings and markers. None of them does anything in a running game.
namespace KorvoEngine {

/// The settings of a live debugging overlay.
class CDebugLive : public CSingleton<CDebugLive> {
public:
    float debugPosition = 0;
    float debugMarginTop = 0;
    float fontSize = 4;
    std::shared_ptr<Engine::Font> customFont;
    bool enableDraw = true;
    bool drawPerformanceStats = false;
    int frames = 0;
    float fps = 0;
    std::shared_ptr<Engine::TextStyle> fpsCounterStyle;
    std::shared_ptr<Engine::TextStyle> logStyle;
    std::map<std::string, std::string> stack;
};

class CGizmos : public CSingleton<CGizmos> {
public:
    static CSingletonAttribute Attribute() { return {.persistant = true}; }
};

class CConfigEditor : public Engine::Behaviour {};

class CDisplayFps : public Engine::Behaviour {
public:
    float updateTime = 0.5f;  ///< Seconds.
    bool autoStart = true;

    void EnableCounter() {}
};

/// Marks the first-person camera.
class CCameraFps : public Engine::Behaviour {};

}  // namespace KorvoEngine
