#pragma once

#include "world/blocks/block_type.h"
#include "world/blocks/position.h"
#include "world/game_behaviour.h"

namespace Vornhold {

class COutlineCube;

/// A tool of the editor modes for long rows of blocks. B copies the aimed block, the wheel repeats or removes it cell
/// by cell, X changes the axis and C between building and removing. It never touches the inventory.
class CFastBuild : public CGameBehaviour {
public:
    Engine::Ref<COutlineCube> editorOutlineBox;

    /// Reads this frame's keys and wheel.
    void HandleFastBuild();

    void OnUpdate() override;

private:
    void Toggle();
    void SwitchAxis();
    void SwitchMode();
    void Apply();

    bool isFastBuildEnabled = false;
    CPosition3 pos;
    EBlockType blockType = EBlockType::None;
    bool isXAxis = false;
    bool isDeleteMode = false;
};

}  // namespace Vornhold
