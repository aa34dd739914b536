/*
 * Turns the words of a source line into typed values. Arguments holds a copy of the words after
 * the verb, and its taking methods remove what they recognise, so that End can report whatever is
 * left. Number texts go to Formula, which evaluates them while reading, with the line's variables
 * and the shared Dice. Since rand advances that Dice, the order in which words are evaluated
 * decides which random numbers they get.
 */
#include "bake/arguments.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace Bake {
namespace {

/// A recursive-descent reader of comma-separated formulas.
class Formula {
public:
    Formula(std::string_view text, const Line& line, const Variables& variables, Dice& dice)
        : whole(text), rest(text), line(line), variables(variables), dice(dice) {}

    // List stops at the first character it cannot use, so a remainder, as in `2*3)`, is an error.
    // So is a result that is not finite, such as `1/0`.
    std::vector<float> Read() {
        std::vector<float> values = List();
        if (!rest.empty() || !std::ranges::all_of(values, [](float value) { return std::isfinite(value); })) Fail();
        return values;
    }

private:
    [[noreturn]] void Fail() const { line.Fail(fmt::format("'{}' is not a number or a list of numbers", whole)); }

    bool Accept(char c) {
        if (!rest.starts_with(c)) return false;
        rest.remove_prefix(1);
        return true;
    }

    std::vector<float> List() {
        std::vector<float> values{Sum()};
        while (Accept(',')) values.push_back(Sum());
        return values;
    }

    // Sum, Product and Factor call each other from the weakest to the strongest operator. Each
    // loop folds from the left, so `10-4-3` is 3 and `2+3*4` is 14.
    float Sum() {
        for (float value = Product();;) {
            if (Accept('+'))
                value += Product();
            else if (Accept('-'))
                value -= Product();
            else
                return value;
        }
    }

    float Product() {
        for (float value = Factor();;) {
            if (Accept('*'))
                value *= Factor();
            else if (Accept('/'))
                value /= Factor();
            else if (Accept('%'))
                value = std::fmod(value, Factor());
            else
                return value;
        }
    }

    float Factor() {
        // A sign belongs to the factor after it, which allows `2*-3`.
        if (Accept('-')) return -Factor();
        if (Accept('+')) return Factor();
        if (rest.starts_with('(')) return Call("");
        // The cast is needed because isalpha is undefined for negative characters. Words such as
        // `inf` go this way too and are looked up as names, not read as numbers.
        if (!rest.empty() && std::isalpha(uint8_t(rest[0]))) return Named();

        float value = 0.f;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc()) Fail();
        rest.remove_prefix(end - rest.data());
        return value;
    }

    float Named() {
        const auto end = std::ranges::find_if(rest, [](char c) { return !std::isalnum(uint8_t(c)) && c != '_'; });
        const std::string_view name(rest.begin(), end);
        rest.remove_prefix(name.size());
        // The parenthesis decides between function and variable, so a variable may share its name
        // with a function.
        if (rest.starts_with('(')) return Call(name);

        const auto found = variables.find(name);
        if (found == variables.end()) line.Fail(fmt::format("'{}' is not known", name));
        if (!std::holds_alternative<float>(found->second)) Fail();
        return std::get<float>(found->second);
    }

    // Also serves plain parentheses, which arrive with an empty name and must hold exactly one
    // value. Angles are in degrees: `sin(30)` is 0.5. A name with the wrong number of arguments
    // ends in Fail like an unknown function.
    float Call(std::string_view name) {
        Accept('(');
        const std::vector<float> x = List();
        if (!Accept(')')) Fail();
        if (x.size() == 1) {
            if (name.empty()) return x[0];
            if (name == "sin") return std::sin(glm::radians(x[0]));
            if (name == "cos") return std::cos(glm::radians(x[0]));
            if (name == "abs") return std::abs(x[0]);
            if (name == "floor") return std::floor(x[0]);
        }
        if (x.size() == 2 && name == "rand") return dice.Range(x[0], x[1]);
        if (x.size() == 2 && name == "pow") return std::pow(x[0], x[1]);
        Fail();
    }

    // The part of the text not read yet; it shrinks from the front as the methods accept
    // characters.
    std::string_view whole, rest;
    const Line& line;
    const Variables& variables;
    Dice& dice;
};

bool IsOption(std::string_view word) {
    return word.find('=') != word.npos;
}

}  // namespace

Dice::Dice(std::string_view seed) : state(0) {
    // Mixes the state before adding each character, so their order matters. The cast gives the
    // same bytes whether char is signed or not.
    for (const char c : seed) state = Next() + uint8_t(c);
}

std::uint32_t Dice::Next() {
    // The unsigned addition wraps around, and as the step is odd, the state passes through all
    // 2^32 values before it repeats. The lines below scramble a copy and leave the state alone.
    std::uint32_t x = state += 0x9e3779b9u;
    x = (x ^ (x >> 16)) * 0x21f0aaadu;
    x = (x ^ (x >> 15)) * 0x735a2d97u;
    return x ^ (x >> 15);
}

// Skips the verb, so the line must have at least one word. The line, variables and dice are kept
// as references and must outlive this object.
Arguments::Arguments(const Line& line, const Variables& variables, Dice& dice)
    : line(line), variables(variables), dice(dice), words(line.words.begin() + 1, line.words.end()) {}

