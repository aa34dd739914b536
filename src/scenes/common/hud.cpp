/*
 * Builds pieces of the on-screen display from widgets and wires them to the controllers that run
 * them: tooltip strip, crosshair, pain flash and arrows, movement stick and virtual buttons. The
 * crosshair and pain builders fill in a component that already exists on an object. The others
 * create their widgets under a given parent and return what the caller needs. Nothing here runs
 * per frame.
 */
#include "scenes/common/hud.h"

namespace Scenes {

using namespace Engine;
using namespace KorvoEngine;
using namespace Widgets;

namespace {

void BuildPainArrow(SceneObject& root) {
    constexpr float diagonal = 112;  // Along each axis, from the middle of the screen.
    // The root has no size, and the arrow sits up and to the left of it, about 158 from the
    // middle. Turning the root carries the arrow round a circle of that radius.
    Node(root).Put(Sized(0, 0)).Picture("Arrow", "UI/Hud/PainArrow", At(-diagonal, diagonal, 104, 104));
}

}  // namespace

CTooltipController& MakeTooltipStrip(Node parent, const Place& place) {
    const ToastWidget strip = parent.Toast("Tooltip", place);
    strip.label->style.minFontSize = 0;
    auto& tooltips = strip.Add<CTooltipController>();
    tooltips.tooltipText = strip.label;
    tooltips.tooltipBg = strip;
    tooltips.borderSize = {56, 22};
    tooltips.alphaBg = 1;
    return tooltips;
}

void BuildCrosshair(CCrosshairBase& design) {
    constexpr float gap = 11;  // From the middle of the screen to the middle of a line.
    design.visualSpreadModificator = 2;
    for (const float angle : {0.f, 90.f, 180.f, 270.f}) {
        // The same turn serves place and picture: at 90 degrees the line is centred at (0, 11) and
        // stands upright. Being 16 long, it starts 3 from the middle.
        const Quaternion outwards = Euler(0, 0, angle);
        const Vector3 position = outwards * Axis::right * gap;
        const Node line =
            Node(*design.object).Picture("Line", "UI/Hud/CrosshairLine", At(position.x, position.y, 16, 8));
        line.object->transform->SetLocalRotation(outwards);
        design.parts.emplace_back(line.Add<CCrosshairPart>());
    }
}

void BuildPainHud(CPainHudBase& hud) {
    // The zero alpha makes the flash start out invisible, and the same value serves as its faded
    // colour.
    constexpr Color blood = Color::Hex(0xD8140C, 0);
    const Node root(*hud.object);
    const auto flash = root.Picture("Flash", "UI/Hud/PainFlash", Fill(), blood);
    // The picture has to stretch over the whole screen, whatever its shape.
    flash->preserveAspect = false;

    hud.painImage = flash;
    hud.painColor = hud.flashInvisibleColor = blood;
    hud.painIntensity = 0.03f;
    hud.painSpeed = 2;
    hud.arrowColor = Color::Hex(0xFF3A28, 0);
    hud.arrowHolder = root.Group("Arrows", Sized(0, 0));
    // Hands over the builder rather than a finished arrow, so further arrows can be made when
    // needed.
    hud.arrowTemplate = {"PainArrow", BuildPainArrow};
    hud.initialPoolSize = 1;
}

Widget<Mobile::JoystickSticker> MakeStick(Node parent, const Place& area) {
    constexpr float ringSize = 180;
    const Node surface = parent.TouchArea("Stick", area);
    const StickWidget ring = surface.Stick("Ring", BottomLeft(60, 60, ringSize, ringSize));
    const Vector2 knobSize = ring.knob->rectTransform->SizeDelta();
    // A second knob, apart from the one the ring shows at rest but equal to it in size. The
    // joystick sits on this one, and the sticker is given both.
    const Node knob = surface.Picture("HeldKnob", "UI/Theme/StickKnob", Sized(knobSize.x, knobSize.y));

    auto& joystick = knob.Add<Mobile::Joystick>();
    // A third of the ring's size is 60, which keeps the centre of the knob within the ring's
    // radius of 90.
    joystick.MovementRange = ringSize / 3;
    joystick.deadZone = 0.15f;
    auto& sticker = surface.Add<Mobile::JoystickSticker>();
    sticker.joystickButton = joystick;
    sticker.ring = ring;
    sticker.restingKnob = ring.knob;
    return {surface, sticker};
}

ButtonWidget MakeVirtualButton(Node parent, const std::string& name, std::string_view icon, const Place& place) {
    const ButtonWidget button = Node(*parent.object).RoundButton(name, icon, place, Tone::Glass);
    // The object's name is also the input name, so renaming the button changes what the game has
    // to ask for.
    button.Add<Mobile::CVirtualButton>().buttonName = name;
    return button;
}

}  // namespace Scenes
