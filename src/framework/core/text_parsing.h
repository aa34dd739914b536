#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace KorvoEngine {

/// The text without the white space around it.
std::string_view Trim(std::string_view text);

/// The fields between the separators; an empty text has one empty field.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The lines of a text, ended by LF, CR or CR LF. A final line break starts no further line.
std::vector<std::string_view> SplitLines(std::string_view text);

/// Reads a whole text as one decimal number, allowing a sign and surrounding white space.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc{} || end != last) return std::nullopt;
    return value;
}

}  // namespace KorvoEngine
