/*
 * Cuts text into pieces without copying: each result is a view into the caller's characters and
 * must not outlive them.
 */
#include "framework/core/text_parsing.h"

#include <algorithm>

namespace KorvoEngine {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos) return {};
    // For two spaces, "ab" and a space, `first` is 2 and the last index is 3, giving length 2.
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        fields.push_back(text.substr(0, end));
    }
    // What follows the last separator is a field even when empty: "a," gives "a" and "".
    fields.push_back(text);
    return fields;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end);
        // CR is tested before LF so that the pair counts as one break.
        if (text.starts_with('\r')) text.remove_prefix(1);
        if (text.starts_with('\n')) text.remove_prefix(1);
    }
    return lines;
}

}  // namespace KorvoEngine
