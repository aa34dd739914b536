#pragma once

#include "bake/job.h"
#include "bake/model/model_data.h"
#include "bake/raster.h"

namespace Bake::Models {

/// Takes pictures of the models of one job.
class Studio {
public:
    explicit Studio(Job& job) : job(job) {}

    Images::Image DrawIcon(const Model& model);
    /// Each model from the front, and beside that its icon or its back.
    Images::Image DrawOverview(const std::vector<Model>& models);
    /// Each model from all sides, and a row of poses for each of its clips.
    Images::Image DrawDetails(const std::vector<Model>& models);

private:
    /// The model at rest, or at a fraction of a clip.
    std::vector<RasterTriangle> Triangles(const Model& model, const Clip* clip = nullptr, float time = 0.f);
    const Images::Image* Texture(const Surface& surface);

    Job& job;
    std::map<std::string, Images::Image> textures;
};

}  // namespace Bake::Models
