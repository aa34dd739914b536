#pragma once

#include "scenes/widgets/widgets.h"

namespace Publisher {
class MainMenu;
}

/// The publisher's shell, through which the app opens.
namespace Scenes {

/// The scene "health".
void BuildNotice();

/// The scene "Select".
void BuildGameSelect();

/// Registers the animator controller of `ButtonScaleEff`.
void RegisterButtonPulse();

/// Fills `area`, about 320 by 72, with a flag between two arrows that step through the menu's languages. `badge` shows
/// the same flag.
void BuildLanguagePicker(const Widgets::Node& area, Publisher::MainMenu& menu, Engine::Ref<Engine::Image> badge);

}  // namespace Scenes
