#pragma once

namespace Bake {

class Job;

namespace Images {

/// Bakes an `.image` source (docs/images.md): a PNG file for each image and atlas, and a JSON file beside each one that
/// has import settings.
void BakeImages(Job& job);

}  // namespace Images
}  // namespace Bake
