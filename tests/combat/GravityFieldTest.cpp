// Gravity fields: whom they catch, how they pull, how long they live and what their end takes with it, and the
// damage area's table of skills.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Model/Entity/StatusFuncType.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/GravityCtr.h"
#include "combat/GravityDamageCtr.h"
#include "combat/SkillObjectStage.h"
#include "presentation/EffectCtr.h"
#include "skills/SkillEventsAct.h"

namespace {

using Model::Entity::CampType;
using Model::Entity::StatusFuncType;
using zn::SceneObject;
using zn::Vec3;

// Each test stands fighters around the heroine, makes a field through Field and hands it colliders
// by calling the trigger callbacks itself. Catching therefore happens at the line of the call,
// while life time, pull and release need Frames to run.
class GravityField : public zn::test::SkillObjectStage {
protected:
    void SetUp() override {
        // The base stage comes first because Write, AreaTemplate and Fighter below are its
        // helpers.
        SkillObjectStage::SetUp();
        // The lasttime of 4 is what a field created with a life of 0 falls back to.
        Write("Prefabs/Effects/Orb.object", R"({"components": [{"component": "EffectCtr", "lasttime": 4}]})");
        AreaTemplate("OrbField", 3);
        AreaTemplate("OrbDamage", 3);
        owner = Fighter(kHeroine, 0, CampType::Player);
    }

    // A field of the heroine at x with the given limits; it lives `life` seconds.
    GravityCtr& Field(float x, int maxNum = 3, int resistibility = 10, float life = 5, const std::string& end = "",
                      const std::string& table = "") {
        zn::test::SkillObjectStage::ObjRef point = &SceneObject::Create("Point");
        point->SetPosition(Vec3(x, 1, 0));
        // The damage area's template is passed only together with a skill table, so a field made
        // without one gets an empty template name. The 0.5 is the caught time that each caught
        // character receives in m_GravityLastTime.
        SkillEventsAct::CreatGravity(point, owner, maxNum, resistibility, CampType::Player, "Orb", "OrbField", 2, {},
                                     end, table.empty() ? "" : "OrbDamage", table, life, 0.5f, 7);
        GravityCtr* made = nullptr;
        // The loop keeps the last field found, because earlier fields of the same test may still
        // be alive. It relies on the scene listing the newest one last.
        for (GravityCtr* f : zn::Scene::FindComponents<GravityCtr>()) made = f;
        return zn::Deref(made, "field");
    }
    // Returns the live state, not a copy, so tests can write to it to put a character into a given
    // condition.
    static CharStatesParams& State(const ObjRef& c) { return *c->GetComponent<CharCtr>()->m_CharStatesParams; }

