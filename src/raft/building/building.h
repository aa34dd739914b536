#pragma once

#include "raft/items/item.h"

namespace Raft {

/// Something that can be built.
struct BuildObjects {
    Template objectTemplate;
    std::string name;  ///< Missions and the turning of doors go by it.
    Template preview;  ///< The ghost, with a `PreviewObject`.
};

/// Something that the player has built, as it is saved.
struct PlacedObject {
    int buildId;  ///< Index in `Building::objects`.
    Vector3 position;
    float yaw;  ///< Degrees.
    Ref<SceneObject> object;
};

/// Colours a ghost red while its trigger overlaps anything built, and green otherwise.
class PreviewObject : public Behaviour, public TriggerListener {
public:
    std::shared_ptr<Material> green, red;
    bool isBuildable = false;
    bool second = false;  ///< Skips the test, and leaves `isBuildable` as it is.

    /// Tests the ghost where it stands now and colours it. The colour is kept up to date every 5th frame only.
    void Refresh();

    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    std::vector<Ref<Collider>> col;
};

/// Moves a ghost to where the camera aims, on snap points or on the grid, and builds there.
class Building : public Behaviour {
public:
    static inline Ref<Building> instance;

    std::vector<BuildObjects> objects;
    Ref<Transform> cam;
    Ref<SceneObject> buttonCancel, buildButton, hookButton;
    float gridSize = 1;  ///< Metres.

    bool isBuilding = false;
    bool isSecond = false;  ///< On the grid instead of on snap points.
    float offset = 1;       ///< Metres above the grid point.
    Vector3 currentpos{}, currentRot{};
    Ref<Transform> currentPreview;

    /// Begins to place object `i` on the snap points of layer `mask`, paying with the item in a backpack slot.
    void StartPreviewBuilding(int i, int mask, int itemId);
    /// Selects an object and makes its ghost.
    void ChangeCurrent(int cur, int mask);
    void Build();
    void CancelBuild();

    /// Where an object placed freely goes when the aim meets a surface at `point`.
    Vector3 GridPosition(Vector3 point) const;

    /// Puts an object into the world and into the record, at no cost.
    void Place(int buildId, Vector3 position, float yaw);
    /// Destroys an object, and takes it out of the record if it is there.
    void Demolish(SceneObject& built);
    const std::vector<PlacedObject>& Placed() const { return placed; }
    int AmountBuild() const { return static_cast<int>(placed.size()); }

    void OnCreate() override { instance = this; }
    void OnUpdate() override;

private:
    void SetBuilding(bool building);
    bool HoldsItem() const;

    std::vector<PlacedObject> placed;
    int currentObject = 0;
    int layer = 0;        ///< The mask that the aim looks for.
    ItemType itemType{};  ///< What pays for the object. Its slot may change hands during the preview.
};

}  // namespace Raft
