// Saving an archive: the main thread turns the game status into text and hands it to the archive save task, which
// encodes and writes the archive and the archive list while play goes on. A 500 KB archive must leave the main
// thread within one frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMGameTable.h"
#include "Model/InstanceModel/IMRole.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Worker.h"
#include "platform/PlatformSdk.h"

namespace {

using namespace Model::InstanceModel;
using Model::DAL::StatusManager;

// A late-game status: the player with a full inventory and skill list, many visited gates full of objects.
std::shared_ptr<IMGame> LateGameStatus(size_t targetBytes) {
    auto g = std::make_shared<IMGame>();
    g->WeatherStatus = std::make_shared<IMStageWeather>();
    auto player = std::make_shared<IMRole>();
    player->RoleID = 540;
    for (int i = 0; i < 120; ++i) {
        auto p = std::make_shared<IMRoleProps>();
        p->PropID = 1000 + i;
        p->Num = i;
        p->Attribute = std::make_shared<IMRoleAttribute>();
        p->Attribute->Attack = i * 3;
        p->Attribute->CriticalStrikeOdds = 0.05 * i;
        player->PropsList.push_back(p);
        auto cast = std::make_shared<IMRoleSkillCast>();
        cast->ComboType = "Air:A1A2";
        cast->CurrentCoolingTime = 0.1f * static_cast<float>(i);
        player->SkillCastList->push_back(cast);
    }
    g->RoleStatusList.push_back(player);
    for (int s = 0; StatusManager::Instance().GStatus = g, StatusManager::Instance().Snapshot().size() < targetBytes;
         ++s) {
        auto stage = std::make_shared<IMStage>();
        stage->Name = "gate_" + std::to_string(s);
        for (int o = 0; o < 40; ++o) {
            auto obj = std::make_shared<IMObjectBase>();
            obj->Name = "Object_" + std::to_string(o);
            obj->Value = "opened";
            stage->ObjectStatusList.push_back(obj);
            auto grid = std::make_shared<IMMapGrid>();
            grid->Name = std::to_string(o);
            grid->StartX = o * 14.25;
            stage->MapGridList.push_back(grid);
        }
        for (int d = 0; d < 10; ++d) {
            auto drop = std::make_shared<IMStageProps>();
            drop->PropsID = d;
            drop->PositionX = 1.5f * static_cast<float>(d);
            stage->DropPropsList.push_back(drop);
        }
        g->MapStatusList.push_back(stage);
    }
    return g;
}

struct SaveFolder {
    SaveFolder() {
        dir = std::filesystem::temp_directory_path() / ("zn-save-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        zn::Paths::SetUser(dir);
        PlatformSdk::WriteAblePath = dir.string() + "/";
    }
    ~SaveFolder() { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

// The main thread's share: the snapshot of the status and handing the writes to the task.
void BM_ArchiveSaveMainThread(benchmark::State& state) {
    SaveFolder folder;
    auto& store = StatusManager::Instance();
    store.GStatus = LateGameStatus(500 * 1024);
    auto entry = std::make_shared<IMGameTable>();
    entry->ID = store.GStatus->ID;
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = store.Snapshot();
        bytes = text.size();
        zn::Worker::Post(
            [&store, entry, text = std::move(text)]() mutable { store.SaveAllStatus(entry, std::move(text)); });
        state.PauseTiming();
        zn::Worker::Drain();
        state.ResumeTiming();
    }
    state.counters["archive_KB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_ArchiveSaveMainThread)->Unit(benchmark::kMillisecond);

// The whole save, task included, for comparison.
void BM_ArchiveSaveWhole(benchmark::State& state) {
    SaveFolder folder;
    auto& store = StatusManager::Instance();
    store.GStatus = LateGameStatus(500 * 1024);
    auto entry = std::make_shared<IMGameTable>();
    entry->ID = store.GStatus->ID;
    for (auto _ : state) benchmark::DoNotOptimize(store.SaveAllStatus(entry));
}
BENCHMARK(BM_ArchiveSaveWhole)->Unit(benchmark::kMillisecond);

}  // namespace
