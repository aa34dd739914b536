#pragma once

#include "raft/items/item.h"

namespace Raft {

/// A box of loot, which drifts along unless it came from a plane. It is taken by the hook or by touch, once.
class BoxItems : public Behaviour, public TriggerListener {
public:
    std::vector<ItemStack> loot;  ///< One to three stacks, drawn at the start.
    bool isCoins = false;
    bool isFlare = false;  ///< Only for who touches the box.
    float speed = 1.5f;    ///< m/s
    float height = .1f;    ///< Metres that it bobs.
    bool isAir = false;
    bool isHook = false;

    /// False once it hangs on the hook, has been emptied or has broken.
    bool IsFree() const { return !isHook && !isGone; }
    /// Gives the player its contents and removes it.
    void TakeFromHook() { Take(true, false); }

    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Take(bool countsForMission, bool withFlare);
    void Remove();

    float timer = 0;  ///< The phase of the bobbing.
    bool isGone = false;
};

/// Sets boxes adrift along its forward axis, which sways.
class BoxSystem : public Behaviour {
public:
    Template boxTemplate;
    float timer = 0;  ///< Seconds to the next box.

    void OnUpdate() override;
};

/// Makes the splash of a box that breaks.
class ParticleInvoke : public Behaviour {
public:
    static inline Ref<ParticleInvoke> instance;

    Template particleBox;
    Ref<SceneObject> cur;  ///< The latest splash.

    void ShowParticle(Vector3 position);

    void OnCreate() override { instance = this; }
};

}  // namespace Raft
