/*
 * Holds the GLSL bodies of five vertex and fragment shader pairs and joins them into complete
 * sources. Each source is a preamble that turns feature bits into defines, then the declarations
 * its stage shares, then the body picked by the shader's number. Light, fog and sky are worked out
 * for each vertex, which leaves mainly texture look-ups, discards and mixing to the fragments.
 * Both stages of a program should be given the same features, since some bodies split one
 * feature's work between them.
 */
#include "engine/render/gpu/shaders.h"

#include <string_view>

namespace Engine::Gpu {
namespace {

// The locations are those that `MeshObject::Upload` describes. The block must match `ViewBlock`
// field for field: a matrix and ten vec4 take 64 + 160 = 224 bytes, with no padding under std140.
// `SkyColor` expects a unit direction; its `low` is 1 at the horizon and below and falls with the
// cube, so at y = 0.5 it is 0.125 and the zenith colour prevails. `Fog` takes the stronger of the
// linear and the squared term, at most 1: with x = 0.01, y = -0.2 and w = 0, a distance of 70
// gives 0.5.
constexpr std::string_view vertexCommon = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aUv;
layout(location = 2) in vec3 aNormal;
layout(location = 3) in vec4 aColor;

layout(std140) uniform View {
    mat4 viewProjection;
    vec4 camera, fogRange, fogColor, horizon, zenith, glow, toGlow, ambient, sunColor, toSun;
};

vec3 SkyColor(vec3 direction) {
    float low = 1.0 - clamp(direction.y, 0.0, 1.0);
    low *= low * low;
    float nearSun = max(dot(direction, toGlow.xyz), 0.0);
    nearSun *= nearSun;
    vec3 color = mix(fogColor.rgb, horizon.rgb, clamp(direction.y * 100.0 + 1.0, 0.0, 1.0));
    color = mix(zenith.rgb, color, low);
    return color + glow.rgb * (nearSun * nearSun * low * clamp(direction.y * 2.5 + 1.0, 0.0, 1.0));
}

float Fog(float away) { return min(max(away * fogRange.x + fogRange.y, away * away * fogRange.w), 1.0); }
)";

// uParams: light map offset, how much the fog hides, how much of its colour it adds.
constexpr std::string_view surfaceVertex = R"(
uniform mat4 uModel;
uniform vec4 uColor, uUvTransform, uParams;
uniform int uLightCount;
uniform vec4 uLightPlaces[4], uLightColors[4];
uniform sampler2D uSecond;
out vec2 vUv;
out vec4 vColor;
out vec3 vFog;

void main() {
    vec3 position = (uModel * vec4(aPosition, 1.0)).xyz - camera.xyz;
    gl_Position = viewProjection * vec4(position, 1.0);
    vUv = aUv.xy * uUvTransform.xy + uUvTransform.zw;
    vec4 color = aColor * uColor;
#ifdef LIT
    vec3 normal = normalize(mat3(uModel) * aNormal);
    // Each side of a box gets its own shade, so that shapes read even without a sun.
    float shade = dot(normal * normal, vec3(0.72, 0.8, 0.84)) + 0.2 * normal.y;
    vec3 light = ambient.rgb;
#ifdef LIGHT_MAPPED
    light += textureLod(uSecond, aUv.zw + uParams.xy, 0.0).rgb;
#endif
    light = light * shade + sunColor.rgb * max(dot(normal, toSun.xyz), 0.0);
    for (int i = 0; i < uLightCount; ++i) {
        vec3 toLight = uLightPlaces[i].xyz - position;
        float reach = length(toLight) + 0.001;
        float fade = max(1.0 - reach * uLightPlaces[i].w, 0.0);
        light += uLightColors[i].rgb * (fade * fade * fade * (0.55 + 0.45 * dot(normal, toLight) / reach));
    }
    // Too much light is scaled down as a whole: it keeps its hue and never burns the texture out.
    color.rgb *= light * min(1.0, 1.15 / (max(light.r, max(light.g, light.b)) + 0.001));
#endif
    float away = length(position) + 0.0001;
    float fog = Fog(away) * uParams.z;
    vColor = vec4(color.rgb * (1.0 - fog), color.a);
    vFog = SkyColor(position / away) * (fog * uParams.w);
}
)";

