#pragma once
// A fighting clone: a temporary character made for a launcher, copying another character (its target): role, role
// record, attributes, facing and, for the heroine, her equipment look. It appears beside the launcher with a ghost
// look and then, by its kind, plays a list of skills, repeats the skill the target was broken off in, fights on its
// own as an NPC, or only waits for its life to run out. It ends through DestoryObj: back to the character pool, or
// an invisible caster shell while missiles it cast still fly.
//
// Kinds: 1 plays the first skill of its list and ends after standing; 2 repeats the target's broken-off skill and
// ends after its end motion; 3 fights as an NPC on the launcher's side; 4 loops its skills; any other only counts its
// life. Kinds 2 and 4 are the special clones that absorbing takes back; kinds 1 and 2 ignore their life time.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Model::InstanceModel {
class IMRoleAttribute;
}
namespace Model::Entity {
class ESkills;
}
namespace zn {
class Animator;
}

class ReplisomeObj : public zn::Component {
public:
    static constexpr int kSkillClone = 1;
    static constexpr int kBreakSkillClone = 2;
    static constexpr int kNpcClone = 3;
    static constexpr int kChainClone = 4;

    // ---- Set when the clone is generated ----
    zn::Ref<zn::SceneObject> Target;
    // Seconds left; counted only by the kinds that count life (3, 4 and the plain ones).
    float LifeTime = 0;
    // From the behaviour position; x already mirrored for a target that faces left.
    zn::Vec3 BornOffset{0};
    zn::Vec3 BehavierPosition{0};
    std::string BornEffect;
    std::string PersistEffect;
    std::string DisappearEffect;
    // Switched while the clone chases its enemy; clones of kinds 1, 2 and 4 that cannot move refuse horizontal
    // forced moves.
    bool IsCanMove = true;
    // Whether the clone was asked to move at all.
    bool isRealMove = true;
    int ReplisomeType = kSkillClone;
    // Skill codes joined by "#".
    std::string DefaultSkill;
    zn::Ref<zn::SceneObject> ReplisomeLauncher;
    std::string TargetRoleName;
    // Skill codes joined by "#" that a break-skill clone must not repeat; matched as a substring.
    std::string NotExcuteSkills;
    bool isExcuteEndMotion = false;
    float attackDeratePer = 0;
    float damagePer = 0;
    // The clone's attacks count as the player's.
    bool isPlayerAttack = false;

    // ---- Set later ----
    zn::Ref<zn::SceneObject> PersistEffectObj;
    // False for a chain clone whose first skill is a far attack; statuses pick near or far clones by it.
    bool isNearAttackReplisome = true;
    // The clip of the current skill.
    std::string CurrentMotion;
    zn::Ref<zn::SceneObject> AttackTarget;
    // Absent until the clone has been set up; the attribute recalculation uses it in place of the role's table.
    std::shared_ptr<Model::InstanceModel::IMRoleAttribute> BaseFightAttribute;
    std::vector<std::string> skills;
    int skillIndex = 0;
    float WaitTime = 1;
    bool isStart = false;
    bool isEnd = false;
    bool isExcuteSkill = false;
    bool isAddTime = false;
    bool isInterrupt = false;
    zn::Ref<zn::Animator> ani;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using S = ReplisomeObj;
        f("LifeTime", &S::LifeTime)("BornOffset", &S::BornOffset)("BehavierPosition", &S::BehavierPosition);
        f("BornEffect", &S::BornEffect)("PersistEffect", &S::PersistEffect)("DisappearEffect", &S::DisappearEffect);
        f("IsCanMove", &S::IsCanMove)("isRealMove", &S::isRealMove)("ReplisomeType", &S::ReplisomeType);
        f("DefaultSkill", &S::DefaultSkill)("TargetRoleName", &S::TargetRoleName);
        f("NotExcuteSkills", &S::NotExcuteSkills)("isExcuteEndMotion", &S::isExcuteEndMotion);
        f("attackDeratePer", &S::attackDeratePer)("damagePer", &S::damagePer)("isPlayerAttack", &S::isPlayerAttack);
    }

    // Makes one clone of `target` for `Launcher`, or none (the chance failed, a break-skill clone of a target that
    // was broken off in nothing, or the character pool has no such role). `defaultSkill` and `NotExcuteSkills` are
    // skill codes joined by "#"; `CreatePercent` is the chance in percent.
    static zn::Ref<zn::SceneObject> GenerateReplisome(const zn::Ref<zn::SceneObject>& Launcher,
                                                      zn::Vec3 behavierPosition, const zn::Ref<zn::SceneObject>& target,
                                                      zn::Vec3 bornOffset, float lifetime,
                                                      const std::string& bornEffect, const std::string& persistEffect,
                                                      const std::string& disappearEffect, bool isCanMove, int type,
                                                      const std::string& defaultSkill, int CreatePercent,
                                                      float attackPer, bool isEndMotion, float damagePer,
                                                      const std::string& NotExcuteSkills, bool isPlayerAttack);

    std::shared_ptr<Model::InstanceModel::IMRoleAttribute> GetBaseFightAttribute() const { return BaseFightAttribute; }
    // The attack share, raised by the launcher's clone statuses.
    float GetAttackPer() const;
    // The damage share, lowered by the launcher's clone statuses.
    float GetDamagePer() const;

    // Plays the next skill of the list from its start, wrapping round at the end.
    void ExcuteNextSkill();
    // The skill of the current code of the list, moving on when it is found.
    std::shared_ptr<Model::Entity::ESkills> RandomSkill();
    // The nearest enemy in sight within reach, or none, into AttackTarget.
    void FindNearEnemy();
    // Turns to the enemy and lets a moving clone chase it.
    void ChangeForward();
    // Ends the clone: its look, effects and areas go; the character goes back to the pool, or stays as an
    // invisible caster while its missiles fly.
    void DestoryObj();

    // The clone is set up just before its first frame: the caller has set its fields by then.
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    bool isTargetPlayer_ = false;
    bool destroyed_ = false;
    uint32_t persistEffectTurn_ = 0;

    bool PlaysSkills() const;
    void CopyTargetRecord();
    void PlaceAndFace();
    void JoinTheLaunchersSide();
    void PutOnGhostLook();
    std::shared_ptr<Model::Entity::ESkills> FirstSkill();
    void StartFirstSkill(const std::shared_ptr<Model::Entity::ESkills>& skill);
    void PlayBornEffects();
    void InitBaseAttribute();
    void PlaySkillClip(const std::string& clip);
    void UpdateSkillPlay();
    void EndLastingEffect();
};
