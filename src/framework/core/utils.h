#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <experimental/source_location>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/random.h"
#include "engine/scene/scene_object.h"

namespace KorvoEngine {

/// A range of values, both ends included.
struct RangedFloat {
    float minValue = 0;
    float maxValue = 0;

    float Random() const { return Engine::Random::Range(minValue, maxValue); }
};

struct CVector2 {
    static constexpr Engine::Vector2 zero{0, 0}, one{1, 1}, half{0.5f, 0.5f};
    static constexpr Engine::Vector2 right{1, 0}, left{-1, 0}, up{0, 1}, down{0, -1};
};

struct CVector3 {
    static constexpr Engine::Vector3 zero = Engine::Axis::zero, one = Engine::Axis::one, half{0.5f, 0.5f, 0.5f};
    static constexpr Engine::Vector3 right = Engine::Axis::right, left = Engine::Axis::left;
    static constexpr Engine::Vector3 up = Engine::Axis::up, down = Engine::Axis::down;
    static constexpr Engine::Vector3 forward = Engine::Axis::forward, back = Engine::Axis::back;

    static float Distance3D(Engine::Vector3 a, Engine::Vector3 b) { return Engine::Distance(a, b); }
    /// In the horizontal plane.
    static float Distance2D(Engine::Vector3 a, Engine::Vector3 b) { return Engine::Length(Engine::WithY(a - b, 0)); }
};

/// Uniform random picks. An empty collection or range is a programming error and throws.
struct CExtensionForCollections {
    /// The element at an index from `min` up to but not including `max`; of a table, its value.
    template <std::ranges::sized_range Collection>
    static auto RandomValue(const Collection& collection, int min, int max) {
        if (min >= max) throw std::invalid_argument("The minimum must be below the maximum");
        const int index = Engine::Random::Range(min, max);
        if (index < 0 || index >= std::ranges::ssize(collection)) throw std::out_of_range("Index out of range");
        const auto picked = std::ranges::next(std::ranges::begin(collection), index);
        if constexpr (requires { typename Collection::mapped_type; }) {
            return picked->second;
        } else {
            return *picked;
        }
    }

    template <std::ranges::sized_range Collection>
    static auto RandomValue(const Collection& collection) {
        if (std::ranges::empty(collection)) throw std::invalid_argument("Collection is empty");
        return RandomValue(collection, 0, static_cast<int>(std::ranges::size(collection)));
    }

    /// Picks any element but the first and swaps it to the front, so that none comes twice in a row.
    template <class T>
    static const T& NextUnrepeated(std::vector<T>& items) {
        const int count = static_cast<int>(items.size());
        if (count > 1) std::swap(items.front(), items[Engine::Random::Range(1, count)]);
        return items.at(0);
    }
};

struct CExtensionOther {
    template <class T>
    static T& GetOrAddComponent(Engine::SceneObject& object) {
        return object.GetOrAddComponent<T>();
    }
};

struct CUtils {
    /// An object that is already in that state gets no hooks.
    static void SetActive(Engine::SceneObject& object, bool state) {
        if (object.IsActiveSelf() != state) object.SetActive(state);
    }

    template <std::ranges::common_range List>
    static auto GetArray(const List& list) {
        return std::vector(std::ranges::begin(list), std::ranges::end(list));
    }
};

/// Joins texts in one reused buffer. Main thread only.
class CStringBuilder {
public:
    static CStringBuilder& Instance();

    /// The arguments' texts in order. A null adds nothing, and an array adds each of its elements.
    std::string ToString(const auto&... arguments) {
        stringBuilder.clear();
        (Append(arguments), ...);
        return fmt::to_string(stringBuilder);
    }

private:
    template <class T>
    void Append(const T& value) {
        if constexpr (std::ranges::range<T> && !std::convertible_to<T, std::string_view>) {
            for (const auto& element : value) Append(element);
        } else if constexpr (!std::is_null_pointer_v<T>) {
            fmt::format_to(std::back_inserter(stringBuilder), "{}", value);
        }
    }

    fmt::basic_memory_buffer<char, 64> stringBuilder;
};

struct CKorvoEngine {
    /// Whole seconds since 1970 in UTC.
    static std::int64_t UnixTimeNow64();
    /// The address of the app's page in the store.
    static std::string GetGooglePlayURL();
    static void ExitApp();
};

enum class EObjectsToCheck { NotFromParent = 0, All = 1 };
enum class EPublicFieldsSettings { SerializeFieldOnly = 0, All = 1 };

struct CAssert {
    /// Logs an error with the caller's place when the reference is empty or its object has been destroyed.
    static void IsAssigned(const void* reference, const Engine::Transform* context = nullptr,
                           std::experimental::source_location caller = std::experimental::source_location::current());
    static void AutoCheck(const Engine::Component&, EObjectsToCheck, EPublicFieldsSettings) {}
};

}  // namespace KorvoEngine
