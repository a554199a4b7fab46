// Gates put together from blocks: "BlockPoint" holds prepared variants of each section, named section_1 to
// section_n. A first visit draws one variant of each section and joins it at a random exit ("OUTK" child) of the
// section before; the choice is saved with the gate, so that every later visit finds the same way.
#include <vector>

#include "Model/Entity/GateRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "utility/Utility.h"

namespace Model::Logic {

namespace {

constexpr const char* kBlockRoot = "BlockPoint";
// Matched as a prefix, so a section can have several exits with different endings; the full name
// is what gets saved as OutName.
constexpr const char* kExitPrefix = "OUTK";
constexpr const char* kExitDoor = "Door";

zn::SceneObject* BlockRoot() { return zn::Scene::Find(kBlockRoot); }

// Looks at the root's direct children only and wants the exact name; null without a root or a
// match.
zn::SceneObject* Variant(const std::string& name) {
    zn::SceneObject* root = BlockRoot();
    if (!root) return nullptr;
    for (zn::SceneObject* child : root->Children())
        if (child->Name() == name) return child;
    return nullptr;
}

void NoSection(const std::string& name) {
    if (LGame::ShowLogInfo) zn::Log::Info("没找到块{}", name);
}

// An active door object means a closed exit. An exit without a door child is left as it is.
void SetDoor(zn::SceneObject& exit, bool closed) {
    if (zn::SceneObject* door = exit.FindChild(kExitDoor)) door->SetActive(closed);
}

}  // namespace

// The order is the order of the way through the gate: LoadBlocks joins each entry to the one
// before and takes the last as the exit section. Empty columns are skipped, so their neighbours
// join directly.
std::vector<std::string> LMapStatus::ListGateBlocks(const std::shared_ptr<Entity::EGate>& gateData) {
    std::vector<std::string> out;
    if (!gateData) return out;
    const Entity::EGate& g = *gateData;
    for (const std::string* entry :
         {&g.ScenesInBlock, &g.Scenes1Block, &g.Scenes2Block, &g.Scenes3Block, &g.Scenes4Block, &g.Scenes5Block,
          &g.Scenes6Block, &g.Scenes7Block, &g.Scenes8Block, &g.Scenes9Block, &g.Scenes10Block, &g.Scenes11Block,
          &g.Scenes12Block, &g.ScenesOutBlock})
        if (!entry->empty()) out.push_back(*entry);
    return out;
}

void LMapStatus::LoadBlocks(const std::shared_ptr<Entity::EGate>& gateData) {
    // Returning here also skips the removal at the end, so such a gate keeps its scene untouched.
    if (!gateData || gateData->DisableRandomMap || !CurrentGateState) return;
    InstanceModel::IMStage& stage = *CurrentGateState;
    const std::vector<std::string> entries = ListGateBlocks(gateData);
    // An empty saved list is what marks a first visit; LoadOneGateBlock fills it as it places
    // sections.
    if (stage.BlockList.empty()) {
        // Starts empty, so the first section has nothing to join and keeps its place in the scene.
        zn::Ref<zn::SceneObject> preBlock;
        for (const std::string& entry : entries) LoadOneGateBlock(entry, preBlock, stage);
    } else {
        const auto records = stage.BlockList;
        for (const auto& record : records)
            if (record) LoadOneBlockByStatus(*record);
        // A layout saved with fewer sections than the gate now has gets its exit section at the end.
        zn::SceneObject* root = BlockRoot();
        // With 5 sections saved and 6 listed, entries.back() is drawn and joined now, and its
        // record is added to the saved list.
        if (entries.size() > records.size() && root && root->ChildCount() > 0) {
            zn::Ref<zn::SceneObject> preBlock(&root->Child(root->ChildCount() - 1));
            LoadOneGateBlock(entries.back(), preBlock, stage);
        }
    }
    zn::SceneObject* root = BlockRoot();
    if (!root) return;
    // Being active is the only mark of a chosen variant, so this must follow all loading, and the
    // scene has to hold its variants switched off. They are collected first because destroying a
    // child changes the list being walked.
    std::vector<zn::SceneObject*> unused;
    for (zn::SceneObject* child : root->Children())
        if (!child->ActiveInHierarchy()) unused.push_back(child);
    for (zn::SceneObject* child : unused) zn::SceneObject::DestroyNow(*child);
}

zn::Ref<zn::SceneObject> LMapStatus::LoadOneBlock(const std::string& blockInfo) {
    if (blockInfo.empty()) return {};
    const std::vector<std::string> parts = zn::text::Split(blockInfo, '*');
    const int count = Utility::ToInt(parts.size() > 1 ? OptText(parts[1]) : std::nullopt);
    // The entry is a section name, a star and the number of variants: "cave*3" draws 0 to 2 and so
    // gives cave_1, cave_2 or cave_3.
    const std::string name = parts[0] + "_" + std::to_string(zn::Random::Range(0, count) + 1);
    zn::SceneObject* variant = Variant(name);
    if (!variant) {
        NoSection(name);
        return {};
    }
    variant->SetActive(true);
    return zn::Ref<zn::SceneObject>(variant);
}

void LMapStatus::LoadOneGateBlock(const std::string& blockInfo, zn::Ref<zn::SceneObject>& preBlock,
                                  InstanceModel::IMStage& stageIM) {
    const zn::Ref<zn::SceneObject> block = LoadOneBlock(blockInfo);
    // A section that was not found leaves preBlock alone, so the next one joins the last section
    // that was placed.
    if (!block) return;
    if (preBlock) {
        std::vector<zn::SceneObject*> exits;
        for (zn::SceneObject* child : preBlock->Children())
            if (zn::text::StartsWith(child->Name(), kExitPrefix)) exits.push_back(child);
        if (exits.empty()) {
            // Nothing to join: the section stays where the scene placed it.
            zn::Log::Warn("block {} has no exit for {}; it stays where the scene has it", preBlock->Name(),
                          block->Name());
        } else {
            zn::SceneObject* picked = exits[static_cast<size_t>(zn::Random::Range(0, static_cast<int>(exits.size())))];
            for (zn::SceneObject* exit : exits) SetDoor(*exit, exit != picked);
            // The section's own origin lands on the exit, so a variant has to be built with its
            // origin at its entrance.
            block->SetPosition(picked->Position());
            // The previous section was recorded before its exit was known, so the exit is written
            // into its record now. The last section's OutName is therefore never filled here.
            for (const auto& record : stageIM.BlockList)
                if (record && record->Name == preBlock->Name()) {
                    record->OutName = picked->Name();
                    break;
                }
        }
    }
    preBlock = block;
    auto record = std::make_shared<InstanceModel::IMStageMapBlock>();
    record->Name = block->Name();
    // Read after the join, so the record holds the final position and a later visit need not work
    // it out again.
    const zn::Vec3 p = block->Position();
    record->PositionX = p.x;
    record->PositionY = p.y;
    record->PositionZ = p.z;
    stageIM.BlockList.push_back(record);
}

// Repeats a saved section without any draw: position and open exit both come from the record.
void LMapStatus::LoadOneBlockByStatus(const InstanceModel::IMStageMapBlock& record) {
    zn::SceneObject* block = Variant(record.Name);
    if (!block) {
        NoSection(record.Name);
        return;
    }
    block->SetActive(true);
    block->SetPosition({record.PositionX, record.PositionY, record.PositionZ});
    // Goes by the door child, not by the exit prefix. If OutName matches no child, every door here
    // is closed.
    for (zn::SceneObject* child : block->Children())
        if (child->FindChild(kExitDoor)) SetDoor(*child, child->Name() != record.OutName);
}

}  // namespace Model::Logic
