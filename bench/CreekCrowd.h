#pragma once
// The creek as the program starts it, for the benchmarks that fight in it: the gate entered once per run of the
// benchmark program, the heroine kept standing, and a crowd of spores spread over the west bank.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameRun.h"
#include "Model/DAL/OtherStatusManager.h"
#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMOtherStatus.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "app/RegisterGame.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Paths.h"
#include "engine/io/Assets.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "npc/AIContorller.h"
#include "platform/PlatformSdk.h"

namespace creek_bench {

using Model::Logic::LGame;
using Model::Logic::LMapStatus;
using Model::Logic::LPlayerStatus;

inline constexpr const char* kGate = "Silent_Creek";
inline constexpr const char* kFighter = "Monster_Spore01";
// The flat bank west of the first cleft, the born point in its middle.
inline constexpr float kBankWest = -14;
inline constexpr float kBankEast = 13.5f;

inline bool RunUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        zn::Runtime::Frame();
    }
    return done();
}

// The game as the program starts it, in the creek: once per run of the benchmark program.
inline bool EnterTheCreek() {
    static std::optional<bool> entered;
    if (entered) return *entered;
    const auto user = std::filesystem::temp_directory_path() / ("zn-creek-bench-" + std::to_string(::getpid()));
    entered = game_run::LoadTheGame(user) && RunUntil([] { return LGame::IsUIOpen; }, 600);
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
inline constexpr int kEndlessLife = 1000000000;
inline void KeepHerStanding() {
    const auto record = LPlayerStatus::GetCurrentPlayerStatus();
    if (!record || !record->FightAttribute) return;
    record->FightAttribute->LifeLimit = kEndlessLife;
    record->CurHP = kEndlessLife;
}

// `count` spores spread evenly over the west bank on both sides of her, born, settled and all fighting her;
// empty when the pool has none.
inline std::vector<zn::Ref<zn::SceneObject>> RaiseCrowd(int count) {
    std::vector<zn::Ref<zn::SceneObject>> crowd;
    const zn::Ref<zn::SceneObject> heroine = LPlayerStatus::GetCurrentPlayer();
    GateController* gate = LMapStatus::GetCurrentGateController();
    for (int i = 0; i < count; ++i) {
        const zn::Ref<zn::SceneObject> o =
            LMapStatus::CreateChar(gate, kFighter, "Crowd_" + std::to_string(i), 1, "StandBy");
        if (!o) return {};
        const float x =
            kBankWest + (static_cast<float>(i) + 0.5f) * (kBankEast - kBankWest) / static_cast<float>(count);
        o->SetPosition({x, 0.05f, 0});
        if (!o->GetComponent<AIContorller>()) o->AddComponent<AIContorller>();
        crowd.push_back(o);
    }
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
    return crowd;
}

// The crowd does not die under the blows being measured either.
inline void KeepCrowdStanding(const std::vector<zn::Ref<zn::SceneObject>>& crowd) {
    for (const auto& o : crowd)
        if (auto* model = o ? o->GetComponent<CharInstanceModel>() : nullptr; model && model->RoleStatus) {
            model->RoleStatus->FightAttribute->LifeLimit = kEndlessLife;
            model->RoleStatus->CurHP = kEndlessLife;
        }
}

inline void DismissCrowd(std::vector<zn::Ref<zn::SceneObject>>& crowd) {
    for (const auto& o : crowd)
        if (o) zn::SceneObject::Destroy(*o);
    crowd.clear();
    zn::Runtime::Frames(2);
}

}  // namespace creek_bench
