/*
 * Turns a language's text resource into a lookup table. Load fetches the resource and hands its
 * text to Parse, which cuts each line into quoted fields and stores the good ones by key; the
 * getters then only look up keys. A line that does not fit the format is skipped without an error,
 * whereas a repeated key ends the parse with an exception.
 */
#include "framework/ui/translation_data.h"

#include <vector>

#include "engine/resources/resources.h"
#include "framework/core/collections.h"
#include "framework/core/text_parsing.h"

namespace KorvoEngine {
namespace {

/// The fields of `"a":"b":"c"`; none when the line is anything else.
std::vector<std::string_view> QuotedFields(std::string_view line) {
    // The fields are views into the line, so they are valid only as long as its text. There is no
    // escape for a quote inside a field, and one bad separator or a trailing colon discards the
    // whole line: `"a":"b"` gives a and b, `"a":` gives nothing.
    std::vector<std::string_view> fields;
    while (line.starts_with('"')) {
        const std::size_t close = line.find('"', 1);
        if (close == std::string_view::npos) break;
        fields.push_back(line.substr(1, close - 1));
        line.remove_prefix(close + 1);
        if (line.empty()) return fields;
        if (!line.starts_with(':')) break;
        line.remove_prefix(1);
    }
    return {};
}

std::string WithLineBreaks(std::string_view escaped) {
    std::string text(escaped);
    // The search resumes at the line break just written, which cannot match again.
    for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
    return text;
}

ShowModifier ParseModifier(std::string_view field) {
    const auto numbers = Split(field, ';');
    // "2;40" gives scaleToWidth with 40, and "2" alone gives it with 0. A part that is not a
    // number counts as 0.
    return {static_cast<TextShowModifier>(ParseNumber<int>(numbers[0]).value_or(0)),
            numbers.size() == 2 ? ParseNumber<int>(numbers[1]).value_or(0) : 0};
}

}  // namespace

void CTranslationData::Load(std::string_view code) {
    // Set before the lookup, so CurrentLang reports the requested code even when there is no such
    // resource.
    currentLang = code;
    if (const auto file = Engine::Resources::TryLoad<Engine::TextAsset>("Localizations/" + currentLang)) {
        Parse(file->text);
    }
}

void CTranslationData::Parse(std::string_view text) {
    constexpr std::string_view fontPrefix = "Font:";
    data.clear();
    bool hasFont = false;
    for (const std::string_view line : SplitLines(text)) {
        if (line.starts_with(fontPrefix)) {
            const auto fields = QuotedFields(line.substr(fontPrefix.size()));
            // The first well-formed font line wins. A malformed one does not use up the turn,
            // because the flag is exchanged only after the count has passed.
            if (fields.size() == 1 && !std::exchange(hasFont, true)) currentFont = fields[0];
            continue;
        }
        const auto fields = QuotedFields(line);
        // The key is the first field and the text the third; the second is not read.
        if (fields.size() < 3 || fields[0].empty() || fields[2].empty()) continue;

        TranslationValue value{.text = WithLineBreaks(fields[2])};
        if (value.text.find("<new>") != std::string::npos) value.flag = TranslationFlags::isNew;
        if (fields.size() > 3) value.showModifier = ParseModifier(fields.back());
        AddUnique(data, std::string(fields[0]), std::move(value));
    }
}

std::optional<std::string> CTranslationData::GetText(std::string_view key) const {
    const auto found = data.find(key);
    // An entry marked as new yields no text, though KeyExists and the modifier lookup still find
    // it.
    if (found == data.end() || found->second.flag == TranslationFlags::isNew) return std::nullopt;
    return found->second.text;
}

std::optional<ShowModifier> CTranslationData::GetTextShowModififer(std::string_view key) const {
    const auto found = data.find(key);
    return found == data.end() ? std::nullopt : std::optional(found->second.showModifier);
}

bool CTranslationData::HasFlag(std::string_view key, TranslationFlags flag) const {
    const auto found = data.find(key);
    const int bits = static_cast<int>(flag);
    return found != data.end() && (static_cast<int>(found->second.flag) & bits) == bits;
}

}  // namespace KorvoEngine
