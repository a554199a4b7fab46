/*
 * Each component hangs its work on one hook: the two picture takers test their key in OnFrame, the
 * date and mesh trials act on the first frame, and the display trial acts on creation. The picture
 * takers share two helpers, one for the path and one for the log line.
 */
#include "platform/DevelopmentScripts.h"

#include <charconv>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"
#include "world/BreakItemCtr.h"

namespace {

std::string InUserFolder(const std::string& name) { return (zn::Paths::User() / name).string(); }

// A failed save logs nothing here.
void Saved(bool ok, const std::string& path) {
    if (ok) zn::Log::Info("screenshot saved as {}", path);
}

}  // namespace

std::string Screenshot::FileNameAt(double seconds) {
    // The seconds as the shortest text that reads back as the same float.
    char text[32];
    // At 12.5 seconds the name becomes 12.5_Screenshot.png. The call writes no terminating zero,
    // so the string must be built up to the returned end.
    const auto end = std::to_chars(text, text + sizeof text, static_cast<float>(seconds)).ptr;
    return std::string(text, end) + "_Screenshot.png";
}

void Screenshot::OnFrame() {
    if (!zn::Input::GetKeyDown(zn::Key::F9)) return;
    const std::string path = InUserFolder(FileNameAt(zn::Time::UnscaledNow()));
    Saved(zn::Window::SaveScreenshot(path), path);
}

void SuperScreenshot::OnFrame() {
    if (!zn::Input::GetKeyDown(zn::Key::M)) return;
    const std::string path = InUserFolder(fileName);
    Saved(zn::Window::SaveSuperScreenshot(path, superSize), path);
}

int64_t Test::YesterdayTicks(int64_t nowTicks) {
    // Cutting off the remainder leaves today's midnight: with D ticks a day, 3D + 5 becomes 3D,
    // and the result is 2D.
    const int64_t today = nowTicks - nowTicks % zn::Clock::kTicksPerDay;
    return today - zn::Clock::kTicksPerDay;
}

void Test::OnFirstFrame() { zn::Log::Info("{}", YesterdayTicks(zn::Clock::Now())); }

void TestBreakItem::OnFirstFrame() {
    // Without a FractureMesh on the same object nothing happens.
    if (auto* mesh = Owner().GetComponent<FractureMesh>()) mesh->Explode(zn::Vec3(0), kForce, 0);
}

void MobileMainTest::OnCreate() {
    // The game always steps 60 frames a second, so only the display needs setting.
    zn::Window::SetVSync(false);
    zn::Window::RequestResolution(1280, 720, true);
}

void RegisterDevelopmentScripts() {
    zn::ComponentType::Register<Screenshot>("Screenshot");
    zn::ComponentType::Register<SuperScreenshot>("SuperScreenshot");
    zn::ComponentType::Register<Test>("Test");
    zn::ComponentType::Register<TestBreakItem>("TestBreakItem");
    zn::ComponentType::Register<MobileMainTest>("MobileMainTest");
}
