// How a fighting NPC keeps its hostility list, picks its target and chooses what to do in a fight frame: chase,
// think, cast, keep away, or, for a flyer, get back to its height above the target.
#include <gtest/gtest.h>

#include "Model/Entity/StatusFuncType.h"
#include "characters/StatusRecord.h"
#include "engine/core/Random.h"
#include "npc/FightFixture.h"

using namespace fighttest;
using Model::Entity::StatusFuncType;

namespace {

class FightAction : public FightFixture {
protected:
    // Puts a status straight into the character's list, without a skill or a hit, so the next
    // query already finds it.
    static void Give(CharCtr& c, StatusFuncType kind) {
        c.model->m_CharStatusResList.push_back(chartest::OneRowStatus(kind, 90, 100));
    }
    // Lists the targets in the order of the hostility list, so a comparison checks who is in it
    // and also how it is sorted.
    static std::vector<const CharCtr*> Targets(const NPCFightAction& f) {
        std::vector<const CharCtr*> out;
        for (const auto& e : f.HostilityList) out.push_back(e->TargetChar.Get());
        return out;
    }
};

TEST_F(FightAction, SidesAreHostileWhenTheyDifferAndNeitherStandsApart) {
    // The side that stands apart is tried as first and as second argument, because the answer must
    // not depend on who asks.
    const struct {
        CampType a, b;
        bool hostile;
    } cases[] = {{CampType::Monster, CampType::Player, true},
                 {CampType::Monster, CampType::Monster, false},
                 {CampType::ZYZX, CampType::Monster, true},
                 {CampType::NonStandPoint, CampType::Player, false},
                 {CampType::Player, CampType::NonStandPoint, false}};
    for (const auto& [a, b, hostile] : cases) EXPECT_EQ(NPCFightAction::IsHostile(a, b), hostile);
}

TEST_F(FightAction, TheNearestEntryIsTheTargetAndATauntWinsTies) {
    CharCtr& hero = Heroine({3, 0, 0});
    CharCtr& other = MakeChar(kFighter, {-3, 0, 0}, CampType::ZYZX, "Rival");
    NPCFightAction& f = Monster(kFighter, {0, 0, 0});
    Ready();

    // Both stand three units away on opposite sides, so distance cannot decide and the place in
    // the list does.
    f.HostilityList = {Entry(hero, 3), Entry(other, 3)};
    ASSERT_TRUE(f.FindTarget());
    EXPECT_EQ(f.CurrentTarget->TargetChar, &hero) << "the earlier entry wins a tie";

    Give(other, StatusFuncType::Taunt);
    ASSERT_TRUE(f.FindTarget());
    EXPECT_EQ(f.CurrentTarget->TargetChar, &other);
    // FindTarget sorts the list itself, so the taunting rival has moved to the front. Indexes
    // taken before the call may point to another entry afterwards.
    EXPECT_EQ(Targets(f), (std::vector<const CharCtr*>{&other, &hero}));

    // A taunt does not beat a nearer character.
    f.HostilityList[1]->TargetDistance = 2;
    // The hero is entry 1 after that sort. The stored distance of 2 now beats the rival's 3,
    // although no character has moved: the search uses the distance in the entry, not the
    // positions.
    ASSERT_TRUE(f.FindTarget());
    EXPECT_EQ(f.CurrentTarget->TargetChar, &hero);

    f.HostilityList.clear();
    EXPECT_FALSE(f.FindTarget());
}

TEST_F(FightAction, TheBattlePositionIsTheGroundTowardsThePlayer) {
    Block(-10, 10, -1, 0.5f).SetLayer(0);
    CharCtr& hero = Heroine({4, 0.5f, 0});
    NPCFightAction& f = Monster(kFighter, {0, 0.5f, 2});
    Ready();
    f.HostilityList = {Entry(hero, 4)};
    ASSERT_TRUE(f.FindTarget());
    // The x offset grows with the NPC's depth: 2 * 0.364 gives about 0.728, on the side where the
    // player stands. The height is the top of the block, 0.5.
    EXPECT_NEAR(f.FindTargetInBattlePosition.x, 2 * 0.36397022f, 1e-4f);
    EXPECT_NEAR(f.FindTargetInBattlePosition.y, 0.5f, 1e-4f);
    EXPECT_EQ(f.CurrentTargetObj, &hero.Owner());
}

TEST_F(FightAction, WarnDetectionNoticesHostileCharactersInItsAreaUnlessAWallIsBetween) {
    Floor(-30, 30);
    CharCtr& hero = Heroine({4, 0, 0});
    MakeChar(kFighter, {-2, 0, 0}, CampType::Monster, "Friend");
    MakeChar(kFighter, {-7, 0, 0}, CampType::ZYZX, "FarRival");
    CharCtr& rival = MakeChar(kFighter, {-3, 0, 0}, CampType::ZYZX, "Rival");
    NPCFightAction& f = Monster(kFighter, {0, 0, 0});
    Ready();
    f.WarnDetection();
    // The friend is on the same side and the far rival is outside the area. The order is not by
    // distance: the hero at 4 comes before the rival at 3, as sorting is left to FindTarget.
    EXPECT_EQ(Targets(f), (std::vector<const CharCtr*>{&hero, &rival}));
    EXPECT_FLOAT_EQ(f.HostilityList[0]->TargetDistance, 4);

    // Behind a wall nobody is noticed, unless the fight or the role ignores walls.
    Block(1, 1.5f, 0, 3).SetLayer(0);
    // With one wall on each side, both the hero at 4 and the rival at -3 are hidden from an NPC
    // standing at 0.
    Block(-1.5f, -1, 0, 3).SetLayer(0);
    // The three stand on the same spot and differ in one thing each: nothing, the role, and the
    // flag on the fight.
    NPCFightAction& blind = Monster(kFighter, {0, 0, 0}, "", CampType::Monster, "Blind");
    NPCFightAction& seer = Monster(kSeer, {0, 0, 0}, "", CampType::Monster, "Seer");
    NPCFightAction& bold = Monster(kFighter, {0, 0, 0}, "", CampType::Monster, "Bold");
    bold.IgnoreObstacles = true;
    Ready();
    blind.WarnDetection();
    seer.WarnDetection();
    bold.WarnDetection();
    EXPECT_TRUE(blind.HostilityList.empty());
    EXPECT_EQ(seer.HostilityList.size(), 2u);
    EXPECT_EQ(bold.HostilityList.size(), 2u);
}

TEST_F(FightAction, AShortenedAlertAreaTriesItsChanceForEveryCharacter) {
    Floor(-30, 30);
    // The heroine fights for the monsters here, under a status that shortens the alert area by nine tenths half
    // of the time.
    CharCtr& hero = Heroine({5, 0, 0});
    // Makes her one more hostile target for the ZYZX fighter below, while her status still
    // shortens its alert area.
    hero.model->RoleStatus->SideNum = CampType::Monster;
    auto shorter = chartest::OneRowStatus(StatusFuncType::LowerAlertDistance, 95, 100);
    shorter->SuccessScale = 50;
    shorter->statusFuncEventList[StatusFuncType::LowerAlertDistance][0]->Paramet1 = "0.9";
    hero.model->m_CharStatusResList.push_back(shorter);
    for (int i = 0; i < 5; ++i) {
        // Places five on each side, at 1.2, 1.8, 2.4, 3.0 and 3.6. With the heroine at 5 that
        // makes eleven.
        MakeChar(kFighter, {1.2f + 0.6f * i, 0, 0}, CampType::Monster, "Right" + std::to_string(i));
        MakeChar(kFighter, {-1.2f - 0.6f * i, 0, 0}, CampType::Monster, "Left" + std::to_string(i));
    }
    NPCFightAction& f = Monster(kFighter, {0, 0, 0}, "", CampType::ZYZX);
    Ready();
    // A fixed seed gives the same tries on every run, so the result does not change from one run
    // to the next.
    zn::Random::Seed(5);
    f.WarnDetection();
    // Every one of the eleven stands in the full area and outside the shortened one.
    EXPECT_GT(f.HostilityList.size(), 0u) << "some characters' tries fail";
    // One try shared by all would give either 0 or 11 entries. A number in between is possible
    // only when the chance is tried for each character.
    EXPECT_LT(f.HostilityList.size(), 11u) << "some characters' tries succeed";
}

TEST_F(FightAction, ACharacterDroppedForAWallIsNotNoticedAgainFor30Frames) {
    Floor(-30, 30);
    CharCtr& hero = Heroine({4, 0, 0});
    NPCFightAction& f = Monster(kFighter, {0, 0, 0});
    Ready();
    f.WarnDetection();
    ASSERT_EQ(f.HostilityList.size(), 1u);

    zn::SceneObject& wall = Block(1, 1.5f, 0, 3);
    Ready();
    // The same call that notices characters also drops them. The hero goes from the list, and
    // CurrentTarget is cleared with it.
    f.WarnDetection();
    EXPECT_TRUE(f.HostilityList.empty());
    EXPECT_FALSE(f.CurrentTarget);

    zn::SceneObject::Destroy(wall);
    // One frame short of the 30 that the mark lasts, so the hero must still be passed over.
    Frames(29);
    f.WarnDetection();
    EXPECT_TRUE(f.HostilityList.empty()) << "the wall is gone but the mark is fresh";
    Ready();
    f.WarnDetection();
    EXPECT_EQ(Targets(f), (std::vector<const CharCtr*>{&hero}));
    // The mark is taken out once it has run its time, so the list does not keep old entries.
    EXPECT_TRUE(f.justRemoveList.empty());
}

TEST_F(FightAction, APlayerBeyondTheChaseLimitEndsEveryEntry) {
    Floor(-30, 30);
    CharCtr& hero = Heroine({4, 0, 0});
    CharCtr& rival = MakeChar(kFighter, {-2, 0, 0}, CampType::ZYZX, "Rival");
    NPCFightAction& f = Monster(kFighter, {0, 0, 0});
    Ready();
    f.HostilityList = {Entry(hero, 4), Entry(rival, 2)};
    // The limit lies between the two distances, 4 for the hero and 2 for the rival. The player's
    // distance alone decides, and it clears the rival's entry too.
    f.ChaseDistanceLimit = 3.5f;
    f.WarnDetection();
    EXPECT_TRUE(f.HostilityList.empty()) << "the rival is near, but the player is not";
}

TEST_F(FightAction, WarnDetectionDropsWhatCanNoLongerBeFought) {
    Floor(-30, 30);
    // The heroine is put far off so that she is not noticed herself and does not show up in the
    // final list.
    Heroine({20, 0, 0});
    CharCtr& hidden = MakeChar(kFighter, {-1, 0, 0}, CampType::ZYZX, "Hidden");
    CharCtr& friendNow = MakeChar(kFighter, {-2, 0, 0}, CampType::ZYZX, "Turncoat");
    CharCtr& dying = MakeChar(kFighter, {-2.5f, 0, 0}, CampType::ZYZX, "Dying");
    CharCtr& kept = MakeChar(kFighter, {-3, 0, 0}, CampType::ZYZX, "Kept");
    NPCFightAction& f = Monster(kFighter, {0, 0, 0});
    Ready();
    f.HostilityList = {Entry(hidden, 1), Entry(friendNow, 2), Entry(dying, 2.5f), Entry(kept, 3)};
    // The entry that is about to be dropped is the current target, so the test also shows that no
    // target outlives its entry.
    f.CurrentTarget = f.HostilityList[0];
    // One reason for each character: the first hides, the second joins the NPC's own side and the
    // third is dying. The fourth has none and stays.
    Give(hidden, StatusFuncType::Hide);
    friendNow.model->RoleStatus->SideNum = CampType::Monster;
    dying.IsInDeading = true;
    f.WarnDetection();
    EXPECT_EQ(Targets(f), (std::vector<const CharCtr*>{&kept}));
    EXPECT_FALSE(f.CurrentTarget);
}

TEST_F(FightAction, AtACliffEdgeTheNPCTurnsOnceForEachEntryItCannotReach) {
    Floor(-5, 0.2f);
    CharCtr& a = MakeChar(kFighter, {-3, 0, 0}, CampType::ZYZX, "A");
    CharCtr& b = MakeChar(kFighter, {-4, 0, 0}, CampType::ZYZX, "B");
    Heroine({-2, 0, 0});
    NPCFightAction& f = Monster(kFighter, {0, 0, 0}, "1*0*0*1*0*0*True*False*0");
    Ready();
    CharCtr& c = CharOf(f);
    // Faces the NPC toward the near end of the floor at 0.2, while both entries stand on the left.
    c.m_CharStatesParams->IsCharForword = true;
    f.HostilityList = {Entry(a, 3), Entry(b, 4)};
    f.CurrentTargetPosition = a.Owner().Position();
    f.WarnDetection();
    // Each of the two entries turns the NPC once, so it goes from right to left and back to right.
    // An odd number of entries would leave it facing left.
    EXPECT_TRUE(c.m_CharStatesParams->IsCharForword) << "turned twice";
    EXPECT_EQ(f.HostilityList.size(), 2u) << "passed over, not dropped";
}

TEST_F(FightAction, AHitAddsTheAttackerOnce) {
    Floor(-30, 30);
    CharCtr& hero = Heroine({2, 0, 0});
    CharCtr& kin = MakeChar(kFighter, {-2, 0, 0}, CampType::Monster, "Kin");
    CharCtr& apart = MakeChar(kFighter, {-2, 0, 0}, CampType::NonStandPoint, "Apart");
    NPCFightAction& f = Monster(kFighter, {0, 0, 0});
    Ready();
    f.AddToHostilityList(&hero.Owner());
    // The second hit by the same attacker finds its entry and adds nothing. The next two are
    // refused because of their sides: one is kin, the other stands apart.
    f.AddToHostilityList(&hero.Owner());
    f.AddToHostilityList(&kin.Owner());
    f.AddToHostilityList(&apart.Owner());
    EXPECT_EQ(Targets(f), (std::vector<const CharCtr*>{&hero}));
    EXPECT_FLOAT_EQ(f.HostilityList[0]->TargetDistance, 2);
}

TEST_F(FightAction, TheStateFollowsTheSkillsBands) {
    Floor(-30, 30);
    Heroine({10, 0, 0});
    // A bite from 0.5 to 2 along x and up to 1 high.
    const struct {
        zn::Vec3 target;
        NPCFightActionState state;
        bool casts;
    } cases[] = {
        {{1.5f, 0, 0}, NPCFightActionState::Skill, true},    {{-1, 0.5f, 0}, NPCFightActionState::Skill, true},
        {{1, 2, 0}, NPCFightActionState::InThink, false},    {{0.2f, 0, 0}, NPCFightActionState::KeepAway, false},
        {{2.2f, 0, 0}, NPCFightActionState::InThink, false},  // beyond reach: a fresh cycle thinks first
    };
    for (const auto& [target, state, casts] : cases) {
        // Every case gets a new NPC, because the think and chase cycle carries over from one call
        // of ChangeState to the next.
        NPCFightAction& f = Monster(kFighter, {0, 0, 0}, "1*1*0.5*2*0*1*True*False*0");
        Ready();
        f.CurrentTargetPosition = target;
        const Skill s = f.ChangeState(CharOf(f));
        EXPECT_EQ(f.FightActionState, state) << target.x << "," << target.y;
        // A skill comes back just when the state is Skill. In the other states the result is empty
        // and there is nothing to cast.
        EXPECT_EQ(bool(s), casts) << target.x << "," << target.y;
    }
}

TEST_F(FightAction, OutOfReachTheNPCThinksThenChasesThenThinksAgain) {
    Floor(-30, 30);
    Heroine({10, 0, 0});
    NPCFightAction& f = Monster(kFighter, {0, 0, 0}, "1*1*0.5*1*0*0*True*False*0");
    Ready();
    // Five units away against a reach of 1, so neither casting nor keeping away applies and the
    // cycle runs undisturbed.
    f.CurrentTargetPosition = {5, 0, 0};
    std::vector<NPCFightActionState> seen;
    for (int i = 0; i < 60 * 5; ++i) {
        zn::Runtime::Frame();
        f.ChangeState(CharOf(f));
        // Stores a state only when it differs from the last one, so the list shows the order of
        // the phases and not their length in frames.
        if (seen.empty() || seen.back() != f.FightActionState) seen.push_back(f.FightActionState);
    }
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], NPCFightActionState::InThink);
    EXPECT_EQ(seen[1], NPCFightActionState::Chase);
    EXPECT_EQ(seen[2], NPCFightActionState::InThink);

    // A frame in another state starts the cycle afresh.
    f.CurrentTargetPosition = {0.2f, 0, 0};
    // At 0.2 the target is closer than the skill's 0.5, so the NPC keeps away, and that resets the
    // cycle to 0.
    f.ChangeState(CharOf(f));
    EXPECT_EQ(f.ChaseType, 0);
}

