#pragma once
// The records the status engine keeps on a character: one active status (CharStatusRes) and one bonus that an
// energy-transform status made out of a skill's energy (CharStatusEventTransformRes). Both are plain records held
// through shared pointers: handlers keep a record after it left the holder's list, and the list grows while it is
// walked.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/EffectPlayPositionType.h"
#include "Model/Entity/StatusFuncType.h"
#include "engine/core/Ref.h"

namespace zn {
class SceneObject;
}

namespace Model::Entity {
class ECharStatusModel;
class EStatusAttributeScale;
class EStatusFightAttribute;
class EStatusFuncEvent;
}  // namespace Model::Entity

namespace Model::Logic {

// One active status on a character. A record made from a template carries its own copy of the template row; a
// record built in code (knock-down invincibility, birth protection, the dead state, grabs) has none, always fires
// its rows (SuccessScale 100) and counts as a buff.
class CharStatusRes {
public:
    using FuncRows = std::vector<std::shared_ptr<Entity::EStatusFuncEvent>>;

    // The template's id, or a fresh id (Status::GetNewStatusID) for a record without a template.
    int MoldeID = 0;
    // The item whose use added the status; 0 for none.
    int PropID = 0;
    // Seconds left; at 0 or below the next expiry pass removes the record or takes a layer off.
    float m_CurLastTime = 0;
    // Seconds to the next loop event; 0 at first, so the first loop event runs in the first tick.
    float m_loopDeltTime = 0;
    // Seconds until the charges come back (counted statuses, shields).
    float m_CountCoolingTime = 0;
    // The flat attribute additions, folded into the role's attributes with the layer count.
    std::shared_ptr<Entity::EStatusFightAttribute> FightAttribute;
    std::string PeriodicitySkillEventInfo;  // kept with the record; nothing reads it
    // The passive skill that granted the status; such records never count down. 0 for none.
    int PassiveSkillID = 0;
    // Percent chance (1 to 100) that one of the record's rows fires, and that its attributes count.
    int SuccessScale = 0;
    // Charges left; for a shield, the damage it can still soak.
    int m_CurLastCount = 0;
    // Layers, at least 1.
    int m_AddBufferCount = 0;
    // A linked status that ends together with this one; 0 for none.
    int m_ExtrasStatusID = 0;
    // The attribute-scale row of this status, or none.
    std::shared_ptr<Entity::EStatusAttributeScale> StatusScale;
    // The status's function rows by kind, each kind's rows in table order. The rows are the shared table rows.
    std::map<Entity::StatusFuncType, FuncRows> statusFuncEventList;
    // A trigger window is open (skill replacement).
    bool m_isTrigger = false;
    // Seconds before the record's trigger rows may fire again.
    float TriggerDelayTime = 0;
    // The add-time bonus has been given to this record.
    bool m_IsGetAddTime = false;
    // The layer count whose trigger events ran when the layers last changed.
    int LastTriggerLayer = 0;
    // The ID of the energy-transform bonus this record made; empty for none.
    std::string m_TransformID;
    // Most layers, at least 1.
    int MaxTriggerLayer = 0;
    // Seconds the open trigger window still lasts.
    float TriggerValidTime = 0;
    // At expiry the record loses a layer and starts again instead of ending, while it has more than one.
    bool m_IsDerateStatus = false;
    // The priority of the record's effect among the statuses whose effects play at the same position.
    int m_effectPriority = 0;
    Entity::EffectPlayPositionType effPositionType = Entity::EffectPlayPositionType::Bottom;
    // The record's own copy of its template; none for a record built in code.
    std::shared_ptr<Entity::ECharStatusModel> resModel;
    // The character that added the status.
    zn::Ref<zn::SceneObject> StatusCaster;
    // The damage the caster's hit would deal to the holder, worked out when the status was added.
    float InitDamage = 0;
    // The skill that added the status; 0 for none.
    int CasterSkillID = 0;
    // Damage taken so far towards the thresholds of the defence statuses, by share and by value.
    int loseLifeCount = 0;
    int loseLifeValCount = 0;
    // Seconds during which adding the same status again does not refresh this record.
    float m_CurrentAddStatusCoolingTime = 0;
    // Names of the record's effects that played as one-shot hit effects; the keep-alive passes them over. Empty
    // until the first one is recorded.
    std::vector<std::string> HitEffect;

    const std::shared_ptr<Entity::ECharStatusModel>& GetModel() const { return resModel; }
};

using CharStatusResPtr = std::shared_ptr<CharStatusRes>;

// The attribute bonuses that an energy-transform status made out of one skill's energy. The damage formula adds
// them to an attack of one of the skills in m_AddBufferSkill.
class CharStatusEventTransformRes {
public:
    std::string ID;  // a new unique id when made
    int m_SkillID = 0;
    float m_AttackTransformAdd = 0;
    float m_DefendTransformAdd = 0;
    float m_CriticalTransformAdd = 0;
    float m_CriticalStrikeTransformAdd = 0;
    float m_ToleranceTransformAdd = 0;
    float m_SunderTransformAdd = 0;
    float m_PenetrateTransformAdd = 0;
    float m_SwordDamageAddTransformAdd = 0;
    float m_BlowDamageAddTransformAdd = 0;
    float m_EnergyDamageAddTransformAdd = 0;
    float m_SwordDamageDerateTransformAdd = 0;
    float m_BlowDamageDerateTransformAdd = 0;
    float m_EnergyDamageDerateTransformAdd = 0;
    // The ids of the skills whose attacks the bonus serves, as one text.
    std::string m_AddBufferSkill;
    // The energy that was transformed; 0 until set.
    float m_transformMP = 0;
    // The transformed amount divided by 100.
    float m_HpChangePer = 0;
};

}  // namespace Model::Logic
