/*
 * Decodes UTF-8 by taking a lead byte, then the continuation bytes it calls for.
 */
#pragma once

#include <string>
#include <string_view>

namespace Engine {

inline bool IsUtf8Continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// Broken sequences become U+FFFD.
inline std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        int missing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        // The lead 0xE2 calls for 2 more bytes and is masked with 0x3F >> 2 = 0x0F.
        char32_t code = missing > 0 ? lead & (0x3F >> missing) : lead < 0x80 ? lead : 0xFFFD;
        // A byte that does not continue the sequence stays unread and leads the next character.
        for (; missing > 0 && i < text.size() && IsUtf8Continuation(text[i]); --missing) {
            code = code << 6 | (text[i++] & 0x3F);
        }
        decoded += missing > 0 ? char32_t{0xFFFD} : code;
    }
    return decoded;
}

}  // namespace Engine
