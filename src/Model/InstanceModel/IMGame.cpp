// The operations of the game status and of the small saved records.
#include "Model/InstanceModel/IMGame.h"

#include <algorithm>

#include "Model/Entity/GateRecords.h"
#include "Model/Entity/ProgressionRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/InstanceModel/IMGameSetting.h"
#include "Model/Logic/data/LBase.h"
#include "utility/Utility.h"

namespace Model::InstanceModel {

using Logic::LBase;

void IMGame::AddKilled() { ++KilledTotalNum; }

void IMGame::AddPlayerDead() { ++DeadTotalNum; }

void IMGame::AddArrivals(int gateid, const std::string& blockname) {
    const auto reached = LBase::Get<Entity::EGate>(gateid);
    const auto farthest = LBase::Get<Entity::EGate>(FarthestArrivalGate);
    if (!reached) return;
    if (!farthest || farthest->Order < reached->Order) {
        FarthestArrivalGate = gateid;
        FarthestArrivalBlock = blockname;
        return;
    }
    // Within the farthest gate, blocks are numbered in the order they lie. A block known by a name instead has no
    // place in that order: it is kept when it is the first one met, and moves nothing after.
    if (farthest->Order == reached->Order && !blockname.empty()) {
        int kept = 0, met = 0;
        if (FarthestArrivalBlock.empty() ||
            (Utility::TryToInt(FarthestArrivalBlock, kept) && Utility::TryToInt(blockname, met) && kept < met))
            FarthestArrivalBlock = blockname;
    }
}

void IMGame::AddLicense(const std::shared_ptr<IMRoleLicense>& roleLicense) {
    if (!roleLicense) return;
    if (!MaxLicense || MaxLicense->LicenseID < roleLicense->LicenseID ||
        (MaxLicense->LicenseID == roleLicense->LicenseID && MaxLicense->CupType < roleLicense->CupType))
        MaxLicense = roleLicense;
}

void IMStage::ClearRoundStatus() {
    MoveBoxStatusList = {};
    MapGridList = {};
    TreasureBoxInfoList = {};
    BlockList = {};
    DropPropsList = {};
    std::erase_if(ObjectStatusList, [](const std::shared_ptr<IMObjectBase>& o) { return !o || !o->SaveGlobalStatus; });
}

const std::string& IMGameSetting::GetLanguageSound() {
    if (LanguageSound.empty()) {
        const std::string language = Language.value_or("");
        LanguageSound = language == "zh_CN" || language == "zh_TW" || language == "ja" ? "ja" : "en";
    }
    return LanguageSound;
}

int IMRoleSkillCast::Level() const {
    const auto emphasis = LBase::Get<Entity::ESkillEmphasis>(EmphasisID);
    return emphasis ? emphasis->Level : 0;
}

Entity::SpaceRange IMRoleSkillCast::GetSpaceRange() {
    if (rangeCache_ == Entity::SpaceRange::None)
        rangeCache_ = ComboType.starts_with("Air:") ? Entity::SpaceRange::Air : Entity::SpaceRange::Ground;
    return rangeCache_;
}

std::shared_ptr<Entity::ESkills> IMRoleSkillCast::GetSkillInfo() const { return LBase::Get<Entity::ESkills>(SkillID); }

std::shared_ptr<::Model::Entity::ELicense> IMRoleLicense::Entity() const {
    return LBase::Get<::Model::Entity::ELicense>(LicenseID);
}

}  // namespace Model::InstanceModel
