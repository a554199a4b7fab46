#pragma once
// What characters are: the role rows and their levels, starting skill casts, body parts, mesh effects and the
// frame-timed event groups of character groups, and two tables that only the content tools use. Rows are shared
// and read-only; the computed members keep their results in the row.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Model/Entity/CampType.h"
#include "Model/Entity/CharSex.h"
#include "Model/Entity/CharType.h"
#include "Model/Entity/CheckJumpState.h"
#include "Model/Entity/EBase.h"
#include "Model/Entity/ParametRecords.h"
#include "Model/Entity/SkillCastType.h"
#include "Model/Entity/SpaceRange.h"
#include "Model/Entity/SpeciesCategory.h"
#include "Model/Entity/SpeciesType.h"
#include "Model/Entity/StandByType.h"

namespace Model::Entity {

class EFightRoleAttribute;
class ERoleLevel;

// One character kind: the heroine, a monster, a boss, a townsperson or a static object with a body. RoleName is
// the key that the character template, the base attributes, the skills and the mesh effects share.
class ERole : public EBase {
public:
    MODEL_RECORD(ERole)
    std::string RoleName;
    std::string NickName;
    std::string Tag;
    CharSex Sex{};
    CampType SideNum{};
    CampType DramaCamp = CampType::Player;
    bool IgnoreCharCollider = false;
    std::string IgnoreObjectsCollider;  // "#" between scene object names
    std::string Avatar;
    int DeadExperience = 0;
    std::string HairModel, HeadModel, UpperBodyModel, LowerBodyModel, WeaponModel;
    std::string LevelMode;   // the level model: RoleLevel rows of that ModelName
    std::string ActionMode;  // action configurations, see GetActionConfigList
    CharType Type{};
    SpeciesType Species{};
    Model::Entity::SpeciesCategory SpeciesCategory{};
    bool NeedTurn = true;
    SpaceRange ActivityRange{};
    std::string InitEquipment;  // item ids, "|" between them
    std::string InitBuffs;      // status ids, "|" between them
    float DisableDistance = 30;
    float DisableDistanceY = 8;
    bool MainBodyCanBeHit = true;
    Model::Entity::StandByType StandByType{};
    float VisableBodySize = 0;
    int IllustratedID = 0;
    bool FindIgnoreBlock = false;
    std::string MeetBackgroundMusic;
    float MeetBossDistance = 0;
    std::string FBXName;
    std::string PartMeshList;  // child visibility: "name*unused*bool" items, "|" between them
    float DeadKeeTime = 2;
    std::string NormalDeadEffect = "BloodFX";
    std::string FrozenDeadEffect = "IceShatterFX";
    std::string BurnDeadEffect = "FireFX";
    int InitGold = 0;
    bool BeHitEffect = true;

