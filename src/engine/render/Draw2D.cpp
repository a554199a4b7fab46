/*
 * Lays out text from glyph atlases and gathers 2D triangles into one batch that is drawn in the
 * order of the calls. Begin2D opens a pass, the Draw2D calls append to the shared Batch2D, and
 * End2D, or a change of target in DrawInto, sends the batch to OpenGL. Text gets its font from
 * Font::Get, which caches by face and size, and LayoutText turns the characters into quads over
 * that font's atlas. Outside a pass nothing is queued, though text is still measured. Screen
 * coordinates run up from the bottom left, while text layout runs down from the top of its box.
 */
#include "engine/render/Draw2D.h"

#include <SDL_ttf.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <unordered_map>

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/render/GLPrivate.h"
#include "engine/render/RenderPrivate.h"
#include "engine/render/Texture.h"

namespace zn {

namespace {

constexpr const char* kDefaultFace = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
// Side of the square atlas in pixels. Each font keeps its own copy in memory, 1024 × 1024 × 4
// bytes or 4 MiB, besides the texture.
constexpr int kAtlasSize = 1024;

// A width of 0 means there is no picture to draw, as for a space; the advance still moves the pen.
struct Glyph {
    Rect atlas;  // pixels in the atlas, rows from the top
    float advance = 0;
    int width = 0, height = 0;
};

// One face at one pixel size with its glyph atlas. Glyph pictures are white; their alpha is the coverage, so a
// tint colours them.
class TtfFont final : public Font {
public:
    // Takes over the TTF_Font, which the destructor closes. The atlas starts as transparent white,
    // so that filtering at a glyph's edge does not mix in a dark colour.
    TtfFont(TTF_Font* f, int size) : font_(f), size_(size) {
        atlasPixels_.assign(static_cast<size_t>(kAtlasSize) * kAtlasSize * 4, 0);
        for (size_t i = 0; i < atlasPixels_.size(); i += 4)
            atlasPixels_[i] = atlasPixels_[i + 1] = atlasPixels_[i + 2] = 255;
        atlas_ = Texture::FromPixels(kAtlasSize, kAtlasSize, atlasPixels_.data(), "glyphs");
    }
    ~TtfFont() override { TTF_CloseFont(font_); }
    int PixelSize() const override { return size_; }
    float LineHeight() const override { return static_cast<float>(TTF_FontLineSkip(font_)); }
    float Ascent() const override { return static_cast<float>(TTF_FontAscent(font_)); }
    float Measure(std::string_view utf8) const override;

    const Glyph& Get(char32_t cp);
    // Uploads the whole picture if glyphs were placed since the last call. Ask for it after the
    // layout, as Text does, so that the glyphs this layout added are in the texture.
    const Texture* Atlas() {
        if (atlasDirty_) {
            atlas_->Update(atlasPixels_.data());
            atlasDirty_ = false;
        }
        return atlas_.get();
    }

private:
    void Place(Glyph& g, SDL_Surface* s);
    TTF_Font* font_;
    int size_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::vector<uint8_t> atlasPixels_;
    std::shared_ptr<Texture> atlas_;
    bool atlasDirty_ = false;
    // The next free spot. Glyphs fill a shelf from left to right, and the next shelf starts below
    // the tallest glyph of this one. One pixel stays free around them, so a glyph 10 wide at x 1
    // puts the next at x 12.
    int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
};

// UTF-8 to code points; a broken byte reads as U+FFFD so that bad text never stops drawing.
std::u32string Decode(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The length comes from the lead byte's high bits. 0 marks a byte that cannot start a
        // character, such as a stray continuation byte.
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + static_cast<size_t>(n) > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte; each following byte adds six. For C3 A9 that is
        // 3, then 3 × 64 + 0x29 = 0xE9.
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k < n; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cc >> 6) != 2) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // After a broken sequence only the lead byte is skipped, so the next one is read afresh:
        // C3 41 gives U+FFFD and then 'A'.
        i += ok ? static_cast<size_t>(n) : 1;
    }
    return out;
}

float TtfFont::Measure(std::string_view utf8) const {
    // Measuring fills the same glyph cache as drawing, which takes a non-const object. Only the
    // first line is measured.
    auto* self = const_cast<TtfFont*>(this);
    float w = 0;
    for (char32_t cp : Decode(utf8)) {
        if (cp == '\n') break;
        w += self->Get(cp).advance;
    }
    return w;
}

