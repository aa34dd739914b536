#pragma once

#include <string_view>
#include <vector>

#include "framework/core/scriptable_singleton.h"

// Data assets that the game itself never loads.
namespace Vornhold {

/// The settings of the map editor, which has none so far.
struct CConfigEditorMap : KorvoEngine::CScriptableSingleton<CConfigEditorMap> {
    static constexpr KorvoEngine::CAssetPathAttribute assetPath{"CConfigEditorMap"};
};

/// The settings of the point-of-interest editor, which has none so far.
struct CConfigEditorPoi : KorvoEngine::CScriptableSingleton<CConfigEditorPoi> {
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
