// The two entry points that hand an occasion to the handler of a status function kind. Each kind reads the
// leading occasion values it needs; a list too short or an item of the wrong type is the caller's error and is
// reported before the handler runs, so nothing has changed by then.
#include <string>
#include <typeinfo>

#include "Model/Logic/status/Status.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Check.h"
#include "engine/core/Enum.h"

namespace Model::Logic {

namespace {

using Entity::StatusFuncType;

// Reads the occasion values of one call, naming the kind in its errors.
class Occasion {
public:
    // Keeps a reference to the caller's list and copies nothing, so an Occasion must not outlive
    // the call whose values it reads; both entry points create it as a local.
    Occasion(StatusFuncType kind, const Status::Paramets& values) : kind_(kind), values_(values) {}

    // The typed readers demand the exact stored type and never convert between numbers: an item
    // holding the int 3 fails in Float, and so does a double such as 2.5.
    int Int(size_t i) const { return As<int>(i, "a whole number"); }
    float Float(size_t i) const { return As<float>(i, "a decimal number"); }
    Status::Obj Object(size_t i) const { return As<Status::Obj>(i, "a scene object"); }
    // A text item; a null text reads as the empty text.
    std::string Text(size_t i) const {
        const std::any& v = Item(i);
        if (v.type() == typeid(std::nullptr_t)) return {};
        if (v.type() != typeid(std::string)) Wrong(i, "a text");
        return std::any_cast<const std::string&>(v);
    }
    // A text that must name an attack distance exactly.
    Entity::AttackDistanceType Distance(size_t i) const {
        // Unlike Text, this reader has no reading for a null item: a stored nullptr is reported as
        // a wrong type.
        const std::any& v = Item(i);
        if (v.type() != typeid(std::string)) Wrong(i, "an attack distance name");
        const auto& text = std::any_cast<const std::string&>(v);
        Entity::AttackDistanceType d{};
        // The parsed value is turned back into its name and compared with the text, so a spelling
        // that ParseEnum accepts but EnumName does not return is still refused.
        if (!zn::ParseEnum(text, d) || zn::EnumName(d) != text)
            zn::Fail("status occasion {}: \"{}\" is no attack distance", zn::EnumName(kind_), text);
        return d;
    }

private:
    const std::any& Item(size_t i) const {
        // The count in the message is the shortest list that contains this index: asking for index
        // 2 of a one-item list reports "needs 3 values, got 1", even if the kind goes on to read
        // more.
        if (i >= values_.size())
            zn::Fail("status occasion {} needs {} values, got {}", zn::EnumName(kind_), i + 1, values_.size());
        return values_[i];
    }
    template <class T>
    T As(size_t i, const char* what) const {
        const std::any& v = Item(i);
        // Testing the type first keeps the any_cast below from throwing std::bad_any_cast, so the
        // error can name the kind and the index instead.
        if (v.type() != typeid(T)) Wrong(i, what);
        return std::any_cast<T>(v);
    }
    // The readers cast right after their type test and count on this call not coming back, so it
    // has to keep ending in zn::Fail.
    [[noreturn]] void Wrong(size_t i, const char* what) const {
        zn::Fail("status occasion {}: value {} must be {}", zn::EnumName(kind_), i, what);
    }

