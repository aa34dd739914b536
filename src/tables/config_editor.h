#pragma once

#include <string_view>
#include <vector>

#include "framework/core/scriptable_singleton.h"

// Data assets that the game itself never loads.
namespace Vornhold {

/// A settings asset that has no fields so far.
template <class T>
struct CEmptyConfig : KorvoEngine::CScriptableSingleton<T> {
    static std::shared_ptr<T> LoadResource(const std::string& path) {
        return Engine::Resources::ReadFile(path + ".json") ? std::make_shared<T>() : nullptr;
    }
};

/// The settings of the map editor.
struct CConfigEditorMap : CEmptyConfig<CConfigEditorMap> {
    static constexpr KorvoEngine::CAssetPathAttribute assetPath{"CConfigEditorMap"};
};

/// The settings of the point-of-interest editor.
struct CConfigEditorPoi : CEmptyConfig<CConfigEditorPoi> {
    static constexpr KorvoEngine::CAssetPathAttribute assetPath{"CConfigEditorPoi"};
};

/// The stake of each level.
struct BetsConfig {
    static constexpr std::string_view assetPath = "Configs/Bets/BetsConfig";

    struct Bet {
        int level = 0;
        int bet = 0;
    };

    std::vector<Bet> bets;
};

}  // namespace Vornhold
