// The status tick of a crowded gate: a hundred monsters with ten statuses each, ticked once a frame for a minute
// of play. Each monster has its role record; three of its statuses run loop events on a period (one of them with
// two layers), the others hold shields, damage shares, steals and hides, and one short status runs out every few
// seconds and is given again at once. The tick should stay well under a fifth of a millisecond a frame and should
// allocate only in the frames where a status runs out; the figures are reported, not judged.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BenchAllocations.h"
#include "Model/DAL/DBase.h"
#include "Model/DAL/DStorage.h"
#include "Model/DAL/StatusManager.h"
#include "Model/Entity/EConfig.h"
#include "Model/Entity/FightRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LConfig.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/Status.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

using namespace Model::Entity;
using Model::Logic::CharStatusRes;
using Model::Logic::LBase;
using Model::Logic::LObjectIndex;
using Model::Logic::Status;

namespace {

constexpr int kCharacters = 100;
constexpr int kStatusesEach = 10;
constexpr int kShortStatus = 10;  // lasts 3 s and is given again when it runs out
constexpr int kMonsterRole = 700;
constexpr double kFrame = 1.0 / 60;

void WriteTables(const std::filesystem::path& root) {
    std::filesystem::create_directories(root / "csv");
    auto table = [&](const char* name, const std::string& text) {
        std::ofstream(root / "csv" / (std::string(name) + ".csv"), std::ios::binary) << text;
    };
    table("Config", "ID,Key,Value\n");
    table("Role", "ID,RoleName,Type,SideNum,LevelMode\n700,Slime,NPC,Monster,Mob\n");
    table("FightRoleAttribute", "ID,Type,OwnerID,ArmorType\n1,Role,700,Armor\n");
    table("RoleLevel", "ID,ModelName,Level,HPMax,BaseAttack,BaseDefend\n1,Mob,1,1000000,50,5\n");
    // Statuses 1 to 3 loop every 0.5, 1 and 0.25 s, status 2 with two layers; status 10 is the short one.
    std::string models = "ID,Name,LastTime,deltTime,LastCount,CountCoolingTime,SuccessScale,MaxTriggerLayer\n";
    for (int id = 1; id <= kStatusesEach; ++id) {
        const char* period = id == 1 ? "0.5" : id == 2 ? "1" : id == 3 ? "0.25" : "0";
        const char* time = id == kShortStatus ? "3" : "100000";
        models += std::to_string(id) + ",S" + std::to_string(id) + "," + time + "," + period + ",0," +
                  (id % 2 ? "1" : "0") + ",100," + (id == 2 ? "2" : "1") + "\n";
    }
    table("CharStatusModel", models);
    const char* kinds[] = {"Decelerate", "DamageAdd", "Shield", "StealHP", "Hide"};
    std::string funcs = "ID,Index,OwnerID,EventName,Paramet1,Paramet2,Paramet3,Paramet4\n";
    for (int id = 1; id <= kStatusesEach; ++id)
        funcs += std::to_string(id) + ",1," + std::to_string(id) + "," + kinds[id % 5] + ",0.1,,,\n";
    table("StatusFuncEvent", funcs);
    table("StatusEvent",
          "ID,IndexID,Type,OwnerID,EventName,Paramet1\n"
          "1,1,StatusLoopEvent,1,AddStatus,0\n2,2,StatusLoopEvent,2,AddStatus,0\n"
          "3,1,StatusLoopEvent,3,AddStatus,0\n4,0,StatusEnd,10,AddStatus,0\n");
}

struct Crowd {
    std::vector<zn::Ref<zn::SceneObject>> objects;
    std::vector<zn::Ref<CharInstanceModel>> holders;
};

// A record of a template as the adding path builds it, without the adding path's side effects.
std::shared_ptr<CharStatusRes> Give(CharInstanceModel& holder, int id, float elapsed) {
    const auto model = LBase::Get<ECharStatusModel>(id);
    auto res = std::make_shared<CharStatusRes>();
    res->MoldeID = id;
    res->m_CurLastTime = model->LastTime - elapsed;
    res->m_AddBufferCount = id == 2 ? 2 : 1;
    res->MaxTriggerLayer = model->LayerLimit();
    res->SuccessScale = 100;
    res->resModel = model;
    for (const auto& f : LObjectIndex::ListStatusFuncByModelID(id)) res->statusFuncEventList[f->EventName].push_back(f);
    holder.m_CharStatusResList.push_back(res);
    return res;
}

class StatusTick : public benchmark::Fixture {
public:
    void SetUp(benchmark::State&) override {
        root = std::filesystem::temp_directory_path() / ("zn_status_bench_" + std::to_string(::getpid()));
        WriteTables(root);
        DropTables();
        Model::DAL::DStorage::SetContentRoot(root);
        Model::Logic::LConfig::LoadAll();
        Model::DAL::StatusManager::Instance().GStatus = std::make_shared<Model::InstanceModel::IMGame>();
        for (int c = 0; c < kCharacters; ++c) {
            auto& object = zn::SceneObject::Create("Slime_" + std::to_string(c));
            object.SetLayer(8);
            object.SetTag("NPC");
            object.AddComponent<CharCtr>();
            auto& holder = object.AddComponent<CharInstanceModel>();
            auto role = std::make_shared<Model::InstanceModel::IMRole>();
            role->RoleID = kMonsterRole;
            role->Level = 1;
            holder.RoleStatus = role;
            role->FightAttribute = Model::Logic::LPlayerStatus::RecalculateRoleAttribute(role, &holder, 0);
            role->CurHP = role->FightAttribute->LifeLimit;
            // The short statuses of the crowd run out on different frames.
            for (int s = 1; s <= kStatusesEach; ++s)
                Give(holder, s, s == kShortStatus ? static_cast<float>(c % 30) * 0.1f : 0.f);
            crowd.objects.emplace_back(&object);
            crowd.holders.emplace_back(&holder);
        }
    }
    void TearDown(benchmark::State&) override {
        for (auto& object : crowd.objects) zn::SceneObject::DestroyNow(*object);
        crowd = {};
        DropTables();
        Model::Logic::LObjectIndex::ClearAll();
        Model::DAL::StatusManager::Instance().GStatus = std::make_shared<Model::InstanceModel::IMGame>();
        std::filesystem::remove_all(root);
    }
    static void DropTables() {
        using Model::DAL::DBase;
        DBase::UnLoad<EConfig>();
        DBase::UnLoad<ERole>();
        DBase::UnLoad<ERoleLevel>();
        DBase::UnLoad<EFightRoleAttribute>();
        DBase::UnLoad<ECharStatusModel>();
        DBase::UnLoad<EStatusFuncEvent>();
        DBase::UnLoad<EStatusEvent>();
        Model::Logic::LObjectIndex::ClearAll();
    }

