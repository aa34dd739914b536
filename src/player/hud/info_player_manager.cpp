/*
 * Grows an icon and shrinks it back once that tween completes. The callback holds a reference, so
 * the icon must outlive the tween.
 */
#include "player/hud/info_player_manager.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace Vornhold {

using namespace Engine;

void CInfoPlayerManager::Pulse(SceneObject& icon) const {
    Tween::Scale(icon, {scaleFactor, scaleFactor, 1}, pulseTime).OnComplete([&icon, time = pulseTime] {
        Tween::Scale(icon, Axis::one, time);
    });
}

}  // namespace Vornhold
