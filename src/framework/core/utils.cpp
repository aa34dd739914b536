/*
 * Implements the helpers that need the engine's clock, log or app services, and the single shared
 * string builder.
 */
#include "framework/core/utils.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/app.h"

namespace KorvoEngine {

CStringBuilder& CStringBuilder::Instance() {
    // Built on the first call; all callers share its buffer, which `ToString` clears each time.
    static CStringBuilder instance;
    return instance;
}

std::int64_t CKorvoEngine::UnixTimeNow64() {
    // The cast drops the fraction, so 1.9 becomes 1.
    return static_cast<std::int64_t>(Engine::Time::WallClock());
}

std::string CKorvoEngine::GetGooglePlayURL() {
    return fmt::format("market://details?id={}", Engine::App::Identifier());
}

void CKorvoEngine::ExitApp() {
    Engine::App::Quit();
}

void CAssert::IsAssigned(const void* reference, const Engine::Transform* context,
                         std::experimental::source_location caller) {
    // A failed check only logs, and the caller carries on.
    if (reference) return;
    const std::string owner = context ? " on " + context->object->name : "";
    Engine::Log::Error("Null reference in {}, line {}{}", caller.file_name(), caller.line(), owner);
}

}  // namespace KorvoEngine
