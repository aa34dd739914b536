#pragma once

/// The builders of the raft game's two scenes.
namespace Scenes::RaftGame {

/// "Menu"
void BuildMenuScene();
/// "Game"
void BuildGameScene();

}  // namespace Scenes::RaftGame
