#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/core/scriptable_singleton.h"
#include "world/world_types.h"

namespace Vornhold {

/// The development switches, from the asset "CConfigDebug/CConfigDebug". The values here are the neutral ones.
struct CConfigDebug : KorvoEngine::CScriptableSingleton<CConfigDebug> {
    static constexpr KorvoEngine::CAssetPathAttribute assetPath{"CConfigDebug"};

    /// Overrides of the day clock. None has any effect unless `enabled` is set.
    struct DayNight {
        bool enabled = false;
        bool quickDay = false;      ///< The day lasts 10 seconds.
        bool nonstopDay = false;    ///< The clock stands at 14:00.
        bool nonstopNight = false;  ///< The clock stands at midnight, unless `nonstopDay` is set.
        int dayCount = 1;           ///< The first day of a new world.
    };

    bool soundLogging = false;
    bool immortality = false;
    bool flyMode = false;
    EGameMode gameMode = EGameMode::None;           ///< The mode at the app's start; None is survival.
    ETexturePack texturePack = ETexturePack::None;  ///< None leaves the choice to the player.
    bool randomWorldName = false;
    DayNight dayNight;
    EBiomeType biome = EBiomeType::None;  ///< The start biome; None is Field.
    bool noGenerateTrees = false;         ///< Nor cacti.
    bool noWeather = false;
    bool noGeneratePOI = false;
    bool noGenerateEnemies = false;  ///< Nor any other creature.
    bool noEditorModeHelpers = false;
    bool readOnly = false;  ///< No record and no chunk is written.

    /// The settings of this run; neutral when there is no asset. Only the app's options and tests change them.
    static CConfigDebug& Instance();
    static std::shared_ptr<CConfigDebug> LoadResource(const std::string& path);

    /// Sets the fields that a JSON object names, with enumerations by name or number. For a malformed text, an unknown
    /// field or a wrong value it throws `std::runtime_error` and changes nothing.
    void Override(std::string_view json);
    /// The same from a file, which the error names.
    void OverrideFromFile(const std::string& path);

    /// Makes everything neutral, but for `noGeneratePOI` and `noEditorModeHelpers`.
    void ResetDefaults();
};

}  // namespace Vornhold
