// Heals, beheadings, the exchange of life and energy, deaths and energy changes.
#include <gtest/gtest.h>

#include "HitStage.h"
#include "Model/DAL/StatusManager.h"
#include "Model/Entity/EventRecords.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/LifeConnectionCtr.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "npc/AIContorller.h"
#include "npc/CharPartCtr.h"

using hittest::Kind;
using hittest::Obj;
using List = SkillEventsAct::ObjList;

namespace {

// These tests run the life and energy events of SkillEventsAct on two fighters that stand two
// units apart, either by calling a method directly or by name through RunKind with the event's
// texts. Stage::SetUp must come first, because Fighter places characters in the world that it
// prepares. The actor is then moved to the player's side while the other keeps the side Fighter
// gave it, so the two are opponents. Results are read from the role records, from the damage
// numbers and from the collected info lines.
class Life : public hittest::Stage {
protected:
    void SetUp() override {
        Stage::SetUp();
        actor = &Fighter("Actor", 541, 0);
        other = &Fighter("Other", 541, 2);
        Role(*actor).SideNum = Model::Entity::CampType::Player;
    }
    // Both are plain pointers to components of scene objects. The fixture owns neither, and they
    // are valid only after SetUp.
    CharCtr* actor = nullptr;
    CharCtr* other = nullptr;
};

// Energy is held between 0 and 100: 20 - 30 gives 0 and not -10, and 90 + 30 gives 100 and not
// 120. The last row repeats the harmless gain of 5 on layer 12, where it must leave the 10 as it
// was.
TEST_F(Life, EnergyStaysWithinItsLimitsAndOnlyCharactersChangeIt) {
    struct Case {
        const char* what;
        double before;
        int change;
        int layer;
        double after;
    };
    const Case cases[] = {
        {"a loss below nothing stops at nothing", 20, -30, 8, 0},
        {"a gain beyond the limit stops at the limit", 90, 30, 8, 100},
        {"a gain within", 10, 5, 8, 15},
        {"not a character", 10, 5, 12, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Role(*other).CurMP = c.before;
        // All rows share one receiver, so its energy and its layer are both written anew for each
        // of them; a value left from the row before would decide the result.
        other->Owner().SetLayer(c.layer);
        SkillEventsAct::EnergyChange(Of(*actor), Of(*other), c.change);
        EXPECT_DOUBLE_EQ(Role(*other).CurMP, c.after);
    }
}

TEST_F(Life, EnergyEventsChangeTheReceiversOrTheActorOnce) {
    CharCtr& third = Fighter("Third", 541, 4);
    // With the area flag and a list, EnergyChange goes to each receiver and leaves the actor at 0.
    // The same event without a list falls back to the actor.
    RunKind(SkillEventsAct::AddLifeKinds, "EnergyChange", {"10"}, true, List{Of(*other), Of(third)}, Of(*actor));
    EXPECT_DOUBLE_EQ(Role(*other).CurMP, 10);
    EXPECT_DOUBLE_EQ(Role(third).CurMP, 10);
    EXPECT_DOUBLE_EQ(Role(*actor).CurMP, 0);
    RunKind(SkillEventsAct::AddLifeKinds, "EnergyChange", {"10"}, false, std::nullopt, Of(*actor));
    EXPECT_DOUBLE_EQ(Role(*actor).CurMP, 10);
    // HitAddEnergy pays the actor, and once per event however many were hit: with two receivers
    // its energy goes from 10 to 15, not to 20.
    RunKind(SkillEventsAct::AddLifeKinds, "HitAddEnergy", {"5"}, true, List{Of(*other), Of(third)}, Of(*actor));
    EXPECT_DOUBLE_EQ(Role(*actor).CurMP, 15);
    RunKind(SkillEventsAct::AddLifeKinds, "HitAddEnergy", {}, true, List{Of(*other)}, Of(*actor));
    EXPECT_EQ(InfoLinesWith("Invaild HitAddEnergy Params"), 1);
    EXPECT_DOUBLE_EQ(Role(*actor).CurMP, 15);
}

// The heal of 9 is counted twice over. The part takes it in full, 50 + 9 = 59, which is above the
// MaxLife of its row, while the owner gets 9 x 0.5 = 4.5, cut to 4. The number on show is the
// owner's share.
TEST_F(Life, AHealOnABodyPartGivesTheOwnerItsShareAndShowsAtThePart) {
    zn::SceneObject& partObj = zn::SceneObject::Create("Arm", &other->Owner());
    partObj.SetLayer(12);
    // The owner stands at x 2, so the part comes to (2.5, 1.5) in the world, and the box centre,
    // 0.3 higher, to (2.5, 1.8).
    partObj.SetLocalPosition({0.5f, 1.5f, 0});
    // The box sits above the part's own position, so its middle is neither the part's position nor the origin.
    auto& partBox = partObj.AddComponent<zn::BoxCollider>();
    partBox.Size = {0.4f, 0.4f, 0.4f};
    partBox.Center = {0, 0.3f, 0};
    auto& part = partObj.AddComponent<CharPartCtr>();
    part.CharObj = Of(*other);
    auto row = std::make_shared<Model::Entity::ECharPart>();
    row->MaxLife = 50;
    row->DamageScale = 0.5f;
    row->MaterialType = "Armor";
    part.Init(row);
    Role(*other).CurHP = 500;
    SkillEventsAct::AddHP(Of(*actor), Obj(&partObj), true, 9, 0, kSlash, 1, "Blade", "Default#None", Obj());
    EXPECT_EQ(Role(*other).CurHP, 504);
    EXPECT_FLOAT_EQ(part.CurrentLife, 59);
    const auto numbers = Numbers();
    // A fatal check, since the lines after it index the first number and would read past the end
    // of an empty list.
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(Text(numbers[0]), "4");
    // Without an effect point the number shows at the middle of the part's box (2.5, 1.8), not at the origin and
    // not at the part's own position.
    EXPECT_TRUE(zn::NearlyEqual(numbers[0]->Owner().Position(), zn::Vec3(2.5f, 1.8f, 0)))
        << numbers[0]->Owner().Position().x << ", " << numbers[0]->Owner().Position().y;
}

TEST_F(Life, AHealOfACharacterShowsAtItAndRefreshesItsBar) {
    Role(*other).CurHP = 500;
    SkillEventsAct::AddHP(Of(*actor), Of(*other), true, 35, 0, kSlash, 1, "Blade", "Default#None", Obj());
    EXPECT_EQ(Role(*other).CurHP, 535);
    const auto numbers = Numbers();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(Text(numbers[0]), "35");
    EXPECT_TRUE(zn::NearlyEqual(numbers[0]->Owner().Position(), other->Owner().Position()));
    ASSERT_TRUE(other->monstersBloodStrip);
    // The bar's width is the share of life left: 535 of 1000 gives 0.535, so a bar that was not
    // refreshed after the heal would fail here.
    EXPECT_FLOAT_EQ(other->monstersBloodStrip->SpriteRenderer->Owner().LocalScale().x, 0.535f);
}

// The first text is a share of the receiver's own limit and the second the damage. Half of 100 is
// 50, and the comparison is strict: 50 is spared, while 51 takes the 20 and ends at 31.
TEST_F(Life, OnlyReceiversAboveTheShareTakeTheHigherLifeHit) {
    CharCtr& low = Fighter("Low", 541, 4, 100);
    CharCtr& high = Fighter("High", 541, 6, 100);
    Role(low).CurHP = 50;
    Role(high).CurHP = 51;
    RunKind(SkillEventsAct::AddLifeKinds, "DamageHigherHpObjects", {"0.5", "20"}, true, List{Of(low), Of(high)},
            Of(*actor));
    EXPECT_EQ(Role(low).CurHP, 50);
    EXPECT_EQ(Role(high).CurHP, 31);
}

// The character stands in "StandBy" and can be knocked down.
zn::Animator& Stands(CharCtr& c) {
    // The clips are null because only the names of the states matter here; the tests compare name
    // hashes and play no motion.
    auto controller = zn::AnimatorController::FromText(
        R"({"defaultState": "StandBy", "states": [{"name": "StandBy", "clip": null}, {"name": "Knockdown", "clip": null}]})",
        "test/Stand");
    auto& anim = c.Owner().AddComponent<zn::Animator>();
    anim.SetController(controller);
    // The first Evaluate brings the animator into its default state, so that a later blow finds
    // the character standing.
    anim.Evaluate();
    c.ani = &anim;
    return anim;
}

// The first victim has 200 / 1000 = 0.2 of its life. The bonus is |0.2 - 0.3| x 2 = 0.2, the hit
// becomes 100 x 1.2 = 120, and 80 is left. At exactly 0.3 the share is not undercut, so the plain
// 100 lands, 200 is left and the victim stays on its feet.
TEST_F(Life, ABeheadingBelowTheShareHitsHarderAndKnocksDown) {
    struct Case {
        const char* what;
        int life;
        int after;
        bool knockedDown;
    };
    // Of 1000, a hit of 100 with a lost-life bonus of |ratio - 0.3| x 2.
    const Case cases[] = {{"at a fifth of its life", 200, 80, true}, {"exactly at the share", 300, 200, false}};
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new victim for each row, because the first is left wounded and lying down and could
        // not serve as the start of the second.
        CharCtr& victim = Fighter("Victim" + std::to_string(i++), 541, 2);
        zn::Animator& anim = Stands(victim);
        Role(victim).CurHP = c.life;
        SkillEventsAct::BeHead(Of(*actor), Of(victim), 0.3f, 0, 2, 100, 0, "Blade", true, kSlash, List{Of(victim)});
        EXPECT_EQ(Role(victim).CurHP, c.after);
        // The blow only asks for the change of state; the animator is evaluated once more before
        // its current state is read.
        anim.Evaluate();
        EXPECT_EQ(anim.GetCurrentStateInfo().nameHash == zn::Animator::StringToHash("Knockdown"), c.knockedDown);
    }
}

TEST_F(Life, ABeheadingIsTakenByADeathTaggerOrByPendingLifeSteps) {
    // A death-tagger whose death skill is the slash takes the whole blow: the receiver goes into it and lives.
    CharCtr& tagged = Fighter("Tagged", 541, 4);
    // A tolerance of 10 lies below the bound of 50 used in the call, so without the tagger this
    // blow would kill. That makes the untouched 1000 life the tagger's doing.
    Role(tagged).FightAttribute->Tolerance = 10;
    Give(tagged, Kind::DeadTagger, 940, {"1001"})->TriggerDelayTime = -1;
    SkillEventsAct::BeHeadOnTolerance(Of(*actor), Of(tagged), 50, 0);
    EXPECT_TRUE(tagged.m_CharStatesParams->m_IsInDeadSkill);
    EXPECT_FALSE(tagged.IsInDeading);
    EXPECT_EQ(Role(tagged).CurHP, 1000);

    // An NPC with life steps left loses all its life to them: it keeps one point and the steps run once.
    CharCtr& stepped = Fighter("Stepped", 541, 6);
    Role(stepped).CurHP = 500;
    Role(stepped).FightAttribute->Tolerance = 10;
    auto& ai = stepped.Owner().AddComponent<AIContorller>();
    ai.LimitHP = 0.5f;
    ai.HPStepEvents.push_back(std::make_shared<Model::Entity::EGateGameEvent>());
    // The share of 2 counts as the whole life and the tolerance is below 50, so both conditions
    // for a beheading hold. Only the pending step stands between this character and its death.
    SkillEventsAct::BeHeadOnToleranceAndLife(Of(*actor), Of(stepped), 2, 50);
    EXPECT_EQ(Role(stepped).CurHP, 1);
    EXPECT_TRUE(ai.HPStepEvents.empty());
    EXPECT_FALSE(stepped.IsInDeading);

    // Without either it dies.
    CharCtr& plain = Fighter("Plain", 541, 8);
    // The same life, tolerance and call as for the stepped character, so the missing AIContorller
    // with its step is what makes the difference.
    Role(plain).CurHP = 500;
    Role(plain).FightAttribute->Tolerance = 10;
    SkillEventsAct::BeHeadOnToleranceAndLife(Of(*actor), Of(plain), 2, 50);
    EXPECT_TRUE(plain.IsInDeading);
}

// Both comparisons are strict. 400 / 1000 = 0.4 is below 0.5 and 49 is below 50, so the first
// victim dies; 500 gives exactly 0.5 and a tolerance of 50 equals the bound, and each of these
// alone saves its victim. A share of 3 is cut to 1, which 0.999 still undercuts.
TEST_F(Life, ABeheadingOnToleranceAndLifeNeedsBothBelowTheirBounds) {
    struct Case {
        const char* what;
        int life;
        int tolerance;
        float lifePer;
        bool dies;
    };
    // Of 1000 life, against a tolerance bound of 50.
    const Case cases[] = {
        {"both below", 400, 49, 0.5f, true},
        {"life at the share", 500, 49, 0.5f, false},
        {"tolerance at the bound", 400, 50, 0.5f, false},
        {"a share above 1 counts as the whole life", 999, 10, 3, true},
    };
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CharCtr& victim = Fighter("Victim" + std::to_string(i), 541, 10.0f + static_cast<float>(i));
        // The counter is raised in a statement of its own because the call above uses it twice,
        // and the order in which C++ evaluates arguments is not fixed.
        ++i;
        Role(victim).CurHP = c.life;
        Role(victim).FightAttribute->Tolerance = c.tolerance;
        SkillEventsAct::BeHeadOnToleranceAndLife(Of(*actor), Of(victim), c.lifePer, 50);
        EXPECT_EQ(victim.IsInDeading, c.dies);
    }
}

