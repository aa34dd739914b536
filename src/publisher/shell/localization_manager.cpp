/*
 * Looks up the publisher's texts by key and keeps labels and images in the chosen language. The
 * manager is built on first use from the table resource and the stored preference, and setLang
 * changes both the member and the preference. Labels and images poll the manager on each update,
 * so a language change needs no notification.
 */
#include "publisher/shell/localization_manager.h"

#include <sstream>

#include "engine/core/run_local.h"
#include "engine/platform/prefs.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "publisher/bridge/constant.h"

using namespace Engine;

namespace {

RunLocal<std::optional<LocalizationManager>> instance;

}  // namespace

LocalizationManager& LocalizationManager::GetInstance() {
    if (!*instance) {
        const auto table = Resources::Load<TextAsset>("My/lang");
        // Must come before the preference is read below, so that a first run starts in the
        // channel's language. A table that fails to load counts as empty, and lookups then find
        // nothing.
        if (!Prefs::Has(preference)) StoreChannelLanguage();
        instance->emplace(table ? table->text : "").setLang(Prefs::GetString(preference));
    }
    return **instance;
}

void LocalizationManager::StoreChannelLanguage() {
    Prefs::SetString(preference, Constant::Instance()->getChannel() == "overseas" ? "en" : "zh");
}

LocalizationManager::LocalizationManager(std::string_view table) {
    std::istringstream lines{std::string(table)};
    for (std::string line; std::getline(lines, line);) {
        std::erase(line, '\r');
        // With its own terminator an empty third field is still a field.
        std::istringstream fields(line + '=');
        // "a=b=" becomes "a=b==" and gives a, b and an empty third field; "a=b" becomes "a=b=",
        // whose third read fails, so the line is skipped. A fourth field is ignored.
        const auto read = [&](std::string& field) { return !std::getline(fields, field, '=').fail(); };
        std::string key;
        Entry entry;
        if (read(key) && read(entry.chinese) && read(entry.english)) entries.emplace(std::move(key), std::move(entry));
    }
}

void LocalizationManager::setLang(std::string chosen) {
    language = std::move(chosen);
    Prefs::SetString(preference, language);
}

std::optional<std::string_view> LocalizationManager::GetValue(std::string_view key) const {
    const auto found = entries.find(key);
    if (found == entries.end()) return std::nullopt;
    // The view points into entries, which does not change after construction, so it stays valid
    // across a later setLang.
    return language == "zh" ? found->second.chinese : found->second.english;
}

void LocalizationText::OnUpdate() {
    auto& label = object->Require<Text>();
    const std::string_view text = LocalizationManager::GetInstance().GetValue(key).value_or("");
    if (label.GetText() != text) label.SetText(text);
}

void LocalizationImage::OnUpdate() {
    if (key != LocalizationManager::GetInstance().Language()) Apply();
}

void LocalizationImage::Apply() {
    key = LocalizationManager::GetInstance().Language();
    // Any other language leaves the sprite alone; key is already updated, so OnUpdate does not try
    // again each frame.
    if (key == "zh" || key == "en") object->Require<Image>().SetSprite(key == "zh" ? zh : en);
}
