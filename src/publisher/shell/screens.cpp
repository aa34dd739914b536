/*
 * Runs the opening notice and the language stepper of the menu. Health shows its panel for three
 * seconds or goes straight on to the next scene, depending on the channel. MainMenu steps through
 * its list, passes the language to Localization and then picks both flags by the id that comes
 * back.
 */
#include "publisher/shell/screens.h"

#include "engine/platform/app.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "publisher/bridge/constant.h"
#include "publisher/shell/localization_manager.h"

using namespace Engine;

void Health::OnStart() {
    constexpr float noticeTime = 3;

    const std::string channel = Constant::Instance()->getChannel();
    const bool skipped = channel == "none" || channel == "overseas" || channel == "hwedu";
    health->SetActive(!skipped);
    if (skipped) {
        DownHealth();
    } else {
        const Ref<Transform> agency = health->transform->Find("Agency");
        agency->object->Require<Text>().SetText("著作权人：" + Constant::Instance()->getRuanZhu());
        Invoke(noticeTime, [this] { DownHealth(); });
    }
    LocalizationManager::StoreChannelLanguage();
}

namespace Publisher {

void MainMenu::OpenURL(const std::string& address) {
    App::OpenUrl(address);
}

void MainMenu::StepLanguage(int step) {
    const int count = static_cast<int>(languages.size());
    if (count == 0) return;
    // Adding count keeps a step back from going negative: with 7 languages, 0 - 1 + 7 gives 6.
    langId = (langId + step + count) % count;
    Localization::Instance()->ChangeLanguage(languages[langId]);
    UpdateLangImage();
}

void MainMenu::UpdateLangImage() {
    // Localization's id replaces the stepped index, so languages must follow the order of the ids
    // for the next step to land on the neighbour.
    langId = Localization::Instance()->langId;
    langImage->SetSprite(langSprites.at(langId));
    langImageMini->SetSprite(langSprites.at(langId));
}

}  // namespace Publisher
