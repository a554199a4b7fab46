#pragma once
// Pictures on the graphics device, with a copy of the pixels kept for hit tests and headless use.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace zn {

class Texture {
public:
    enum class Filter { Linear, Nearest };
    enum class Wrap { Clamp, Repeat };

    // RGBA, 8 bits a channel, rows from the top. Works without a window; uploads when one exists.
    static std::shared_ptr<Texture> FromPixels(int width, int height, const uint8_t* rgba, std::string name = {});
    // PNG, JPEG or SVG bytes; null and one log line when they do not decode.
    static std::shared_ptr<Texture> Decode(const std::vector<uint8_t>& bytes, std::string name = {});
    // The same, throwing zn::Error instead (asset loaders, whose caller logs).
    static std::shared_ptr<Texture> DecodeOrFail(const std::vector<uint8_t>& bytes, std::string name = {});
    // An off-screen picture that a camera draws into and sprites or interface images show. Its pixels are read
    // back from the device on ReadBack only.
    static std::shared_ptr<Texture> CreateRenderTarget(int width, int height, std::string name = {});
    ~Texture();

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    Color PixelAt(int x, int y) const;  // rows from the top; clamped to the edges
    void Update(const uint8_t* rgba);   // same size
    void Resize(int width, int height, const uint8_t* rgba);
    void SetFilter(Filter f);
    void SetWrap(Wrap w);
    // Encodes the pixels as PNG.
    std::vector<uint8_t> EncodePng() const;
    bool IsRenderTarget() const { return renderTarget_; }
    // Copies what the device holds into Pixels() (render targets; no-op without a device).
    void ReadBack();

private:
    friend struct TextureDevice;
    Texture() = default;
    int width_ = 0, height_ = 0;
    std::string name_;
    std::vector<uint8_t> pixels_;
    Filter filter_ = Filter::Linear;
    Wrap wrap_ = Wrap::Clamp;
    mutable uint32_t handle_ = 0;
    mutable bool dirty_ = true;
    mutable uint32_t generation_ = 0;  // the device context the handle belongs to
    mutable uint32_t framebuffer_ = 0, depthBuffer_ = 0;
    bool renderTarget_ = false;
    bool paramsDirty_ = true;
};

// A region of a texture, with a pivot and borders for nine-slicing, as pictures are cut from atlases.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;         // pixels, origin bottom left
    Vec2 pivot{0.5f};  // 0..1
    Vec4 border{0};    // left, bottom, right, top in pixels
    float pixelsPerUnit = 100.f;
    static std::shared_ptr<Sprite> Whole(std::shared_ptr<Texture> texture, std::string name = {});
};

}  // namespace zn
