#pragma once

#include <string>
#include <vector>

#include "framework/core/extended_behaviour.h"
#include "framework/ui/translation.h"

namespace KorvoEngine {

/// Shows the text of one key, and follows the language while it is enabled. A key without a text changes nothing.
class CTextMeshTranslationBase : public Engine::Behaviour {
public:
    std::string key;

    virtual void SetText(std::string_view text) = 0;
    virtual void OnLanguageChanged(CTranslation& service);

    void OnCreate() override { translation = CTranslation::Instance(); }
    void OnEnable() override;
    void OnStart() override { OnLanguageChanged(*translation); }
    void OnDisable() override;
    void OnDestroy() override { translation = nullptr; }

protected:
    ShowModifier showModifier;  ///< How the text should be fitted, for subclasses that do so.

private:
    Engine::Ref<CTranslation> translation;
};

/// Translates the UI text on its object.
class CTextTranslation : public CTextMeshTranslationBase {
public:
    Engine::Ref<Engine::Text> TextComponent();
    void SetText(std::string_view text) override;

private:
    Engine::Ref<Engine::Text> textComponent;
};

/// An option switch: two buttons step round a list of options, and a label shows the current one's translated name.
class CSwitchButtonBase : public CExtendedBehaviour {
public:
    Engine::Ref<Engine::Button> previousButton;
    Engine::Ref<Engine::Button> nextButton;
    Engine::Ref<Engine::Text> currentComponentText;
    std::vector<std::string> componentTextKeys;  ///< One for each option.
    int currentComponentIndex = 0;

    void button_PreviousOption() { UpdateComponent(currentComponentIndex - 1); }
    void button_NextOption() { UpdateComponent(currentComponentIndex + 1); }
    /// Selects an option, wrapping the index into the list.
    void UpdateComponent(int index);
    void RefreshComponentText();
    /// Applies the option that has been selected.
    virtual void RefreshComponent() = 0;

    /// Wires the buttons. It does not write the label.
    void OnCreate() override;
};

}  // namespace KorvoEngine
