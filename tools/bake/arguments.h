#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "bake/source.h"

namespace Bake {

/// A small random sequence that is the same on every machine.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state(seed) {}
    explicit Dice(std::string_view seed);

    std::uint32_t Next();
    float Range(float low, float high) { return low + (high - low) * float(Next() >> 8) / float(1 << 24); }

private:
    std::uint32_t state;
};

/// What the names in a formula stand for: numbers and colours.
using Variables = std::map<std::string, std::variant<float, glm::vec4>, std::less<>>;

/// Reads a statement of the form `verb value value key=value flag`. Numbers may be formulas without blanks, such as
/// `2*sin(i*30)+rand(0,1)`, and a list of numbers is joined by commas. Mistakes throw an Error.
class Arguments {
public:
    Arguments(const Line& line, const Variables& variables, Dice& dice);

    const std::string& Verb() const { return line.words[0]; }
    [[noreturn]] void Fail(std::string_view message) const { line.Fail(message); }
    /// Fails if any word has not been taken.
    void End() const;

    // Each of these takes a word. Flags look like values, so take them first.
    bool Flag(std::string_view name);
    std::optional<std::string> Option(std::string_view key);
    std::vector<std::pair<std::string, std::string>> RemainingOptions();
    std::optional<std::string> NextValue();
    /// The next value; `what` names it in the message if there is none.
    std::string Value(std::string_view what);
    /// The first value that is a colour, wherever it stands.
    std::optional<glm::vec4> ColorValue();
    float NumberOption(std::string_view key, float fallback);
    /// A whole number, which must lie within the limits.
    int CountOption(std::string_view key, int fallback, int least, int most);
    glm::vec3 VectorOption(std::string_view key, glm::vec3 fallback);
    std::optional<glm::vec4> ColorOption(std::string_view key);

    // These work out a word.
    float Number(std::string_view text) const { return Numbers(text, 1, 1)[0]; }
    std::vector<float> Numbers(std::string_view text, size_t least, size_t most) const;
    /// Three numbers, or one for all three.
    glm::vec3 Vector(std::string_view text) const;
    bool IsColor(std::string_view text) const;
    /// `#rrggbb`, `#rrggbbaa` or a colour's name, and optionally `*brightness`.
    glm::vec4 Color(std::string_view text) const;
    Variables::mapped_type NumberOrColor(std::string_view text) const;

private:
    const Line& line;
    const Variables& variables;
    Dice& dice;
    std::vector<std::string> words;  ///< Those not taken yet.
};

std::vector<std::string_view> SplitAt(std::string_view text, char separator);

}  // namespace Bake
