// The status tick of a crowded gate: a hundred characters with ten statuses each, ticked once a frame. It has to
// stay well under a fifth of a millisecond a frame, and it allocates only when a status runs out.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchAllocations.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/Logic/status/Status.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

using Model::Entity::StatusFuncType;
using Model::Logic::CharStatusRes;
using Model::Logic::Status;

namespace {

constexpr int kCharacters = 100;
constexpr int kStatusesEach = 10;

struct Crowd {
    std::vector<zn::Ref<zn::SceneObject>> objects;
    std::vector<zn::Ref<CharInstanceModel>> holders;
};

Crowd& MakeCrowd() {
    static Crowd crowd;
    if (!crowd.objects.empty()) return crowd;
    const StatusFuncType kinds[] = {StatusFuncType::Decelerate, StatusFuncType::DamageAdd, StatusFuncType::Shield,
                                    StatusFuncType::StealHP, StatusFuncType::Hide};
    for (int c = 0; c < kCharacters; ++c) {
        auto& object = zn::SceneObject::Create("Crowd");
        object.SetLayer(8);
        object.AddComponent<CharCtr>();
        auto& holder = object.AddComponent<CharInstanceModel>();
        for (int s = 0; s < kStatusesEach; ++s) {
            auto model = std::make_shared<Model::Entity::ECharStatusModel>();
            model->ID = s + 1;
            model->LastTime = 1e9f;
            model->CountCoolingTime = s % 2 ? 1 : 0;
            auto res = std::make_shared<CharStatusRes>();
            res->MoldeID = model->ID;
            res->m_CurLastTime = model->LastTime;
            res->m_AddBufferCount = 1;
            res->MaxTriggerLayer = 1;
            res->SuccessScale = 100;
            res->resModel = model;
            auto row = std::make_shared<Model::Entity::EStatusFuncEvent>();
            row->OwnerID = model->ID;
            row->EventName = kinds[s % 5];
            res->statusFuncEventList[row->EventName].push_back(row);
            holder.m_CharStatusResList.push_back(res);
        }
        crowd.objects.emplace_back(&object);
        crowd.holders.emplace_back(&holder);
    }
    return crowd;
}

void TickCrowd(const Crowd& crowd) {
    zn::Time::BeginFrame(1.0 / 60);
    for (size_t i = 0; i < crowd.objects.size(); ++i)
        Status::UpdateStatusTime(crowd.objects[i], crowd.holders[i], true);
}

void BM_TickHundredCharactersWithTenStatuses(benchmark::State& state) {
    const auto& crowd = MakeCrowd();
    TickCrowd(crowd);
    const size_t before = BenchAllocations();
    for (auto _ : state) TickCrowd(crowd);
    state.counters["allocations"] = static_cast<double>(BenchAllocations() - before);
}
BENCHMARK(BM_TickHundredCharactersWithTenStatuses)->Unit(benchmark::kMicrosecond);

}  // namespace
