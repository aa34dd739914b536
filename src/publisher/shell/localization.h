#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"

namespace Publisher {

enum class SystemLanguage { Unknown, Chinese, English, German, Italian, Japanese, Portuguese, Russian = 30 };

/// The language of a code such as "ru".
SystemLanguage LanguageOfCode(std::string_view code);

/// The publisher's language selector, which starts on the device's language. The app makes one for the whole run.
class Localization : public Engine::Behaviour {
public:
    static Engine::Ref<Localization> Instance();

    SystemLanguage language = SystemLanguage::English;
    bool isTest = false;  ///< Starts on `language` as it is set, not on the device's.
    int langId = 0;       ///< Russian 1, Portuguese 2, German 3, Italian 4, Japanese 5, any other 0.

    void Init();
    void ChangeLanguage(SystemLanguage chosen);

    void OnCreate() override;
};

}  // namespace Publisher
