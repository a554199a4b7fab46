/*
 * Keeps pictures as RGBA bytes in memory and brings them to the graphics device on demand.
 * Creating, decoding, updating or resizing a texture changes the memory copy and marks it dirty;
 * the upload happens when TextureDevice::Handle is next called with a context present. Rows run
 * from the top in memory and from the bottom on the device, so Handle and ReadBack both flip them.
 * Device names are valid for one context generation and are dropped and rebuilt after the window
 * is reopened.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/render/GLPrivate.h"

namespace zn {

namespace {

// SDL_image needs its decoders started once; JPEG and PNG are enough, SVG is always built in.
void EnsureImageLibrary() {
    // The initializer of a local static runs once, so later calls cost next to nothing.
    static bool started = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        return true;
    }();
    (void)started;
}

// An SDL stream that appends to a byte vector, so that PNG encoding needs no file.
SDL_RWops* VectorWriter(std::vector<uint8_t>& out) {
    // The stream holds a bare pointer to the vector, which must outlive it. Closing the stream
    // frees the stream itself but leaves the vector to the caller.
    SDL_RWops* rw = SDL_AllocRW();
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->write = [](SDL_RWops* ctx, const void* ptr, size_t size, size_t num) -> size_t {
        auto& v = *static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1);
        const auto* p = static_cast<const uint8_t*>(ptr);
        v.insert(v.end(), p, p + size * num);
        // SDL counts objects here, not bytes; returning num reports that the whole write
        // succeeded.
        return num;
    };
    rw->size = [](SDL_RWops* ctx) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1)->size());
    };
    // The stream can't move: any seek just reports the current end, and writes go on appending
    // there.
    rw->seek = [](SDL_RWops* ctx, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    return rw;
}

}  // namespace

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const uint8_t* rgba, std::string name) {
    if (width <= 0 || height <= 0) Fail("texture size {}x{} is empty", width, height);
    std::shared_ptr<Texture> t(new Texture());
    t->width_ = width;
    t->height_ = height;
    t->name_ = std::move(name);
    // Zero filled, so a null rgba gives a fully transparent picture. The factors are widened to
    // size_t before multiplying, which avoids int overflow for large sizes.
    t->pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    if (rgba) std::memcpy(t->pixels_.data(), rgba, t->pixels_.size());
    return t;
}

std::shared_ptr<Texture> Texture::CreateRenderTarget(int width, int height, std::string name) {
    auto t = FromPixels(width, height, nullptr, std::move(name));
    t->renderTarget_ = true;
    return t;
}

// Turns the exception of DecodeOrFail into a log line and null, for callers that can carry on
// without the picture.
std::shared_ptr<Texture> Texture::Decode(const std::vector<uint8_t>& bytes, std::string name) {
    try {
        return DecodeOrFail(bytes, std::move(name));
    } catch (const Error& e) {
        Log::Error("{}", e.what());
        return nullptr;
    }
}

std::shared_ptr<Texture> Texture::DecodeOrFail(const std::vector<uint8_t>& bytes, std::string name) {
    EnsureImageLibrary();
    SDL_Surface* raw = nullptr;
    if (!bytes.empty()) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // The 1 makes SDL_image close the stream whether or not decoding works, so rw must not be
        // freed here.
        raw = IMG_Load_RW(rw, 1);
    }
    if (!raw) Fail("picture '{}' does not decode: {}", name, bytes.empty() ? "no bytes" : IMG_GetError());
    // Files may hold palettes, RGB or other layouts; converting gives one format whose bytes are
    // in R, G, B, A order on any machine.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!rgba) Fail("picture '{}' does not convert: {}", name, SDL_GetError());
    std::shared_ptr<Texture> t;
    try {
        t = FromPixels(rgba->w, rgba->h, nullptr, std::move(name));
        SDL_LockSurface(rgba);
        const size_t row = static_cast<size_t>(rgba->w) * 4;
        // Copied row by row, because the surface's pitch may include padding while pixels_ is
        // packed. A 3 pixel wide picture has rows of 12 bytes, whatever the pitch is.
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(t->pixels_.data() + row * static_cast<size_t>(y),
                        static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(rgba->pitch) * y, row);
        SDL_UnlockSurface(rgba);
    } catch (...) {
        // The surface is a plain C resource, so it has to be freed by hand before the exception
        // travels on.
        SDL_FreeSurface(rgba);
        throw;
    }
    SDL_FreeSurface(rgba);
    return t;
}

Texture::~Texture() {
    // Names from an earlier context died with it, and the same numbers may now belong to other
    // objects, so deletion is skipped unless the generation still matches.
    if (generation_ == gl::ContextGeneration() && gl::HasContext()) {
        if (handle_) glDeleteTextures(1, &handle_);
        if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
        if (depthBuffer_) glDeleteRenderbuffers(1, &depthBuffer_);
    }
}

Color Texture::PixelAt(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // Index of the first of four bytes: in a texture 10 wide, pixel (3, 2) starts at (2 * 10 + 3)
    // * 4 = 92.
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Texture::Update(const uint8_t* rgba) {
    if (!rgba) Fail("texture update without pixels");
    // Reads as many bytes as the texture already holds, so rgba must cover width * height * 4.
    std::memcpy(pixels_.data(), rgba, pixels_.size());
    dirty_ = true;
}

void Texture::Resize(int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0) Fail("texture size {}x{} is empty", width, height);
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    if (rgba) std::memcpy(pixels_.data(), rgba, pixels_.size());
    dirty_ = true;
    // The depth buffer has a fixed size, so it goes together with its framebuffer, and
    // TextureDevice::Framebuffer makes both again. The colour texture keeps its name; Handle gives
    // it new storage because dirty_ is set.
    if (depthBuffer_ && generation_ == gl::ContextGeneration()) {
        glDeleteRenderbuffers(1, &depthBuffer_);
        glDeleteFramebuffers(1, &framebuffer_);
    }
    depthBuffer_ = framebuffer_ = 0;
}

void Texture::SetFilter(Filter f) {
    // Just recorded here, so it works without a context; Handle passes it to the device at the
    // next use.
    filter_ = f;
    paramsDirty_ = true;
}

void Texture::SetWrap(Wrap w) {
    wrap_ = w;
    paramsDirty_ = true;
}

std::vector<uint8_t> Texture::EncodePng() const {
    std::vector<uint8_t> out;
    // The surface borrows pixels_ without copying, and freeing it leaves them alone. The
    // const_cast is there because SDL takes a non-const pointer, though encoding merely reads.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels_.data()), width_, height_, 32,
                                                        width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) Fail("cannot wrap pixels for PNG: {}", SDL_GetError());
    // The final 1 closes the VectorWriter stream, which releases it; out then holds the whole PNG.
    const int rc = IMG_SavePNG_RW(s, VectorWriter(out), 1);
    SDL_FreeSurface(s);
    if (rc != 0) Fail("PNG encoding failed: {}", IMG_GetError());
    return out;
}

void Texture::ReadBack() {
    if (!renderTarget_ || !gl::HasContext() || generation_ != gl::ContextGeneration() || !framebuffer_) return;
    auto rows = gl::ReadPixels(framebuffer_, 0, 0, width_, height_);
    const size_t row = static_cast<size_t>(width_) * 4;
    // Device row 0 is the bottom one, so in a picture 4 high it lands in memory row 3. dirty_
    // stays as it is, since the device already has these pixels.
    for (int y = 0; y < height_; ++y)
        std::memcpy(pixels_.data() + row * static_cast<size_t>(height_ - 1 - y), rows.data() + row * y, row);
}

std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<Texture> texture, std::string name) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    // Must come before the move below, which leaves texture empty. A null texture gives a sprite
    // with the default rect.
    if (texture) s->rect = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    s->texture = std::move(texture);
    return s;
}

// Returns the device texture, creating and uploading it as needed, or 0 without a context. It
// leaves the texture bound to the active unit, which callers have to allow for.
GLuint TextureDevice::Handle(const Texture& t) {
    if (!gl::HasContext()) return 0;
    if (t.generation_ != gl::ContextGeneration()) {
        // The old names are forgotten, not deleted, as their context is gone. Setting dirty_ makes
        // the memory copy go up again.
        t.handle_ = 0;
        t.framebuffer_ = t.depthBuffer_ = 0;
        t.generation_ = gl::ContextGeneration();
        t.dirty_ = true;
    }
    auto& m = const_cast<Texture&>(t);
    if (!t.handle_) {
        glGenTextures(1, &t.handle_);
        t.dirty_ = true;
        // A new device texture starts with default sampling settings, so filter and wrap must be
        // sent again.
        m.paramsDirty_ = true;
    }
    glBindTexture(GL_TEXTURE_2D, t.handle_);
    if (t.dirty_) {
        // Rows are uploaded bottom first, so that v runs up in every texture, render targets included.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (t.renderTarget_) {
            // A render target gets storage without contents, because a camera draws into it; its
            // memory copy is not uploaded.
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width_, t.height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        } else {
            const size_t row = static_cast<size_t>(t.width_) * 4;
            std::vector<uint8_t> flipped(t.pixels_.size());
            for (int y = 0; y < t.height_; ++y)
                std::memcpy(flipped.data() + row * static_cast<size_t>(t.height_ - 1 - y),
                            t.pixels_.data() + row * static_cast<size_t>(y), row);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width_, t.height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
        }
        t.dirty_ = false;
    }
    if (t.paramsDirty_) {
        const GLint filter = t.filter_ == Texture::Filter::Linear ? GL_LINEAR : GL_NEAREST;
        const GLint wrap = t.wrap_ == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        m.paramsDirty_ = false;
    }
    return t.handle_;
}

GLuint TextureDevice::Framebuffer(Texture& t) {
    if (!t.renderTarget_) Fail("texture '{}' is not a render target", t.name_);
    // Handle comes first: after a context change it clears the stale framebuffer name, so that the
    // test below builds a new one.
    const GLuint color = Handle(t);
    if (!color) return 0;
    if (!t.framebuffer_) {
        glGenFramebuffers(1, &t.framebuffer_);
        glGenRenderbuffers(1, &t.depthBuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depthBuffer_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, t.width_, t.height_);
        // Newly built framebuffers stay bound, but one that already exists is returned unbound, so
        // callers should bind the result themselves.
        glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depthBuffer_);
    }
    return t.framebuffer_;
}

bool TextureDevice::IsRenderTarget(const Texture& t) { return t.renderTarget_; }

}  // namespace zn