    // One frame: every holder ticks; a short status that ran out is given again. Answers whether one ran out.
    bool Tick() {
        zn::Time::BeginFrame(kFrame);
        bool expired = false;
        for (size_t i = 0; i < crowd.objects.size(); ++i) {
            auto& list = crowd.holders[i]->m_CharStatusResList;
            const size_t before = list.size();
            Status::UpdateStatusTime(crowd.objects[i], crowd.holders[i], true);
            if (list.size() < before) {
                expired = true;
                Give(*crowd.holders[i], kShortStatus, 0.f);
            }
        }
        return expired;
    }

    std::filesystem::path root;
    Crowd crowd;
};

BENCHMARK_F(StatusTick, HundredCharactersWithTenStatuses)(benchmark::State& state) {
    // A first minute of play makes the lists of the loop and end events and logs the missing services once.
    for (int f = 0; f < 3600; ++f) Tick();
    size_t quietFrames = 0, quietAllocations = 0, expiryFrames = 0;
    for (auto _ : state) {
        const size_t before = BenchAllocations();
        const bool expired = Tick();
        const size_t made = BenchAllocations() - before;
        if (expired) {
            ++expiryFrames;
        } else {
            ++quietFrames;
            quietAllocations += made;
        }
    }
    state.counters["allocations_per_quiet_frame"] =
        quietFrames ? static_cast<double>(quietAllocations) / static_cast<double>(quietFrames) : 0.0;
    state.counters["expiry_frames"] = static_cast<double>(expiryFrames);
    state.counters["quiet_frames"] = static_cast<double>(quietFrames);
}
BENCHMARK_REGISTER_F(StatusTick, HundredCharactersWithTenStatuses)->Unit(benchmark::kMicrosecond);

}  // namespace
