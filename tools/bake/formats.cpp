/*
 * Ties each source extension to the function that bakes it, in a constant table that lives as long
 * as the program, so the span from Formats stays valid.
 */
#include "bake/formats.h"

#include "bake/blueprint_format.h"
#include "bake/image/image_format.h"
#include "bake/job.h"
#include "bake/model/model_format.h"
#include "bake/sound/sound_format.h"

namespace Bake {
namespace {

// Hands the job the unchanged bytes under the bare file name.
void Copy(Job& job) {
    job.Write(job.Source().filename(), job.ReadFile(job.Source()));
}

// clang-format off
constexpr Format formats[] = {
    {".blueprint", BakeBlueprint},
    {".image", Images::BakeImages},
    {".inc", nullptr},
    {".json", Copy},
    {".md", nullptr},
    {".model", BakeModels},
    {".png", Copy},
    {".sound", BakeSounds},
    {".txt", Copy},
    {".wav", Copy},
};
// clang-format on

}  // namespace

std::span<const Format> Formats() {
    return formats;
}

}  // namespace Bake
