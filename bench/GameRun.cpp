/*
 * Drives the game from outside by stepping frames until a condition on its global state holds.
 * LoadTheGame has to come first, as StartAtTitle does it; then NewGameIn makes the status and
 * enters a gate, and Enter or HoldInto moves on from there. Waits are bounded by a number of
 * frames and report a timeout as false, so a caller must check the result before it measures
 * anything. Frames stepped through the shared Frames object advance its count.
 */
#include "GameRun.h"

#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "Model/DAL/OtherStatusManager.h"
#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMOtherStatus.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "app/RegisterGame.h"
#include "engine/core/Paths.h"
#include "engine/io/Assets.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "platform/PlatformSdk.h"
#include "world/GateController.h"

namespace game_run {

using Model::Logic::LGame;
using Model::Logic::LMapStatus;
using Model::Logic::LPlayerStatus;

namespace {

// The condition is checked before each step and once more after the last one, so a condition that
// already holds costs no frame, and one met by the final step still counts.
template <class Done>
bool StepUntil(Done done, int most, Frames& frames) {
    for (int i = 0; i < most; ++i) {
        if (done()) return true;
        frames.Step();
    }
    return done();
}

}  // namespace

void Frames::Step(int n) {
    for (int i = 0; i < n; ++i) {
        // The step is fixed at 1/60 of a second whatever the real time taken, so 600 frames are
        // always ten seconds of game time and a slow machine plays the same length.
        zn::Runtime::Frame(1.0 / 60.0, draw);
        if (draw) zn::Window::Present();
        ++count;
    }
}

bool LoadTheGame(const std::filesystem::path& user) {
    std::filesystem::create_directories(user);
    zn::Paths::SetUser(user);
    // The slash is added because this path is kept as text, not as a filesystem path; the status
    // manager gets the same text.
    PlatformSdk::WriteAblePath = user.string() + "/";
    Model::DAL::StatusManager::Instance().WriteAblePath = PlatformSdk::WriteAblePath;
    zn::Paths::SetContent(std::filesystem::path(ZN_SOURCE_DIR) / "content");
    // The cache is cleared after the content path changes and before the scene loads, so nothing
    // cached under another path is used.
    zn::Assets::ClearCache();
    RegisterGameComponents();
    return zn::Scene::LoadNow("GateLoading");
}

bool StartAtTitle(Frames& frames) {
    const auto user = std::filesystem::temp_directory_path() / ("zn-bench-game-" + std::to_string(::getpid()));
    // Process IDs come round again, so a folder left by an earlier run could otherwise bring old
    // saves into this one.
    std::filesystem::remove_all(user);
    if (!LoadTheGame(user)) return false;
    return StepUntil([] { return LGame::IsUIOpen; }, 600, frames);
}

bool NewGameIn(const std::string& gate, Frames& frames) {
    // The reference makes the assignment below replace the manager's own record, not a local copy.
    auto& others = Model::DAL::OtherStatusManager::Instance().OtherStatus;
    others = std::make_shared<Model::InstanceModel::IMOtherStatus>();
    others->InitMapping();
    others->SetHandlePlan(0);
    Model::DAL::StatusManager::Instance().CreateNewStatus();
    LMapStatus::EnterGate(gate, zn::Vec3(0), std::nullopt, false, true, false);
    return StepUntil([&] { return In(gate); }, 900, frames);
}

bool Enter(const std::string& gate, Frames& frames) {
    LMapStatus::EnterGate(gate, zn::Vec3(0), std::nullopt, false, true, false);
    return StepUntil([&] { return In(gate); }, 1200, frames);
}

// The scene name alone is not enough: the player, the gate controller, the closed UI and the end
// of the change are each asked for, so that callers can act at once.
bool In(const std::string& gate) {
    return zn::Scene::CurrentName() == gate && LPlayerStatus::GetCurrentPlayer() && !LGame::IsUIOpen &&
           LMapStatus::GateObjController && !LMapStatus::InGateChange;
}

std::vector<std::string> SampleGates() {
    std::ifstream in(std::filesystem::path(ZN_SOURCE_DIR) / "content" / "csv" / "Gate.csv");
    std::vector<std::string> names;
    std::string line;
    std::getline(in, line);  // the column names
    while (std::getline(in, line)) {
        // The name is the text between the first two commas: in "7,Silent_Creek,x" they are at 1
        // and 14, giving 12 characters from position 2. Lines with fewer than two commas are
        // skipped, and a file that cannot be opened gives an empty list.
        const size_t first = line.find(',');
        const size_t second = line.find(',', first + 1);
        if (first != std::string::npos && second != std::string::npos)
            names.push_back(line.substr(first + 1, second - first - 1));
    }
    return names;
}

// Does nothing while there is no player or no attribute set. Hold repeats it before each frame,
// since a recalculation can bring the ordinary limit back.
void KeepHerStanding() {
    const auto record = LPlayerStatus::GetCurrentPlayerStatus();
    if (!record || !record->FightAttribute) return;
    constexpr int kEndlessLife = 1000000000;
    record->FightAttribute->LifeLimit = kEndlessLife;
    record->CurHP = kEndlessLife;
}

void Put(float x, float y) {
    if (zn::SceneObject* she = LPlayerStatus::GetCurrentPlayer().Get()) she->SetPosition({x, y, 0});
}

void Hold(zn::Key key, int frames, Frames& stepper, zn::Key tap, int every) {
    zn::Input::InjectKey(key, true);
    for (int i = 0; i < frames; ++i) {
        // The test of every comes first and guards the remainder against division by zero. With
        // 100 frames and every = 20, the taps fall on frames 0, 20, 40, 60 and 80, each held down
        // for one step.
        const bool tapping = every > 0 && tap != zn::Key::None && i % every == 0;
        if (tapping) zn::Input::InjectKey(tap, true);
        KeepHerStanding();
        stepper.Step();
        if (tapping) zn::Input::InjectKey(tap, false);
    }
    zn::Input::InjectKey(key, false);
}

bool HoldInto(zn::Key key, const std::string& gate, int frames, Frames& stepper) {
    zn::Input::InjectKey(key, true);
    // First the start of a change is awaited, for at most the given frames, then the arrival, for
    // up to 1200 more. The key is released in between, also after a timeout, so it does not stay
    // pressed for later steps.
    const bool left = StepUntil([] { return LMapStatus::InGateChange; }, frames, stepper);
    zn::Input::InjectKey(key, false);
    return left && StepUntil([&] { return In(gate); }, 1200, stepper);
}

void Tap(zn::Key key, Frames& stepper, int framesAfter) {
    zn::Input::InjectKey(key, true);
    stepper.Step();
    zn::Input::InjectKey(key, false);
    stepper.Step(framesAfter);
}

// Adds user and system time. The total runs from the start of the process, so a span is measured
// as the difference of two calls.
double CpuSeconds() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(use.ru_utime) + seconds(use.ru_stime);
}

}  // namespace game_run