    StatusFuncType kind_;
    const Status::Paramets& values_;
};

}  // namespace

void Status::TriggerStatus(Entity::StatusFuncType type, const Obj& Launcher, const Obj& Recevier,
                           const Paramets& paramets) {
    // Creating the reader checks nothing yet. Each case asks just for the items it uses, so
    // surplus values, or values sent with a kind that reads none, are ignored.
    const Occasion in(type, paramets);
    switch (type) {
        case StatusFuncType::Aura:
            Aura(Launcher, Recevier);
            break;
        case StatusFuncType::AddStatusTime:
            GetStatusAddTime(Launcher, 0);
            break;
        case StatusFuncType::BoundFloatTrigger:
        case StatusFuncType::InterruptTrigger:
        case StatusFuncType::KnockbackTrigger:
        case StatusFuncType::KnockdownTrigger:
            // One handler serves these four kinds; the kind is passed on because it selects which
            // rows of the launcher are walked.
            TriggerInterrupt(type, Launcher, Recevier);
            break;
        case StatusFuncType::ComboHitTrigger:
            ComboHitTrigger(Launcher, Recevier, in.Int(0));
            break;
        case StatusFuncType::DeadTagger:
            DeadTrigger(Launcher, in.Int(0));
            break;
        case StatusFuncType::DeadDamage:
            TriggerDeadDamageEvent(Launcher, in.Int(0));
            break;
        case StatusFuncType::GetHitTrigger:
            GetHitTrigger(Launcher, Recevier);
            break;
        case StatusFuncType::Hide: {
            // Both items are read into locals, in index order, before the handler is called.
            // Written as call arguments they would be evaluated in an unspecified order, and with
            // two bad items either could be the one reported.
            const std::string attackType = in.Text(0);
            const float damage = in.Float(1);
            ClearHideStatus(Launcher, Recevier, attackType, damage);
            break;
        }
        case StatusFuncType::HitTagger: {
            const int skillID = in.Int(0);
            // The trigger type may be left out; given, it is a text like every other item.
            const std::string triggerType = paramets.size() > 1 ? in.Text(1) : std::string();
            HitTrigger(Launcher, Recevier, skillID, triggerType);
            break;
        }
        case StatusFuncType::InjuredCount:
            TriggerInjuredCountToDefend(Launcher, in.Distance(0));
            break;
        case StatusFuncType::LifeRebound:
            TriggerLifeRebound(Launcher);
            break;
        case StatusFuncType::LoseLife:
            TriggerLoseLife(Launcher, in.Int(0));
            break;
        case StatusFuncType::PickProp:
            TriggerPickProp();
            break;
        case StatusFuncType::StealMP:
        case StatusFuncType::StealHP:
            TriggerStealEffect(type, Launcher, Recevier, in.Float(0));
            break;
        // A kind without a case here is dropped without an error, even when its values are
        // malformed, because nothing reads them.
        default:
            break;
    }
}

std::any Status::TriggerStatusByReturnValue(Entity::StatusFuncType kind, const Obj& launcher, const Obj& receiver,
                                            const Paramets& paramets) {
    const Occasion in(kind, paramets);
    switch (kind) {
        case StatusFuncType::ChangeAttackType: {
            auto type = GetAttackType(launcher);
            // No attack type gives an empty std::any, which the caller can tell apart from a text
            // that is empty.
            if (!type) return {};
            return std::any(std::string(*type));
        }
        case StatusFuncType::DefendSkill: {
            const std::string distance = in.Text(0);
            return std::any(DefendSkill(launcher, receiver, distance));
        }
        case StatusFuncType::DropPercent:
        case StatusFuncType::ExpAdd:
        case StatusFuncType::ERChangeIntoLR:
            return std::any(GetMaxPercent(launcher, kind));
        case StatusFuncType::DamageAdd: {
            const int mode = in.Int(0);
            const int damage = in.Int(1);
            const int skillID = in.Int(2);
            // Mode 1 selects the first calculation and every other number the second one. All
            // three items are read beforehand, so a short list fails in either mode.
            if (mode == 1) return std::any(TriggerDamageAdd(launcher, receiver, damage, skillID));
            return std::any(TriggerDamageDrate(launcher, receiver, damage, skillID));
        }
        case StatusFuncType::ExpandSkillRange: {
            const Obj area = in.Object(0);
            // GetHolder also resolves a body part to its character, so a launcher that is a part
            // uses the statuses of the whole character.
            CharInstanceModel* holder = GetHolder(launcher);
            return std::any(GetNewAreaObj(area, Holder(holder)));
        }
        case StatusFuncType::Hide: {
            // The list for Hide is laid out differently here than in TriggerStatus: the skill ID
            // comes first, which moves the attack type to index 1 and the damage to index 2.
            const int skillID = in.Int(0);
            const std::string attackType = in.Text(1);
            const float damage = in.Float(2);
            return std::any(GetHideEffectPerent(launcher, receiver, skillID, attackType, damage));
        }
        case StatusFuncType::MaxDamage:
            return std::any(GetMaxDamage(launcher, receiver));
        case StatusFuncType::ReboundKnife: {
            const std::string distance = in.Text(0);
            return std::any(TriggerReboundKnife(launcher, receiver, distance));
        }
        case StatusFuncType::BuyPropPricePercent:
        case StatusFuncType::ReplyPropAddPercent:
        case StatusFuncType::SalePropPricePercent:
            return std::any(GetAddPercent(launcher, kind));
        case StatusFuncType::SelfSkillEmphasis:
            return std::any(GetSkillEmphasisID(launcher, in.Int(0)));
        case StatusFuncType::SkillEnergyDerate:
            return std::any(GetSkillEnergyDeratePerent(launcher, in.Int(0)));
        // Kinds without a case answer with an empty std::any, so a caller has to test has_value()
        // before casting the result.
        default:
            return {};
    }
}

}  // namespace Model::Logic