// Looks the glyph up, or measures and rasterises it on first use. A glyph without metrics or
// picture is cached too, so the font is not asked for it again.
const Glyph& TtfFont::Get(char32_t cp) {
    auto it = glyphs_.find(cp);
    if (it != glyphs_.end()) return it->second;
    Glyph g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font_, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) == 0)
        g.advance = static_cast<float>(advance);
    if (cp != ' ' && cp != '\n' && cp != '\t') {
        SDL_Surface* s = TTF_RenderGlyph32_Blended(font_, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
        if (s) {
            Place(g, s);
            SDL_FreeSurface(s);
        }
    }
    // References into an unordered_map survive later insertions, so callers may hold the result
    // while fetching other glyphs.
    return glyphs_.emplace(cp, g).first->second;
}

// Copies a rendered glyph into the atlas and records its place in g. When it returns early, g
// keeps width 0 and the layout draws nothing for it.
void TtfFont::Place(Glyph& g, SDL_Surface* raw) {
    // In RGBA32 the alpha is the fourth byte of a pixel on every platform, which the copy below
    // relies on.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    if (!s) return;
    const int w = s->w, h = s->h;
    // Too large even for an empty atlas: the margins take one pixel on either side.
    if (w + 2 > kAtlasSize || h + 2 > kAtlasSize) {
        SDL_FreeSurface(s);
        return;
    }
    if (shelfX_ + w + 1 > kAtlasSize) {
        shelfX_ = 1;
        shelfY_ += shelfHeight_ + 1;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h + 1 > kAtlasSize) {
        // Full: start again. Text drawn later this frame re-adds what it needs.
        for (auto& [k, v] : glyphs_) v.width = v.height = 0;
        shelfX_ = shelfY_ = 1;
        shelfHeight_ = 0;
        std::fill(atlasPixels_.begin(), atlasPixels_.end(), 0);
        for (size_t i = 0; i < atlasPixels_.size(); i += 4)
            atlasPixels_[i] = atlasPixels_[i + 1] = atlasPixels_[i + 2] = 255;
    }
    SDL_LockSurface(s);
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by pitch, since a surface may pad them beyond w × 4 bytes.
        const auto* src = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(s->pitch) * y;
        uint8_t* dst =
            &atlasPixels_[(static_cast<size_t>(shelfY_ + y) * kAtlasSize + static_cast<size_t>(shelfX_)) * 4];
        // Only the coverage is copied, as the colour bytes are white already.
        for (int x = 0; x < w; ++x) dst[x * 4 + 3] = src[x * 4 + 3];
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    g.atlas = {static_cast<float>(shelfX_), static_cast<float>(shelfY_), static_cast<float>(w), static_cast<float>(h)};
    g.width = w;
    g.height = h;
    shelfX_ += w + 1;
    shelfHeight_ = std::max(shelfHeight_, h);
    atlasDirty_ = true;
}

struct RichChar {
    char32_t cp;
    Color color;
};

// A tag's hex value ("#rrggbb" and the like); the text is decoded already, so it is narrowed back first.
bool HexColor(std::u32string_view value, Color& out) {
    std::string narrow;
    for (char32_t c : value) {
        // The cast below would drop the high bits, so a character outside ASCII could otherwise
        // turn into a valid digit.
        if (c > 0x7f) return false;
        narrow.push_back(static_cast<char>(c));
    }
    return ParseHexColor(narrow, out);
}

// The colour names that tags may use in place of a hex value.
bool NamedColor(std::u32string_view name, Color& out) {
    struct Named {
        std::u32string_view name;
        Color color;
    };
    static const Named kNames[] = {
        {U"red", {1, 0, 0, 1}},           {U"green", {0, 0.5f, 0, 1}},
        {U"blue", {0, 0, 1, 1}},          {U"yellow", {1, 0.92f, 0.016f, 1}},
        {U"white", {1, 1, 1, 1}},         {U"black", {0, 0, 0, 1}},
        {U"grey", {0.5f, 0.5f, 0.5f, 1}}, {U"orange", {1, 0.647f, 0, 1}},
        {U"cyan", {0, 1, 1, 1}},
    };
    for (const auto& n : kNames)
        if (n.name == name) {
            out = n.color;
            return true;
        }
    return false;
}

