#pragma once

namespace KorvoEngine {

/// The framework's diagnostic channel. It is switched off: whatever must be seen goes to `Engine::Log` instead.
struct CDebug {
    static void Log(const auto&...) {}
    static void LogWarning(const auto&...) {}
    static void LogError(const auto&...) {}
    static void DrawLine(const auto& /*start*/, const auto& /*end*/) {}
    static void DrawBox(const auto& /*origin*/, const auto& /*halfExtents*/, const auto& /*orientation*/,
                        const auto& /*color*/) {}
};

}  // namespace KorvoEngine
