#pragma once
// The status holder on every character object: the character's role record, its active statuses, the bonuses of
// its energy-transform statuses, its fighting clones, the cooldowns of its skills that run without an animation
// and the energy its last casts cost. Each frame it counts its cooldowns down, lets the status engine advance the
// statuses, makes sure the character's status strip exists and starts the death of a character at 0 life. The
// status engine (Model::Logic::Status) keeps nothing per character; it works on this component.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/StatusFuncType.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class CharCtr;
class SkillCoolTimeInfo;

namespace Model::InstanceModel {
class IMRole;
class IMRoleAttribute;
}  // namespace Model::InstanceModel

class CharInstanceModel : public zn::Component {
public:
    using StatusList = std::vector<std::shared_ptr<Model::Logic::CharStatusRes>>;
    using TransformPtr = std::shared_ptr<Model::Logic::CharStatusEventTransformRes>;
    using CoolTimePtr = std::shared_ptr<SkillCoolTimeInfo>;

    // The active statuses, in the order they were added. Only the status tick removes records; every clearing
    // sets a record's time to 0. Handlers append while the list is walked: walk by index or a copy.
    StatusList m_CharStatusResList;
    // The tint of the clothes, read by the heroine's dress-up; set on the template.
    zn::Color ClothesColor{0, 0, 0, 0};
    // Set to "weapon_knife_01" when the component first starts; nothing reads it.
    std::string Weapon;
    // The character's role record: the saved one for the player and for NPCs that keep their state, a record of
    // its own for everyone else.
    std::shared_ptr<Model::InstanceModel::IMRole> RoleStatus;
    // One bonus per skill whose energy an energy-transform status turned into attributes.
    std::vector<TransformPtr> m_CharEnergyTransformList;
    // The energy the last cast of each skill actually cost, after reductions; written by the skill layer.
    std::map<int, float> skillInfoList;
    // The fighting clones made from this character.
    std::vector<zn::Ref<zn::SceneObject>> allReplisomeList;
    // Cooldowns left of skills that run without an animation, one entry per skill name.
    std::vector<CoolTimePtr> allNoMotionSkillCoolingTimeList;
    // The character controller on the same object, found on first need.
    zn::Ref<CharCtr> charCtr;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("ClothesColor", &CharInstanceModel::ClothesColor);
    }

    void OnFirstFrame() override;
    // The per-frame tick: cooldowns, the status tick, the status strip and the death at 0 life.
    void OnFrame() override;

    // Whether some record has rows of that kind and time left.
    bool IsHaveCurrentStatus(Model::Entity::StatusFuncType kind) const;
    // The bonus made from the skill's energy, or none.
    TransformPtr GetEnergyTransformInfo(int skillID) const;
    // The first bonus whose m_AddBufferSkill holds the skill's decimal id as a substring, or none (so skill 12
    // finds a bonus listing 112).
    TransformPtr GetEnergyTransformAddInfo(int skillID) const;
    // Adds the bonus to attr in place (whole-point attributes truncated) and returns attr; attr as it is for no
    // bonus.
    std::shared_ptr<Model::InstanceModel::IMRoleAttribute> SetRoleTransformAttribute(
        const std::shared_ptr<Model::InstanceModel::IMRoleAttribute>& attr, const TransformPtr& cSet);
    void RemoveTransformInfo(const std::string& ID);

    std::vector<zn::Ref<zn::SceneObject>>& GetReplisomeList() { return allReplisomeList; }
    // A new list of the clones of type 2 or 4, in list order.
    std::vector<zn::Ref<zn::SceneObject>> GetSpecialReplisomeList() const;
    // Drops the clones that are gone, inactive or no clones, then appends repObj.
    void AddReplisome(const zn::Ref<zn::SceneObject>& repObj);
    void RemoveReplisome(const zn::Ref<zn::SceneObject>& repObj);
    // Starts a routine on the holder: after `time` seconds of game time every clone of a snapshot of the list
    // ends itself (its life time becomes 0).
    void DelayClearReplisome(float time);

    bool IsCoolingTimeOfNoMotionTime(const std::string& name) const;
    static CoolTimePtr GetOne(const std::vector<CoolTimePtr>& list, const std::string& name);
    // Starts the cooldown of a no-motion skill of the launcher, lengthened by its cooldown statuses.
    void AddCoolingTimeOfNoMotionInfo(const std::string& name, const zn::Ref<zn::SceneObject>& Launcher);
    std::vector<CoolTimePtr>& GetNoMotionSkillCoolingTimeInfoList() { return allNoMotionSkillCoolingTimeList; }
    // Appends every entry; existing ones stay.
    void SetNoMotionSkillCoolingTimeInfoList(const std::vector<CoolTimePtr>& list);
};
