/*
 * Keeps the chosen language and the small id that goes with it. One table links language, code and
 * id, and is searched by language or by code. The first Localization to be created registers
 * itself as the instance, survives scene changes and picks the starting language; ChangeLanguage
 * later sets language and id together.
 */
#include "publisher/shell/localization.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/platform/app.h"

namespace Publisher {
namespace {

struct LanguageRow {
    SystemLanguage language;
    std::string_view code;
    int langId;
};

// clang-format off
constexpr LanguageRow languages[] = {
    {SystemLanguage::English,    "en", 0},
    {SystemLanguage::Chinese,    "zh", 0},
    {SystemLanguage::Russian,    "ru", 1},
    {SystemLanguage::Portuguese, "pt", 2},
    {SystemLanguage::German,     "de", 3},
    {SystemLanguage::Italian,    "it", 4},
    {SystemLanguage::Japanese,   "ja", 5},
};
// clang-format on

int IdOf(SystemLanguage language) {
    const auto* row = std::ranges::find(languages, language, &LanguageRow::language);
    // Unknown gets 0, the id that English and Chinese share.
    return row == std::end(languages) ? 0 : row->langId;
}

Engine::RunLocal<Engine::Ref<Localization>> instance;

}  // namespace

SystemLanguage LanguageOfCode(std::string_view code) {
    const auto* row = std::ranges::find(languages, code, &LanguageRow::code);
    return row == std::end(languages) ? SystemLanguage::Unknown : row->language;
}

Engine::Ref<Localization> Localization::Instance() {
    return *instance;
}

void Localization::OnCreate() {
    if (*instance) {
        Engine::Log::Warning(
            "<color=green>Publisher::Localization::instance is already created. Delete duplicate.</color>");
        // Leaves before the instance is set, so the first object stays registered and the
        // duplicate does not reach Init.
        return object->Destroy();
    }
    *instance = this;
    object->KeepAcrossScenes();
    Init();
}

void Localization::Init() {
    if (!isTest) language = LanguageOfCode(Engine::App::SystemLanguage());
    // An id of 0 leaves langId as it was: a code such as "fr" gives Unknown and so 0, and a langId
    // preset to 3 stays 3. ChangeLanguage, by contrast, does write 0.
    if (const int id = IdOf(language); id != 0) langId = id;
}

void Localization::ChangeLanguage(SystemLanguage chosen) {
    language = chosen;
    langId = IdOf(chosen);
}

}  // namespace Publisher
