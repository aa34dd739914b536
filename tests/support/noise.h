#pragma once

namespace Testing {

/// A number in [0, 1) of a cell, the same on every run: a multiple of 1/65536, so that it is exact as a float too.
inline double Noise(int x, int y, int z = 0) {
    unsigned hash = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u ^
                    static_cast<unsigned>(z) * 83492791u;
    hash = (hash ^ (hash >> 13)) * 1274126177u;
    return static_cast<double>((hash ^ (hash >> 16)) & 0xffff) / 65536.;
}

}  // namespace Testing