// Colour tags become per-character colours; a tag that does not parse is shown as text.
std::vector<RichChar> ParseRich(std::string_view utf8, Color base, bool rich) {
    const std::u32string text = Decode(utf8);
    std::vector<RichChar> out;
    // The innermost open colour is on top. The base colour at the bottom is never popped, so
    // back() is always valid.
    std::vector<Color> stack{base};
    for (size_t i = 0; i < text.size(); ++i) {
        if (rich && text[i] == '<') {
            const size_t close = text.find('>', i);
            if (close != std::u32string::npos) {
                std::u32string_view tag(text.data() + i + 1, close - i - 1);
                if (tag == U"/color") {
                    // A closing tag with no opening one is swallowed without effect.
                    if (stack.size() > 1) stack.pop_back();
                    i = close;
                    continue;
                }
                constexpr std::u32string_view kOpen = U"color=";
                if (tag.substr(0, kOpen.size()) == kOpen) {
                    auto value = tag.substr(kOpen.size());
                    // Quotes around the value are optional. The size check keeps a lone quote mark
                    // from counting as both the opening and the closing one.
                    if (!value.empty() && value.front() == '"' && value.back() == '"' && value.size() >= 2)
                        value = value.substr(1, value.size() - 2);
                    Color c;
                    const bool parsed =
                        !value.empty() && (value.front() == '#' ? HexColor(value, c) : NamedColor(value, c));
                    if (parsed) {
                        // The text's own fade still applies inside a tag: an opaque red in text of
                        // alpha 0.5 is drawn at 0.5.
                        c.a *= base.a;
                        stack.push_back(c);
                        // Moves to the '>', which the loop's increment then steps over.
                        i = close;
                        continue;
                    }
                }
            }
        }
        out.push_back({text[i], stack.back()});
    }
    return out;
}

// Chinese, Japanese and Korean text breaks between any two characters.
bool IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

// The key is the face as the caller wrote it, so a family name and the path of its file get
// separate entries. A null entry marks a font that did not open.
std::map<std::pair<std::string, int>, std::shared_ptr<Font>>& FontCache() {
    static std::map<std::pair<std::string, int>, std::shared_ptr<Font>> cache;
    return cache;
}

// The system's font files by lower-case family name and by file name without its ending, read once.
const std::unordered_map<std::string, std::string>& InstalledFaces() {
    static const std::unordered_map<std::string, std::string> faces = [] {
        std::unordered_map<std::string, std::string> out;
        // With an error code the walk ends quietly at a directory problem instead of throwing; the
        // faces found so far are kept.
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator("/usr/share/fonts", ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            const auto& p = it->path();
            const std::string ext = text::ToLower(p.extension().string());
            if (ext != ".ttf" && ext != ".ttc" && ext != ".otf") continue;
            // The first file to claim a name keeps it, so the order of the walk decides between
            // duplicates.
            out.try_emplace(text::ToLower(p.stem().string()), p.string());
            // Opened just to read the family name, so the size has no bearing. Only the first face
            // of a collection is looked at.
            if (TTF_Font* f = TTF_OpenFontIndex(p.string().c_str(), 12, 0)) {
                if (const char* family = TTF_FontFaceFamilyName(f)) out.try_emplace(text::ToLower(family), p.string());
                TTF_CloseFont(f);
            }
        }
        return out;
    }();
    return faces;
}

// A face is a font file, a family name or a file name; a face that is none of these falls back to the default, so
// that the text still shows.
std::string FacePath(std::string_view face) {
    // Tried in order: the default for an empty name, a file at that path, then the installed names
    // without regard to case.
    if (face.empty()) return kDefaultFace;
    std::error_code ec;
    if (std::filesystem::is_regular_file(std::filesystem::path(face), ec)) return std::string(face);
    const auto& faces = InstalledFaces();
    if (auto it = faces.find(text::ToLower(face)); it != faces.end()) return it->second;
    // Names already warned about, so that each missing face is logged once.
    static std::vector<std::string> reported;
    if (std::find(reported.begin(), reported.end(), face) == reported.end()) {
        reported.emplace_back(face);
        Log::Warn("no font {} on this system; text uses the default face", face);
    }
    return kDefaultFace;
}

}  // namespace

std::shared_ptr<Font> Font::Get(int pixelSize, std::string_view face) {
    // Clamped before the lookup, so that sizes 0 and 1 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto& cache = FontCache();
    if (auto it = cache.find(std::make_pair(std::string(face), pixelSize)); it != cache.end()) return it->second;
    // Must come before FacePath, which may open font files to read their family names. A failed
    // start is not cached, so the next call tries again.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error("the text library does not start: {}", TTF_GetError());
        return nullptr;
    }
    const std::string path = FacePath(face);
    auto key = std::make_pair(std::string(face), pixelSize);
    TTF_Font* f = TTF_OpenFontIndex(path.c_str(), pixelSize, 0);
    if (!f) {
        // Remembered, so that text drawn every frame does not log every frame.
        Log::Error("font {} does not open: {}", path, TTF_GetError());
        cache.emplace(key, nullptr);
        return nullptr;
    }
    auto font = std::make_shared<TtfFont>(f, pixelSize);
    cache.emplace(key, font);
    return font;
}

