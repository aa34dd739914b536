#pragma once

#include <string>
#include <vector>

#include "app/options.h"

/// Turns the engine into this app.
namespace Launcher {

/// In the order of their indexes.
std::vector<std::string> SceneNames();

/// Gives a new `App` the scenes, the templates and the host. No scene is loaded yet.
void Install(const Options& options);

/// Asks for the scene in which the options want to start.
void OpenFirstScene(const Options& options);

}  // namespace Launcher
