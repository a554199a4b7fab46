// Facing, shields, enabled skills, energy transforms, longer statuses from the player, combo count and the hot bar.
#include "Model/Entity/SkillRecords.h"
#include "StatusHandlerFixture.h"
#include "combat/ReplisomeObj.h"
#include "engine/core/Time.h"

namespace zn::test {
namespace {

using Dir = Model::Entity::DirectionType;

// Checks the status functions that judge facing, soak damage, switch casts, turn energy into time
// or attributes, refill the hot bar and choose clones. Inputs are written directly into the
// holder, role, cast and state objects, and effects are read back from those same shared objects.
// Steps within a test build on each other: a shield hit, for example, starts from the count and
// cooldown the previous one left. Case loops that make characters through the fixture destroy them
// before the next pass.
class SkillShaping : public StatusHandlerFixture {};

TEST_F(SkillShaping, FacingTestNeedsTheTwoToFaceEachOtherOrNot) {
    // Forward needs both to look at each other: a at 0 turned right and b at 5 turned left. One of
    // them turned away fails Forward and passes Backward. Equal x fails both, so Backward is not
    // simply the negation of Forward. None passes even back to back.
    const struct {
        float ax;
        bool aRight;
        float bx;
        bool bRight;
        Dir need;
        bool expected;
    } cases[] = {
        {0, true, 5, false, Dir::Forward, true},    // face each other
        {0, false, 5, true, Dir::Forward, false},   // back to back
        {0, true, 5, true, Dir::Forward, false},    // one behind the other
        {5, false, 0, true, Dir::Forward, true},    // the same, from the other side
        {0, true, 5, true, Dir::Backward, true},    //
        {0, true, 5, false, Dir::Backward, false},  //
        {3, true, 3, false, Dir::Forward, false},   // the same x never passes
        {3, true, 3, false, Dir::Backward, false},  //
        {0, false, 5, true, Dir::None, true},       //
    };
    for (const auto& c : cases) {
        auto& a = MakeCharacter("A", c.ax);
        auto& b = MakeCharacter("B", c.bx);
        State(a).IsCharForword = c.aRight;
        State(b).IsCharForword = c.bRight;
        EXPECT_EQ(Status::JudgeFoward(&a, &b, c.need), c.expected) << c.ax << " " << c.bx << " " << int(c.need);
        // A character tested against itself passes Forward even though its x is equal, so identity
        // wins over the equal-x rule.
        EXPECT_TRUE(Status::JudgeFoward(&a, &a, Dir::Forward));
        SceneObject::DestroyNow(a);
        SceneObject::DestroyNow(b);
    }
}

TEST_F(SkillShaping, ShieldSoaksUntilEmptyThenCoolsDown) {
    auto& attacker = MakeCharacter("Slime", 5);
    auto& owner = MakeCharacter("Kessra", 0);
    ZN_NEEDS_HOLDER(owner);
    auto shield = Give(owner, 40, Kind::Shield, {{""}});
    // The count is the damage the shield can still take. The first hit of 30 leaves 20 and nothing
    // gets through; the second uses up those 20 and lets -10 pass.
    shield->m_CurLastCount = 50;
    shield->resModel->CountCoolingTime = 6;

    EXPECT_EQ(Status::TriggerCurrentStatusFunc(Kind::Shield, &attacker, &owner, -30), 0);
    EXPECT_EQ(shield->m_CurLastCount, 20);
    EXPECT_EQ(shield->m_CountCoolingTime, 0);
    EXPECT_EQ(Status::TriggerCurrentStatusFunc(Kind::Shield, &attacker, &owner, -30), -10);
    EXPECT_EQ(shield->m_CurLastCount, 0);
    // Reaching zero starts the cooldown with the template's 6. Until then it stays at 0, even when
    // the shield is partly used.
    EXPECT_EQ(shield->m_CountCoolingTime, 6);
    EXPECT_EQ(Status::TriggerCurrentStatusFunc(Kind::Shield, &attacker, &owner, -30), -30);

    // A shield that must face the attacker does nothing against a blow from behind.
    shield->m_CurLastCount = 50;
    // Count and cooldown are both restored by hand, so facing is the one thing left that can stop
    // the shield.
    shield->m_CountCoolingTime = 0;
    shield->resModel->isJudgeFoward = Dir::Forward;
    State(owner).IsCharForword = false;  // she looks away from the slime on her right
    EXPECT_EQ(Status::TriggerCurrentStatusFunc(Kind::Shield, &attacker, &owner, -30), -30);
    State(owner).IsCharForword = true;
    // Characters start out facing right, so the slime at 5 must be turned left as well; turning
    // the owner alone would not satisfy Forward.
    State(attacker).IsCharForword = false;
    EXPECT_EQ(Status::TriggerCurrentStatusFunc(Kind::Shield, &attacker, &owner, -30), 0);
}

TEST_F(SkillShaping, EnableSkillSwitchesTheCastWithTheSkillsCode) {
    WriteTable("Skills", "ID,ClipName,CharName\n30,Kessra_Blade_205,Kessra\n");
    auto& kessra = MakeCharacter("Kessra");
    ZN_NEEDS_HOLDER(kessra);
    // The cast's SkillID is 99, not 30. It is found through its code 205, the number that ends
    // skill 30's ClipName.
    auto cast = Cast(kessra, 99, 205);
    cast->IsEnable = false;
    // Skills 0 and 31 have no table row; they must be passed over without disturbing the row for
    // 30.
    auto res = Give(kessra, 41, Kind::EnableSkill, {{"30"}, {"0"}, {"31"}});
    Status::TriggerEnableSkill(&kessra, res);
    EXPECT_TRUE(cast->IsEnable);
    res->m_CurLastTime = 0;  // ending
    Status::TriggerEnableSkill(&kessra, res);
    EXPECT_TRUE(cast->IsEnable);
    // Triggering an ended status does not switch the cast off; that takes this separate removal
    // call.
    Status::RemoveEnableSkill(&kessra, res);
    EXPECT_FALSE(cast->IsEnable);
}

TEST_F(SkillShaping, EnergyTurnsIntoStatusTimeAtTwentyEightASecond) {
    // Current and already spent energy are added: (70 + 14) / 28 = 3 seconds. 126 + 14 would give
    // 5 seconds, but the result is held at 3.5. No energy gives 0 seconds and the call still
    // returns true.
    const struct {
        double energy;
        float spent;
        float seconds;
    } cases[] = {{70, 14, 3.f}, {126, 14, 3.5f}, {0, 0, 0.f}};
    for (const auto& c : cases) {
        auto& kessra = MakeCharacter("Kessra");
        ASSERT_TRUE(HolderIsBuilt(kessra)) << "the status holder's queries must answer here";
        Role(kessra).CurMP = c.energy;
        Holder(kessra).skillInfoList[7] = c.spent;
        auto res = Give(kessra, 42, Kind::EnergyTransformTime, {{}});
        EXPECT_TRUE(Status::TriggerEnergyTransformTime(&kessra, res, 7));
        // The result replaces the 100 seconds set by Give instead of adding to them.
        EXPECT_FLOAT_EQ(res->m_CurLastTime, c.seconds);
        EXPECT_EQ(Role(kessra).CurMP, 0);
        SceneObject::DestroyNow(kessra);
    }
}

TEST_F(SkillShaping, EnergyTransformGivesAttributesPerHundredEnergy) {
    WriteTable("Skills", "ID,ClipName,CharName,EnergyValue\n7,Kessra_Nova_7,Kessra,50\n");
    auto& kessra = MakeCharacter("Kessra");
    ZN_NEEDS_HOLDER(kessra);
    EXPECT_FALSE(Status::TriggerEnergyTransform(&kessra));  // none of the kind

    // One slot for each of the row's 17 parameters; MakeRow assigns by position, so index 15 lands
    // in Paramet16.
    std::vector<std::string> params(17);
    params[0] = "7";
    params[1] = "4";   // seconds per unit
    params[2] = "10";  // attack per unit
    params[3] = "2";   // defence per unit
    params[15] = "7|8";
    auto res = Give(kessra, 43, Kind::EnergyTransform, {params}, 1, 10);
    EXPECT_TRUE(Status::TriggerEnergyTransform(&kessra));
    auto entry = Holder(kessra).GetEnergyTransformInfo(7);
    ASSERT_TRUE(entry);
    // The skill's 50 energy is half a unit of 100, so 10 attack becomes 5 and 2 defence becomes 1.
    // The time grows by 4 x 0.5 = 2 seconds, from 10 to 12.
    EXPECT_FLOAT_EQ(entry->m_HpChangePer, 0.5f);
    EXPECT_FLOAT_EQ(entry->m_AttackTransformAdd, 5.f);
    EXPECT_FLOAT_EQ(entry->m_DefendTransformAdd, 1.f);
    EXPECT_EQ(entry->m_AddBufferSkill, "7|8");
    EXPECT_FLOAT_EQ(res->m_CurLastTime, 12.f);
    // The record keeps the entry's ID, which links the status to the attributes it granted.
    EXPECT_EQ(res->m_TransformID, entry->ID);
    EXPECT_EQ(Holder(kessra).m_CharEnergyTransformList.size(), 1u);
}

TEST_F(SkillShaping, ThePlayersCastStatusesLengthenWhatSheGives) {
    // The calls below name a status and its receiver but no caster. MakePlayer gives her the
    // current player's name and lists her role in GStatus, where she can be found.
    auto& kessra = MakePlayer();
    auto& slime = MakeCharacter("Slime", 4);
    ZN_NEEDS_HOLDER(kessra);
    Give(kessra, 44, Kind::CastStatusChangeTime, {{"0"}, {"2.5"}, {"9"}});
    auto poison = Give(slime, 77, Kind::Invincible, {{}}, 1, 4);
    // The row with 0 is passed over and 2.5 is added once: 4 + 2.5 = 6.5. Adding the 9 as well
    // would give 15.5.
    Status::TriggerCastStatusChangeTime(77, &slime);
    EXPECT_FLOAT_EQ(poison->m_CurLastTime, 6.5f);  // the first row that may act, once
    // The slime does not hold status 78, so the time of 77 must not move.
    Status::TriggerCastStatusChangeTime(78, &slime);
    EXPECT_FLOAT_EQ(poison->m_CurLastTime, 6.5f);
}

TEST_F(SkillShaping, ComboCountIsTheLayersOfTheLongestComboStatus) {
    auto& kessra = MakeCharacter("Kessra");
    ZN_NEEDS_HOLDER(kessra);
    EXPECT_EQ(Status::GetCharComboCount(&kessra), 0);
    Give(kessra, 45, Kind::ComboCount, {{}}, 2, 5);
    Give(kessra, 46, Kind::ComboCount, {{}}, 3, 8);
    // Ties with status 46 at 8 seconds. The earlier one wins, so the answer is 3, neither the
    // larger 4 nor the sum of 9.
    Give(kessra, 47, Kind::ComboCount, {{}}, 4, 8);
    EXPECT_EQ(Status::GetCharComboCount(&kessra), 3);
}

TEST_F(SkillShaping, HotBarRefillsAtMostTwoUpToTheSlotsCap) {
    WriteTable("Props", "ID,Name,ShortcutMaxNum\n104,Potion,5\n105,Elixir,1\n");
    // With ShortcutMaxNum 5 the slot fills up to 7. From 4 it takes two, from 6 just one, and at 7
    // nothing leaves the bag. A bag holding a single item gives that one.
    const struct {
        int slot, bag, slotAfter, bagAfter;
    } cases[] = {{4, 10, 6, 8}, {4, 1, 5, 0}, {6, 10, 7, 9}, {7, 10, 7, 10}};
    for (const auto& c : cases) {
        auto& kessra = MakePlayer();
        ASSERT_TRUE(HolderIsBuilt(kessra)) << "the status holder's queries must answer here";
        auto slot = std::make_shared<Model::InstanceModel::IMRoleShortcutKey>();
        slot->PropsID = 104;
        slot->Num = c.slot;
        Role(kessra).ShortcutKeyList.push_back(slot);
        auto bag = std::make_shared<Model::InstanceModel::IMRoleProps>();
        bag->PropID = 104;
        bag->Num = c.bag;
        Role(kessra).PropsList.push_back(bag);
        Status::TriggerAddHotBarNum(&kessra);
        EXPECT_EQ(slot->Num, c.slotAfter);
        EXPECT_EQ(bag->Num, c.bagAfter);
        // An emptied bag entry is removed from the role's list; the test's own pointer keeps it
        // alive, so its Num can still be read above.
        EXPECT_EQ(Role(kessra).PropsList.size(), c.bagAfter > 0 ? 1u : 0u);
        SceneObject::DestroyNow(kessra);
    }
}

TEST_F(SkillShaping, SelfEmphasisKeepsTheHigherLevel) {
    WriteTable("SkillEmphasis", "ID,SkillID,Level\n11,30,2\n12,30,1\n13,30,3\n14,99,5\n");
    auto& kessra = MakeCharacter("Kessra");
    ZN_NEEDS_HOLDER(kessra);
    auto cast = Cast(kessra, 30);
    Give(kessra, 48, Kind::SelfSkillEmphasis, {{"11"}, {"12"}, {"13"}, {"14"}, {"15"}});
    // Row 11 sets level 2, 12 is lower and changes nothing, 13 raises it to level 3. Row 14
    // belongs to skill 99, for which there is no cast, and 15 is not in the table, so both leave
    // 13 in place.
    const struct {
        size_t row;
        int emphasis;
    } steps[] = {{0, 11}, {1, 11}, {2, 13}, {3, 13}, {4, 13}};
    const auto rows = Holder(kessra).m_CharStatusResList.back()->statusFuncEventList[Kind::SelfSkillEmphasis];
    for (const auto& step : steps) {
        Status::SelfSkillEmphasis(rows[step.row], &kessra);
        EXPECT_EQ(cast->EmphasisID, step.emphasis) << step.row;
    }
    // This holds the ID of the status that gave the emphasis, not the ID of the emphasis row.
    EXPECT_EQ(cast->LastEmphasisStatusID, 48);
}

TEST_F(SkillShaping, LoopEventsReachTheSpecialClonesTheRowsChoose) {
    auto& kessra = MakeCharacter("Kessra");
    ZN_NEEDS_HOLDER(kessra);
    std::vector<Status::Obj> clones;
    // The third clone is a near attacker of type 1 and appears in none of the expected lists;
    // those of type 2 and 4 do.
    const struct {
        int type;
        bool near;
    } made[] = {{2, true}, {4, false}, {1, true}, {2, false}};
    for (const auto& m : made) {
        auto& clone = SceneObject::Create("Kessra_Goust");
        auto& rep = clone.AddComponent<ReplisomeObj>();
        rep.ReplisomeType = m.type;
        rep.isNearAttackReplisome = m.near;
        Holder(kessra).allReplisomeList.push_back(&clone);
        clones.push_back(&clone);
    }
    // Both rows ask for near clones, one written with a capital, yet the matching clone is
    // returned once.
    auto nearOnly = Give(kessra, 49, Kind::ReplisomeTriggerEvent, {{"false", "true"}, {"", "True"}});
    EXPECT_EQ(Status::GetTriggerReplisomeEventObjs(&kessra, nearOnly), std::vector<Status::Obj>{clones[0]});
    // The result follows the order of the rows first and of the clone list second: the two far
    // clones, then the near one.
    auto both = Give(kessra, 50, Kind::ReplisomeTriggerEvent, {{"", "false"}, {"", "true"}});
    EXPECT_EQ(Status::GetTriggerReplisomeEventObjs(&kessra, both),
              (std::vector<Status::Obj>{clones[1], clones[3], clones[0]}));
    // A first parameter of true takes clones near or far. Clone 0 was already chosen by the first
    // row, so the second adds just 1 and 3.
    auto all = Give(kessra, 51, Kind::ReplisomeTriggerEvent, {{"", "true"}, {"true"}});
    EXPECT_EQ(Status::GetTriggerReplisomeEventObjs(&kessra, all),
              (std::vector<Status::Obj>{clones[0], clones[1], clones[3]}));
}

TEST_F(SkillShaping, SomethingWithoutControllerFacesNobody) {
    // A trap or an area has no facing: it never faces a character, so it is always "not facing".
    auto& trap = SceneObject::Create("Trap");
    trap.SetPosition({5, 0, 0});
    auto& kessra = MakeCharacter("Kessra", 0);
    State(kessra).IsCharForword = true;  // she looks at the trap
    EXPECT_FALSE(Status::JudgeFoward(&trap, &kessra, Dir::Forward));
    // Kessra looks at the trap, so her side would pass; the trap fails the test in either argument
    // position.
    EXPECT_FALSE(Status::JudgeFoward(&kessra, &trap, Dir::Forward));
    EXPECT_TRUE(Status::JudgeFoward(&trap, &kessra, Dir::Backward));
    EXPECT_TRUE(Status::JudgeFoward(&trap, &kessra, Dir::None));
}

TEST_F(SkillShaping, ShieldRefillsToFiftyAfterItsCooldown) {
    auto& attacker = MakeCharacter("Slime", 5);
    auto& owner = MakeCharacter("Kessra", 0);
    ZN_NEEDS_HOLDER(owner);
    auto shield = Give(owner, 40, Kind::Shield, {{""}});
    // The template's LastCount is what the refill restores, while m_CurLastCount is what hits use
    // up.
    shield->resModel->LastCount = 50;
    shield->resModel->CountCoolingTime = 6;
    shield->m_CurLastCount = 50;
    EXPECT_EQ(Status::TriggerCurrentStatusFunc(Kind::Shield, &attacker, &owner, -30), 0);
    EXPECT_EQ(Status::TriggerCurrentStatusFunc(Kind::Shield, &attacker, &owner, -30), -10);
    ASSERT_EQ(shield->m_CurLastCount, 0);
    const zn::Ref<CharInstanceModel> holder(&Holder(owner));
    // Half-second frames: after 5.5 s the shield is still empty, at 6 s it is whole again.
    for (int frame = 0; frame < 11; ++frame) {
        // The update takes no time argument, so the frame's length has to be set before it. Eleven
        // frames of 0.5 make 5.5 seconds, short of the 6 needed.
        zn::Time::BeginFrame(0.5);
        Status::UpdateStatusTime(&owner, holder, false);
    }
    EXPECT_EQ(shield->m_CurLastCount, 0);
    // A hit during the cooldown passes in full and does not restart the wait: the twelfth frame
    // below still completes the 6 seconds.
    EXPECT_EQ(Status::TriggerCurrentStatusFunc(Kind::Shield, &attacker, &owner, -30), -30);
    zn::Time::BeginFrame(0.5);
    Status::UpdateStatusTime(&owner, holder, false);
    EXPECT_EQ(shield->m_CurLastCount, 50);
    EXPECT_EQ(Status::TriggerCurrentStatusFunc(Kind::Shield, &attacker, &owner, -30), 0);
    EXPECT_EQ(shield->m_CurLastCount, 20);
}

}  // namespace
}  // namespace zn::test
