/*
 * Parses colours from single words into values multiplied by alpha, and builds ramps from a run of
 * such words. Single colours and ramp stops go through the same parser, which fails on the word it
 * cannot read. A ramp goes on taking words for as long as the next one looks like a colour.
 */
#include "bake/image/color.h"

#include <algorithm>
#include <charconv>
#include <glm/glm.hpp>
#include <optional>

namespace Bake::Images {
namespace {

// Removes the number from the front of the text, or leaves the text as it was if there is none.
std::optional<float> TakeNumber(std::string_view& text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc()) return std::nullopt;
    text.remove_prefix(end - text.data());
    return value;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (text == "clear") return Color(0);
    if (!text.starts_with('#')) return std::nullopt;
    uint32_t bits = 0;
    const char* end = std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr;
    const int digits = int(end - text.data()) - 1;
    // The end pointer passes over all hex digits even when they overflow, so nine digits are
    // refused here, as is a lone `#`.
    if (digits != 3 && digits != 4 && digits != 6 && digits != 8) return std::nullopt;
    text.remove_prefix(digits + 1);

    const int width = digits > 4 ? 8 : 4, channels = digits * 4 / width, most = (1 << width) - 1;
    Color color(1);
    // `#c84` has 4 bits a channel, so red is 12 / 15 = 0.8. Without alpha digits, alpha keeps the
    // 1 from above.
    for (int i = 0; i < channels; ++i) color[i] = float(bits >> (channels - 1 - i) * width & most) / most;
    // Has to come before the signs below: `/0.5` halves all four channels to halve the opacity,
    // and `+` mixes towards white already multiplied by alpha.
    color = Color(glm::vec3(color) * color.a, color.a);

    while (!text.empty()) {
        const char sign = text[0];
        text.remove_prefix(1);
        const auto amount = TakeNumber(text);
        if (!amount) return std::nullopt;
        switch (sign) {
            case '*': color = Shade(color, *amount); break;
            case '+': color = glm::mix(color, Color(color.a), *amount); break;
            case '/': color *= *amount; break;
            default: return std::nullopt;
        }
    }
    return color;
}

Color ColorOrFail(std::string_view text, const Words& words) {
    if (const auto color = ParseColor(text)) return *color;
    words.Fail("'" + std::string(text) + "' is not a colour");
}

}  // namespace

Color ReadColor(Words& words) {
    return ColorOrFail(words.Word(), words);
}

bool NextIsColor(const Words& words) {
    return words.Peek().find('#') != std::string_view::npos || words.Peek().ends_with("clear");
}

Color Shade(Color color, float factor) {
    const glm::vec3 response = factor < 1 ? glm::vec3(0.97f, 1.02f, 0.91f) : glm::vec3(1.1f, 0.96f, 0.82f);
    // A factor of 0.5 leaves about 0.51 of red, 0.49 of green and 0.53 of blue. The limit below
    // keeps each channel within alpha.
    const glm::vec3 shaded = glm::vec3(color) * glm::pow(glm::vec3(std::max(factor, 0.f)), response);
    return {glm::min(shaded, color.a), color.a};
}

Ramp::Ramp(Words& words) : stepped(words.Accept("steps")) {
    constexpr float unplaced = -1;
    do {
        std::string_view text = words.Word(), rest = text;
        const auto place = TakeNumber(rest);
        const bool placed = place && rest.starts_with(':');
        stops.push_back({placed ? *place : unplaced, ColorOrFail(placed ? rest.substr(1) : text, words)});
    } while (NextIsColor(words));

    // Three smooth colours lie at 0, 0.5 and 1, but three steps start at 0, 1/3 and 2/3 to get
    // equal bands. The lower limit of 1 avoids dividing by zero for a single colour.
    const float intervals = std::max<float>(stepped ? stops.size() : stops.size() - 1, 1);
    // Goes in order, as a colour without a place may not lie before the one ahead of it, whose
    // place must be known by then.
    for (size_t i = 0; i < stops.size(); ++i)
        if (stops[i].place == unplaced) stops[i].place = std::max(i / intervals, i > 0 ? stops[i - 1].place : 0);
    if (!std::ranges::is_sorted(stops, {}, &Stop::place)) words.Fail("the places of a ramp's colours must rise");
}

Color Ramp::At(float place) const {
    const auto after = std::ranges::upper_bound(stops, place, {}, &Stop::place);
    if (after == stops.begin()) return after->color;
    const Stop& before = after[-1];
    if (stepped || after == stops.end()) return before.color;
    // Never divides by zero: `after` lies strictly beyond `place`, and `before` does not. Two
    // colours at one place therefore make a hard edge.
    return glm::mix(before.color, after->color, (place - before.place) / (after->place - before.place));
}

}  // namespace Bake::Images
