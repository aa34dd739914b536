#pragma once

#include <fmt/format.h>

#include <cmath>
#include <concepts>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/json.h"
#include "shell/saves/json_serializable_base.h"
#include "world/blocks/position.h"

/// The JSON form that all save records share. A record lists its keys once, for reading and writing alike:
///
///     void Fields(auto& field, Is<CPosition2> auto& position) {
///         field("x", position.x);
///         field("y", position.y);
///     }
///
/// Only the source files of the records include this.
namespace Vornhold::SaveJson {

/// Keeps the keys in order, and writes a float with the fewest digits that give it back.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

/// `Record`, const or not.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

template <class T>
concept List = requires(T list) {
    list.push_back(typename T::value_type());
};

inline void Require(bool condition, std::string_view complaint) {
    if (!condition) throw CMalformedRecordError(std::string(complaint));
}

struct Writer {
    Json object = Json::object();

    template <class T>
    void operator()(const char* key, const T& value) {
        object[key] = Write(value);
    }

    template <class T>
    static Json Write(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<std::int64_t>(value);
        } else if constexpr (std::is_arithmetic_v<T>) {
            return value;
        } else if constexpr (List<T>) {
            Json list = Json::array();
            for (const typename T::value_type& item : value) list.push_back(Write(item));
            return list;
        } else {
            Writer writer;
            Fields(writer, value);
            return std::move(writer.object);
        }
    }
};

/// Takes a missing key as zero or empty and ignores unknown keys. It checks that each value fits its type, but not
/// that an enumeration has a member for it.
struct Reader {
    const Json& object;

    template <class T>
    void operator()(const char* key, T& value) const {
        const auto found = object.find(key);
        value = found == object.end() ? T{} : Read<T>(*found, key);
    }

    template <class T>
    static T Read(const Json& json, const char* key) {
        const auto expect = [key](bool condition, const char* kind) {
            if (!condition) throw CMalformedRecordError(fmt::format("'{}' must be {}", key, kind));
        };
        if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(Read<std::underlying_type_t<T>>(json, key));
        } else if constexpr (std::same_as<T, bool>) {
            expect(json.is_boolean(), "true or false");
            return json.get<bool>();
        } else if constexpr (std::integral<T>) {
            expect(json.is_number_integer(), "an integer");
            expect(json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                             : std::in_range<T>(json.get<std::int64_t>()),
                   "in range");
            return json.get<T>();
        } else if constexpr (std::same_as<T, float>) {
            expect(json.is_number() && std::isfinite(json.get<float>()), "a finite number");
            return json.get<float>();
        } else if constexpr (List<T>) {
            expect(json.is_array(), "a list");
            T list;
            for (const Json& item : json) list.push_back(Read<typename T::value_type>(item, key));
            return list;
        } else {
            expect(json.is_object(), "an object");
            T record{};
            Reader reader{json};
            Fields(reader, record);
            return record;
        }
    }
};

/// The three coordinates of a cell or a point, as fields of the record around it.
void PositionFields(auto& field, auto& position) {
    field("x", position.x);
    field("y", position.y);
    field("z", position.z);
}

void Fields(auto& field, Is<CPosition3> auto& position) {
    PositionFields(field, position);
}

template <class Record>
std::string SaveToJson(const Record& record) {
    return Writer::Write(record).dump();
}

template <class Record>
Record LoadFromJson(std::string_view text) {
    const Json json = Engine::ParseJson<Json>(text, false);
    if (json.is_discarded()) {
        Require(!Engine::NestsDeeperThan(text, Engine::maxJsonDepth), "the values nest too deeply");
        Require(false, "the text is not JSON");
    }
    return Reader::Read<Record>(json, "the record");
}

}  // namespace Vornhold::SaveJson