// The cap can come from the fixed limit or from a scale of the victim's own tolerance. With limit
// 0 and scale 1 it is 10 x 1 = 10, and since 10 is not below 10 the victim lives. The last row
// would die by its numbers, 10 against 50, and is spared for its side alone.
TEST_F(Life, ABeheadingOnToleranceNeedsAToleranceBelowTheCap) {
    struct Case {
        const char* what;
        int tolerance;
        int limit;
        float scale;
        bool noSide;
        bool dies;
    };
    const Case cases[] = {
        {"below the limit", 49, 50, 0, false, true},
        {"at the limit", 50, 50, 0, false, false},
        {"a scale of 1 of its own tolerance", 10, 0, 1, false, false},
        {"a character of no side", 10, 50, 0, true, false},
    };
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CharCtr& victim = Fighter("Victim" + std::to_string(i), 541, 10.0f + static_cast<float>(i));
        ++i;
        Role(victim).FightAttribute->Tolerance = c.tolerance;
        if (c.noSide) Role(victim).SideNum = Model::Entity::CampType::NonStandPoint;
        SkillEventsAct::BeHeadOnTolerance(Of(*actor), Of(victim), c.limit, c.scale);
        EXPECT_EQ(victim.IsInDeading, c.dies);
    }
}

// The two values swap as shares of their limits: 400 of 1000 life becomes 40 of 100 energy. The
// energy of 0 would turn into no life at all, so the floor of a tenth, 100, applies instead. The
// energy is compared with a small tolerance for the rounding of that share.
TEST_F(Life, ExchangingLifeAndEnergyLeavesAtLeastATenthOfLife) {
    Role(*actor).CurHP = 400;
    Role(*actor).CurMP = 0;
    RunKind(SkillEventsAct::AddLifeKinds, "ExchangeHPAndMP", {}, false, std::nullopt, Of(*actor));
    EXPECT_EQ(Role(*actor).CurHP, 100);
    EXPECT_NEAR(Role(*actor).CurMP, 40, 1e-4);
}

