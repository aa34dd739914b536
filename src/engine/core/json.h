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

namespace Detail {

/// Builds a value as the library's own reader does, but gives up at the first array or object that lies deeper than
/// `maxJsonDepth`, so that a text is read only once.
template <class Json>
class DepthLimitedReader : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    using Base = nlohmann::detail::json_sax_dom_parser<Json>;
    using Base::Base;

    bool tooDeep = false;

    bool start_object(std::size_t size) { return Enter() && Base::start_object(size); }
    bool end_object() {
        --depth;
        return Base::end_object();
    }
    bool start_array(std::size_t size) { return Enter() && Base::start_array(size); }
    bool end_array() {
        --depth;
        return Base::end_array();
    }

private:
    int depth = 0;

    bool Enter() {
        tooDeep = ++depth > maxJsonDepth;
        return !tooDeep;
    }
};

}  // namespace Detail

/// The value of a JSON text. A text that is not JSON, or that nests deeper than `maxJsonDepth`, throws an error that
/// derives from `std::exception`; without `allowExceptions` it gives a discarded value instead. Of a text that is both,
/// the error says that it nests too deeply.
template <class Json = nlohmann::json>
Json ParseJson(std::string_view text, bool allowExceptions = true) {
    const auto tooDeep = [&]() -> Json {
        if (allowExceptions) throw std::runtime_error("the JSON text nests too deeply");
        return Json(Json::value_t::discarded);
    };
    Json value;
    Detail::DepthLimitedReader<Json> reader(value, allowExceptions);
    try {
        Json::sax_parse(text, &reader);
    } catch (...) {
        if (NestsDeeperThan(text, maxJsonDepth)) return tooDeep();
        throw;
    }
    if (reader.tooDeep) return tooDeep();
    if (reader.is_errored()) return Json(Json::value_t::discarded);
    return value;
}

}  // namespace Engine
