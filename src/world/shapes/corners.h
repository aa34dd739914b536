#pragma once

#include "world/meshing/mesh_data.h"

/// Faces that several shapes share, as offsets from the cell's centre. On an upright face the first corner is the
/// lower left one as seen from outside, so that the tile stands upright.
namespace Vornhold::Corners {

inline constexpr float h = 0.5f;  ///< Half a cell.

inline constexpr Quad kUp{{{-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}}};
inline constexpr Quad kDown{{{-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}}};
inline constexpr Quad kNorth{{{-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}}};
inline constexpr Quad kSouth{{{h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}}};
inline constexpr Quad kEast{{{h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}}};
inline constexpr Quad kWest{{{-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}}};

inline constexpr Quad kLowerNorth{{{-h, -h, -h}, {-h, 0, -h}, {h, 0, -h}, {h, -h, -h}}};

/// A wedge that rises toward +z; `kDown` and `kSouth` close it.
inline constexpr Quad kSlope{{{h, h, h}, {h, -h, -h}, {-h, -h, -h}, {-h, h, h}}};
inline constexpr Triangle kSlopeEast{{{h, -h, h}, {h, -h, -h}, {h, h, h}}};
inline constexpr Triangle kSlopeWest{{{-h, h, h}, {-h, -h, -h}, {-h, -h, h}}};

}  // namespace Vornhold::Corners
