#pragma once

#include "framework/fx/crosshair_base.h"
#include "framework/fx/pain_hud_base.h"
#include "framework/input/virtual_controls.h"
#include "framework/ui/tooltip_controller.h"
#include "scenes/widgets/widgets.h"

/// Parts of a first-person HUD. Like all builders, they belong inside a scene's or a template's builder.
namespace Scenes {

/// The strip stays centred on `place`, and takes the size of each message.
KorvoEngine::CTooltipController& MakeTooltipStrip(Widgets::Node parent, const Widgets::Place& place);

/// Gives `design`, whose object stands in the middle of the screen, its four lines.
void BuildCrosshair(KorvoEngine::CCrosshairBase& design);

/// Gives `hud`, whose object covers the screen, a red flash and its arrow. Build it before the rest of the HUD, so
/// that it lies behind.
void BuildPainHud(KorvoEngine::CPainHudBase& hud);

/// The movement stick, which sets "Horizontal" and "Vertical". It rests in the lower left corner and goes to wherever
/// a thumb comes down in `area`, a part of that corner. Add its rectangle to those that the look ignores.
Widgets::Widget<KorvoEngine::Mobile::JoystickSticker> MakeStick(
    Widgets::Node parent, const Widgets::Place& area = Widgets::BottomLeft(0, 0, 310, 310));

/// A silent, see-through round button that holds down the virtual button `name`, such as "Jump" or "Fire1".
/// Add its rectangle to those that the look ignores.
Widgets::ButtonWidget MakeVirtualButton(Widgets::Node parent, const std::string& name, std::string_view icon,
                                        const Widgets::Place& place);

}  // namespace Scenes
