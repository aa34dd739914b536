#pragma once

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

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

/// The ways in which `Damage` spoils a whole file. All but the first three expect a JSON text, and leave any other
/// file as the first does.
enum class EDamage { Bytes, Truncation, Deletion, TypeSwap, HugeNumber, HugeList, DeepNesting };

/// Where the JSON value that starts at `start` ends, strings and nesting included.
inline size_t JsonValueEnd(std::string_view text, size_t start) {
    int depth = 0;
    for (size_t at = start; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            for (++at; at < text.size() && text[at] != '"'; ++at) at += text[at] == '\\';
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            if (--depth < 0) return at;
            if (depth == 0) return at + 1;
        } else if (c == ',' && depth == 0) {
            return at;
        }
    }
    return text.size();
}

/// One of the file's JSON values, or of its lists when `list`: where it starts and how long it is. None in a file
/// that has no such value.
inline std::optional<std::pair<size_t, size_t>> PickJsonValue(std::string_view text, bool list, std::mt19937& random) {
    std::vector<size_t> starts;
    for (size_t at = 0; at + 1 < text.size(); ++at) {
        if (list ? text[at] == '[' : text[at] == ':') starts.push_back(list ? at : at + 1);
    }
    if (starts.empty()) return std::nullopt;
    const size_t start = starts[random() % starts.size()];
    return std::pair(start, JsonValueEnd(text, start) - start);
}

/// The file spoilt in one of the ways of `kind`, or none when it is deleted.
inline std::optional<std::string> Damage(std::string bytes, EDamage kind, std::mt19937& random) {
    constexpr std::string_view others[] = {"\"text\"", "true", "null", "{}", "[]", "[1,2]", "{\"x\":1}", "0.5", "-7"};
    constexpr std::string_view huge[] = {"2147483648", "-2147483649", "4294967296", "99999999999999999999",
                                         "1e39",       "-1e39",       "1e308",      "-1e308",
                                         "1e-320",     "-0.0",        "123456789e9"};
    const auto value = PickJsonValue(bytes, kind == EDamage::HugeList, random);
    if (!value && kind > EDamage::Deletion) kind = EDamage::Bytes;
    const auto [at, length] = value.value_or(std::pair<size_t, size_t>());
    switch (kind) {
        case EDamage::Bytes: return Mutate(std::move(bytes), random);
        case EDamage::Truncation: return bytes.substr(0, random() % std::max<size_t>(bytes.size(), 1));
        case EDamage::Deletion: return std::nullopt;
        case EDamage::TypeSwap: return bytes.replace(at, length, others[random() % std::size(others)]);
        case EDamage::HugeNumber: {
            // The number nearest after the place; a text without one gets a value swapped instead.
            const size_t number = bytes.find_first_of("-0123456789", at);
            if (number == std::string::npos) return bytes.replace(at, length, huge[random() % std::size(huge)]);
            const size_t end = bytes.find_first_not_of("-+0123456789.eE", number);
            return bytes.replace(number, end - number, huge[random() % std::size(huge)]);
        }
        case EDamage::HugeList: {
            // The list's first entry over and over, or numbers in an empty one.
            const size_t first = JsonValueEnd(bytes, at + 1) - at - 1;
            const std::string entry = first > 0 ? bytes.substr(at + 1, first) : "7";
            std::string list = "[" + entry;
            for (size_t count = 200'000 / (entry.size() + 1) + 1000; count > 0; --count) list += "," + entry;
            return bytes.replace(at, length, list + "]");
        }
        case EDamage::DeepNesting: {
            const size_t depth = 1000 + random() % 200'000;
            const bool objects = random() % 2;
            const std::string nest = objects ? std::string(depth * 5, ' ') : std::string(depth, '[');
            std::string deep = objects ? nest : nest + std::string(depth, ']');
            if (objects) {
                for (size_t i = 0; i < depth; ++i) deep.replace(i * 5, 5, "{\"a\":");
                deep += "1" + std::string(depth, '}');
            }
            return bytes.replace(at, length, deep);
        }
    }
    return bytes;
}

}  // namespace Testing