TEST_F(FightAction, ASingleSkillFlyerThatKeepsAwayLongEnoughCastsAnyway) {
    Heroine({10, 0, 0});
    NPCFightAction& f = Monster(kFlyer, {0, 0, 0}, "1*1*3*6*0*0*True*False*0");
    f.SkillList[0]->AttackHeight = 0;
    Ready();
    // The same character is used throughout, since the time spent keeping away is collected across
    // calls.
    CharCtr& c = CharOf(f);
    // Its own box is 1.6 high: level with the target, so it keeps its height.
    f.CurrentTargetPosition = {1, -1.6f, 0};
    int frames = 0;
    // Four seconds, or 240 frames, stay below the six that force a cast. The target at 1 is nearer
    // than the skill's least reach of 3.
    for (; frames < 60 * 4; ++frames) {
        zn::Runtime::Frame();
        f.ChangeState(c);
    }
    EXPECT_EQ(f.FightActionState, NPCFightActionState::KeepAway);
    // Spells of keeping away add up, with other states between them.
    f.CurrentTargetPosition = {4, -1.6f, 0};
    // At 4 the target is inside the band from 3 to 6, so this is an ordinary cast. It must not
    // clear the four seconds collected so far.
    f.ChangeState(c);
    EXPECT_EQ(f.FightActionState, NPCFightActionState::Skill);
    f.CurrentTargetPosition = {1, -1.6f, 0};
    Skill cast;
    // The counter goes on from 240. Some 120 frames more make six seconds, and the limit of 480
    // ends the loop if no cast comes.
    for (; frames < 60 * 8 && !cast; ++frames) {
        zn::Runtime::Frame();
        cast = f.ChangeState(c);
    }
    EXPECT_TRUE(cast);
    EXPECT_EQ(f.FightActionState, NPCFightActionState::Skill);
    EXPECT_NEAR(frames, 361, 2) << "six seconds of keeping away in all";
    // The forced cast starts the count again from 0, so the next one needs another six seconds.
    EXPECT_FLOAT_EQ(f.KeepAwayLastTime, 0);
}

