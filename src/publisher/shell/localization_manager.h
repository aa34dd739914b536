#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"

namespace Engine {
struct Sprite;
}

/// The publisher's own texts, in Chinese and English, and the choice between the two. They come from the resource
/// "My/lang", whose lines are `key=Chinese=English`.
class LocalizationManager {
public:
    /// The preference that holds the choice, "zh" or "en". Both games follow it too.
    static constexpr std::string_view preference = "lang";

    /// The first call reads the table and takes the stored choice, or else the channel's language.
    static LocalizationManager& GetInstance();

    /// Stores the language of the distribution channel as the choice.
    static void StoreChannelLanguage();

    /// Lines with fewer than three fields are skipped, and of two equal keys the first counts.
    explicit LocalizationManager(std::string_view table);

    const std::string& Language() const { return language; }
    void setLang(std::string chosen);

    /// In English for any language but "zh".
    std::optional<std::string_view> GetValue(std::string_view key) const;

private:
    struct Entry {
        std::string chinese, english;
    };

    std::string language = "zh";
    std::map<std::string, Entry, std::less<>> entries;
};

/// Keeps the label on its object at the text of a key; an unknown key empties it.
class LocalizationText : public Engine::Behaviour {
public:
    std::string key = " ";

    void OnStart() override { OnUpdate(); }
    void OnUpdate() override;
};

/// Keeps the image on its object at the sprite of the language.
class LocalizationImage : public Engine::Behaviour {
public:
    std::string key;  ///< The language last applied.
    std::shared_ptr<Engine::Sprite> zh, en;

    void OnStart() override { Apply(); }
    void OnUpdate() override;

private:
    void Apply();
};
