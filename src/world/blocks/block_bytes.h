#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "world/blocks/direction.h"
#include "world/blocks/position.h"

/// The binary entry of one block, as chunk files and blueprints hold it: x, y and z as `Coordinate`, a byte each for
/// the type and the two directions, and two bytes each for the rotations and the health. Low bytes come first.
namespace Vornhold::BlockBytes {

template <class Coordinate>
constexpr size_t kEntrySize = 3 * sizeof(Coordinate) + 9;

template <class T>
void Put(std::string& bytes, auto value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (size_t i = 0; i < sizeof(T); ++i) bytes += static_cast<char>(bits >> (8 * i));
}

template <class T>
T Take(const char*& next) {
    std::uint32_t bits = 0;
    for (size_t i = 0; i < sizeof(T); ++i) bits |= std::uint32_t{static_cast<std::uint8_t>(*next++)} << (8 * i);
    return static_cast<T>(bits);
}

template <class Coordinate>
void Append(std::string& bytes, CPosition3 cell, const SBlockInfo& block) {
    for (const int coordinate : {cell.x, cell.y, cell.z}) Put<Coordinate>(bytes, coordinate);
    Put<std::uint8_t>(bytes, block.t);
    Put<std::uint8_t>(bytes, block.f);
    Put<std::uint8_t>(bytes, block.y);
    Put<std::int16_t>(bytes, block.x);
    Put<std::int16_t>(bytes, block.z);
    Put<std::int16_t>(bytes, block.h);
}

/// Reads every whole entry, unchecked. Bytes beyond the last one are ignored.
template <class Coordinate>
void ReadAll(std::string_view bytes, std::vector<CPosition3>& cells, std::vector<SBlockInfo>& blocks) {
    const size_t count = bytes.size() / kEntrySize<Coordinate>;
    cells.resize(count);
    blocks.resize(count);
    const char* next = bytes.data();
    for (size_t i = 0; i < count; ++i) {
        for (int* coordinate : {&cells[i].x, &cells[i].y, &cells[i].z}) *coordinate = Take<Coordinate>(next);
        blocks[i].t = static_cast<EBlockType>(Take<std::uint8_t>(next));
        blocks[i].f = static_cast<EDirection>(Take<std::uint8_t>(next));
        blocks[i].y = static_cast<EDirection>(Take<std::uint8_t>(next));
        blocks[i].x = static_cast<ERotation>(Take<std::int16_t>(next));
        blocks[i].z = static_cast<ERotation>(Take<std::int16_t>(next));
        blocks[i].h = Take<std::int16_t>(next);
    }
}

/// Whether a block that came from a file has a known type, known directions and angles within one turn.
inline bool IsValid(const SBlockInfo& block) {
    const auto isAngle = [](ERotation angle) { return angle >= ERotation::R0 && static_cast<int>(angle) < 360; };
    return IsDefined(block.t) && block.f <= EDirection::None && block.y <= EDirection::None && isAngle(block.x) &&
           isAngle(block.z);
}

}  // namespace Vornhold::BlockBytes
