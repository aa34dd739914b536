#pragma once

#include <memory>
#include <string>

namespace Engine {

class DrawList;
class Texture;

/// The picture as a whole.
namespace Graphics {

/// Draws over the cameras' picture, in pixels from the lower left corner. Call it while systems draw.
void DrawOnScreen(const DrawList& list);

/// Prepares the shaders of every material made by `Material::Lit` or `Unlit`, so that none stalls a frame when
/// first seen. This happens by itself before a scene's first frame.
void WarmUpShaders();

/// Waits until the device has drawn everything: for timing frames that are not shown.
void Finish();

/// What was last drawn to the window.
std::shared_ptr<Texture> CaptureScreen();
/// False when the PNG file could not be written.
bool SaveScreenshot(const std::string& file);

/// 1 (low) to 3 (high, the default). Lower levels thin out continuous particle effects. It outlasts scene loads.
int QualityLevel();
void SetQualityLevel(int level);

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};
/// Counted since the last frame began to draw.
FrameStats Stats();

}  // namespace Graphics

}  // namespace Engine
