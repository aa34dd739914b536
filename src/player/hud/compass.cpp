/*
 * Turns the player's heading into a scroll of the strip's texture, and the direction of the last
 * bed and flag into marker positions along it, anew each frame.
 */
#include "player/hud/compass.h"

#include "engine/ui/image.h"
#include "shell/root/game_controller.h"
#include "world/chunks/world.h"

namespace Vornhold {

using namespace Engine;

void CCompass::OnCreate() {
    ToggleBedIconVisibility();
    ToggleFlagIconVisibility();
}

void CCompass::OnUpdate() {
    const Transform& player = *Game().playerTransform;
    const CWorld& world = *Game().world;
    // A heading of 76 degrees gives (76 + 180 + 14) / 360 = 0.75. Headings above 166 pass 1 and
    // rely on the repeating texture.
    strip->uvRect.x = (player.EulerAngles().y + 180 + TextureOffset) / 360;
    const Vector3 playerPos = player.Position();
    const bool bedIconVisible = !world.bedPositions.empty();
    const bool flagIconVisible = !world.flagPositions.empty();
    PointAt(*bedIcon, bedIconVisible, world.GetLastBedPosition(playerPos));
    PointAt(*flagIcon, flagIconVisible, world.GetLastFlagPosition(playerPos));
}

void CCompass::PointAt(SceneObject& marker, bool exists, Vector3 target) const {
    marker.SetActive(exists);
    if (!exists) return;
    const Transform& player = *Game().playerTransform;
    const float angle = SignedAngle(player.Forward(), WithY(target - player.Position(), 0), Axis::up);
    const float maxIconXPosition = strip->rectTransform->Width() / 2;
    RectTransform& rect = RectTransform::Of(marker);
    // On a strip 400 wide, an angle of 90 puts the marker at 90 / 180 * 200 = 100 from its anchor.
    rect.SetAnchoredPosition({angle / 180 * maxIconXPosition, rect.AnchoredPosition().y});
}

}  // namespace Vornhold