namespace render {

// The cast is unchecked: the font must be a TtfFont, as those from Font::Get are. The same holds
// for LayoutText.
const Texture* FontAtlas(Font& font) { return static_cast<TtfFont&>(font).Atlas(); }

// Breaks the text into lines, then places a quad for each visible glyph, measured from the box's
// top left with y running down. Without quads it only measures. A maxWidth of 0 or less turns
// wrapping off and aligns the lines within the widest one; boxHeight matters just for the vertical
// alignment. The result is the size of the text, not of the box.
Vec2 LayoutText(Font& fontBase, float maxWidth, float boxHeight, std::string_view utf8, const TextStyle& style,
                std::vector<GlyphQuad>* quads) {
    auto& font = static_cast<TtfFont&>(fontBase);
    const auto chars = ParseRich(utf8, style.color, style.richText);
    struct Line {
        // Character indices, with end excluded. The width can leave out a trailing space that the
        // range still holds.
        size_t begin, end;
        float width;
    };
    std::vector<Line> lines;
    const bool wrap = style.wrap && maxWidth > 0;
    size_t begin = 0;
    float width = 0;
    size_t lastBreak = SIZE_MAX;  // index after which the line may end
    float widthAtBreak = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        const char32_t cp = chars[i].cp;
        if (cp == '\n') {
            lines.push_back({begin, i, width});
            begin = i + 1;
            width = 0;
            lastBreak = SIZE_MAX;
            continue;
        }
        const float adv = font.Get(cp).advance;
        // A line takes at least one character, however narrow the box, so the loop always moves
        // on. A space may hang over the edge and does not start a new line.
        if (wrap && width + adv > maxWidth && i > begin && cp != ' ') {
            // The line ends right before this character when it is ideographic, or when the line
            // holds no earlier place to break, as in a word longer than the box.
            if (IsIdeographic(cp) || lastBreak == SIZE_MAX || lastBreak < begin) {
                lines.push_back({begin, i, width});
                begin = i;
                width = 0;
            } else {
                // Breaks after the last space or ideograph and carries the rest over. With
                // advances of 10 and a width of 45, "ab cd" overflows at 'd': the first line is
                // "ab " with width 20, and the new one starts with 'c' at width 10.
                lines.push_back({begin, lastBreak + 1, widthAtBreak});
                float rest = 0;
                for (size_t k = lastBreak + 1; k < i; ++k) rest += font.Get(chars[k].cp).advance;
                begin = lastBreak + 1;
                width = rest;
            }
            // The old break now lies before the new line or was used up by it.
            lastBreak = SIZE_MAX;
        }
        width += adv;
        if (cp == ' ') {
            lastBreak = i;
            widthAtBreak = width - adv;  // a trailing space does not count
        } else if (IsIdeographic(cp)) {
            lastBreak = i;
            widthAtBreak = width;
        }
    }
    // The last line is added even when empty, so empty text is one line high and a final newline
    // adds a line.
    lines.push_back({begin, chars.size(), width});

    const float lineHeight = font.LineHeight() * style.lineSpacing;
    float maxLine = 0;
    for (auto& l : lines) maxLine = std::max(maxLine, l.width);
    const float height = lineHeight * static_cast<float>(lines.size());
    if (quads) {
        const float boxWidth = maxWidth > 0 ? maxWidth : maxLine;
        float top = 0;
        // Text taller than the box gives a negative top and sticks out on both sides: 60 in a box
        // of 40 starts at -10.
        if (boxHeight > 0 && style.valign == TextStyle::VAlign::Middle) top = (boxHeight - height) * 0.5f;
        if (boxHeight > 0 && style.valign == TextStyle::VAlign::Bottom) top = boxHeight - height;
        for (size_t li = 0; li < lines.size(); ++li) {
            const Line& l = lines[li];
            float x = 0;
            // Whole pixels keep centred glyphs sharp, since their pictures are drawn at one texel
            // per unit.
            if (style.align == TextStyle::Align::Center) x = std::floor((boxWidth - l.width) * 0.5f);
            if (style.align == TextStyle::Align::Right) x = boxWidth - l.width;
            const float y = std::floor(top + lineHeight * static_cast<float>(li));
            for (size_t i = l.begin; i < l.end; ++i) {
                const Glyph& g = font.Get(chars[i].cp);
                if (g.width > 0) {
                    const float inv = 1.f / kAtlasSize;
                    // The atlas rows run from the top; texture v runs up, so the top of the glyph is the larger v.
                    Rect uv{g.atlas.x * inv, 1.f - (g.atlas.y + g.atlas.height) * inv, g.atlas.width * inv,
                            g.atlas.height * inv};
                    quads->push_back(
                        {{x, y, static_cast<float>(g.width), static_cast<float>(g.height)}, uv, chars[i].color});
                }
                x += g.advance;
            }
        }
    }
    return {maxLine, height};
}

}  // namespace render

