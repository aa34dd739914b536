#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/scene/transform.h"

namespace Engine {

/// A gradient from the fog colour at the horizon to the zenith, with sun, moon, stars and drifting clouds.
/// Fogged surfaces fade into the same gradient, so the edge of the world never shows.
struct Sky {
    struct Palette {
        Color zenith;
        Color horizon;  ///< Laid over the fog colour, from the horizon up, by its alpha.
        Color clouds;
    };

    Palette day{{0.25f, 0.52f, 0.93f, 1.f}, {1.f, 1.f, 1.f, 0.f}, {1.f, 1.f, 1.f, 0.92f}};
    Palette night{{0.01f, 0.02f, 0.08f, 1.f}, {0.f, 0.f, 0.f, 0.f}, {0.13f, 0.15f, 0.24f, 0.7f}};
    float blend = 0.f;     ///< 0 is day, 1 is night with moon and stars.
    float overcast = 0.f;  ///< 0 to 1: greys the sky and hides sun, moon and stars.

    /// The sun stands where this looks away from, the moon opposite. None: the brightest directional light.
    Ref<Transform> sun;
    int cloudCount = 18;
    /// Multiplies the fog colour under this sky: darkens a night whose fog is as bright as by day.
    Color fogTint;
    /// Metres. As the fog's end comes nearer than this, fog swallows the sky, wholly at a quarter of it. 0: never.
    float hazeDistance = 0.f;
    /// 0 to 1: a thin veil that gives the view depth. It grows from nothing at the camera to this at the fog's end.
    float mist = 0.f;
    Color moonlight = Color::black;  ///< Added to the ambient light as night falls.
};

/// The light and air of the running scene. A scene load resets them before the new scene is built.
struct RenderSettings {
    static RenderSettings& Current();

    Color ambient{0.55f, 0.55f, 0.55f, 1.f};  ///< On faces that look up; sides and undersides get less.
    bool fog = false;
    Color fogColor{0.70f, 0.80f, 0.84f, 1.f};
    float fogStart = 0.f;  ///< Metres from the camera; the fog thickens evenly up to `fogEnd`.
    float fogEnd = 300.f;
    std::shared_ptr<Sky> sky;
};

}  // namespace Engine