void Arguments::End() const {
    if (!words.empty()) Fail(fmt::format("'{}' does not take '{}'", Verb(), words[0]));
}

// Takes one occurrence only; a repeated flag is left for End to report.
bool Arguments::Flag(std::string_view name) {
    const auto found = std::ranges::find(words, name);
    if (found == words.end()) return false;
    words.erase(found);
    return true;
}

// The last of several equal keys wins, `size=1 size=2` giving 2, but all of them are removed.
std::optional<std::string> Arguments::Option(std::string_view key) {
    const std::string prefix = std::string(key) + '=';
    std::optional<std::string> value;
    for (const std::string& word : words)
        if (word.starts_with(prefix)) value = word.substr(prefix.size());
    std::erase_if(words, [&](const std::string& word) { return word.starts_with(prefix); });
    return value;
}

std::vector<std::pair<std::string, std::string>> Arguments::RemainingOptions() {
    std::vector<std::pair<std::string, std::string>> options;
    for (const std::string& word : words)
        if (const size_t at = word.find('='); at != word.npos)
            options.emplace_back(word.substr(0, at), word.substr(at + 1));
    std::erase_if(words, IsOption);
    return options;
}

std::optional<std::string> Arguments::NextValue() {
    const auto found = std::ranges::find_if_not(words, IsOption);
    if (found == words.end()) return std::nullopt;
    std::string value = std::move(*found);
    words.erase(found);
    return value;
}

std::string Arguments::Value(std::string_view what) {
    if (auto value = NextValue()) return *value;
    Fail(fmt::format("'{}' needs {}", Verb(), what));
}

std::optional<glm::vec4> Arguments::ColorValue() {
    const auto found = std::ranges::find_if(words, [this](const std::string& word) { return IsColor(word); });
    if (found == words.end()) return std::nullopt;
    // Worked out before the erase, which would invalidate the word.
    const glm::vec4 color = Color(*found);
    words.erase(found);
    return color;
}

float Arguments::NumberOption(std::string_view key, float fallback) {
    const auto text = Option(key);
    return text ? Number(*text) : fallback;
}

int Arguments::CountOption(std::string_view key, int fallback, int least, int most) {
    // Rounds first, so 2.6 counts as 3. The limits are checked as floats, before a huge number
    // could overflow the int, and they apply to the fallback too.
    const float count = std::round(NumberOption(key, float(fallback)));
    if (count < float(least) || count > float(most)) Fail(fmt::format("{} must be {} to {}", key, least, most));
    return int(count);
}

glm::vec3 Arguments::VectorOption(std::string_view key, glm::vec3 fallback) {
    const auto text = Option(key);
    return text ? Vector(*text) : fallback;
}

std::optional<glm::vec4> Arguments::ColorOption(std::string_view key) {
    const auto text = Option(key);
    return text ? std::optional(Color(*text)) : std::nullopt;
}

std::vector<float> Arguments::Numbers(std::string_view text, size_t least, size_t most) const {
    std::vector<float> values = Formula(text, line, variables, dice).Read();
    if (values.size() < least || values.size() > most)
        Fail(fmt::format("'{}' has too {} numbers", text, values.size() < least ? "few" : "many"));
    return values;
}

glm::vec3 Arguments::Vector(std::string_view text) const {
    const std::vector<float> v = Numbers(text, 1, 3);
    if (v.size() == 2) Fail(fmt::format("'{}' must be one number or three", text));
    return v.size() == 1 ? glm::vec3(v[0]) : glm::vec3(v[0], v[1], v[2]);
}

// Looks only at the part before a `*`, so `red*0.5` is a colour if `red` is one, but `2*red` is
// not. The digits after a `#` are left for Color to check.
bool Arguments::IsColor(std::string_view text) const {
    const auto found = variables.find(text.substr(0, text.find('*')));
    return text.starts_with('#') || (found != variables.end() && std::holds_alternative<glm::vec4>(found->second));
}

glm::vec4 Arguments::Color(std::string_view text) const {
    if (!IsColor(text)) Fail(fmt::format("'{}' is not a colour", text));
    // Brightness scales red, green and blue but not alpha, and may push them above 1. Only the
    // first star splits, so in `#ff0000*2*3` the rest is a formula worth 6.
    if (const size_t star = text.find('*'); star != text.npos) {
        const glm::vec4 color = Color(text.substr(0, star));
        return {glm::vec3(color) * Number(text.substr(star + 1)), color.a};
    }
    // The name is certain to be found, because IsColor has just looked up the same text.
    if (!text.starts_with('#')) return std::get<glm::vec4>(variables.find(text)->second);

    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end || (text.size() != 7 && text.size() != 9))
        Fail(fmt::format("'{}' is not a colour", text));
    // Without alpha digits the colour is opaque: `#ff8000` becomes ff8000ff and then about (1,
    // 0.5, 0, 1).
    if (text.size() == 7) bits = bits << 8 | 0xff;
    return glm::vec4(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff) / 255.f;
}

Variables::mapped_type Arguments::NumberOrColor(std::string_view text) const {
    // Colours are tried first, because Formula fails on a name that stands for one.
    if (IsColor(text)) return Color(text);
    return Number(text);
}

// Keeps empty parts: `a,,b` gives three, and an empty text gives one. The parts are views into the
// text, which must outlive them.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1))
        parts.push_back(text.substr(0, at));
    parts.push_back(text);
    return parts;
}

}  // namespace Bake