// ---- The batched 2D pass ----

namespace {

// Exact comparison is enough, because a command's clip is a plain copy of the one on the stack.
bool SameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// The layout is fixed by the attribute offsets in Flush2D: position at byte 0, uv at 8, colour at
// 16. Change both together.
struct Vertex2D {
    float x, y, u, v;
    uint8_t r, g, b, a;
};

// One draw call over count vertices from first on. The texture is borrowed and must live until the
// batch is flushed; null means plain colour, drawn with the white texture.
struct Command {
    const Texture* texture;
    bool clipped;
    Rect clip;
    size_t first, count;
};

// State shared by the whole 2D pass. The lists are reset for each pass, while the OpenGL objects
// are built at the first flush and reused.
struct Batch2D {
    bool active = false;
    IVec2 size{0};         // the space that quads and clips are given in: window pixels
    IVec2 viewport{0};     // the pixels of the frame drawn into
    IVec2 framePixels{0};  // the pixels of the frame itself
    Texture* target = nullptr;
    std::vector<Vertex2D> vertices;
    std::vector<Command> commands;
    std::vector<Rect> clips;
    GLuint program = 0, vao = 0, vbo = 0;
    GLint uSize = -1, uTex = -1;
    std::shared_ptr<Texture> white;
};

Batch2D& B() {
    static Batch2D b;
    return b;
}

// Rounds to the nearest step, so 0.5 becomes 128. Values outside 0..1 are clamped, not wrapped.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// Rectangles that do not meet give a size of 0, never a negative one: 0..10 and 20..30 give width
// 0. AddTriangles drops what is drawn under such a clip.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Appends triangles, continuing the last command when texture and clip are the same.
void AddTriangles(const Texture* texture, const Vertex2D* v, size_t n) {
    auto& b = B();
    if (!b.active || n == 0) return;
    const bool clipped = !b.clips.empty();
    const Rect clip = clipped ? b.clips.back() : Rect{};
    if (clipped && (clip.width <= 0 || clip.height <= 0)) return;
    // Only the last command may be continued. Joining an earlier one would save a draw call but
    // change what covers what.
    if (b.commands.empty() || b.commands.back().texture != texture || b.commands.back().clipped != clipped ||
        (clipped && !SameRect(b.commands.back().clip, clip)))
        b.commands.push_back({texture, clipped, clip, b.vertices.size(), 0});
    b.vertices.insert(b.vertices.end(), v, v + n);
    b.commands.back().count += n;
}

// The corners go around the quad, which is split into triangles 0-1-2 and 0-2-3. The order may run
// either way, since culling is off in Flush2D.
void AddQuad(const Texture* t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, Vec2 t0, Vec2 t1, Vec2 t2, Vec2 t3, Color c) {
    const uint8_t r = ToByte(c.r), g = ToByte(c.g), bl = ToByte(c.b), a = ToByte(c.a);
    if (a == 0) return;
    const Vertex2D v[6] = {{p0.x, p0.y, t0.x, t0.y, r, g, bl, a}, {p1.x, p1.y, t1.x, t1.y, r, g, bl, a},
                           {p2.x, p2.y, t2.x, t2.y, r, g, bl, a}, {p0.x, p0.y, t0.x, t0.y, r, g, bl, a},
                           {p2.x, p2.y, t2.x, t2.y, r, g, bl, a}, {p3.x, p3.y, t3.x, t3.y, r, g, bl, a}};
    AddTriangles(t, v, 6);
}

void AddRect(const Texture* t, const Rect& s, const Rect& uv, Color c) {
    // Also drops the empty pieces that Sliced produces when borders meet or are missing.
    if (s.width <= 0 || s.height <= 0) return;
    AddQuad(t, {s.x, s.y}, {s.x + s.width, s.y}, {s.x + s.width, s.y + s.height}, {s.x, s.y + s.height}, {uv.x, uv.y},
            {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height}, {uv.x, uv.y + uv.height}, c);
}

// Maps 0..uSize to clip space -1..1, with y up: x 400 of 800 lands at 0, the middle. The size of
// the viewport does not enter, so the same coordinates fit a target of any resolution.
const char* kVertex2D = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos / uSize * 2.0 - 1.0, 0.0, 1.0);
})";

const char* kFragment2D = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUv) * vColor; })";

}  // namespace

