/*
 * Looks up texts in two tables: the default one, loaded by `Init`, and the current one, which
 * exists only after `SetLanguage`. Listeners are told of a change once the new table is loaded, so
 * they can read from it straight away.
 */
#include "framework/ui/translation.h"

#include "engine/resources/resources.h"
#include "framework/core/text_parsing.h"

namespace KorvoEngine {

void CTranslation::Init() {
    if (std::exchange(inited, true)) return;
    AssignLanguageFromSystem();
    defaultTranslationData.Load(defaultLanguage);
}

void CTranslation::OnDestroy() {
    OnLanguageChanged.Clear();
    defaultTranslationData.Clear();
    translationData.reset();
    CSingleton::OnDestroy();
}

void CTranslation::SetLanguage(std::string_view code) {
    translationData.emplace();
    ChangeLanguage(code.empty() ? systemLanguage : code);
}

void CTranslation::ChangeLanguage(std::string_view code) {
    currentLanguage = code;
    // Throws `std::bad_optional_access` if `SetLanguage` has not made a table yet.
    translationData.value().Load(currentLanguage);
    OnLanguageChanged.Raise(*this);
}

std::optional<std::vector<std::string>> CTranslation::GetSuppotedLanguages() {
    const auto file = Engine::Resources::TryLoad<Engine::TextAsset>("Localizations/build");
    if (!file) return std::nullopt;
    const auto lines = SplitLines(file->text);
    return std::vector<std::string>(lines.begin(), lines.end());
}

std::optional<std::string> CTranslation::GetText(std::string_view key) const {
    if (translationData) {
        if (auto text = translationData->GetText(key)) return text;
    }
    return defaultTranslationData.GetText(key);
}

std::optional<ShowModifier> CTranslation::GetTextShowModifier(std::string_view key) const {
    // There is no fallback here, so a text taken from the default table does not bring its
    // modifier along.
    return translationData ? translationData->GetTextShowModififer(key) : std::nullopt;
}

}  // namespace KorvoEngine
