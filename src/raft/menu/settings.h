#pragma once

#include <array>

#include "raft/common.h"

namespace Engine {
class WaterSurface;
}

namespace Raft {

/// The menu's choices of graphics quality and music, kept in the preferences "quality" and "music".
class Settings : public Behaviour {
public:
    std::vector<Ref<Image>> btns;         ///< Of the qualities 1, 2, ...
    std::array<Ref<Button>, 2> btnMusic;  ///< The first switches music off, the second on.
    Ref<AudioSource> source;
    Ref<SceneObject> crossPromo, secondCrossPromo;

    static bool IsMusicOff();

    /// Ignores a quality that has no button.
    void ChangeQuality(int id);
    void ChangeMusic(bool isOn);
    /// One of the two panels, by chance.
    void ShowCrossPromo();
    /// Marks the button of a quality.
    void UpdateGUI(int id);

    void OnStart() override;
};

/// On the play camera: switches on the effects of the chosen quality.
class CameraSettings : public Behaviour {
public:
    Ref<Engine::WaterSurface> water;

    void OnStart() override;
};

/// On the play camera: leaves out the details that are not near.
class CullDist : public Behaviour {
public:
    void OnStart() override;
};

}  // namespace Raft