namespace render {

// Starts an empty pass, dropping clips left over from an earlier one. Quads are given in size and
// stretched over pixels. No framebuffer is bound here, so the caller must have bound the one to
// draw into.
void Begin2D(IVec2 size, IVec2 pixels) {
    auto& b = B();
    b.active = true;
    b.size = size;
    b.viewport = pixels;
    b.framePixels = pixels;
    b.target = nullptr;
    b.vertices.clear();
    b.commands.clear();
    b.clips.clear();
}

namespace {

// Draws the queued commands into the bound framebuffer. The lists are left as they are, so callers
// clear them afterwards or the same triangles would be drawn twice.
void Flush2D() {
    auto& b = B();
    if (b.commands.empty() || !gl::HasContext()) return;
    // Built on first use, when a context is sure to exist. The vertex array remembers the
    // attribute setup, so later flushes just bind it.
    if (!b.program) {
        b.program = gl::BuildProgram(kVertex2D, kFragment2D);
        b.uSize = glGetUniformLocation(b.program, "uSize");
        b.uTex = glGetUniformLocation(b.program, "uTex");
        glGenVertexArrays(1, &b.vao);
        glGenBuffers(1, &b.vbo);
        glBindVertexArray(b.vao);
        glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(8));
        glEnableVertexAttribArray(2);
        // Normalised: bytes 0..255 reach the shader as 0..1.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex2D), reinterpret_cast<void*>(16));
        const uint8_t px[4] = {255, 255, 255, 255};
        b.white = Texture::FromPixels(1, 1, px, "white");
    }
    // These settings stay in force after the flush, so drawing that needs depth or culling has to
    // turn them on again.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha is blended with a factor of its own so that coverage adds up: alpha 0.5 over an empty
    // target leaves 0.5, where the colour's factor would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, b.viewport.x, b.viewport.y);
    // glScissor counts framebuffer pixels and bypasses the shader, so clips are scaled by hand.
    // With size 800 and viewport 1600, a clip at x 100 starts at pixel 200. The max avoids a
    // division by zero.
    const float sx = static_cast<float>(b.viewport.x) / static_cast<float>(std::max(b.size.x, 1));
    const float sy = static_cast<float>(b.viewport.y) / static_cast<float>(std::max(b.size.y, 1));
    glUseProgram(b.program);
    glUniform2f(b.uSize, static_cast<float>(b.size.x), static_cast<float>(b.size.y));
    glUniform1i(b.uTex, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(b.vao);
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.vertices.size() * sizeof(Vertex2D)), b.vertices.data(),
                 GL_STREAM_DRAW);
    for (const Command& c : b.commands) {
        const Texture* t = c.texture ? c.texture : b.white.get();
        glBindTexture(GL_TEXTURE_2D, TextureDevice::Handle(*t));
        if (c.clipped) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(std::floor(c.clip.x * sx)), static_cast<GLint>(std::floor(c.clip.y * sy)),
                      static_cast<GLsizei>(std::ceil(c.clip.width * sx)),
                      static_cast<GLsizei>(std::ceil(c.clip.height * sy)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(c.first), static_cast<GLsizei>(c.count));
    }
    // A scissor left on would also cut off later draws and clears.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

}  // namespace

// Closes the pass first; Flush2D does not look at active and still draws what was queued. The
// queue is emptied even when there was no context to draw with.
void End2D() {
    B().active = false;
    Flush2D();
    B().commands.clear();
    B().vertices.clear();
}

// Has to run while the context is still alive. Zeroing the program makes the next flush build
// everything again.
void DeviceClosing2D() {
    auto& b = B();
    if (b.program) {
        glDeleteProgram(b.program);
        glDeleteBuffers(1, &b.vbo);
        glDeleteVertexArrays(1, &b.vao);
    }
    b.program = b.vao = b.vbo = 0;
}

}  // namespace render

// Without a texture the rectangle is filled with the plain colour.
void Draw2D::Quad(const Rect& screen, const Texture* texture, Rect uv, Color color) {
    AddRect(texture, screen, uv, color);
}

