/*
 * Covers the gate map with square cells and uncovers those the player has been in. On its first
 * frame the mask clones cells over the gate's area and, if the saved stage has no grid yet,
 * records an entry for each. From then on alternate frames mark the entry under the player and
 * hide the cells of marked entries, matching the two by name. The first frame of a map block is
 * also handled here, which translates its name.
 */
#include "world/GateMapBlockCtr.h"

#include <string>

#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "utility/ZkrvResource.h"
#include "world/GateController.h"
#include "world/MapBlockCtr.h"

using Model::InstanceModel::IMStage;
using Model::Logic::LMapStatus;

namespace {

constexpr const char* kCellTemplate = "Prefabs/Other/MapMaskBlock";
constexpr float kCellSize = 10;

// The saved state of the current gate among the archive's gate states; none without one.
std::shared_ptr<IMStage> CurrentStage() {
    const auto& game = Model::DAL::StatusManager::Instance().GStatus;
    if (!game) return nullptr;
    for (const auto& stage : game->MapStatusList)
        if (stage && zn::text::EqualsIgnoreCase(stage->Name, LMapStatus::CurrentGateName)) return stage;
    return nullptr;
}

bool GateReady() {
    const GateController* gate = LMapStatus::GateObjController.Get();
    return !LMapStatus::InGateChange && gate && gate->IsAllLoadComplated;
}

}  // namespace

GateMapBlockCtr* GateMapBlockCtr::CreateInstance() {
    zn::SceneObject& root = zn::SceneObject::Create("MapMaskRoot");
    auto& mask = root.AddComponent<GateMapBlockCtr>();
    // The shared reference moves to the newest mask, whether or not an earlier one is still alive.
    InstanceMapBlock = zn::Ref<GateMapBlockCtr>(&mask);
    return &mask;
}

GateMapBlockCtr* GateMapBlockCtr::GetInstance() { return InstanceMapBlock.Get(); }

void GateMapBlockCtr::OnFirstFrame() {
    zn::SceneObject& root = Owner();
    root.SetName("MapMaskRoot");
    root.SetLocalPosition({0, 0, -5});
    root.SetLocalEuler({0, 0, 0});
    root.SetLocalScale({1, 1, 1});
    // The cells must be laid first, because MakeGridStatus turns this object's children into
    // entries.
    LayCells();
    MakeGridStatus();
}

void GateMapBlockCtr::LayCells() {
    GateController* gate = LMapStatus::GateObjController.Get();
    if (!gate) return;
    const zn::Rect area = gate->GetMapArea();
    // The cast drops a strip narrower than a cell at the far edge: a width of 265 gives 26
    // columns. A gate without blocks has a negative width, so the check below ends the method
    // before anything is loaded.
    const int columns = static_cast<int>(area.width / kCellSize);
    const int rows = static_cast<int>(area.height / kCellSize);
    if (columns < 1) return;
    const auto cell = ZkrvResource::Load(kCellTemplate);
    if (!cell) return;
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) {
            zn::SceneObject& made = zn::SceneObject::Clone(*cell, &Owner());
            // The name ties a cell to its saved entry: column 3, row 2 is "3*2" on each visit.
            // Changing this format would cut existing saves off from their cells.
            made.SetName(std::to_string(c) + "*" + std::to_string(r));
            // The 5 is half a cell and moves from corner to centre: with area.x at -30, column 0
            // is centred on -25.
            made.SetLocalPosition({area.x + kCellSize * c + 5, area.y + kCellSize * r + 5, 0});
            made.SetLocalRotation(zn::Quat(1, 0, 0, 0));
            made.SetLocalScale({GridWidth, GridHeight, 0.1f});
        }
}

// The grid of a gate is made once per archive: a gate state that already has cells keeps them.
void GateMapBlockCtr::MakeGridStatus() {
    const auto stage = CurrentStage();
    if (!stage || !stage->MapGridList.empty()) return;
    for (zn::SceneObject* child : Owner().Children()) {
        auto grid = std::make_shared<Model::InstanceModel::IMMapGrid>();
        const zn::Vec3 p = child->Position();
        grid->Name = child->Name();
        // An entry stores its lower corner while the cell's position is its centre, so -25 becomes
        // -30.
        grid->StartX = p.x - GridWidth / 2;
        grid->StartY = p.y - GridHeight / 2;
        grid->Width = GridWidth;
        grid->Height = GridHeight;
        stage->MapGridList.push_back(grid);
    }
}

// Odd frames hide, even frames record, so a cell goes at most two frames after she enters it.
void GateMapBlockCtr::OnFrame() {
    if (!GateReady()) return;
    if (zn::Time::FrameCount() % 2 == 1)
        RefreshMask();
    else
        MarkPlayerCell();
}

void GateMapBlockCtr::MarkPlayerCell() {
    const auto stage = CurrentStage();
    const zn::Ref<zn::SceneObject> player = Model::Logic::LPlayerStatus::GetCurrentPlayer();
    if (!stage || !player) return;
    const zn::Vec3 p = player->Position();
    for (const auto& grid : stage->MapGridList) {
        if (!grid) continue;
        // Lower edges belong to the cell and upper ones do not, so a player on a shared edge
        // counts for one cell only.
        if (grid->StartX <= p.x && p.x < grid->StartX + GridWidth && grid->StartY <= p.y &&
            p.y < grid->StartY + GridHeight) {
            grid->HaveBeenTo = true;
            return;
        }
    }
}

void GateMapBlockCtr::RefreshMask() {
    const auto stage = CurrentStage();
    if (!stage) return;
    for (const auto& grid : stage->MapGridList) {
        if (!grid || !grid->HaveBeenTo) continue;
        // After a reload the fresh cells are hidden by this same search, with no separate
        // restoring step.
        zn::SceneObject* cell = Owner().FindChild(grid->Name);
        if (cell && cell->ActiveSelf()) cell->SetActive(false);
    }
}

void MapBlockCtr::OnFirstFrame() {
    // The key is put aside before BlockName is overwritten; without a translation the key itself
    // stays as the name.
    BlockKey = BlockName;
    BlockName = Model::Logic::LLanguageInfo::GetValue(BlockName).value_or(BlockName);
}
