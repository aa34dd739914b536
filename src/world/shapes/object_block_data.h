#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "world/shapes/block_data_base.h"

namespace Engine {
struct Template;
}

namespace Vornhold {

class CObjectModelComponent;

/// A block type that is drawn from a model instead of faces: furniture, doors, spikes, the torch, tools.
class CObjectBlockData : public CBlockDataBase {
public:
    /// The offsets of the object's cells from where it is placed. The first is the main cell; the others are filled
    /// with placeholders.
    const std::vector<CPosition3> blockPositions;

    /// The model is the template "Prefabs/" + `modelName`; `uvOffsets` moves each of its meshes by whole tiles.
    CObjectBlockData(CPosition2 icon, std::vector<CPosition2> uvOffsets, std::string modelName, const SBlockInfo& info,
                     std::vector<CPosition3> footprint = {CPosition3::zero});

    bool IsObject() const final { return true; }

    CPosition3 MainBlockPosition() const { return blockPositions.front(); }
    /// Null when the template is missing.
    std::shared_ptr<Engine::Template> Model() const;
    /// The component of a copy of the model that never enters the scene, shared by all cells; null without a model.
    const CObjectModelComponent* ModelComponent() const;
    /// In texture coordinates. Zero, with a warning, for a mesh without an offset.
    Engine::Vector2 GetUVOffset(int index) const;

private:
    std::vector<CPosition2> uvOffsets;
    std::string modelName;
};

/// Which arms a fence has.
enum class EFenceModel : std::uint8_t {
    NoSide,
    OneSide,    ///< Unturned: +z.
    TwoSide,    ///< +z and -z.
    ThreeSide,  ///< +z, -z and -x.
    FourSide,
    TwoSide90,  ///< +z and -x.
};

/// The fence, with one model for each arrangement of arms.
class CObjectFenceData final : public CObjectBlockData {
public:
    using ModelNames = std::array<std::string, 6>;  ///< By `EFenceModel`.

    CObjectFenceData(CPosition2 icon, std::vector<CPosition2> uvOffsets, const ModelNames& models,
                     const SBlockInfo& info);

    const CObjectModelComponent* SideModel(EFenceModel model) const;

private:
    ModelNames models;
};

}  // namespace Vornhold