// Cuts the picture into a 3 × 3 grid whose corners keep their size while the edges and the middle
// stretch. The border is left, bottom, right, top in texels; borderScale changes its size on the
// screen, not the part of the picture it covers.
void Draw2D::Sliced(const Rect& s, const Texture* texture, Rect uv, Vec4 border, float borderScale, Color color) {
    if (!texture || (border.x <= 0 && border.y <= 0 && border.z <= 0 && border.w <= 0)) {
        AddRect(texture, s, uv, color);
        return;
    }
    const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
    // Borders shrink together when the rectangle is smaller than they are.
    float l = border.x * borderScale, b = border.y * borderScale, r = border.z * borderScale,
          t = border.w * borderScale;
    // Two borders of 20 in a width of 30 give 0.75, so both shrink to 15 and the middle column
    // vanishes.
    const float fx = l + r > s.width && l + r > 0 ? s.width / (l + r) : 1.f;
    const float fy = b + t > s.height && b + t > 0 ? s.height / (b + t) : 1.f;
    l *= fx, r *= fx, b *= fy, t *= fy;
    const float xs[4] = {s.x, s.x + l, s.x + s.width - r, s.x + s.width};
    const float ys[4] = {s.y, s.y + b, s.y + s.height - t, s.y + s.height};
    const float us[4] = {uv.x, uv.x + border.x / tw, uv.x + uv.width - border.z / tw, uv.x + uv.width};
    const float vs[4] = {uv.y, uv.y + border.y / th, uv.y + uv.height - border.w / th, uv.y + uv.height};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            AddRect(texture, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                    {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, color);
}

// Turns the rectangle about its centre, counter-clockwise for positive degrees since y runs up.
// The uv corners stay with their points, so the picture turns too.
void Draw2D::RotatedQuad(const Rect& s, float degrees, const Texture* texture, Rect uv, Color color) {
    const Vec2 c{s.x + s.width * 0.5f, s.y + s.height * 0.5f};
    const float rad = degrees * kDeg2Rad, cs = std::cos(rad), sn = std::sin(rad);
    auto turn = [&](float x, float y) { return Vec2{c.x + x * cs - y * sn, c.y + x * sn + y * cs}; };
    const float hw = s.width * 0.5f, hh = s.height * 0.5f;
    AddQuad(texture, turn(-hw, -hh), turn(hw, -hh), turn(hw, hh), turn(-hw, hh), {uv.x, uv.y}, {uv.x + uv.width, uv.y},
            {uv.x + uv.width, uv.y + uv.height}, {uv.x, uv.y + uv.height}, color);
}

void Draw2D::Filled(const Rect& s, const Texture* texture, Rect uv, Color color, FillMethod method, float amount,
                    int origin, bool clockwise) {
    amount = std::clamp(amount, 0.f, 1.f);
    if (amount <= 0) return;
    if (method == FillMethod::Horizontal || method == FillMethod::Vertical) {
        // Rectangle and uv shrink alike, so the picture is uncovered, not squeezed. A quarter of a
        // width of 200 filled from the right is 50 wide and starts at 150.
        Rect r = s, u = uv;
        const bool fromFar = origin == 1;  // right or top
        if (method == FillMethod::Horizontal) {
            r.width = s.width * amount;
            u.width = uv.width * amount;
            if (fromFar) r.x = s.x + s.width - r.width, u.x = uv.x + uv.width - u.width;
        } else {
            r.height = s.height * amount;
            u.height = uv.height * amount;
            if (fromFar) r.y = s.y + s.height - r.height, u.y = uv.y + uv.height - u.height;
        }
        AddRect(texture, r, u, color);
        return;
    }
    // Radial: a fan from the centre, starting at the origin side (0 bottom, 1 right, 2 top, 3 left).
    const Vec2 c{s.x + s.width * 0.5f, s.y + s.height * 0.5f};
    // Angles run counter-clockwise from the right, so the bottom is -90. The mask keeps the index
    // within 0..3 whatever origin is passed.
    const float start = std::array<float, 4>{-90.f, 0.f, 90.f, 180.f}[static_cast<size_t>(origin & 3)];
    const float sweep = 360.f * amount * (clockwise ? -1.f : 1.f);
    // The point where a ray from the centre leaves the rectangle: the nearer of the vertical and
    // the horizontal edge. The huge value stands in when the ray runs parallel to an edge. In a
    // square of 100, 45 degrees gives a distance of 70.7, the corner itself.
    auto boundary = [&](float deg) {
        const float rad = deg * kDeg2Rad;
        const float dx = std::cos(rad), dy = std::sin(rad);
        const float hx = s.width * 0.5f, hy = s.height * 0.5f;
        const float tx = std::abs(dx) > 1e-6f ? hx / std::abs(dx) : 1e30f;
        const float ty = std::abs(dy) > 1e-6f ? hy / std::abs(dy) : 1e30f;
        const float t = std::min(tx, ty);
        return Vec2{c.x + dx * t, c.y + dy * t};
    };
    // Angles where the boundary turns a corner must be points of the fan.
    std::vector<float> angles{start};
    const float cornerAngle = std::atan2(s.height, s.width) * kRad2Deg;
    // Angles of the four corners in the range 0..360; for a square they are 45, 135, 225 and 315.
    const float corners[4] = {cornerAngle, 180.f - cornerAngle, 180.f + cornerAngle, 360.f - cornerAngle};
    // The sweep can leave 0..360, so the corners are tried in neighbouring turns. A full clockwise
    // fill from the bottom runs from -90 to -450 and meets a corner at -405, which is 315 - 720.
    for (int turn = -2; turn <= 2; ++turn)
        for (float ca : corners) {
            const float a = ca + 360.f * static_cast<float>(turn);
            if ((sweep > 0 && a > start && a < start + sweep) || (sweep < 0 && a < start && a > start + sweep))
                angles.push_back(a);
        }
    std::sort(angles.begin(), angles.end());
    // The points must follow the direction of the sweep. Half a square, clockwise from the bottom,
    // gives -90, -135, -225 and then -270: three triangles up the left side.
    if (sweep < 0) std::reverse(angles.begin(), angles.end());
    angles.push_back(start + sweep);
    auto uvOf = [&](Vec2 p) {
        return Vec2{uv.x + (p.x - s.x) / s.width * uv.width, uv.y + (p.y - s.y) / s.height * uv.height};
    };
    const uint8_t r = ToByte(color.r), g = ToByte(color.g), b = ToByte(color.b), a = ToByte(color.a);
    std::vector<Vertex2D> tris;
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        const Vec2 p0 = boundary(angles[i]), p1 = boundary(angles[i + 1]);
        for (Vec2 p : {c, p0, p1}) {
            const Vec2 t = uvOf(p);
            tris.push_back({p.x, p.y, t.x, t.y, r, g, b, a});
        }
    }
    // Goes around AddQuad, so a fully transparent colour is dropped here.
    if (a) AddTriangles(texture, tris.data(), tris.size());
}