// The fog's colour is added after the texture, or the texel would tint it. With colour 0.5, fog
// 0.4 at full weight, texel 0.5 and sky 0.8, `vColor` is 0.3 and the result 0.3 * 0.5 + 0.32 =
// 0.47. The alpha test looks at the texel alone, so a faded material colour cuts no holes.
constexpr std::string_view surfaceFragment = R"(
uniform float uFill;
in vec2 vUv;
in vec4 vColor;
in vec3 vFog;

void main() {
    vec4 color = vColor;
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv);
#ifdef ALPHA_TESTED
    if (texel.a < 0.5) discard;
#endif
    color *= texel;
#endif
#ifdef FILLED
    if (vUv.x > uFill) discard;
#endif
    result = vec4(color.rgb + vFog, color.a);
}
)";

// `uModel` must lead straight to clip space, as the camera's matrix is not applied. The depth of a
// position is dropped.
constexpr std::string_view screenVertex = R"(
uniform mat4 uModel;
out vec2 vUv;
out vec4 vColor;

void main() {
    gl_Position = uModel * vec4(aPosition.xy, 0.0, 1.0);
    vUv = aUv.xy;
    vColor = aColor;
}
)";

// Serves both the screen and the sky, so their vertex shaders must declare `vUv` and `vColor` with
// these same types.
constexpr std::string_view plainFragment = R"(
in vec2 vUv;
in vec4 vColor;

void main() {
#ifdef TEXTURED
    result = texture(uTexture, vUv) * vColor;
#else
    result = vColor;
#endif
}
)";

// Positions are directions. Untextured it draws the gradient, textured what hangs in front of it.
constexpr std::string_view skyVertex = R"(
out vec2 vUv;
out vec4 vColor;

void main() {
    vec3 direction = normalize(aPosition);
    gl_Position = viewProjection * vec4(direction * fogRange.z, 1.0);
    gl_Position.z = min(gl_Position.z, gl_Position.w * 0.999999);
    vUv = aUv.xy;
#ifdef TEXTURED
    vColor = aColor;
#else
    vColor = vec4(SkyColor(direction), 1.0);
#endif
}
)";

// uParams: the level above the camera, wave height, 1 / ripple size, radius. uUvTransform.xy: drift of the ripples.
constexpr std::string_view waterVertex = R"(
uniform vec4 uColor, uUvTransform, uParams;
out vec4 vUv;
out vec4 vBody;    // rgb: the water's own colour. a: opacity.
out vec4 vMirror;  // rgb: the sky in it. a: the share of that on level water.
out vec4 vSlopes;  // xy: the slope that brightens the mirror. zw: the slope that would show the sun.
out vec4 vSparkle; // rgb: the sun's glint. a: brightness of the crests.

void main() {
    vec2 offset = aPosition.xz * min(1.0, uParams.w / (length(aPosition.xz) + 0.001));
    vec2 place = offset + camera.xz;
    float wave = sin(dot(place, vec2(0.55, 0.3)) + camera.w * 1.3) + sin(dot(place, vec2(-0.3, 0.7)) + camera.w * 0.9);
    float near = max(1.0 - length(offset) / 40.0, 0.0);
    vec3 position = vec3(offset.x, uParams.x + wave * 0.5 * uParams.y * near, offset.y);
    gl_Position = viewProjection * vec4(position, 1.0);

    vec2 drift = uUvTransform.xy;
    vUv = vec4(place - drift, (vec2(place.y, -place.x) + drift) * 0.37) * uParams.z;

    float away = length(position) + 0.0001;
    vec3 view = position / away;
    float fog = Fog(away);
    float clear = 1.0 - fog;
    vec3 air = SkyColor(view) * fog;
    vec3 light = min(ambient.rgb + sunColor.rgb * max(toSun.y, 0.0), 1.1);
    float grazing = 1.0 - abs(view.y);
    grazing *= grazing;
    vec3 sky = SkyColor(normalize(vec3(view.x, abs(view.y) + 0.15, view.z)));
    if (uParams.x > 0.0) sky = mix(uColor.rgb, vec3(1.0), 0.6) * light;
    vBody = vec4(uColor.rgb * light * (1.0 + 0.05 * wave * near) * clear + air, mix(uColor.a, 1.0, max(grazing, fog)));
    vMirror = vec4(sky * clear + air, 0.08 + 0.42 * grazing * grazing);
    vec3 between = toSun.xyz - view;
    vSlopes = vec4(view.xz * (0.25 + 0.6 * grazing), between.xz / max(between.y, 0.05));
    vSparkle = vec4(min(sunColor.rgb * 1.5, 1.0) * clamp(toSun.y * 10.0, 0.0, toSun.w), 0.45 * light.g * near) * clear;
}
)";

