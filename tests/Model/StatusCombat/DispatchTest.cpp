// The two dispatch entry points: the occasion values each kind reads, argument errors before any handler runs,
// and kinds without a handler.
#include <gtest/gtest.h>

#include <string>

#include "CombatFixture.h"
#include "characters/CharCtr.h"
#include "engine/core/Check.h"

using Model::Logic::Status;

namespace {

class Dispatch : public zn::test::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        a = Fighter("a");
        b = Fighter("b");
    }
    Obj a, b;
};

TEST_F(Dispatch, ShortListsAndWrongItemTypesFailBeforeTheHandler) {
    using P = Status::Paramets;
    struct Case {
        Kind kind;
        P values;
    };
    const Case acting[] = {
        {Kind::ComboHitTrigger, {}},
        {Kind::ComboHitTrigger, {2.0f}},  // a float where a whole number is read
        {Kind::DeadTagger, {std::string("-5")}},
        {Kind::DeadDamage, {}},
        {Kind::Hide, {std::string("Blade")}},
        {Kind::Hide, {std::string("Blade"), 5}},  // an int where a float is read counts as another type
        {Kind::HitTagger, {}},
        {Kind::InjuredCount, {std::string("near")}},  // names are exact
        {Kind::InjuredCount, {std::string("2")}},
        {Kind::InjuredCount, {nullptr}},
        {Kind::LoseLife, {1.5f}},
        {Kind::StealHP, {-250}},
        {Kind::StealMP, {}},
    };
    for (const auto& c : acting) {
        SCOPED_TRACE(zn::EnumName(c.kind));
        EXPECT_THROW(Status::TriggerStatus(c.kind, a, b, c.values), zn::Error);
    }
    const Case answering[] = {
        {Kind::DamageAdd, {1, -100}},
        {Kind::DamageAdd, {1, -100.0f, 7}},
        {Kind::DefendSkill, {}},
        {Kind::DefendSkill, {3}},
        {Kind::ExpandSkillRange, {std::string("area")}},
        {Kind::Hide, {7, std::string("Blade")}},
        {Kind::ReboundKnife, {}},
        {Kind::SelfSkillEmphasis, {std::string("7")}},
        {Kind::SkillEnergyDerate, {}},
    };
    for (const auto& c : answering) {
        SCOPED_TRACE(zn::EnumName(c.kind));
        EXPECT_THROW(Status::TriggerStatusByReturnValue(c.kind, a, b, c.values), zn::Error);
    }
}

TEST_F(Dispatch, KindsThatReadNothingTakeNoListAndOthersAreIgnored) {
    const Status::Paramets none;
    for (Kind k : {Kind::Aura, Kind::GetHitTrigger, Kind::BoundFloatTrigger, Kind::InterruptTrigger,
                   Kind::KnockbackTrigger, Kind::KnockdownTrigger, Kind::LifeRebound, Kind::PickProp, Kind::Rebound,
                   Kind::Frozen, Kind::Total, Kind::SoulCage}) {
        SCOPED_TRACE(zn::EnumName(k));
        EXPECT_NO_THROW(Status::TriggerStatus(k, a, b, none));
    }
    // Kinds without an answer give none, whatever the list holds.
    for (Kind k : {Kind::Rebound, Kind::Frozen, Kind::Aura, Kind::None, Kind::SoulCage}) {
        SCOPED_TRACE(zn::EnumName(k));
        EXPECT_FALSE(Status::TriggerStatusByReturnValue(k, a, b, {1, 2.0f}).has_value());
    }
    // HitTagger reads the skill id; a second text item is accepted and not used.
    EXPECT_NO_THROW(Status::TriggerStatus(Kind::HitTagger, a, b, {7, std::string("ComboCount")}));
    EXPECT_NO_THROW(Status::TriggerStatus(Kind::HitTagger, a, b, {7}));
    EXPECT_NO_THROW(Status::TriggerStatus(Kind::HitTagger, a, b, {7, nullptr}));
    // Given, the second item is a text like every other.
    EXPECT_THROW(Status::TriggerStatus(Kind::HitTagger, a, b, {7, 5}), zn::Error);
    // A null text stands for a text.
    EXPECT_NO_THROW(Status::TriggerStatus(Kind::Hide, a, b, {nullptr, 5.0f}));
    EXPECT_NO_THROW(Status::TriggerStatus(Kind::InjuredCount, a, b, {std::string("Near")}));
}

TEST_F(Dispatch, AnswersAreBoxedWithTheirTypes) {
    const auto percent = Status::TriggerStatusByReturnValue(Kind::DropPercent, a, b, {});
    ASSERT_TRUE(percent.has_value());
    EXPECT_EQ(percent.type(), typeid(float));
    const auto cap = Status::TriggerStatusByReturnValue(Kind::MaxDamage, a, b, {});
    EXPECT_EQ(cap.type(), typeid(int));
    const auto parry = Status::TriggerStatusByReturnValue(Kind::DefendSkill, a, b, {std::string("Near")});
    EXPECT_EQ(parry.type(), typeid(bool));
    const auto emphasis = Status::TriggerStatusByReturnValue(Kind::SelfSkillEmphasis, a, b, {7});
    EXPECT_EQ(emphasis.type(), typeid(int));
    const auto energy = Status::TriggerStatusByReturnValue(Kind::SkillEnergyDerate, a, b, {7});
    EXPECT_EQ(energy.type(), typeid(float));
    const auto reply = Status::TriggerStatusByReturnValue(Kind::ReplyPropAddPercent, a, b, {});
    EXPECT_EQ(reply.type(), typeid(float));
    // No attack type change: no answer.
    EXPECT_FALSE(Status::TriggerStatusByReturnValue(Kind::ChangeAttackType, a, b, {}).has_value());
    // The area widening answers the very object it was given.
    auto& area = zn::SceneObject::Create("area");
    const auto widened = Status::TriggerStatusByReturnValue(Kind::ExpandSkillRange, a, b, {Obj(&area)});
    ASSERT_EQ(widened.type(), typeid(Obj));
    EXPECT_EQ(std::any_cast<Obj>(widened), Obj(&area));
}

TEST_F(Dispatch, DamageAddModeChoosesIncreaseOrReduction) {
    ZN_NEEDS_ROW_QUERIES();
    AddRecord(a, 11, {{Kind::DamageAdd, {"0", "0.5"}}});
    AddRecord(b, 12, {{Kind::DamageAdd, {"0", "-0.5"}}});
    const auto answer = [&](int mode) {
        return std::any_cast<int>(Status::TriggerStatusByReturnValue(Kind::DamageAdd, a, b, {mode, -100, 7}));
    };
    EXPECT_EQ(answer(1), Status::TriggerDamageAdd(a, b, -100, 7));
    EXPECT_EQ(answer(1), -150);
    EXPECT_EQ(answer(0), -50);
    EXPECT_EQ(answer(2), Status::TriggerDamageDrate(a, b, -100, 7));
}

}  // namespace
