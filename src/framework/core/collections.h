#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace KorvoEngine {

/// A first-in first-out queue that holds each item at most once at a time.
template <class T, class Hash = std::hash<T>, class Equal = std::equal_to<T>>
class HashQueue {
public:
    explicit HashQueue(int capacity = 0) { hashSet.reserve(capacity); }

    int Count() const { return static_cast<int>(queue.size()); }

    /// Appends the item unless it is already waiting.
    void Enqueue(const T& item) {
        if (hashSet.insert(item).second) queue.push_back(item);
    }

    /// Takes the oldest item, which may then be queued again. Throws `std::out_of_range` on an empty queue.
    T Dequeue() {
        if (queue.empty()) throw std::out_of_range("Queue empty");
        T item = std::move(queue.front());
        queue.pop_front();
        hashSet.erase(item);
        return item;
    }

    void Clear() {
        hashSet.clear();
        queue.clear();
    }

private:
    std::deque<T> queue;
    std::unordered_set<T, Hash, Equal> hashSet;
};

/// A pair with value equality and a combined hash, usable as a table key.
template <class T1, class T2>
struct Tuple {
    T1 Item1{};
    T2 Item2{};

    bool operator==(const Tuple&) const = default;
    bool Equals(const Tuple& other) const { return *this == other; }

    std::int32_t GetHashCode() const {
        return static_cast<std::int32_t>((17u * 23u + HashOf(Item1)) * 23u + HashOf(Item2));
    }

    std::string ToString() const { return fmt::format("Tuple({}, {})", Printable(Item1), Printable(Item2)); }

private:
    template <class T>
    static std::uint32_t HashOf(const T& item) {
        if constexpr (requires { item.GetHashCode(); }) {
            return static_cast<std::uint32_t>(item.GetHashCode());
        } else {
            return static_cast<std::uint32_t>(std::hash<T>{}(item));
        }
    }

    template <class T>
    static auto Printable(const T& item) {
        if constexpr (requires { item.ToString(); }) {
            return item.ToString();
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<std::int64_t>(item);
        } else {
            return item;
        }
    }
};

/// A value made on first read. If the factory throws, the value stays default and the factory is not asked again.
template <class T>
class CLazy {
public:
    explicit CLazy(std::function<T()> factory) : constructor(std::move(factory)) {}

    T& Value() {
        if (constructor) value = std::exchange(constructor, nullptr)();
        return value;
    }

    std::string ToString() { return fmt::format("{}", Value()); }

private:
    std::function<T()> constructor;
    T value{};
};

/// Hash and equality of the framework's integer-keyed tables.
struct IntDictionaryComparer {
    static bool Equals(int x, int y) { return x == y; }
    static int GetHashCode(int value) { return value; }

    std::size_t operator()(int value) const noexcept { return static_cast<std::size_t>(GetHashCode(value)); }
};

template <class Value>
using IntDictionary = std::unordered_map<int, Value, IntDictionaryComparer>;

/// Files a value under a key that must be new: a second use of an id is a configuration error and throws.
template <class Table, class Key, class Value>
void AddUnique(Table& table, const Key& key, Value&& value) {
    if (!table.try_emplace(key, std::forward<Value>(value)).second) {
        throw std::invalid_argument(fmt::format("An item with the same key has already been added. Key: {}", key));
    }
}

}  // namespace KorvoEngine

template <class T1, class T2>
struct std::hash<KorvoEngine::Tuple<T1, T2>> {
    std::size_t operator()(const KorvoEngine::Tuple<T1, T2>& tuple) const {
        return static_cast<std::size_t>(tuple.GetHashCode());
    }
};
