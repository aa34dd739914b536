/*
 * Implements the checked bit lookup and the text forms of the shared world types.
 */
#include "world/world_types.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Vornhold {

bool CBitField64::GetBit(int index) const {
    if (index < 0 || index > 63) throw std::out_of_range("pIndex");
    return GetBitInternal(index);
}

std::string CBitField64::ToString() const {
    // A value of 5 gives "101 (5)".
    return fmt::format("{0:b} ({0})", value);
}

std::string ToString(ETexturePack pack) {
    switch (pack) {
        case ETexturePack::Normal: return "Normal";
        case ETexturePack::Realistic: return "Realistic";
        case ETexturePack::Savanna: return "Savanna";
        case ETexturePack::None: return "None";
    }
    // Reached only by a number without an enumerator, so 7 gives "7".
    return std::to_string(static_cast<int>(pack));
}

}  // namespace Vornhold