    // The attribute row owned by this role (owner kind Role); the first answer is kept, the shared empty set too.
    std::shared_ptr<EFightRoleAttribute> FightAttribute() const;
    // The level rows of LevelMode, kept after the first call.
    const std::vector<std::shared_ptr<ERoleLevel>>& LevelModelList() const;
    // IgnoreObjectsCollider split on "#".
    std::vector<std::string> GetIgnoreObjectsCollider() const;
    // ActionMode parsed once and kept: entries "|"-separated, each "time*parts*model" with the time a DayAndNight
    // name or number and the parts "#"-separated. A bad entry throws; the entries before it stay in the kept list
    // and later calls return that list.
    const std::vector<ActionConfig>& GetActionConfigList() const;
    // The action model an NPC of this role loads while its body parts live as given (each part's PartBox and
    // whether it lives): the model of the first configuration for the full day or the day whose listed parts all
    // live while every other part is dead; otherwise the model named like the role.
    std::string SelectActionModelName(const std::vector<std::pair<std::string, bool>>& parts) const;
    // The item ids of InitEquipment and the status ids of InitBuffs, empty pieces skipped.
    std::vector<int> ListInitEquipment() const;
    std::vector<int> ListInitBuffs() const;
    // The visibility items of PartMeshList: a child name and whether it is switched on. Empty text gives none.
    std::vector<std::pair<std::string, bool>> ListPartMesh() const;
    // Whether a death effect is attached at all: not when the three death effects are empty.
    bool HasDeadEffect() const;
    // Copies every column but ID into `targetObj`; the kept lookups stay the target's own.
    void CopyTo(ERole& targetObj) const;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("RoleName", &ERole::RoleName)("NickName", &ERole::NickName)("Tag", &ERole::Tag)("Sex", &ERole::Sex);
        f("SideNum", &ERole::SideNum)("DramaCamp", &ERole::DramaCamp);
        f("IgnoreCharCollider", &ERole::IgnoreCharCollider)("IgnoreObjectsCollider", &ERole::IgnoreObjectsCollider);
        f("Avatar", &ERole::Avatar)("DeadExperience", &ERole::DeadExperience);
        f("HairModel", &ERole::HairModel)("HeadModel", &ERole::HeadModel);
        f("UpperBodyModel", &ERole::UpperBodyModel)("LowerBodyModel", &ERole::LowerBodyModel);
        f("WeaponModel", &ERole::WeaponModel)("LevelMode", &ERole::LevelMode)("ActionMode", &ERole::ActionMode);
        f("Type", &ERole::Type)("Species", &ERole::Species)("SpeciesCategory", &ERole::SpeciesCategory);
        f("NeedTurn", &ERole::NeedTurn)("ActivityRange", &ERole::ActivityRange);
        f("InitEquipment", &ERole::InitEquipment)("InitBuffs", &ERole::InitBuffs);
        f("DisableDistance", &ERole::DisableDistance)("DisableDistanceY", &ERole::DisableDistanceY);
        f("MainBodyCanBeHit", &ERole::MainBodyCanBeHit)("StandByType", &ERole::StandByType);
        f("VisableBodySize", &ERole::VisableBodySize)("IllustratedID", &ERole::IllustratedID);
        f("FindIgnoreBlock", &ERole::FindIgnoreBlock)("MeetBackgroundMusic", &ERole::MeetBackgroundMusic);
        f("MeetBossDistance", &ERole::MeetBossDistance)("FBXName", &ERole::FBXName);
        f("PartMeshList", &ERole::PartMeshList)("DeadKeeTime", &ERole::DeadKeeTime);
        f("NormalDeadEffect", &ERole::NormalDeadEffect)("FrozenDeadEffect", &ERole::FrozenDeadEffect);
        f("BurnDeadEffect", &ERole::BurnDeadEffect)("InitGold", &ERole::InitGold)("BeHitEffect", &ERole::BeHitEffect);
    }

private:
    mutable std::optional<std::shared_ptr<EFightRoleAttribute>> fightAttribute_;
    mutable std::optional<std::vector<std::shared_ptr<ERoleLevel>>> levelModelList_;
    mutable std::optional<std::vector<ActionConfig>> actionConfigs_;
};

// One level of one level model.
class ERoleLevel : public EBase {
public:
    MODEL_RECORD(ERoleLevel)
    std::string ModelName;
    int Level = 0;
    int Exp = 0;  // the running experience total needed to reach this level
    int HPMax = 0;
    int BaseAttack = 0;
    int BaseDefend = 0;
    int PassiveSkillCapPoint = 0;
    float HPRevertSpeed = 0;
    float MPRevertSpeed = 0;
    int Tolerance = 0;
    int Sunder = 0;
    std::string DropModel;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("ModelName", &ERoleLevel::ModelName)("Level", &ERoleLevel::Level)("Exp", &ERoleLevel::Exp);
        f("HPMax", &ERoleLevel::HPMax)("BaseAttack", &ERoleLevel::BaseAttack)("BaseDefend", &ERoleLevel::BaseDefend);
        f("PassiveSkillCapPoint", &ERoleLevel::PassiveSkillCapPoint)("HPRevertSpeed", &ERoleLevel::HPRevertSpeed);
        f("MPRevertSpeed", &ERoleLevel::MPRevertSpeed)("Tolerance", &ERoleLevel::Tolerance);
        f("Sunder", &ERoleLevel::Sunder)("DropModel", &ERoleLevel::DropModel);
    }
};

// One entry of a role's starting skill-cast list.
class ERoleSkillCastInit : public EBase {
public:
    MODEL_RECORD(ERoleSkillCastInit)
    std::string RoleName;
    SpaceRange CastRange{};
    std::string ComboType;  // "Ground:" or "Air:" and a skill id
    int IndexID = 0;
    int CommandID = 0;
    int SkillID = 0;
    SkillCastType CastType{};
    bool IsEnable = true;
    bool IsLianZhao = false;
    CheckJumpState JumpType{};
    std::string WeaponName;  // set: enabled only while the equipped weapon has this EquipmentName
    bool IsInherentSkills = false;

    // An air cast: ComboType begins with "Air:". Anything else is a ground cast.
    bool IsAirCast() const;
    // A new row with every column but ID.
    std::shared_ptr<ERoleSkillCastInit> Copy() const;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("RoleName", &ERoleSkillCastInit::RoleName)("CastRange", &ERoleSkillCastInit::CastRange);
        f("ComboType", &ERoleSkillCastInit::ComboType)("IndexID", &ERoleSkillCastInit::IndexID);
        f("CommandID", &ERoleSkillCastInit::CommandID)("SkillID", &ERoleSkillCastInit::SkillID);
        f("CastType", &ERoleSkillCastInit::CastType)("IsEnable", &ERoleSkillCastInit::IsEnable);
        f("IsLianZhao", &ERoleSkillCastInit::IsLianZhao)("JumpType", &ERoleSkillCastInit::JumpType);
        f("WeaponName", &ERoleSkillCastInit::WeaponName)("IsInherentSkills", &ERoleSkillCastInit::IsInherentSkills);
    }
};

