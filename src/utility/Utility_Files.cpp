/*
 * Reads and writes files, loads and captures pictures, and holds a few number helpers. CreateFile
 * and LoadFile build their file name through the same function, so what one writes under a path
 * and name the other finds. LoadTextureFromLocal is a coroutine that answers through a callback,
 * while CaptureCamera does all its work within the call and borrows the camera's target meanwhile.
 * Missing results come back as an empty optional or a null picture.
 */
#include <charconv>
#include <cmath>
#include <filesystem>

#include "Model/Logic/gate/LGame.h"
#include "engine/core/Check.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Text.h"
#include "engine/io/Http.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Routine.h"
#include "utility/Utility.h"

namespace {

std::filesystem::path Joined(std::string_view path, std::string_view name) {
    return std::string(path) + "//" + std::string(name);
}

}  // namespace

std::string Utility::GeWriteAblePath() { return zn::Paths::User().string() + "/"; }

std::vector<std::string> Utility::GetFilesName(std::string_view path, std::string_view fileType) {
    // The path is appended with no separator, so it has to bring its own: "/maps" under the
    // working folder "/game" gives "/game/maps".
    const std::filesystem::path dir = std::filesystem::current_path().string() + std::string(path);
    const std::vector<std::string> types = zn::text::Split(fileType, '|');
    std::vector<std::string> out;
    for (const std::string& file : zn::Files::List(dir, true)) {
        const std::filesystem::path p(file);
        // The extension keeps its dot and IsHave compares exactly, so the entries must look like
        // ".png|.jpg"; "png" or ".PNG" matches nothing.
        const std::string extension = zn::text::ToLower(p.extension().string());
        if (IsHave(types, extension)) out.push_back(p.stem().string());
    }
    return out;
}

std::string Utility::GetStramingAssetsPath() {
    std::string path = "jar:file://" + zn::Paths::Content().string() + "!/assets/";
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) std::filesystem::create_directories(path, ec);
    return path;
}

void Utility::CreateFile(std::string_view path, std::string_view name, const std::vector<uint8_t>& info) {
    zn::Files::WriteSafely(Joined(path, name), info);
}

std::optional<std::vector<std::string>> Utility::LoadFile(std::string_view path, std::string_view name) {
    std::string text;
    const auto file = Joined(path, name);
    if (!zn::Files::TryReadText(file, text)) {
        // The log line appears only while ShowLogInfo is set; the empty result comes either way.
        if (Model::Logic::LGame::ShowLogInfo) zn::Log::Info("加载文件失败 cannot read {}", file.string());
        return std::nullopt;
    }
    std::vector<std::string> lines = zn::text::Split(text, '\n');
    // A final line break ends the last line; it does not start an empty one.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    // Drops the carriage return of Windows line breaks: "a\r\nb\r\n" gives "a" and "b".
    for (std::string& line : lines)
        if (!line.empty() && line.back() == '\r') line.pop_back();
    return lines;
}

// The parameters are taken by value because they must outlive the wait; a reference could dangle
// by the time the request is done.
zn::Routine Utility::LoadTextureFromLocal(
    std::string path, zn::Ref<zn::SceneObject> sender,
    std::function<void(std::shared_ptr<zn::Texture>, zn::Ref<zn::SceneObject>)> loadComplated) {
    auto request = zn::Http::Get("file:///" + path);
    co_await zn::WaitFor(request);
    // Stays null when the request fails, and the callback still runs, so it has to handle a null
    // picture.
    std::shared_ptr<zn::Texture> texture;
    if (request->Succeeded()) texture = zn::Texture::Decode(request->Body(), path);
    if (loadComplated) loadComplated(texture, sender);
}

