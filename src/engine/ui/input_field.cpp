/*
 * Keeps at most one field focused and turns a frame's typing into changes of its text. Text
 * changes go through `SetText` and focus changes through `SetFocused`, which raise the events;
 * both use `ShowText` to bring the label, placeholder and caret up to date.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/core/run_local.h"
#include "engine/input/input.h"
#include "engine/ui/utf8.h"

namespace Engine {
namespace {

constexpr float blinkPeriod = 1.f;

RunLocal<Ref<InputField>> focusedField;

// Continuation bytes go first, then the lead byte, so a three-byte character takes three pops.
void RemoveLastCharacter(std::string& text) {
    while (!text.empty() && IsUtf8Continuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

InputField* InputField::Focused() {
    return *focusedField;
}

void InputField::SetParts(Ref<Text> textLabel, Ref<Text> placeholderLabel, Ref<Graphic> caretGraphic) {
    label = textLabel;
    placeholder = placeholderLabel;
    caret = caretGraphic;
    ShowText();
}

void InputField::SetText(std::string_view value) {
    if (value == text) return;
    text = value;
    blinkTime = 0;
    ShowText();
    onValueChanged.Raise(text);
}

void InputField::SetFocused(bool value) {
    if (value == IsFocused()) return;
    // The old field lets go first: its `SetTyping(false)` would otherwise switch off the typing
    // begun for this one.
    if (value && Focused()) Focused()->SetFocused(false);
    *focusedField = value ? this : nullptr;
    Input::SetTyping(value);
    blinkTime = 0;
    ShowText();
    if (!value) onEndEdit.Raise(text);
}

void InputField::OnPointerClick(const PointerEvent&) {
    if (Interactable()) SetFocused(true);
}

void InputField::Advance(float seconds) {
    std::string edited = text;
    int length = static_cast<int>(DecodeUtf8(edited).size());
    bool entered = false;
    for (const Input::TextEdit& edit : Input::TextEdits()) {
        if (edit.key == Key::Enter) {
            entered = true;
            break;
        }
        if (edit.key == Key::Backspace && !edited.empty()) {
            RemoveLastCharacter(edited);
            --length;
        }
        for (const char byte : edit.text) {
            // Without the cast, bytes of non-ASCII characters would be dropped too where char is
            // signed, being negative there.
            if (static_cast<unsigned char>(byte) < ' ') continue;
            // Tested at a character's first byte, so that a longer one is taken whole or not at
            // all.
            if (!IsUtf8Continuation(byte) && characterLimit > 0 && length++ >= characterLimit) break;
            edited += byte;
        }
    }
    blinkTime += seconds;
    SetText(edited);
    // Needed without a change too: `SetText` then returns early and the caret would not blink.
    ShowText();
    // Comes last, so that `onEndEdit` carries what was typed before Enter.
    if (entered) SetFocused(false);
}

void InputField::OnDisable() {
    Control::OnDisable();
    SetFocused(false);
}

void InputField::ShowText() {
    if (label) label->SetText(text);
    if (placeholder) placeholder->SetEnabled(text.empty());
    if (!caret || !label) return;
    caret->SetEnabled(IsFocused() && Repeat(blinkTime, blinkPeriod) < blinkPeriod / 2);
    if (IsFocused()) caret->transform->SetPosition(label->transform->TransformPoint({label->EndOfText().Center(), 0}));
}

}  // namespace Engine