// Two ripple samples less 1 give slopes from -1 to 1, and two texels of 0.5 are level water. The
// glint vanishes once `miss` is longer than about 0.095, where its square times 110 reaches 1. The
// refractive form mixes in the picture behind by itself and so writes opacity 1. It finds that
// picture by `gl_FragCoord`, so `uSecond` must be as large as the target; the clamp matters
// because a fetch outside the texture is undefined.
constexpr std::string_view waterFragment = R"(
uniform sampler2D uSecond;
in vec4 vUv, vBody, vMirror, vSlopes, vSparkle;

void main() {
    vec3 ripples = texture(uTexture, vUv.xy).rgb + texture(uTexture, vUv.zw).rgb - 1.0;
    vec3 color = mix(vBody.rgb, vMirror.rgb, clamp(vMirror.a + dot(ripples.xy, vSlopes.xy), 0.0, 1.0));
    vec2 miss = vSlopes.zw - ripples.xy * 0.8;
    color += vSparkle.rgb * max(1.0 - dot(miss, miss) * 110.0, 0.0) + vSparkle.a * max(0.35 - abs(ripples.z - 0.12) * 4.0, 0.0) * 0.5;
#ifdef REFRACTIVE
    ivec2 size = textureSize(uSecond, 0);
    vec2 bent = gl_FragCoord.xy + ripples.xy * (float(size.y) * 0.12 * (1.0 - vBody.a));
    result = vec4(mix(texelFetch(uSecond, clamp(ivec2(bent), ivec2(0), size - 1), 0).rgb, color, vBody.a), 1.0);
#else
    result = vec4(color, vBody.a);
#endif
}
)";

// Positions are already in clip space, and the UV follows from them: -1 becomes 0 and 1 becomes 1.
constexpr std::string_view filterVertex = R"(
out vec2 vUv;

void main() {
    gl_Position = vec4(aPosition.xy, 0.0, 1.0);
    vUv = aPosition.xy * 0.5 + 0.5;
}
)";

// Four smooth taps around each pixel. uParams: their distance in u and v; their mean is scaled by z + w * brightness.
constexpr std::string_view filterFragment = R"(
uniform vec4 uParams;
in vec2 vUv;

void main() {
    vec2 across = vec2(uParams.x, -uParams.y);
    vec3 sum = texture(uTexture, vUv + uParams.xy).rgb + texture(uTexture, vUv - uParams.xy).rgb +
               texture(uTexture, vUv + across).rgb + texture(uTexture, vUv - across).rgb;
    result = vec4(sum * 0.25 * max(dot(sum, vec3(0.075, 0.125, 0.05)) * uParams.w + uParams.z, 0.0), 1.0);
}
)";

struct Sources {
    std::string_view vertex;
    std::string_view fragment;
};
// Indexed by the number of a `Shader`, so the rows must keep the order of that enum, and a new
// value needs its row here.
constexpr Sources sources[] = {{surfaceVertex, surfaceFragment},
                               {screenVertex, plainFragment},
                               {skyVertex, plainFragment},
                               {waterVertex, waterFragment},
                               {filterVertex, filterFragment}};

std::string Preamble(unsigned features) {
    // GLSL accepts the version only as the first line, so nothing may be put before this text.
    std::string text = "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
    for (const char* name : {"TEXTURED", "LIT", "LIGHT_MAPPED", "ALPHA_TESTED", "FILLED", "REFRACTIVE"}) {
        // The lowest bit goes with the first name, so the names must keep the order of the
        // `Feature` bits: 9 defines TEXTURED and ALPHA_TESTED. Bits past the last name are
        // ignored.
        if (features & 1) text.append("#define ").append(name).append("\n");
        features >>= 1;
    }
    return text;
}

}  // namespace

std::string VertexSource(Shader shader, unsigned features) {
    // The shared part comes before the body, as GLSL needs `View`, `SkyColor` and `Fog` declared
    // before their use.
    return Preamble(features).append(vertexCommon).append(sources[static_cast<int>(shader)].vertex);
}

std::string FragmentSource(Shader shader, unsigned features) {
    // The bodies rely on `uTexture` and `result` from here and must not declare them again.
    return Preamble(features)
        .append("uniform sampler2D uTexture;\nout vec4 result;\n")
        .append(sources[static_cast<int>(shader)].fragment);
}

}  // namespace Engine::Gpu
