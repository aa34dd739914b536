#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Engine {

/// One line of typed text. A tap gives it the keyboard; Enter or a touch elsewhere takes that away again.
class InputField : public Control {
public:
    Event<const std::string&> onValueChanged, onEndEdit;
    int characterLimit = 0;  ///< For typing; none at 0.

    /// The label that shows the text, and optionally one shown while it is empty and a caret that is moved behind it.
    void SetParts(Ref<Text> textLabel, Ref<Text> placeholderLabel = {}, Ref<Graphic> caretGraphic = {});
    const Ref<Text>& Placeholder() const { return placeholder; }

    const std::string& GetText() const { return text; }
    /// Raises `onValueChanged` if that is a change.
    void SetText(std::string_view value);

    /// The field that has the keyboard, or null.
    static InputField* Focused();
    bool IsFocused() const { return Focused() == this; }
    void SetFocused(bool value);

    void OnPointerClick(const PointerEvent&) override;
    /// Takes this frame's typing and blinks the caret. The UI system calls it once a frame.
    void Advance(float seconds);

    void OnDisable() override;

private:
    void ShowText();

    std::string text;
    float blinkTime = 0.f;
    Ref<Text> label, placeholder;
    Ref<Graphic> caret;
};

}  // namespace Engine