namespace {
// Null when no font is set and the default one does not open; the callers then report a size of 0.
std::shared_ptr<Font> StyleFont(const TextStyle& style) { return style.font ? style.font : Font::Get(24); }
}  // namespace

Vec2 Draw2D::Text(const Rect& box, std::string_view utf8, const TextStyle& style) {
    auto font = StyleFont(style);
    if (!font) return {0, 0};
    // Outside a pass the size is still worked out, but no quads are built.
    if (!B().active) return render::LayoutText(*font, box.width, box.height, utf8, style, nullptr);
    std::vector<render::GlyphQuad> quads;
    const Vec2 size = render::LayoutText(*font, box.width, box.height, utf8, style, &quads);
    const Texture* atlas = render::FontAtlas(*font);
    // Layout counts down from the top of the box, the screen up from the bottom. In a box at y 100
    // with height 50, a glyph 20 high at layout y 0 gets its lower edge at 130.
    const float top = box.y + box.height;
    for (auto& q : quads)
        AddRect(atlas, {box.x + q.screen.x, top - q.screen.y - q.screen.height, q.screen.width, q.screen.height}, q.uv,
                q.color);
    return size;
}

Vec2 Draw2D::MeasureText(float maxWidth, std::string_view utf8, const TextStyle& style) {
    auto font = StyleFont(style);
    if (!font) return {0, 0};
    return render::LayoutText(*font, maxWidth, 0, utf8, style, nullptr);
}

// Stores the overlap with the clip around it, so a nested clip can only narrow the area, the top
// entry alone is enough for drawing, and PopClip brings back the outer one.
void Draw2D::PushClip(const Rect& screen) {
    auto& b = B();
    b.clips.push_back(b.clips.empty() ? screen : Intersect(b.clips.back(), screen));
}

// Sends later drawing into a render target, or back into the main frame for null. The clips and
// the coordinate space stay as they were, so the same coordinates stretch over the new target. If
// the target cannot be used, drawing goes on into the former one.
void Draw2D::DrawInto(Texture* target) {
    auto& b = B();
    if (!b.active || target == b.target || !gl::HasContext()) return;
    GLuint fbo = gl::MainFrame().fbo;
    IVec2 viewport = b.framePixels;
    if (target) {
        if (!TextureDevice::IsRenderTarget(*target)) {
            Log::Warn("the interface cannot draw into {}: it is not a render target", target->Name());
            return;
        }
        fbo = TextureDevice::Framebuffer(*target);
        if (!fbo) return;
        viewport = {target->Width(), target->Height()};
    }
    // What is queued belongs to the former target, so it must be drawn before the new framebuffer
    // is bound, and while the old viewport is still set.
    render::Flush2D();
    b.commands.clear();
    b.vertices.clear();
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    b.target = target;
    b.viewport = viewport;
}

void Draw2D::PopClip() {
    auto& b = B();
    // An extra pop with no clip in force is ignored.
    if (!b.clips.empty()) b.clips.pop_back();
}

}  // namespace zn
