/*
 * Holds pixels as rows from the bottom up and keeps main memory and the graphics device in step.
 * Writers go through `Readable` and `MarkChanged`, and `OnDevice` later uploads the marked rows.
 * While `source` holds the PNG, `OnDevice` frees `bytes` and sets `released`. `Restore` refills
 * them for a look, after which they may be freed again, whereas `Readable` also drops `source`,
 * which ends the freeing. Code that touches the `bytes` of an existing texture has to go through
 * one of these first.
 */
#include "engine/render/texture.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/json.h"
#include "engine/core/run_local.h"
#include "engine/render/gpu/device.h"
#include "engine/resources/resources.h"

namespace Engine {
namespace {

/// The setting `key`, which names the first or the second value of an enumeration.
template <class Enum>
Enum Choice(const nlohmann::json& settings, const std::string& key, const std::string& first, std::string_view second) {
    // A missing key gives `first`. The comparison's result, 0 or 1, becomes the enumerator, so
    // `first` and `second` must name the values in their declared order.
    const std::string name = settings.value(key, first);
    if (name != first && name != second) throw std::runtime_error("unknown " + key + " \"" + name + "\"");
    return static_cast<Enum>(name == second);
}

}  // namespace

Texture::Texture(int width, int height, Sampling sampling, TextureFormat format)
    : width(width), height(height), sampling(sampling), format(format) {
    if (width < 1 || height < 1) throw std::invalid_argument("A texture needs at least one pixel");
    // The offset of the row past the top is the size in bytes: 3 by 2 `Rgba` pixels take 24.
    bytes.resize(Offset(0, height));
}

// Defined here, where `Gpu::TextureObject` is a complete type, as the `unique_ptr` needs in order
// to delete it.
Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::LoadResource(const std::string& path) {
    const std::optional<std::string> png = Resources::ReadFile(path + ".png");
    if (!png) return nullptr;
    return Decode(*png, Resources::ReadFile(path + ".json").value_or("{}"));
}

std::shared_ptr<Texture> Texture::Decode(std::string_view png, std::string_view settingsJson) {
    const auto settings = ParseJson(settingsJson);
    const Sampling sampling{Choice<TextureFilter>(settings, "filter", "point", "linear"),
                            Choice<TextureWrap>(settings, "wrap", "clamp", "repeat"), settings.value("mipmaps", false),
                            settings.value("maxLevel", Sampling{}.maxLevel)};
    const auto border = settings.value("border", std::array<float, 4>{});

    int width = 0, height = 0;
    std::vector<std::uint8_t> rows = DecodeRows(png, width, height);
    auto texture = std::make_shared<Texture>(width, height, sampling);
    // No rows are marked as changed: the first `OnDevice` uploads because there is no device
    // texture yet.
    texture->bytes = std::move(rows);
    texture->source = png;
    texture->border = {border[0], border[1], border[2], border[3]};
    return texture;
}

std::vector<std::uint8_t> Texture::DecodeRows(std::string_view png, int& width, int& height) {
    int channels = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()), &width,
                              &height, &channels, 4),
        stbi_image_free);
    if (!pixels) throw std::runtime_error("not a PNG picture");
    const std::size_t rowSize = std::size_t{4} * width;
    std::vector<std::uint8_t> rows(rowSize * height);
    for (int y = 0; y < height; ++y) {
        // The decoder gives the top row first: of 3 rows, row 0 goes to 2 and row 2 to 0.
        std::copy_n(pixels.get() + rowSize * y, rowSize, rows.data() + rowSize * (height - 1 - y));
    }
    return rows;
}

std::shared_ptr<Texture> Texture::Solid(Color color) {
    auto texture = std::make_shared<Texture>(1, 1);
    texture->SetPixel(0, 0, color);
    return texture;
}

const std::shared_ptr<Texture>& Texture::White() {
    static RunLocal<std::shared_ptr<Texture>> white;
    // Callers share this one texture, so changing its pixels would show wherever it is used.
    if (!*white) *white = Solid(Color::white);
    return *white;
}

const std::shared_ptr<Texture>& Texture::SoftDisc() {
    static RunLocal<std::shared_ptr<Texture>> disc;
    if (*disc) return *disc;
    constexpr int size = 32;
    *disc = std::make_shared<Texture>(size, size, Sampling{TextureFilter::Linear});
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float distance = Length((Vector2(x, y) + 0.5f) * (2.f / size) - 1.f);
            (*disc)->SetPixel(x, y, Color::white.WithAlpha(1.f - glm::smoothstep(0.2f, 0.97f, distance)));
        }
    }
    return *disc;
}