// The older skill-cast list; loaded, never read while playing.
class ERoleSkillCast : public EBase {
public:
    MODEL_RECORD(ERoleSkillCast)
    std::string RoleName;
    SpaceRange CastRange{};
    std::string ComboType;
    int IndexID = 0;
    int CommandID = 0;
    std::string SkillIDs;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("RoleName", &ERoleSkillCast::RoleName)("CastRange", &ERoleSkillCast::CastRange);
        f("ComboType", &ERoleSkillCast::ComboType)("IndexID", &ERoleSkillCast::IndexID);
        f("CommandID", &ERoleSkillCast::CommandID)("SkillIDs", &ERoleSkillCast::SkillIDs);
    }
};

// A separately hit part of a character: a boss's arm, a shield, a weak spot.
class ECharPart : public EBase {
public:
    MODEL_RECORD(ECharPart)
    int CharID = 0;
    std::string Name;
    float DamageScale = 0;
    float MaxLife = 0;
    std::string BoneNode;
    std::string PartBox;  // the part's object in the character template
    std::string MaterialType;
    std::string BehitEffect;
    bool IsNotTriggerLanding = false;
    std::string HitSelfSkillID;
    std::string HitTargetSkillID;
    float LifeTime = 0;  // 0: no limit
    bool BlockEnemy = false;
    bool HitDestroy = false;

    // A new row with every column but ID.
    std::shared_ptr<ECharPart> Copy() const;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("CharID", &ECharPart::CharID)("Name", &ECharPart::Name)("DamageScale", &ECharPart::DamageScale);
        f("MaxLife", &ECharPart::MaxLife)("BoneNode", &ECharPart::BoneNode)("PartBox", &ECharPart::PartBox);
        f("MaterialType", &ECharPart::MaterialType)("BehitEffect", &ECharPart::BehitEffect);
        f("IsNotTriggerLanding", &ECharPart::IsNotTriggerLanding)("HitSelfSkillID", &ECharPart::HitSelfSkillID);
        f("HitTargetSkillID", &ECharPart::HitTargetSkillID)("LifeTime", &ECharPart::LifeTime);
        f("BlockEnemy", &ECharPart::BlockEnemy)("HitDestroy", &ECharPart::HitDestroy);
    }
};

// A frame-timed event group that a gate object plays; its cycle is MaxLiftFrame frames long.
class ECharGroup : public EBase {
public:
    MODEL_RECORD(ECharGroup)
    std::string Name;
    int MaxLiftFrame = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("Name", &ECharGroup::Name)("MaxLiftFrame", &ECharGroup::MaxLiftFrame);
    }
};

// An effect played over one skinned mesh of a character; Name is the role name.
class EFBX : public EBase {
public:
    MODEL_RECORD(EFBX)
    std::string Name;
    std::string PartName;
    float ParticleScale = 0;
    float ParticleSizeScale = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("Name", &EFBX::Name)("PartName", &EFBX::PartName)("ParticleScale", &EFBX::ParticleScale);
        f("ParticleSizeScale", &EFBX::ParticleSizeScale);
    }
};