// An empty list and no list differ: the first means that nobody was caught and kills nobody, the
// second that the event is the actor's own. The actor's death comes last because the checks before
// it need the actor alive.
TEST_F(Life, CharDeadKillsTheActorOnlyWithoutAReceiverList) {
    RunKind(SkillEventsAct::AddLifeKinds, "CharDead", {}, false, List{}, Of(*actor));
    EXPECT_FALSE(actor->IsInDeading);
    RunKind(SkillEventsAct::AddLifeKinds, "CharDead", {}, false, List{Of(*other)}, Of(*actor));
    EXPECT_TRUE(other->IsInDeading);
    EXPECT_FALSE(actor->IsInDeading);
    RunKind(SkillEventsAct::AddLifeKinds, "CharDead", {}, false, std::nullopt, Of(*actor));
    EXPECT_TRUE(actor->IsInDeading);
}

TEST_F(Life, AnAreaHealWalksItsReceiversUntilAMissingOne) {
    CharCtr& second = Fighter("Second", 541, 4);
    CharCtr& after = Fighter("After", 541, 6);
    zn::SceneObject& bystander = zn::SceneObject::Create("Bystander");
    // The second and third receivers start from the same 500 as the first, far enough below the
    // limit for the whole 20 to count, so an unchanged 500 can only mean that the heal never
    // reached that character.
    for (CharCtr* c : {other, &second, &after}) Role(*c).CurHP = 500;
    // An empty specify is the default sound and hit effect; a receiver without a status holder is passed over.
    const std::vector<std::string> params{"20", "0", "Blade", ""};
    RunKind(SkillEventsAct::AddLifeKinds, "AddHP", params, true,
            List{Of(*other), Obj(&bystander), Of(second), Obj(), Of(after)}, Of(*actor));
    EXPECT_EQ(Role(*other).CurHP, 520);
    EXPECT_EQ(Role(second).CurHP, 520);
    EXPECT_EQ(Role(after).CurHP, 500);
    // The effect has no prefab in this world, and the failed attempt leaves an info line. Counting
    // the lines therefore counts the plays: one for each of the two healed characters, none for
    // the bystander.
    EXPECT_EQ(InfoLinesWith("Can not Create Effect from prefab: HitBladeToBody"), 2);
    // Off an area it heals nobody.
    RunKind(SkillEventsAct::AddLifeKinds, "AddHP", params, false, List{Of(*other)}, Of(*actor));
    EXPECT_EQ(Role(*other).CurHP, 520);
}

