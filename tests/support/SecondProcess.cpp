/*
 * Lets a play test quit and go on in a new process of the same program. The environment variable
 * named by the test tells the halves apart: absent, SharedUserFolder makes a fresh folder;
 * present, it adopts the folder named there. The first half calls RunSecond, which blocks until
 * the child exits and then looks for the marker file that MarkPassed writes. EnterSavedGate takes
 * the child from the title into the saved gate.
 */
#include "support/SecondProcess.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <system_error>
#include <utility>

#include <unistd.h>

#include "Model/DAL/OtherStatusManager.h"
#include "Model/InstanceModel/IMOtherStatus.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "engine/core/Math.h"
#include "engine/scene/Scene.h"
#include "support/ShippedGame.h"

namespace zn::test {

bool EnterSavedGate(const std::string& gate, const std::string& archive) {
    if (!RunUntil([] { return Model::Logic::LGame::IsUIOpen; }, 600)) return false;
    auto& others = Model::DAL::OtherStatusManager::Instance().OtherStatus;
    // The reference makes this replace the manager's own object, so the key plan is set on a fresh
    // status before the gate is entered.
    others = std::make_shared<Model::InstanceModel::IMOtherStatus>();
    others->InitMapping();
    others->SetHandlePlan(0);
    Model::Logic::LMapStatus::EnterGate(gate, zn::Vec3(0), archive, false, true, false);
    return RunUntil(
        [&] {
            return zn::Scene::CurrentName() == gate && Model::Logic::LPlayerStatus::GetCurrentPlayer() &&
                   !Model::Logic::LGame::IsUIOpen;
        },
        900);
}

namespace {
constexpr const char* kPassedFile = "second-run-passed";
}  // namespace

SharedUserFolder::SharedUserFolder(std::string userVariable, const std::string& name)
    : variable_(std::move(userVariable)) {
    if (const char* shared = std::getenv(variable_.c_str())) {
        dir_ = shared;
        second_ = true;
    } else {
        // The process id keeps test programs running at once apart; a folder left under a reused
        // id is cleared first.
        dir_ = std::filesystem::temp_directory_path() / ("zn-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    UseUserFolder(dir_);
}

SharedUserFolder::~SharedUserFolder() {
    std::error_code ignored;
    // Only the half that made the folder removes it, since the first still reads the marker after
    // the second exits. The error code keeps the destructor from throwing.
    if (!second_) std::filesystem::remove_all(dir_, ignored);
}

void SharedUserFolder::MarkPassed() const { std::ofstream(dir_ / kPassedFile) << "passed"; }

bool SharedUserFolder::RunSecond(const std::string& test) const {
    return RunSecondProcess(dir_, variable_, test, kPassedFile);
}

bool RunSecondProcess(const std::filesystem::path& user, const std::string& userVariable, const std::string& test,
                      const std::string& passedFile) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command = userVariable + "='" + user.string() + "' '" + self +
                                "' --gtest_also_run_disabled_tests --gtest_filter='" + test + "' >/dev/null 2>&1";
    // A marker from an earlier run must not count for this one.
    std::filesystem::remove(user / passedFile);
    // The exit code alone is not enough: googletest also exits with 0 when the filter matches no
    // test.
    return std::system(command.c_str()) == 0 && std::filesystem::exists(user / passedFile);
}

}  // namespace zn::test