// A character's body geometry for the content tools: the body collider, the climb target, the wall sensor and
// four probes (Climb1, Climb2, Landing1, Landing2), each a point, a sphere centre and a radius.
class ECharDesignData : public EBase {
public:
    MODEL_RECORD(ECharDesignData)
    std::string RoleName;
    float BodyCCCenterX = 0;
    float BodyCCCenterY = 0;
    float BodyCCCenterZ = 0;
    float BodySizeX = 0;
    float BodySizeY = 0;
    float BodySizeZ = 0;
    float ClimbTargetX = 0;
    float ClimbTargetY = 0;
    float ClimbTargetZ = 0;
    float TouchWallCCCenterX = 0;
    float TouchWallCCCenterY = 0;
    float TouchWallCCCenterZ = 0;
    float TouchWallCCSizeX = 0;
    float TouchWallCCSizeY = 0;
    float TouchWallCCSizeZ = 0;
    float Climb1X = 0;
    float Climb1Y = 0;
    float Climb1Z = 0;
    float Climb1CCCenterX = 0;
    float Climb1CCCenterY = 0;
    float Climb1CCCenterZ = 0;
    float Climb1CCRadius = 0;
    float Climb2X = 0;
    float Climb2Y = 0;
    float Climb2Z = 0;
    float Climb2CCCenterX = 0;
    float Climb2CCCenterY = 0;
    float Climb2CCCenterZ = 0;
    float Climb2CCRadius = 0;
    float Landing1X = 0;
    float Landing1Y = 0;
    float Landing1Z = 0;
    float Landing1CCCenterX = 0;
    float Landing1CCCenterY = 0;
    float Landing1CCCenterZ = 0;
    float Landing1CCRadius = 0;
    float Landing2X = 0;
    float Landing2Y = 0;
    float Landing2Z = 0;
    float Landing2CCCenterX = 0;
    float Landing2CCCenterY = 0;
    float Landing2CCCenterZ = 0;
    float Landing2CCRadius = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("RoleName", &ECharDesignData::RoleName);
        f("BodyCCCenterX", &ECharDesignData::BodyCCCenterX);
        f("BodyCCCenterY", &ECharDesignData::BodyCCCenterY);
        f("BodyCCCenterZ", &ECharDesignData::BodyCCCenterZ);
        f("BodySizeX", &ECharDesignData::BodySizeX);
        f("BodySizeY", &ECharDesignData::BodySizeY);
        f("BodySizeZ", &ECharDesignData::BodySizeZ);
        f("ClimbTargetX", &ECharDesignData::ClimbTargetX);
        f("ClimbTargetY", &ECharDesignData::ClimbTargetY);
        f("ClimbTargetZ", &ECharDesignData::ClimbTargetZ);
        f("TouchWallCCCenterX", &ECharDesignData::TouchWallCCCenterX);
        f("TouchWallCCCenterY", &ECharDesignData::TouchWallCCCenterY);
        f("TouchWallCCCenterZ", &ECharDesignData::TouchWallCCCenterZ);
        f("TouchWallCCSizeX", &ECharDesignData::TouchWallCCSizeX);
        f("TouchWallCCSizeY", &ECharDesignData::TouchWallCCSizeY);
        f("TouchWallCCSizeZ", &ECharDesignData::TouchWallCCSizeZ);
        f("Climb1X", &ECharDesignData::Climb1X);
        f("Climb1Y", &ECharDesignData::Climb1Y);
        f("Climb1Z", &ECharDesignData::Climb1Z);
        f("Climb1CCCenterX", &ECharDesignData::Climb1CCCenterX);
        f("Climb1CCCenterY", &ECharDesignData::Climb1CCCenterY);
        f("Climb1CCCenterZ", &ECharDesignData::Climb1CCCenterZ);
        f("Climb1CCRadius", &ECharDesignData::Climb1CCRadius);
        f("Climb2X", &ECharDesignData::Climb2X);
        f("Climb2Y", &ECharDesignData::Climb2Y);
        f("Climb2Z", &ECharDesignData::Climb2Z);
        f("Climb2CCCenterX", &ECharDesignData::Climb2CCCenterX);
        f("Climb2CCCenterY", &ECharDesignData::Climb2CCCenterY);
        f("Climb2CCCenterZ", &ECharDesignData::Climb2CCCenterZ);
        f("Climb2CCRadius", &ECharDesignData::Climb2CCRadius);
        f("Landing1X", &ECharDesignData::Landing1X);
        f("Landing1Y", &ECharDesignData::Landing1Y);
        f("Landing1Z", &ECharDesignData::Landing1Z);
        f("Landing1CCCenterX", &ECharDesignData::Landing1CCCenterX);
        f("Landing1CCCenterY", &ECharDesignData::Landing1CCCenterY);
        f("Landing1CCCenterZ", &ECharDesignData::Landing1CCCenterZ);
        f("Landing1CCRadius", &ECharDesignData::Landing1CCRadius);
        f("Landing2X", &ECharDesignData::Landing2X);
        f("Landing2Y", &ECharDesignData::Landing2Y);
        f("Landing2Z", &ECharDesignData::Landing2Z);
        f("Landing2CCCenterX", &ECharDesignData::Landing2CCCenterX);
        f("Landing2CCCenterY", &ECharDesignData::Landing2CCCenterY);
        f("Landing2CCCenterZ", &ECharDesignData::Landing2CCCenterZ);
        f("Landing2CCRadius", &ECharDesignData::Landing2CCRadius);
    }
};

// A character entry of the content tools.
class ECharEditor : public EBase {
public:
    MODEL_RECORD(ECharEditor)
    std::string CharName;
    int CharType = 0;
    std::string OtherInfo;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("CharName", &ECharEditor::CharName)("CharType", &ECharEditor::CharType)("OtherInfo", &ECharEditor::OtherInfo);
    }
};

}  // namespace Model::Entity
