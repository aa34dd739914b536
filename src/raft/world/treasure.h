#pragma once

#include "raft/common.h"

namespace Raft {

/// The treasure chest, which yields to a touch once its key has been found. Its lid is its first child's third.
class Chest : public Behaviour, public TriggerListener {
public:
    bool isKey = false;
    bool isFind = false;        ///< It has been opened.
    Ref<SceneObject> panelKey;  ///< Tells a player without the key to look for it.

    /// Removes the whole chest.
    void Destroy() { object->Destroy(); }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

class Key : public Behaviour, public TriggerListener {
public:
    Ref<Chest> chest;

    /// Removes the whole key.
    void Destroy() { object->Destroy(); }

    void OnTriggerEnter(Collider& other) override;
};

/// Marks the key's object.
class ChestKey : public Behaviour {};

}  // namespace Raft
