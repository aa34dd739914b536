#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {

/// Names one handler of an event, for removing it again.
enum class HandlerId : uint64_t { None };

/// A list of handlers, called in the order in which they were added.
///
/// Handlers may be added and removed while the event is raised: a removed one is not called any more, an added one
/// waits for the next time. A handler that has an owner goes away with it. An error in a handler reaches the raiser.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    HandlerId Add(Handler handler) { return Add(nullptr, std::move(handler)); }

    HandlerId Add(const Entity* owner, Handler handler) {
        std::erase_if(entries, [](const auto& entry) { return !entry->IsLive(); });
        entries.push_back(std::make_shared<Entry>(Entry{std::move(handler), owner, HandlerId{++lastId}}));
        return entries.back()->id;
    }

    /// `event.Add(this, &CBanner::Show)`
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> HandlerId Add(Owner* owner, Method method) {
        return Add(owner, Handler([owner, method](Args... args) { (owner->*method)(args...); }));
    }

    void Remove(HandlerId id) {
        RemoveIf([id](const Entry& entry) { return entry.id == id; });
    }

    /// Removes every handler of `owner`.
    void Remove(const Entity* owner) {
        RemoveIf([owner](const Entry& entry) { return entry.owner.IsSet() && entry.owner.Get() == owner; });
    }

    void Clear() {
        RemoveIf([](const Entry&) { return true; });
    }

    bool IsEmpty() const {
        return std::none_of(entries.begin(), entries.end(), [](const auto& entry) { return entry->IsLive(); });
    }

    void Raise(Args... args) const {
        const auto snapshot = entries;
        for (const auto& entry : snapshot)
            if (entry->IsLive()) entry->handler(args...);
    }

private:
    struct Entry {
        Handler handler;
        Ref<const Entity> owner;
        HandlerId id;
        bool removed = false;

        bool IsLive() const { return !removed && (owner || !owner.IsSet()); }
    };

    template <class Test>
    void RemoveIf(Test test) {
        std::erase_if(entries, [&](const auto& entry) { return entry->removed = test(*entry); });
    }

    std::vector<std::shared_ptr<Entry>> entries;
    uint64_t lastId = 0;
};

}  // namespace Engine
