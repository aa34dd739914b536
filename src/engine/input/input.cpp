/*
 * Turns input events into a state that holds still for a frame. The `Feed` functions collect
 * touches, key changes, wheel turns and text as they come, and `Feed::BeginFrame` moves them into
 * what the query functions return. The pointer position, the axes and the virtual buttons skip
 * that step and change at once. All of it lives in one `RunLocal` state, so no input carries over
 * from one run to the next.
 */
#include "engine/input/input.h"

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/run_local.h"
#include "engine/core/time.h"

namespace Engine::Input {
namespace {

/// A key or a virtual button.
struct Switch {
    bool held = false, pressed = false, released = false, repeated = false;
    // Key changes that no frame has shown yet. Virtual buttons call `Set` directly and leave this
    // empty.
    std::deque<bool> pending;

    void Set(bool down) {
        if (down == held) {
            // Down while already held is a key repeat; up while already up is no event.
            repeated = down;
        } else {
            held = down;
            (down ? pressed : released) = true;
        }
    }

    void BeginFrame() {
        pressed = released = repeated = false;
        // Stops at the first press or release, so that none is lost: down, up, down within one
        // frame shows as a press, a release and a press over three frames. Repeats do not stop it.
        while (!pending.empty() && !pressed && !released) {
            Set(pending.front());
            pending.pop_front();
        }
    }
};

/// A finger as it has been reported, from its press to the frame that shows its end.
struct Contact {
    int64_t finger = 0;
    Vector2 start{}, latest{};
    // Once set, the contact takes no more moves, but it stays until its touch has shown the end.
    std::optional<TouchPhase> ending;
    int touchId = -1;  ///< Until its first frame, none.
};

struct State {
    std::vector<Contact> contacts;
    std::vector<Touch> touches;
    std::array<Switch, static_cast<size_t>(Key::Count)> keys;
    std::map<std::string, Switch, std::less<>> buttons;
    std::map<std::string, float, std::less<>> axes;
    Vector2 pointer{}, wheel{}, pendingWheel{};
    std::string typed, pendingTyped;
    std::vector<TextEdit> edits, pendingEdits;
    bool typing = false;
};

RunLocal<State> state;

Switch& SwitchOf(Key key) {
    return state->keys[static_cast<size_t>(key)];
}

// A finger may have several ended contacts still waiting to be shown, but only one that is down.
Contact* RestingContact(int64_t finger) {
    for (Contact& contact : state->contacts)
        if (contact.finger == finger && !contact.ending) return &contact;
    return nullptr;
}

void UpdateTouches() {
    auto& touches = state->touches;
    // Finished touches go first, because the next step drops the contacts whose touch is gone.
    // Contacts without an id are still waiting and stay.
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    std::erase_if(state->contacts,
                  [](const Contact& contact) { return contact.touchId >= 0 && !FindTouch(contact.touchId); });

    for (auto contact = state->contacts.begin(); contact != state->contacts.end(); ++contact) {
        if (contact->touchId >= 0) {
            Touch& touch = *std::ranges::find(touches, contact->touchId, &Touch::id);
            // `std::exchange` stores the new position and gives the old one: from (2, 0) to (5,
            // 0), the delta is (3, 0).
            touch.delta = contact->latest - std::exchange(touch.position, contact->latest);
            touch.deltaTime = Time::UnscaledDelta();
            // An ending outranks movement, so a finger that moved and lifted shows its end, with
            // the last delta.
            touch.phase =
                contact->ending.value_or(touch.delta == Vector2(0) ? TouchPhase::Stationary : TouchPhase::Moved);
            continue;
        }

        // Quick taps of one finger show one after the other, never as two fingers at once.
        const auto sameFinger = [&](const Contact& earlier) { return earlier.finger == contact->finger; };
        // Two taps between frames show as follows: the first begins in frame 1 and ends in frame
        // 2, and the second begins in frame 3.
        if (std::any_of(state->contacts.begin(), contact, sameFinger)) continue;
        // Takes the smallest free id: beside touches 0 and 2, the new one becomes 1.
        contact->touchId = 0;
        while (FindTouch(contact->touchId)) ++contact->touchId;
        // Begins at the place of the press, even if the finger has moved or lifted since; the next
        // frame shows that.
        touches.push_back(
            {contact->touchId, TouchPhase::Began, contact->start, {}, Time::UnscaledDelta(), Time::FrameCount()});
    }
}

// Opposite keys cancel out, and a diagonal is no faster than a straight line: D and W give about
// (0.71, 0.71). While the player types, the result is zero.
Vector2 KeyboardStick() {
    const auto either = [](Key a, Key b) { return !state->typing && (IsHeld(a) || IsHeld(b)) ? 1.f : 0.f; };
    return Normalized(Vector2(either(Key::D, Key::Right) - either(Key::A, Key::Left),
                              either(Key::W, Key::Up) - either(Key::S, Key::Down)));
}

// `flag` picks the member to test, so held and pressed share this code. Virtual buttons count even
// during typing; the keys that stand in for them do not.
bool TestButton(std::string_view name, bool Switch::*flag) {
    if (const auto button = state->buttons.find(name); button != state->buttons.end() && button->second.*flag)
        return true;
    if (state->typing) return false;
    return (name == "Jump" && SwitchOf(Key::Space).*flag) || (name == "Fire1" && SwitchOf(Key::F).*flag);
}

}  // namespace

std::span<const Touch> Touches() {
    return state->touches;
}

const Touch* FindTouch(int id) {
    const auto touch = std::ranges::find(state->touches, id, &Touch::id);
    return touch == state->touches.end() ? nullptr : &*touch;
}

bool IsHeld(Key key) {
    return SwitchOf(key).held;
}
bool WasPressed(Key key) {
    return SwitchOf(key).pressed;
}
bool WasTyped(Key key) {
    return SwitchOf(key).pressed || SwitchOf(key).repeated;
}
Vector2 PointerPosition() {
    return state->pointer;
}
Vector2 Wheel() {
    return state->wheel;
}
void SetTyping(bool typing) {
    state->typing = typing;
}
bool IsTyping() {
    return state->typing;
}
const std::string& TypedText() {
    return state->typed;
}
std::span<const TextEdit> TextEdits() {
    return state->edits;
}

float GetAxis(std::string_view name) {
    // A keyboard direction overrides both axes: with only D held, "Vertical" is 0 whatever
    // `SetAxis` has stored.
    if (const Vector2 stick = KeyboardStick(); stick != Vector2(0)) {
        if (name == "Horizontal") return stick.x;
        if (name == "Vertical") return stick.y;
    }
    const auto axis = state->axes.find(name);
    return axis == state->axes.end() ? 0 : axis->second;
}

void SetAxis(std::string_view name, float value) {
    state->axes[std::string(name)] = std::clamp(value, -1.f, 1.f);
}
bool IsButtonHeld(std::string_view name) {
    return TestButton(name, &Switch::held);
}
bool WasButtonPressed(std::string_view name) {
    return TestButton(name, &Switch::pressed);
}
void SetButton(std::string_view name, bool down) {
    state->buttons[std::string(name)].Set(down);
}

void Feed::TouchDown(int64_t finger, Vector2 position) {
    if (!RestingContact(finger)) state->contacts.push_back({finger, position, position});
    state->pointer = position;
}

void Feed::TouchMove(int64_t finger, Vector2 position) {
    if (Contact* contact = RestingContact(finger)) contact->latest = position;
    state->pointer = position;
}

void Feed::TouchUp(int64_t finger, Vector2 position) {
    // The move must come first, since an ended contact no longer takes a position.
    TouchMove(finger, position);
    if (Contact* contact = RestingContact(finger)) contact->ending = TouchPhase::Ended;
}

void Feed::PointerMove(Vector2 position) {
    state->pointer = position;
}
void Feed::KeyChange(Key key, bool down) {
    SwitchOf(key).pending.push_back(down);
    // Keys and text share this list, which keeps their order: a key pressed between two letters
    // takes effect between them. Releases are left out.
    if (down) state->pendingEdits.push_back({key, {}});
}
void Feed::TurnWheel(Vector2 notches) {
    state->pendingWheel += notches;
}
void Feed::Type(std::string_view text) {
    state->pendingTyped += text;
    // `Key::Count` marks an entry that holds text and no key.
    state->pendingEdits.push_back({Key::Count, std::string(text)});
}

void Feed::LoseFocus() {
    for (Contact& contact : state->contacts)
        if (!contact.ending) contact.ending = TouchPhase::Canceled;
    // Releases every key; for one that is not held, this shows no event.
    for (Switch& key : state->keys) key.pending.push_back(false);
}

void Feed::BeginFrame() {
    UpdateTouches();
    for (Switch& key : state->keys) key.BeginFrame();
    for (auto& [name, button] : state->buttons) button.BeginFrame();
    state->wheel = std::exchange(state->pendingWheel, {});
    state->typed = std::exchange(state->pendingTyped, {});
    state->edits = std::exchange(state->pendingEdits, {});
}

// Erases the entries themselves, so a held button reads as up at once, without waiting for the
// next frame.
void Feed::ResetVirtualControls() {
    state->axes.clear();
    state->buttons.clear();
}

}  // namespace Engine::Input