TEST_F(FightAction, AFlyerOffItsHeightGoesBackToTheSky) {
    Heroine({10, 0, 0});
    NPCFightAction& f = Monster(kFlyer, {0, 3, 0}, "1*1*0*6*1*2*True*False*0");
    f.SkillList[0]->AttackHeight = 1.5f;
    Ready();
    CharCtr& c = CharOf(f);
    const struct {
        float targetY;
        NPCFightActionState state;
        float moveY;                                  // the sign of the height step it takes
    } cases[] = {{0, NPCFightActionState::Skill, 0},  // feet 3 up, less its box 1.6: 1.4 above, within 0.2
                 {1, NPCFightActionState::BackToSky, 1},
                 {-1, NPCFightActionState::BackToSky, -1}};
    // The heights above the target are 1.4, 0.4 and 2.4 against a wanted 1.5. The first is off by
    // 0.1 and may cast; the others are off by 1.1 and 0.9, so the flyer climbs or sinks first.
    for (const auto& [targetY, state, moveY] : cases) {
        // The cases share one character, so the height move of the case before has to be cancelled
        // or it would be taken for a new one.
        c.CancelForceMove(true, true);
        f.CurrentTargetPosition = {2, targetY, 0};
        const Skill s = f.ChangeState(c);
        EXPECT_EQ(f.FightActionState, state) << targetY;
        f.ActionByState(c, s);
        const auto& move = c.m_CharStatesParams->MoveState;
        if (moveY == 0) {
            EXPECT_FALSE(move.HaveMoveYState()) << targetY;
        } else {
            EXPECT_TRUE(move.HaveMoveYState()) << targetY;
            // The step has a fixed size of 3 * 0.33333, about 1, and takes just its sign from the
            // direction. It does not depend on how far off the flyer is.
            EXPECT_FLOAT_EQ(move.MoveYDistance, moveY * 3 * 0.33333f) << targetY;
        }
    }
}

