/*
 * Sets up the shipped game for a test and plays it through injected input. Paths and components
 * come first, then the loading scene, then a gate; the helpers after that inject keys and touches
 * and step frames so the game can react to them. Waiting goes through RunUntil, which counts
 * frames and not seconds, so a wait that fails ends after a fixed number of steps.
 */
#include "support/ShippedGame.h"

#include "support/LogWatch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <optional>

#include "Model/DAL/OtherStatusManager.h"
#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMOtherStatus.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "app/RegisterGame.h"
#include "engine/core/Paths.h"
#include "engine/io/Assets.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "platform/PlatformSdk.h"
#include "ui/AppUI.h"
#include "ui/PagesWindow.h"
#include "ui/pages/PropInfoBoxWindow.h"

namespace zn::test {

void UseUserFolder(const std::filesystem::path& dir) {
    zn::Paths::SetUser(dir);
    // The game's own paths are strings that end in a slash, while the engine takes the plain path;
    // both must name the same folder.
    PlatformSdk::WriteAblePath = dir.string() + "/";
    Model::DAL::StatusManager::Instance().WriteAblePath = PlatformSdk::WriteAblePath;
}

UserFolder::UserFolder() {
    // current_test_info() is null outside a running test, so a UserFolder has to be made inside
    // one, for instance as a fixture member.
    dir_ = std::filesystem::temp_directory_path() / ("zn-user-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    UseUserFolder(dir_);
}

UserFolder::~UserFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

void UseShippedContent() {
    zn::Paths::SetContent(std::filesystem::path(ZN_SOURCE_DIR) / "content");
    // Clearing after the content root changes keeps assets cached from an earlier root out of this
    // test.
    zn::Assets::ClearCache();
    RegisterGameComponents();
}

bool LoadShippedMainScene(int frames) {
    UseShippedContent();
    if (!zn::Scene::LoadNow("GateLoading")) return false;
    zn::Runtime::Frames(frames);
    return true;
}

// Waits at most 600 frames for the title and 900 for the gate, and leaves the game's status
// untouched when the title doesn't come.
bool EnterGateAsNewGame(const std::string& gate) {
    using Model::Logic::LGame;
    // The logo gives way to the title page; the gate's battle page then replaces it.
    if (!RunUntil([] { return LGame::IsUIOpen; }, 600)) return false;
    auto& others = Model::DAL::OtherStatusManager::Instance().OtherStatus;
    others = std::make_shared<Model::InstanceModel::IMOtherStatus>();
    others->InitMapping();
    others->SetHandlePlan(0);
    // The new status has to exist before the gate is entered; no archive is named here, unlike
    // when a saved game is continued.
    Model::DAL::StatusManager::Instance().CreateNewStatus();
    Model::Logic::LMapStatus::EnterGate(gate, zn::Vec3(0), std::nullopt, false, true, false);
    return RunUntil(
        [&gate] {
            return zn::Scene::CurrentName() == gate && Model::Logic::LPlayerStatus::GetCurrentPlayer() &&
                   !LGame::IsUIOpen;
        },
        900);
}

// The condition is tested before each frame and once more after the last: with `frames` 2 it is
// tested up to three times around two steps, and with 0 it is still tested once. If it holds at
// once, no frame is stepped.
bool RunUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        zn::Runtime::Frame();
    }
    return done();
}

void Tap(zn::Key key, int framesAfter) {
    zn::Input::InjectKey(key, true);
    // The frame between press and release lets the game see the key held down.
    zn::Runtime::Frame();
    zn::Input::InjectKey(key, false);
    zn::Runtime::Frames(framesAfter);
}

void TapObject(zn::SceneObject& obj) {
    const zn::Rect box = zn::UiRect::Of(obj).ScreenRect();
    // A box at x 100 with width 40 is touched at x 120. The point is taken once, so the finger
    // lifts where it went down even if the object moves in between.
    const zn::Vec2 middle{box.x + box.width / 2, box.y + box.height / 2};
    zn::Input::InjectTouchDown(1, middle);
    zn::Runtime::Frame();
    zn::Input::InjectTouchUp(1, middle);
    zn::Runtime::Frame();
}

std::string TopPage() {
    auto* stack = AppUI::Instance.Checked().GetWindow<PagesWindow>();
    return !stack || stack->_PageList.empty() ? "" : stack->_PageList.back()->Owner().Name();
}

bool WalkToAndTake(const std::string& item, int frames) {
    // The lookup comes before the key press, so a missing item returns with no key held.
    zn::SceneObject* target = zn::Scene::Find(item);
    if (!target) return false;
    zn::Input::InjectKey(zn::Key::D, true);
    const bool reached = RunUntil(
        [target] {
            // Compares the object itself and not its name, so the box of another item on the way
            // doesn't stop her.
            const PropInfoBoxWindow* box = AppUI::PropInfoBoxWindow();
            return box && box->TargetObj.Get() == target;
        },
        frames);
    // Released after a timeout as well, so that she doesn't keep walking into the test's next
    // steps. The result tells whether the box offered the item, not whether it was picked up.
    zn::Input::InjectKey(zn::Key::D, false);
    zn::Runtime::Frames(20);
    Tap(zn::Key::R, 5);
    return reached;
}

}  // namespace zn::test
