#pragma once

#include <random>
#include <string>
#include <string_view>

namespace Testing {

/// Damages a file's content in one to three of the ways that disks, editors and interrupted writes do.
inline std::string Mutate(std::string bytes, std::mt19937& random) {
    constexpr std::string_view extremes[] = {"-1",   "255", "2147483647", "99999999999999999999", "1e39",
                                             "null", "[]",  "{}",         "\xff\xff\xff\xff\x7f"};
    for (int left = 1 + static_cast<int>(random() % 3); left > 0 && !bytes.empty(); --left) {
        const size_t at = random() % bytes.size();
        const size_t length = 1 + random() % 20;
        switch (random() % 7) {
            case 0: bytes[at] = static_cast<char>(random()); break;
            case 1: bytes[at] = static_cast<char>(bytes[at] ^ (1 << random() % 8)); break;
            case 2: bytes.resize(at); break;
            case 3: bytes.erase(at, length); break;
            case 4: bytes.insert(at, bytes.substr(random() % bytes.size(), length)); break;
            default:
                // In place of a number, so that a text often stays well-formed.
                const size_t number = std::min(bytes.find_first_of("0123456789", at), bytes.size() - 1);
                const size_t end = bytes.find_first_not_of("0123456789.", number);
                bytes.replace(number, end - number, extremes[random() % std::size(extremes)]);
        }
    }
    return bytes;
}

}  // namespace Testing
