#pragma once

#include <fmt/format.h>

#include <vector>

#include "engine/core/event.h"
#include "framework/core/singleton.h"
#include "framework/ui/translation_data.h"

namespace KorvoEngine {

/// Turns keys into texts of the current language. What that lacks comes from the default table, "zh".
class CTranslation : public CSingleton<CTranslation> {
public:
    using TextShowModifier = KorvoEngine::TextShowModifier;
    using ShowModifier = KorvoEngine::ShowModifier;

    static CSingletonAttribute Attribute() { return {.persistant = true}; }

    Engine::Event<CTranslation&> OnLanguageChanged;

    /// Empty until a language is set.
    const std::string& CurrentLanguage() const { return currentLanguage; }
    /// Loads a new current table; an empty code means the system language. Throws when a key comes twice in it.
    void SetLanguage(std::string_view code);
    /// Loads into the table that `SetLanguage` made, which keeps its entries if the code has no file.
    void ChangeLanguage(std::string_view code);
    void AssignLanguageFromSystem() { systemLanguage = defaultLanguage; }
    /// The lines of "Localizations/build"; none when that is missing.
    static std::optional<std::vector<std::string>> GetSuppotedLanguages();

    std::optional<std::string> GetText(std::string_view key) const;

    /// Puts the arguments into the text's {0}, {1}, ... None for a key that the default table lacks.
    std::optional<std::string> GetText(std::string_view key, const auto& first, const auto&... rest) const {
        const auto text = KeyExists(key) ? GetText(key) : std::nullopt;
        if (!text) return std::nullopt;
        return fmt::format(fmt::runtime(*text), first, rest...);
    }

    /// Whether the default table has the key.
    bool KeyExists(std::string_view key) const { return defaultTranslationData.KeyExists(key); }
    /// From the current table only.
    std::optional<ShowModifier> GetTextShowModifier(std::string_view key) const;
    std::string FontName() const { return translationData ? translationData->CurrentFont() : ""; }
    std::string DefaultFontName() const { return defaultTranslationData.CurrentFont(); }

    void Init() override;
    void OnDestroy() override;

private:
    static constexpr std::string_view defaultLanguage = "zh";

    std::string currentLanguage;
    std::string systemLanguage{defaultLanguage};
    CTranslationData defaultTranslationData;
    std::optional<CTranslationData> translationData;
    bool inited = false;
};

/// The key's text in the current language, for code that shows nothing in place of a missing one.
std::string Translated(std::string_view key, const auto&... arguments) {
    return CTranslation::Instance()->GetText(key, arguments...).value_or("");
}

}  // namespace KorvoEngine
