#pragma once

#include <span>
#include <string_view>

namespace Bake {

class Job;

/// How the sources with one file extension are baked.
struct Format {
    std::string_view extension;
    void (*bake)(Job& job);  ///< Throws an Error for a bad source. Null for files that give no output of their own.
};

std::span<const Format> Formats();

}  // namespace Bake
