#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

/// Reading JSON texts that may come from anywhere: saves, preferences, settings and content files.
namespace Engine {

/// The deepest nesting of arrays and objects that a JSON text may have. The library copies, compares and writes nested
/// values recursively, so a deeper value could use up the stack. What the games write nests less than ten deep.
constexpr int maxJsonDepth = 256;

/// Whether the arrays and objects of a JSON text nest more than `levels` deep. Brackets inside strings do not count.
bool NestsDeeperThan(std::string_view json, int levels);

/// The value of a JSON text. A text that is not JSON, or that nests deeper than `maxJsonDepth`, throws an error that
/// derives from `std::exception`; without `allowExceptions` it gives a discarded value instead.
template <class Json = nlohmann::json>
Json ParseJson(std::string_view text, bool allowExceptions = true) {
    if (NestsDeeperThan(text, maxJsonDepth)) {
        if (allowExceptions) throw std::runtime_error("the JSON text nests too deeply");
        return Json(Json::value_t::discarded);
    }
    return Json::parse(text, nullptr, allowExceptions);
}

}  // namespace Engine
