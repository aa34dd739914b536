/*
 * Puts translated texts into UI labels and writes them again when the translation service reports
 * another language. The switch button also keeps an option index, and a new language rewrites its
 * label without applying the option again.
 */
#include "framework/ui/translated_text.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace KorvoEngine {

using namespace Engine;

void CTextMeshTranslationBase::OnEnable() {
    translation->OnLanguageChanged.Add(this, &CTextMeshTranslationBase::OnLanguageChanged);
    // Catches up with a language change missed while disabled.
    OnLanguageChanged(*translation);
}

void CTextMeshTranslationBase::OnDisable() {
    if (translation) translation->OnLanguageChanged.Remove(this);
}

void CTextMeshTranslationBase::OnLanguageChanged(CTranslation& service) {
    // Reset before the lookup and filled in before `SetText`, so an override there reads the
    // modifier that goes with this text.
    showModifier = {};
    const auto text = service.GetText(key);
    if (!text) return;
    showModifier = service.GetTextShowModifier(key).value_or(ShowModifier{});
    SetText(*text);
}

Ref<Text> CTextTranslation::TextComponent() {
    if (!textComponent) textComponent = object->GetComponent<Text>();
    return textComponent;
}

void CTextTranslation::SetText(std::string_view text) {
    TextComponent()->SetText(text);
}

void CSwitchButtonBase::OnCreate() {
    previousButton->onClick.Add(this, &CSwitchButtonBase::button_PreviousOption);
    nextButton->onClick.Add(this, &CSwitchButtonBase::button_NextOption);
    CTranslation::Instance()->OnLanguageChanged.Add(this, [this](CTranslation&) { RefreshComponentText(); });
}

void CSwitchButtonBase::UpdateComponent(int index) {
    const int count = static_cast<int>(componentTextKeys.size());
    if (count == 0) throw std::logic_error("The switch has no options");
    // C++ remainders keep the sign, hence the added count: of 3 options, -1 gives -1 + 3 = 2, and
    // 3 gives 0.
    currentComponentIndex = (index % count + count) % count;
    RefreshComponentText();
    RefreshComponent();
}

void CSwitchButtonBase::RefreshComponentText() {
    currentComponentText->SetText(Translated(componentTextKeys.at(currentComponentIndex)));
}

}  // namespace KorvoEngine