std::shared_ptr<zn::Texture> Utility::CaptureCamera(zn::Camera* camera, const zn::Rect& rect,
                                                    std::string_view savePath) {
    zn::Camera& cam = zn::Deref(camera, "camera to capture");
    const int width = zn::ToInt(rect.width), height = zn::ToInt(rect.height);
    // Checked before the camera is touched, so a bad size leaves its target as it was.
    if (width <= 0 || height <= 0) zn::Fail("cannot capture a picture of {} x {} pixels", width, height);
    const int left = zn::ToInt(rect.x), bottom = zn::ToInt(rect.y);

    // The camera draws once into a picture of the rectangle's size, its viewport applying within it, and then
    // goes back to the target it had.
    const std::shared_ptr<zn::Texture> savedTarget = cam.TargetTexture();
    cam.SetTargetTexture(zn::Texture::CreateRenderTarget(width, height, "Capture"));
    zn::Rect drawn;
    std::shared_ptr<zn::Texture> view;
    // The old target goes back on both ways out; without the catch, a failed draw would leave the
    // camera drawing into the capture picture.
    try {
        // Read while the capture picture is still the target, because the viewport is placed
        // within that picture.
        drawn = cam.PixelRect();
        view = cam.Capture();
    } catch (...) {
        cam.SetTargetTexture(savedTarget);
        throw;
    }
    cam.SetTargetTexture(savedTarget);
    if (!view) {
        zn::Log::Warn("camera {} was not captured: no window to draw with, or an empty view", cam.Owner().Name());
        return nullptr;
    }

    // The rectangle's pixels (origin bottom left) in a picture without transparency. Pixels outside what the
    // camera drew are black.
    const int viewLeft = zn::ToInt(std::round(drawn.x)), viewBottom = zn::ToInt(std::round(drawn.y));
    // Four bytes per pixel, all zero, so pixels the camera did not cover stay black. The sizes are
    // widened before multiplying to keep the product out of int range trouble.
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    const std::vector<uint8_t>& source = view->Pixels();
    for (int row = 0; row < height; ++row) {
        const int vy = bottom + row - viewBottom;  // from the bottom of the drawn view
        for (int column = 0; column < width; ++column) {
            const int vx = left + column - viewLeft;
            // Rows count from the bottom but are stored from the top. With width 10 and height 4,
            // row 0 and column 2 land at (3 × 10 + 2) × 4 = byte 128.
            uint8_t* out = &rgb[(static_cast<size_t>(height - 1 - row) * width + column) * 4];
            // Set before the bounds test, so that pixels outside the view are opaque too.
            out[3] = 255;
            if (vx < 0 || vy < 0 || vx >= view->Width() || vy >= view->Height()) continue;
            const size_t in = (static_cast<size_t>(view->Height() - 1 - vy) * view->Width() + vx) * 4;
            out[0] = source[in];
            out[1] = source[in + 1];
            out[2] = source[in + 2];
        }
    }
    auto shot = zn::Texture::FromPixels(width, height, rgb.data(), cam.Owner().Name());

    const std::filesystem::path file{std::string(savePath)};
    // A bare file name has no folder to make. A folder that cannot be made throws, and the picture
    // is then not answered.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    zn::Files::WriteSafely(file, shot->EncodePng());
    return shot;
}

// Expects a width and height of 0 or more; points on the edge count as inside and give 0.
float Utility::GetMinDistanceToRect(zn::Vec2 point, const zn::Rect& rect) {
    const float xMin = rect.x, xMax = rect.x + rect.width, yMin = rect.y, yMax = rect.y + rect.height;
    const bool inX = point.x >= xMin && point.x <= xMax;
    const bool inY = point.y >= yMin && point.y <= yMax;
    if (inX && inY) return 0;
    if (inX) return std::min(std::fabs(point.y - yMin), std::fabs(point.y - yMax));
    if (inY) return std::min(std::fabs(point.x - xMin), std::fabs(point.x - xMax));
    // Here the point lies off a corner, and the nearest one counts. For a rectangle from (0, 0) to
    // (10, 10) and the point (13, 14), the corner is (10, 10) and the distance 5.
    const float cx = point.x < xMin ? xMin : xMax;
    const float cy = point.y < yMin ? yMin : yMax;
    return glm::length(point - zn::Vec2(cx, cy));
}

double Utility::GetLengthNum(int length) {
    // Read from its text so that every power comes out as the nearest double; "1" alone for 0 or less.
    const std::string text = "1" + std::string(length > 0 ? static_cast<size_t>(length) : 0, '0');
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // 308 is the last length with a finite result; from 309 on the answer is infinity.
    return ec == std::errc::result_out_of_range ? HUGE_VAL : value;
}

std::string Utility::ToRomanNum(int num) {
    static const char* const kNumerals[] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ", "Ⅷ", "Ⅸ", "Ⅹ"};
    if (num < 1 || num > 10) return {};
    return kNumerals[num - 1];
}