Color Texture::GetPixel(int x, int y) const {
    const std::uint8_t* pixel = &Readable()[Offset(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1))];
    if (format == TextureFormat::Alpha) return Color::white.WithAlpha(pixel[0] / 255.f);
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const std::array<std::uint8_t, 4> packed = Gpu::Pack(color);
    // An `Alpha` texture stores one byte a pixel, so just the last of the four, the alpha, is
    // copied.
    std::ranges::copy(std::span(packed).last(Offset(1, 0)), &Readable()[Offset(x, y)]);
    MarkChanged(y, y + 1);
}

void Texture::SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const std::uint8_t> rows) {
    CheckBlock(x, y, blockWidth, blockHeight);
    const std::size_t rowSize = Offset(blockWidth, 0);
    if (rows.size() < rowSize * blockHeight) throw std::invalid_argument("Too few pixels for the block");
    // Called for its effect: without it the loop could write into freed `bytes`, and the next
    // `OnDevice` could free them together with the change.
    Readable();
    for (int row = 0; row < blockHeight; ++row) {
        std::ranges::copy(rows.subspan(row * rowSize, rowSize), bytes.data() + Offset(x, y + row));
    }
    MarkChanged(y, y + blockHeight);
}

std::shared_ptr<Texture> Texture::Cut(int x, int y, int blockWidth, int blockHeight) const {
    CheckBlock(x, y, blockWidth, blockHeight);
    auto copy = std::make_shared<Texture>(blockWidth, blockHeight, Sampling{sampling.filter}, format);
    // A tile of an atlas that is on the device alone comes from there, so that the whole atlas stays out of memory.
    if (released && device->texture) {
        // This fills `copy->bytes` directly, past `SetPixels`, so the rows have to be marked by
        // hand.
        device->Read(x, y, blockWidth, blockHeight, copy->bytes);
        copy->MarkChanged(0, blockHeight);
        return copy;
    }
    for (int row = 0; row < blockHeight; ++row) {
        // The span runs on past the row; `SetPixels` takes just the first `blockWidth` pixels of
        // it.
        copy->SetPixels(0, row, blockWidth, 1, Bytes().subspan(Offset(x, y + row)));
    }
    return copy;
}

bool Texture::SavePng(const std::string& file) const {
    // A negative stride walks the rows from the top down, as the file has them.
    return stbi_write_png(file.c_str(), width, height, static_cast<int>(Offset(1, 0)), &Bytes()[Offset(0, height - 1)],
                          -static_cast<int>(Offset(0, 1))) != 0;
}

Gpu::TextureObject& Texture::OnDevice() const {
    if (!device) device = std::make_unique<Gpu::TextureObject>();
    if (!device->texture || changedFrom < changedTo) {
        // A new graphics context has none of the old one's pixels.
        if (released && !device->texture) Restore();
        released = false;
        device->Upload(*this, changedFrom, changedTo);
    }
    changedFrom = changedTo = 0;
    if (!source.empty() && !released) {
        released = true;
        // Swapping with an empty vector gives the memory back, which `clear` would not.
        std::vector<std::uint8_t>().swap(bytes);
    }
    return *device;
}

std::vector<std::uint8_t>& Texture::Readable() const {
    Restore();
    // The caller may change the pixels, after which the PNG could no longer stand in for them.
    std::string().swap(source);
    return bytes;
}

void Texture::Restore() const {
    // Clears the flag, and stops here if the pixels are in memory already. Past this line `device`
    // is set, since `released` becomes true in `OnDevice` alone.
    if (!std::exchange(released, false)) return;
    int decodedWidth = 0, decodedHeight = 0;
    if (!device->texture) {
        bytes = DecodeRows(source, decodedWidth, decodedHeight);
        return;
    }
    bytes.resize(Offset(0, height));
    device->Read(0, 0, width, height, bytes);
}

void Texture::CheckBlock(int x, int y, int blockWidth, int blockHeight) const {
    // Comparing with `width - x`, instead of adding `x + blockWidth`, cannot overflow, since x is
    // known to be 0 or more by then.
    if (std::min({x, y, blockWidth, blockHeight}) < 0 || blockWidth > width - x || blockHeight > height - y) {
        throw std::out_of_range("The block of pixels is not inside the texture");
    }
}

void Texture::MarkChanged(int firstRow, int endRow) {
    // An empty range is replaced and any other widened: (5, 6) followed by (2, 3) gives (2, 6),
    // which includes the untouched rows between.
    changedFrom = changedFrom < changedTo ? std::min(changedFrom, firstRow) : firstRow;
    changedTo = std::max(changedTo, endRow);
}

RenderTexture::RenderTexture(int width, int height)
    : texture(std::make_shared<Texture>(width, height, Sampling{TextureFilter::Linear})) {}

std::shared_ptr<Texture> RenderTexture::ReadPixels() const {
    return Gpu::Device::Current().Read(texture.get());
}

}  // namespace Engine
