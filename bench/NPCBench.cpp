// A crowd of spores fighting the heroine on the creek's west bank: the whole frame (per-frame work, physics
// steps, animation) without drawing. Fifty should take under 3 ms a frame and two hundred no more than five
// times that. Each monster's warn detection scans every character once a second, so the scans are spread over
// the frames as the monsters were born.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BenchAllocations.h"
#include "Model/DAL/OtherStatusManager.h"
#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMOtherStatus.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "app/RegisterGame.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Paths.h"
#include "engine/io/Assets.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "npc/AIContorller.h"
#include "platform/PlatformSdk.h"

namespace {

using Model::Logic::LGame;
using Model::Logic::LMapStatus;
using Model::Logic::LPlayerStatus;

constexpr const char* kGate = "Silent_Creek";
constexpr const char* kFighter = "Monster_Spore01";
// The flat bank west of the first cleft, the born point in its middle.
constexpr float kBankWest = -14;
constexpr float kBankEast = 13.5f;

bool RunUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        zn::Runtime::Frame();
    }
    return done();
}

// The game as the program starts it, in the creek: once per run of the benchmark program.
bool EnterTheCreek() {
    static std::optional<bool> entered;
    if (entered) return *entered;
    const auto user = std::filesystem::temp_directory_path() / ("zn-npc-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(user);
    zn::Paths::SetUser(user);
    PlatformSdk::WriteAblePath = user.string() + "/";
    Model::DAL::StatusManager::Instance().WriteAblePath = PlatformSdk::WriteAblePath;
    zn::Paths::SetContent(std::filesystem::path(ZN_SOURCE_DIR) / "content");
    zn::Assets::ClearCache();
    RegisterGameComponents();
    entered = zn::Scene::LoadNow("GateLoading") && RunUntil([] { return LGame::IsUIOpen; }, 600);
    if (*entered) {
        auto& others = Model::DAL::OtherStatusManager::Instance().OtherStatus;
        others = std::make_shared<Model::InstanceModel::IMOtherStatus>();
        others->InitMapping();
        others->SetHandlePlan(0);
        Model::DAL::StatusManager::Instance().CreateNewStatus();
        LMapStatus::EnterGate(kGate, zn::Vec3(0), std::nullopt, false, true, false);
        entered = RunUntil(
            [] { return zn::Scene::CurrentName() == kGate && LPlayerStatus::GetCurrentPlayer() && !LGame::IsUIOpen; },
            900);
    }
    return *entered;
}

// The heroine does not die in the middle of the measurement: her life and its limit stay far above what a
// frame of bites can take (a new count of her attributes may give the limit back).
constexpr int kEndlessLife = 1000000000;
void KeepHerStanding() {
    const auto record = LPlayerStatus::GetCurrentPlayerStatus();
    if (!record || !record->FightAttribute) return;
    record->FightAttribute->LifeLimit = kEndlessLife;
    record->CurHP = kEndlessLife;
}

class Crowd : public benchmark::Fixture {
public:
    void SetUp(benchmark::State& state) override {
        if (!EnterTheCreek()) {
            state.SkipWithError("the creek did not load");
            return;
        }
        const zn::Ref<zn::SceneObject> heroine = LPlayerStatus::GetCurrentPlayer();
        KeepHerStanding();
        if (const CharCtr* her = LPlayerStatus::GetCurrentPlayerCharCtr().Get(); !her || her->IsInDeading) {
            state.SkipWithError("the heroine is not standing");
            return;
        }
        GateController* gate = LMapStatus::GetCurrentGateController();
        const int count = static_cast<int>(state.range(0));
        for (int i = 0; i < count; ++i) {
            const zn::Ref<zn::SceneObject> o =
                LMapStatus::CreateChar(gate, kFighter, "Crowd_" + std::to_string(i), 1, "StandBy");
            if (!o) {
                state.SkipWithError("the pool has no spore");
                return;
            }
            // Spread evenly over the west bank, on both sides of her.
            const float x =
                kBankWest + (static_cast<float>(i) + 0.5f) * (kBankEast - kBankWest) / static_cast<float>(count);
            o->SetPosition({x, 0.05f, 0});
            if (!o->GetComponent<AIContorller>()) o->AddComponent<AIContorller>();
            crowd.push_back(o);
        }
        // Born, settled and all in the fight.
        for (int i = 0; i < 120; ++i) {
            KeepHerStanding();
            zn::Runtime::Frame();
        }
        for (const auto& o : crowd)
            if (const AIContorller* ai = o ? o->GetComponent<AIContorller>() : nullptr)
                ai->imNPC->AddToFightHostilityList(heroine);
        for (int i = 0; i < 60; ++i) {
            KeepHerStanding();
            zn::Runtime::Frame();
        }
    }
    void TearDown(benchmark::State&) override {
        for (const auto& o : crowd)
            if (o) zn::SceneObject::Destroy(*o);
        crowd.clear();
        zn::Runtime::Frames(2);
    }

    std::vector<zn::Ref<zn::SceneObject>> crowd;
};

BENCHMARK_DEFINE_F(Crowd, FightingMonstersFrame)(benchmark::State& state) {
    const size_t allocationsBefore = BenchAllocations();
    int64_t frames = 0;
    for (auto _ : state) {
        KeepHerStanding();
        zn::Runtime::Frame();
        ++frames;
    }
    int fighting = 0;
    for (const auto& o : crowd)
        if (const AIContorller* ai = o ? o->GetComponent<AIContorller>() : nullptr) fighting += ai->IsInFighting();
    state.counters["fighting"] = fighting;
    const CharCtr* her = LPlayerStatus::GetCurrentPlayerCharCtr().Get();
    state.counters["heroine standing"] = her && !her->IsInDeading && !LGame::IsStop;
    state.counters["allocs/frame"] =
        frames ? static_cast<double>(BenchAllocations() - allocationsBefore) / static_cast<double>(frames) : 0;
}
// No monsters: the gate's own frame, for comparison.
BENCHMARK_REGISTER_F(Crowd, FightingMonstersFrame)
    ->Arg(0)
    ->Arg(50)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

}  // namespace