TEST_F(Life, AHealAlongAShootAreaPlaysWhereTheAreasLineMeetsTheReceiver) {
    // The area's line runs from x 0 to 4 at the height of the receiver's middle; it meets the receiver once.
    zn::SceneObject& area = zn::SceneObject::Create("Beam_Area");
    area.SetPosition({2, 1, 0});
    // Centred at x 2 and 4 wide, the box reaches from 0 to 4 and so passes through the receiver at
    // x 2.
    area.AddComponent<zn::BoxCollider>().Size = {4, 0.2f, 1};
    area.SetLayer(9);
    Role(*other).CurHP = 500;
    SkillEventsAct::AddHP(Of(*actor), Of(*other), true, 10, 0, kSlash, 1, "Blade", "Default#ShootHit<Spark",
                          Obj(&area));
    EXPECT_EQ(Role(*other).CurHP, 510);
    EXPECT_EQ(InfoLinesWith("Can not Create Effect from prefab: Spark"), 1);
    // Without a box on the area nothing plays.
    zn::SceneObject& bare = zn::SceneObject::Create("Bare_Area");
    SkillEventsAct::AddHP(Of(*actor), Of(*other), true, 10, 0, kSlash, 1, "Blade", "Default#ShootHit<Spark",
                          Obj(&bare));
    // The info lines add up over the test, so a count that is still 1 means the second heal tried
    // no effect. The heal itself does not depend on the box: 510 becomes 520.
    EXPECT_EQ(InfoLinesWith("Can not Create Effect from prefab: Spark"), 1);
    EXPECT_EQ(Role(*other).CurHP, 520);
}