    ObjRef owner;
};

TEST_F(GravityField, CatchesUpToItsLimitOnlyThoseItMayHold) {
    const ObjRef a = Fighter(kMonster, 1, CampType::Monster);
    const ObjRef b = Fighter(kMonster, 1.2f, CampType::Monster);
    const ObjRef c = Fighter(kMonster, 1.4f, CampType::Monster);
    GravityCtr& field = Field(1, 2);
    // The first character is offered twice on purpose: a repeated touch must not use up a second
    // place. With a limit of 2, a and b fill the list and c is refused.
    for (const ObjRef& o : {a, a, b, c}) field.OnTriggerStay(Touch(o));
    EXPECT_EQ(field.objList, (std::vector<ObjRef>{a, b}));
    EXPECT_TRUE(State(a).m_IsGravity);
    EXPECT_FLOAT_EQ(State(a).m_GravityLastTime, 0.5f);
    field.OnTriggerExit(Touch(a));  // leaving changes nothing
    field.OnTriggerStay(Touch(c));
    EXPECT_EQ(field.objList.size(), 2u) << "the third waits in vain even after one left the trigger";

    // Apart from the first two rows, which probe the tolerance limit, a row starts from a
    // character with tolerance 0 and changes what it names. The rows for invincibility come as a
    // pair, since the owner's own status decides whether the target's counts.
    struct Case {
        const char* what;
        int tolerance;
        CampType side;
        bool heldElsewhere, invincible, ownerBreaks, plant, deadSkill;
        bool caught;
    } cases[] = {
        {"tolerance equal to the resistibility", 10, CampType::Monster, false, false, false, false, false, true},
        {"tolerance above it", 11, CampType::Monster, false, false, false, false, false, false},
        {"the owner's side", 0, CampType::Player, false, false, false, false, false, false},
        {"no side at all", 0, CampType::NonStandPoint, false, false, false, false, false, false},
        {"held by another field", 0, CampType::Monster, true, false, false, false, false, false},
        {"invincible", 0, CampType::Monster, false, true, false, false, false, false},
        {"invincible, but the owner breaks it", 0, CampType::Monster, false, true, true, false, false, true},
        {"a plant", 0, CampType::Monster, false, false, false, true, false, false},
        {"in its death skill", 0, CampType::Monster, false, false, false, false, true, false},
    };
    for (const Case& k : cases) {
        const ObjRef t = Fighter(k.plant ? kStatue : kMonster, 2, k.side);
        // The plant is made from kStatue, so the change of species falls on another role than the
        // monster used by the remaining rows.
        if (k.plant) t->GetComponent<CharCtr>()->roleEntity->Species = Model::Entity::SpeciesType::Plant;
        t->GetComponent<CharInstanceModel>()->RoleStatus->FightAttribute->Tolerance = k.tolerance;
        State(t).m_IsGravity = k.heldElsewhere;
        if (k.invincible) GiveStatus(t, StatusFuncType::Invincible);
        if (k.deadSkill) State(t).m_DeadSkill = "CS_Dead";
        auto& ownStatuses = owner->GetComponent<CharInstanceModel>()->m_CharStatusResList;
        // The owner is shared by all rows. Without clearing, the status that breaks invincibility
        // would carry over into the rows after the one that grants it.
        ownStatuses.clear();
        if (k.ownerBreaks) GiveStatus(owner, StatusFuncType::InvalidInvincible, 991);
        // A new field for each row keeps an earlier catch from taking a place in the list. Its
        // resistibility is the default 10, so a tolerance of 10 is held and 11 is not.
        GravityCtr& other = Field(2, 3);
        other.OnTriggerStay(Touch(t));
        EXPECT_EQ(other.objList.size(), k.caught ? 1u : 0u) << k.what;
    }
}

TEST_F(GravityField, PullsACaughtCharacterTowardItselfWhenHalfAUnitAway) {
    // The two distances lie on either side of the half unit: 0.4 is close enough to be left alone,
    // 0.6 is not. Placing the far one at a negative x also makes the direction of its pull show in
    // the sign of MoveXDistance.
    const ObjRef near = Fighter(kMonster, 0.4f, CampType::Monster);
    const ObjRef far = Fighter(kMonster, -0.6f, CampType::Monster);
    zn::Runtime::Frames(1);
    GravityCtr& field = Field(0);
    field.Owner().SetPosition(Vec3(0, 0.8f, 0));  // the height of the characters' middles
    for (const ObjRef& o : {near, far}) field.OnTriggerStay(Touch(o));
    State(far).m_FloatPara = 1;  // caught in the air
    zn::Runtime::Frames(2);      // the state it is given plays from the next frame on
    EXPECT_TRUE(far->GetComponent<CharCtr>()->ani->GetCurrentStateInfo().IsName("Float")) << "it hangs in the field";
    const auto& nearMove = near->GetComponent<CharCtr>()->m_CharStatesParams->MoveState;
    const auto& farMove = far->GetComponent<CharCtr>()->m_CharStatesParams->MoveState;
    EXPECT_FALSE(nearMove.HaveMoveXState()) << "0.4 from the field's x";
    EXPECT_TRUE(farMove.HaveMoveXState());
    EXPECT_GT(farMove.MoveXDistance, 0) << "toward the field, facing +x";
}

TEST_F(GravityField, AFieldWithoutPlaceOrPointStandsFiveUnitsAheadAndLivesAsLongAsItsEffect) {
    // Neither a point nor a life is given. The owner stands at x 0, so the field lands at 0 + 5 =
    // 5, and its life of 0 is replaced by the effect's 4 seconds.
    SkillEventsAct::CreatGravity({}, owner, 1, 0, CampType::Player, "Orb", "OrbField", 1, {}, "", "", "", 0, 0, 0);
    GravityCtr& field = zn::Deref(zn::Scene::FindComponent<GravityCtr>(), "field");
    EXPECT_EQ(field.Owner().Position(), Vec3(5, 0, 0));
    EXPECT_FLOAT_EQ(field.LifeTime, 4) << "the effect's own life";
    // The caster's list holds the field for as long as it lives; its end has to take it out again.
    const auto& cast = owner->GetComponent<CharCtr>()->m_CastedMissileList;
    EXPECT_NE(std::find(cast.begin(), cast.end(), field.OwnerRef()), cast.end());

    // The message is announced before the call that causes it. A missing effect is reported in the
    // log and does not throw.
    log.Expect("no SceneObject asset");
    SkillEventsAct::CreatGravity({}, owner, 1, 0, CampType::Player, "Missing", "OrbField", 1, {}, "", "", "", 0, 0, 0);
    EXPECT_TRUE(Logged("Can not find effect Object named: Missing"));
}

TEST_F(GravityField, ItsEndTakesTheDamageAreaAndLeavesTheCastListEvenWithoutEndEvents) {
    // Neither value names an action that this test defines, so the clean-up must not depend on an
    // end action being found.
    for (const std::string end : {"", "NoSuchAction"}) {
        GravityCtr& field = Field(1, 3, 10, 0.1f, end, "1001#Boom");
        // Both refs are taken while the field lives, since the reference `field` dangles after the
        // frames below. A ref turns false once its object is destroyed, which is what the checks
        // read.
        const ObjRef body = field.OwnerRef();
        const ObjRef damage = field.damageArea;
        ASSERT_TRUE(damage);
        EXPECT_EQ(damage->Layer(), 28);
        // At 60 frames a second a life of 0.1 seconds is 6 frames, so 12 leave room for the end
        // and the removal.
        zn::Runtime::Frames(12);
        EXPECT_FALSE(body) << end;
        EXPECT_FALSE(damage) << "the damage area goes with its field: " << end;
        const auto& cast = owner->GetComponent<CharCtr>()->m_CastedMissileList;
        EXPECT_EQ(std::find(cast.begin(), cast.end(), body), cast.end()) << end;
    }
}

TEST_F(GravityField, ItsEndReleasesOnlyThoseWhoseCaughtTimeRanOutAndRunsTheEndAction) {
    // The action OrbEnd lists event 11, and event 11 destroys the object called EndMarker. The
    // marker's disappearance is thus the proof that the action ran.
    Actions("1,Zirireve,OrbEnd,\"11\"\n", std::string("11,0,SkillEvent,DestroyObject,EndMarker,") + kNoArea);
    const ObjRef marker = Marker("EndMarker");
    const ObjRef done = Fighter(kMonster, 1, CampType::Monster);
    const ObjRef still = Fighter(kMonster, 1.2f, CampType::Monster);
    GravityCtr& field = Field(1, 3, 10, 0.05f, "OrbEnd");
    for (const ObjRef& o : {done, still}) field.OnTriggerStay(Touch(o));
    // These values must be set after the catch, which itself writes 0.5 into them. The 3 seconds
    // outlast the few frames of this test by far, while 0 counts as run out.
    State(done).m_GravityLastTime = 0;
    State(still).m_GravityLastTime = 3;
    const ObjRef body = field.OwnerRef();
    zn::Runtime::Frames(4);
    ASSERT_FALSE(body);
    EXPECT_FALSE(State(done).m_IsGravity);
    EXPECT_TRUE(State(still).m_IsGravity) << "its caught time still runs";
    EXPECT_FALSE(marker) << "the end action ran";
}

TEST_F(GravityField, ACaughtCharacterGoneInactiveEndsTheFieldAndNoPullOutlivesIt) {
    const ObjRef gone = Fighter(kMonster, 1, CampType::Monster);
    const ObjRef held = Fighter(kMonster, 4, CampType::Monster);  // far enough to be pulled
    zn::Runtime::Frames(1);
    GravityCtr& field = Field(1);
    for (const ObjRef& o : {gone, held}) field.OnTriggerStay(Touch(o));
    ASSERT_EQ(field.objList, (std::vector<ObjRef>{gone, held}));
    // The end of a field lets go only of those whose caught time is over, so without this line the
    // held character would rightly stay caught and the release below could not be seen.
    State(held).m_GravityLastTime = 0;  // its caught time has run out
    const ObjRef body = field.OwnerRef();
    gone->SetActive(false);
    // The field was given 5 seconds, so its end after two frames can only come from the inactive
    // character.
    zn::Runtime::Frames(2);
    EXPECT_FALSE(body) << "the field ends";
    EXPECT_FALSE(State(held).m_IsGravity) << "and lets go";
    EXPECT_FALSE(State(held).MoveState.HaveMoveXState()) << "with no pull left running on it";
}

TEST_F(GravityField, DuringTheHeroinesTimeStopTheFieldCountsRealTime) {
    GravityCtr& field = Field(1, 3, 10, 0.5f);
    GiveStatus(owner, StatusFuncType::TimeStop);
    // At scale 0 scaled time stands still, so the life can shrink only if the field counts
    // unscaled time.
    zn::Time::SetScale(0);
    const ObjRef body = field.OwnerRef();
    zn::Runtime::Frames(20);
    ASSERT_TRUE(body);
    // Guards against a life computed by dividing by the time scale, which is 0 here.
    EXPECT_TRUE(std::isfinite(field.LifeTime));
    // At 60 frames a second 20 frames take about 0.33 seconds and leave about 0.17, below the
    // bound of 0.3. The next 20 bring the total to about 0.67, past the life of 0.5.
    EXPECT_LT(field.LifeTime, 0.5f - 0.2f);
    zn::Runtime::Frames(20);
    EXPECT_FALSE(body) << "its life runs out at time scale 0";
}

TEST_F(GravityField, TheDamageAreaFiresTheListedActionForEveryMissileOrAreaOfItsSkill) {
    // The action Boom lists event 21, which spawns an area from the template BoomArea; the spawned
    // areas are what damage.list collects.
    Actions("1,Zirireve,Boom,\"21\"\n",
            "21,0,SkillEventBaseOnArea,HPChange,,BoomArea,1,1,0.1,0,3,False,False,True,,True,False,False,1\n");
    AreaTemplate("BoomArea", 1);
    // Entries are separated by | and pair a skill id with an action by #. Of the four only the
    // first survives: "x" and the bare 1002 have no action, and for a repeated id the first action
    // stays.
    GravityCtr& field = Field(1, 3, 10, 5, "", "1001#Boom|x|1001#Other|1002");
    auto& damage = zn::Deref(field.damageArea->GetComponent<GravityDamageCtr>(), "damage table");
    EXPECT_EQ(damage.skillDamageInfoList, (std::map<int, std::string>{{1001, "Boom"}}));
    EXPECT_TRUE(Logged("is listed twice"));
    EXPECT_TRUE(Logged("\"x\" is no skill id and action name"));

    const ObjRef enemy = Fighter(kMonster, 3, CampType::Monster);
    // Each pass uses a new missile of skill 1001, and each spawns an area. The missile of skill
    // 1002 after them finds no entry and adds nothing, so the count stays at 2.
    for (int i = 0; i < 2; ++i) damage.OnTriggerEnter(Touch(Missile(enemy, Vec3(1, 0, 0), 1001).OwnerRef()));
    damage.OnTriggerEnter(Touch(Missile(enemy, Vec3(1, 0, 0), 1002).OwnerRef()));
    EXPECT_EQ(damage.list.size(), 2u) << "no cool-down, and the caster of the missile plays no part";
    const ObjRef spawned = damage.list.front();
    // The spawned area belongs to the field's owner, not to the enemy who fired the missile.
    EXPECT_EQ(spawned->GetComponent<AreaDetectionCtr>()->m_Father, owner);

    // Destroyed outright with its 5 seconds hardly begun, so the clean-up is shown to work without
    // the life running out.
    SceneObject::Destroy(field.Owner());
    zn::Runtime::Frames(2);
    EXPECT_FALSE(spawned) << "what the damage area spawned ends with it";
}

}  // namespace
