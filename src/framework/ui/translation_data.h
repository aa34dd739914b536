#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace KorvoEngine {

/// How a text component should fit a translated text.
enum class TextShowModifier { none = 0, scale = 1, scaleToWidth = 2, scaleToParentSprite = 3 };

struct ShowModifier {
    TextShowModifier modifier = TextShowModifier::none;
    int value = 0;

    bool operator==(const ShowModifier&) const = default;
};

/// One language's table, the text resource "Localizations/<code>". Its format is in docs/translations.md.
class CTranslationData {
public:
    enum class TranslationFlags { none = 1, isNew = 2 };

    struct TranslationValue {
        std::string text;
        TranslationFlags flag{};
        ShowModifier showModifier;
    };
    using Table = std::map<std::string, TranslationValue, std::less<>>;

    /// Replaces the entries with those of the language's resource; without such a resource they stay as they are.
    void Load(std::string_view code);
    /// Replaces the entries with those in the text. Throws at a key that comes twice, keeping the entries before it.
    void Parse(std::string_view text);
    void Clear() { data.clear(); }

    bool KeyExists(std::string_view key) const { return data.contains(key); }
    /// None for a missing key and for an entry that is marked as not yet translated.
    std::optional<std::string> GetText(std::string_view key) const;
    std::optional<ShowModifier> GetTextShowModififer(std::string_view key) const;
    bool HasFlag(std::string_view key, TranslationFlags flag) const;

    const Table& Entries() const { return data; }
    const std::string& CurrentLang() const { return currentLang; }
    const std::string& CurrentFont() const { return currentFont; }

private:
    Table data;
    std::string currentLang = "zh";
    std::string currentFont;
};

}  // namespace KorvoEngine
