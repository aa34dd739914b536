#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace Engine {

namespace Gpu {
class Device;
struct TextureObject;
}  // namespace Gpu

enum class TextureFormat : std::uint8_t {
    Rgba,
    Alpha,  ///< One byte of coverage a pixel, drawn as white: for glyphs.
};
enum class TextureFilter : std::uint8_t { Point, Linear };
enum class TextureWrap : std::uint8_t { Clamp, Repeat };

/// How a texture is sampled. A PNG resource takes these from the JSON file of the same name, if there is one.
struct Sampling {
    TextureFilter filter = TextureFilter::Point;
    TextureWrap wrap = TextureWrap::Clamp;
    bool mipmaps = false;
    int maxLevel = 16;  ///< The smallest mipmap. In an atlas: the level at which a tile is still one pixel or more.
};

/// A picture, kept in main memory and sent to the graphics device when it is next drawn after a change.
/// A picture read from a file keeps only its file in main memory once it is on the device, as long as nothing reads or
/// changes its pixels; the first that does brings them back for good. Row 0 and v = 0 are at the bottom.
/// `Resources::Load<Texture>("Folder/Name")` reads "Folder/Name.png".
class Texture {
public:
    /// Starts fully transparent.
    Texture(int width, int height, Sampling sampling = {}, TextureFormat format = TextureFormat::Rgba);
    ~Texture();

    static std::shared_ptr<Texture> LoadResource(const std::string& path);
    /// From the bytes of a PNG file and the text of its JSON settings. Throws when either is damaged.
    static std::shared_ptr<Texture> Decode(std::string_view png, std::string_view settingsJson = "{}");
    static std::shared_ptr<Texture> Solid(Color color);
    static const std::shared_ptr<Texture>& White();
    /// A white disc that fades out toward its rim: for smoke, sparks and glows.
    static const std::shared_ptr<Texture>& SoftDisc();

    int Width() const { return width; }
    int Height() const { return height; }
    Vector2 Size() const { return Vector2(width, height); }
    TextureFormat Format() const { return format; }
    const Sampling& GetSampling() const { return sampling; }

    /// Coordinates are clamped to the picture.
    Color GetPixel(int x, int y) const;
    /// Does nothing outside the picture.
    void SetPixel(int x, int y, Color color);
    /// Replaces a block of pixels by tightly packed rows in the texture's format. The first row lands on row `y`.
    void SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const std::uint8_t> rows);
    /// All rows, bottom first. Valid until the texture is next drawn or changed.
    std::span<const std::uint8_t> Bytes() const {
        Restore();
        return bytes;
    }
    /// A new texture with a copy of a block of pixels. Throws when the block is not inside the picture.
    std::shared_ptr<Texture> Cut(int x, int y, int blockWidth, int blockHeight) const;
    /// False when the file could not be written.
    bool SavePng(const std::string& file) const;

    /// Pixels at the left, bottom, right and top that do not stretch in a sliced sprite of the whole texture.
    Vector4 border{0.f};

    /// The up-to-date copy on the graphics device. For the renderer.
    Gpu::TextureObject& OnDevice() const;

private:
    friend class Gpu::Device;  // Reads the picture on the screen straight into a texture's pixels.

    std::size_t Offset(int x, int y) const {
        return (std::size_t(y) * width + x) * (format == TextureFormat::Rgba ? 4 : 1);
    }
    void CheckBlock(int x, int y, int blockWidth, int blockHeight) const;
    void MarkChanged(int firstRow, int endRow);
    /// The pixels, which stay in main memory from now on.
    std::vector<std::uint8_t>& Readable() const;
    /// Brings back the pixels that went to the device alone.
    void Restore() const;
    /// The rows of a PNG file in the order of `bytes`.
    static std::vector<std::uint8_t> DecodeRows(std::string_view png, int& width, int& height);

    int width;
    int height;
    Sampling sampling;
    TextureFormat format;
    mutable std::vector<std::uint8_t> bytes;
    mutable std::string source;  ///< The PNG that the pixels came from, while they may leave main memory.
    mutable bool released = false;
    mutable std::unique_ptr<Gpu::TextureObject> device;
    mutable int changedFrom = 0;  ///< The rows that the device has not seen yet.
    mutable int changedTo = 0;
};

/// Something for a camera to draw into in place of the window: colour and a 24-bit depth buffer.
class RenderTexture {
public:
    RenderTexture(int width, int height);

    /// What was drawn, for materials and UI images. Its pixels live on the device only: see `ReadPixels`.
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    std::shared_ptr<Texture> ReadPixels() const;

private:
    std::shared_ptr<Texture> texture;
};

}  // namespace Engine