TEST_F(FightAction, AFlyerWithoutSkillsKeepsToTheTargetsOwnHeight) {
    Heroine({10, 0, 0});
    // Starts at 1.6, the height of its own box, so the gap to a target at 0 is exactly 0.
    NPCFightAction& f = Monster(kFlyer, {0, 1.6f, 0});
    Ready();
    CharCtr& c = CharOf(f);
    EXPECT_FLOAT_EQ(f.SmallestAttackHeight(), 0);
    f.CurrentTargetPosition = {2, 0, 0};
    f.MoveHeight(c);
    EXPECT_FALSE(c.m_CharStatesParams->MoveState.HaveMoveYState()) << "level with the target's feet";
    // With the target one unit lower the gap becomes 1 while the wanted height is still 0, so the
    // flyer has to come down.
    f.CurrentTargetPosition = {2, -1, 0};
    f.MoveHeight(c);
    EXPECT_LT(c.m_CharStatesParams->MoveState.MoveYDistance, 0);

    f.SkillList = SkillsFromText("1*0*0*2*0*0*True*False*0|2*0*0*2*0*0*False*False*0");
    f.SkillList[0]->AttackHeight = 2;
    f.SkillList[1]->AttackHeight = 0.5f;
    // With several skills the lowest attack height counts, 0.5 and not 2, whatever their order in
    // the list.
    EXPECT_FLOAT_EQ(f.SmallestAttackHeight(), 0.5f);
}

TEST_F(FightAction, ForcedThinkingStartsOnlyFromAChase) {
    NPCFightAction& f = Monster(kFighter, {0, 0, 0});
    // Outside a chase the call must change nothing, so a cast is not broken off by it.
    f.FightActionState = NPCFightActionState::Skill;
    f.ForceToThink();
    EXPECT_EQ(f.ChaseType, 0);
    f.FightActionState = NPCFightActionState::Chase;
    f.ForceToThink();
    EXPECT_EQ(f.ChaseType, 2);
    // The thinking time lies between 0.3 and 0.5, so the test checks the bounds and not one exact
    // value.
    EXPECT_GE(f.InChaseOrThinkTime, 0.3f);
    EXPECT_LE(f.InChaseOrThinkTime, 0.5f);
}

}  // namespace
