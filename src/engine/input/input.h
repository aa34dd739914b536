#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in this frame. Positions are pixels from the lower left corner of the screen.
struct Touch {
    int id = 0;  ///< The lowest that was free when the finger came down.
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{};
    Vector2 delta{};           ///< Movement since the last frame.
    float deltaTime = 0;       ///< Seconds that the movement took.
    int64_t beganAtFrame = 0;  ///< Tells it from an earlier finger that had the same id.

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class Key {
    Back,
    Enter,
    Backspace,
    Delete,
    Home,
    End,
    Left,
    Right,
    Up,
    Down,
    W,
    A,
    S,
    D,
    F,
    B,
    C,
    X,
    Space,
    LeftControl,
    Count
};

/// What the player does in this frame. On a desktop the left mouse button is one finger and Escape is `Key::Back`.
namespace Input {

/// Oldest finger first.
std::span<const Touch> Touches();
const Touch* FindTouch(int id);

bool IsHeld(Key key);
bool WasPressed(Key key);

/// Like `WasPressed`, and also when a held key repeats.
bool WasTyped(Key key);

/// Where the mouse, or the latest finger, is.
Vector2 PointerPosition();

/// Notches that the wheel has turned; y is positive away from the player.
Vector2 Wheel();

/// While text is being typed, keys drive no axis or button, and a phone shows its keyboard.
void SetTyping(bool typing);
bool IsTyping();

/// UTF-8.
const std::string& TypedText();

/// A key press or repeat, or typed text.
struct TextEdit {
    Key key = Key::Count;  ///< `Key::Count` for typed text.
    std::string text;      ///< UTF-8.
};

/// Every key press and repeat and all typed text of this frame, in the order in which they came. The keys' own states
/// show one change a frame, so a text field that read those would apply quick presses late, after the text typed
/// behind them.
std::span<const TextEdit> TextEdits();

// Virtual controls, set by on-screen widgets and read by name. They return to rest when a scene is loaded. W, A, S, D
// and the arrows also drive "Horizontal" and "Vertical", Space drives "Jump" and F drives "Fire1".

/// In [-1, 1].
float GetAxis(std::string_view name);
void SetAxis(std::string_view name, float value);

bool IsButtonHeld(std::string_view name);
bool WasButtonPressed(std::string_view name);
void SetButton(std::string_view name, bool down);

/// Where the window, or a test, reports what happens. It shows from the next frame on. A `finger` is any number that
/// tells the fingers apart. A press and its release never show in the same frame.
namespace Feed {

void TouchDown(int64_t finger, Vector2 position);
void TouchMove(int64_t finger, Vector2 position);
void TouchUp(int64_t finger, Vector2 position);
void PointerMove(Vector2 position);
void KeyChange(Key key, bool down);
void TurnWheel(Vector2 notches);
void Type(std::string_view text);

/// Cancels every touch and releases every key.
void LoseFocus();

// For the frame loop.
void BeginFrame();
void ResetVirtualControls();

}  // namespace Feed

}  // namespace Input

}  // namespace Engine
