#pragma once

#include "world/world_types.h"

namespace Vornhold {

/// What a world's chunk version says about the form of its chunk files.
struct CConfigGame {
    /// Version 0 is JSON text.
    static constexpr bool SupportBinnarySave(int chunkVersion) { return chunkVersion > 0; }

    static constexpr CompressionMethod GetCompressionMethod(int chunkVersion) {
        if (chunkVersion < 2) return CompressionMethod::None;
        return chunkVersion == 2 ? CompressionMethod::Gzip : CompressionMethod::ZL4;
    }
};

}  // namespace Vornhold