TEST_F(Life, AHealerWithoutLifeDiesOfItsOwnHeal) {
    // The healer's life is looked at as well as the receiver's. The heal goes to the other
    // character, yet it is the actor at 0 that dies.
    Role(*actor).CurHP = 0;
    SkillEventsAct::AddHP(Of(*actor), Of(*other), true, 10, 0, kSlash, 1, "Blade", "Default#None", Obj());
    EXPECT_TRUE(actor->IsInDeading);
}

TEST_F(Life, TheFullRecoveryWritesThePlayersLifeDirectly) {
    auto role = std::make_shared<Model::InstanceModel::IMRole>();
    role->RoleID = 540;
    role->CurHP = 10;
    role->FightAttribute->LifeLimit = 300;
    // The list shares this record with the test, so the event's write shows through the local
    // pointer. The record changed is the one of role 540 in the global status, though the event is
    // run with a different character as its actor.
    Model::DAL::StatusManager::Instance().GStatus->RoleStatusList.push_back(role);
    RunKind(SkillEventsAct::AddLifeKinds, "HPRecoverAll", {}, false, std::nullopt, Of(*actor));
    EXPECT_EQ(role->CurHP, 300);
}

TEST_F(Life, EventsWithTooFewParametersSaySoAndChangeNothing) {
    struct Case {
        const char* kind;
        std::vector<std::string> params;
        const char* message;
    };
    const Case cases[] = {
        {"AddHP", {}, "Invaild HPChange Params in GameObject: Actor"},
        {"DamageHigherHpObjects", {"0.5"}, "Invaild DamageHigherHpObjects Params"},
        {"BeHead", {}, "Invaild BeHead Params"},
        {"BeHeadOnTolerance", {"50"}, "Invaild BeHeadOnTolerance Params"},
        {"BeHeadOnToleranceAndLife", {"50"}, "Invaild BeHeadOnTolerance Params"},
        {"LifeEquality", {}, "Invaild LifeEquality Params"},
        {"EnergyChange", {}, "Invaild EnergyChange Params"},
        {"HitAddEnergy", {}, "Invaild HitAddEnergy Params"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Two of the rows expect the same BeHeadOnTolerance line. Without the clearing, the second
        // of them would count 2.
        info.clear();
        Role(*other).CurHP = 400;
        Role(*other).CurMP = 10;
        RunKind(SkillEventsAct::AddLifeKinds, c.kind, c.params, true, List{Of(*other)}, Of(*actor));
        EXPECT_EQ(InfoLinesWith(c.message), 1);
        EXPECT_EQ(Role(*other).CurHP, 400);
        EXPECT_DOUBLE_EQ(Role(*other).CurMP, 10);
        EXPECT_FALSE(other->IsInDeading);
    }
}

// Three names contain "Guard", but only Guard_Left can be linked: Guard_Right is on the other side
// and Guard_Fallen has no life. The fragments come in one text, parted by '#'.
TEST_F(Life, LifeEqualityLinksLivingCharactersOfTheActorsSideOrDropsItsLink) {
    // The link's lines come from a template that this small world does not have.
    log.Expect("Prefabs/Effects/Bone point/Node");
    CharCtr& ally = Fighter("Guard_Left", 541, 4);
    Role(ally).SideNum = Model::Entity::CampType::Player;
    CharCtr& foe = Fighter("Guard_Right", 541, 6);  // of the monsters' side
    CharCtr& fallen = Fighter("Guard_Fallen", 541, 8);
    Role(fallen).SideNum = Model::Entity::CampType::Player;
    Role(fallen).CurHP = 0;
    (void)foe;
    auto run = [&](const std::string& fragments) {
        RunKind(SkillEventsAct::AddLifeKinds, "LifeEquality", {fragments, "Link", "2"}, false, std::nullopt,
                Of(*actor));
    };
    run("Guard");
    const LifeConnectionCtr* link = actor->Owner().GetComponent<LifeConnectionCtr>();
    ASSERT_NE(link, nullptr);
    // A link that holds is kept as it is.
    run("Guard#Left");
    // The same address and a count of one show together that the second run neither replaced the
    // component nor added another beside it.
    EXPECT_EQ(actor->Owner().GetComponent<LifeConnectionCtr>(), link);
    EXPECT_EQ(actor->Owner().GetComponents<LifeConnectionCtr>().size(), 1u);
    // Only the foe and the fallen match: nobody is linked and the link goes.
    run("Right#Fallen");
    EXPECT_EQ(actor->Owner().GetComponent<LifeConnectionCtr>(), nullptr);
    // An empty list of fragments ends the event before anything.
    run("Guard");
    // The link is made again first, so that the next call has something to lose. A list that
    // matches nobody removes the link, whereas an empty text must leave it alone.
    ASSERT_NE(actor->Owner().GetComponent<LifeConnectionCtr>(), nullptr);
    run("");
    EXPECT_NE(actor->Owner().GetComponent<LifeConnectionCtr>(), nullptr);
}

TEST_F(Life, ACharacterInAComaThatDoesNotSleepTakesNeitherHitNorHeal) {
    auto controller = zn::AnimatorController::FromText(
        R"({"defaultState": "Coma", "states": [{"name": "Coma", "clip": null}]})", "test/Coma");
    auto& anim = other->Owner().AddComponent<zn::Animator>();
    anim.SetController(controller);
    // The character counts as being in the coma only once the animator has entered its default
    // state, so this must come before the first hit.
    anim.Evaluate();
    other->ani = &anim;
    Role(*other).CurHP = 500;
    Hit(*actor, Of(*other), 100);
    // The hit of 100 and the heal of 50 differ on purpose of the sum: had either one come through,
    // the life would not be 500 any more. Asleep, both count, 500 - 100 + 50 = 450.
    SkillEventsAct::AddHP(Of(*actor), Of(*other), true, 50, 0, kSlash, 1, "Blade", "Default#None", Obj());
    EXPECT_EQ(Role(*other).CurHP, 500);
    // Asleep in it, the character is hit and healed as usual.
    other->m_CharStatesParams->m_bSleepStatus = true;
    Hit(*actor, Of(*other), 100);
    SkillEventsAct::AddHP(Of(*actor), Of(*other), true, 50, 0, kSlash, 1, "Blade", "Default#None", Obj());
    EXPECT_EQ(Role(*other).CurHP, 450);
}

}  // namespace
