// What a character keeps of the effects, sounds and summons attached to it, its hit reactions and small queries.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "CharCtrStage.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "engine/render/Material.h"
#include "engine/render/Renderers.h"
#include "presentation/EffectCtr.h"
#include "presentation/EffectMgr.h"
#include "presentation/MaterialPoolManager.h"
#include "presentation/SoundCtr.h"
#include "utility/ObjectPool.h"
#include "world/SharedBattleCtr.h"

using namespace chartest;
using Model::Entity::StatusFuncType;

// Hangs effects and sounds on characters by hand. The tests then read the remaining life, the pool
// turn and the record lists to see what a removal did.
class Attached : public Stage {
protected:
    void SetUp() override {
        Stage::SetUp();
        // A frozen character puts on the frost layer.
        std::filesystem::create_directories(root / "DynamicArtRes");
        std::ofstream(root / "DynamicArtRes" / "IceSimple.material", std::ios::binary) << "{}";
        // The gate's effect registry, without which an effect cannot end.
        zn::SceneObject& hub = zn::SceneObject::Create("SharedBattle");
        hub.AddComponent<EffectMgr>();
        // Published once the registry is on the hub, so whoever reaches the hub through the
        // singleton finds it there.
        SharedBattleCtr::SharedSingleton = hub;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) zn::Runtime::Frame();
    }
    // An effect object with its controller, as the effect player hands one out.
    static zn::Ref<zn::SceneObject> Effect(CharCtr& c, const std::string& name, float life = 5) {
        zn::SceneObject& o = zn::SceneObject::Create(name, &c.Owner());
        auto& e = o.AddComponent<EffectCtr>();
        // The tests compare with this starting life: a value still at 5 means that no delay was
        // applied to the effect.
        e.lasttime = e.RawLasttime = life;
        return &o;
    }
    static EffectCtr& Ctr(const zn::Ref<zn::SceneObject>& o) { return *o->GetComponent<EffectCtr>(); }

    static zn::Ref<zn::SceneObject> SoundObj(const std::string& name) {
        zn::SceneObject& o = zn::SceneObject::Create(name);
        // Init belongs to taking a sound into use, so a record made afterwards refers to this use.
        o.AddComponent<SoundCtr>().Init();
        return &o;
    }
};

TEST_F(Attached, ASkillEndEndsItsEffectsByTheKindOfEnd) {
    // Slash is recorded with a delay of 0.5 and does not end with the skill; Trail has 0.3 and
    // does. A real end therefore cuts Trail from 5 to 0.3 and leaves Slash at 5. The last column
    // counts the remaining records, and Aura, which belongs to skill 8, is among them in every
    // case.
    const struct {
        bool isSkillEnd, isDestory;
        float plainLife, endLife;
        bool givenBack;  // both of the skill's effects went back to the effect pool at once
        size_t left;
    } cases[] = {
        {true, false, 5, 0.3f, false, 2},      // a real end spares the effects that do not end with the skill
        {false, false, 0.5f, 0.3f, false, 1},  // any other end gives both their delays
        {false, true, 5, 5, true, 1},          // an interruption ends both at once
    };
    MakePlayer();
    int n = 0;
    for (const auto& k : cases) {
        // A fresh character for each case, so the record count starts from zero.
        CharCtr& c = MakeChar("Caster" + std::to_string(n++), "Slime");
        const auto plain = Effect(c, "Slash"), ending = Effect(c, "Trail"), other = Effect(c, "Aura");
        c.AddEffect(7, 0.5f, plain, 1, false);
        c.AddEffect(7, 0.3f, ending, 1, true);
        c.AddEffect(8, 0.2f, other, 1, true);
        c.RemoveEffect(7, k.isSkillEnd, k.isDestory);
        // An interruption leaves the life at 5, because the effect goes straight back to the pool
        // without being given its delay.
        EXPECT_FLOAT_EQ(Ctr(plain).lasttime, k.plainLife);
        EXPECT_FLOAT_EQ(Ctr(ending).lasttime, k.endLife);
        EXPECT_EQ(Ctr(plain).PoolTurn, k.givenBack ? 1u : 0u);
        EXPECT_EQ(Ctr(ending).PoolTurn, k.givenBack ? 1u : 0u);
        EXPECT_FLOAT_EQ(Ctr(other).lasttime, 5);
        EXPECT_EQ(Ctr(other).PoolTurn, 0u) << "another skill's effect stays in its use";
        EXPECT_EQ(c.m_EffectList.size(), k.left);
    }
}

TEST_F(Attached, SoundsPlayOutAtARealEndAndOtherwiseGetTheirDelayOrStop) {
    MakePlayer();
    CharCtr& c = MakeChar("Singer", "Slime");
    const auto delayed = SoundObj("Hum"), sharp = SoundObj("Clap"), other = SoundObj("Drum");
    c.AddSoundEffect(7, 0.4f, delayed);
    c.AddSoundEffect(7, 0, sharp);
    c.AddSoundEffect(8, 0.4f, other);
    c.AddSoundEffect(0, 0.4f, other);
    // At a real end the sounds are left to play out, so their records stay as well.
    c.RemoveSoundEffect(7, false, true);
    EXPECT_EQ(c.m_SoundList.size(), 4u);
    // Zero stands for no caster. A removal for it does nothing, even though one record was added
    // under 0.
    c.RemoveSoundEffect(0, false, false);
    EXPECT_EQ(c.m_SoundList.size(), 4u);
    c.RemoveSoundEffect(7, false, false);
    EXPECT_FLOAT_EQ(delayed->GetComponent<SoundCtr>()->lasttime, 0.4f);
    EXPECT_FALSE(delayed->IsDestroyed());
    EXPECT_TRUE(sharp->IsDestroyed()) << "a sound without a delay stops at once";
    // What is left is Drum, recorded once under 8 and once under 0.
    ASSERT_EQ(c.m_SoundList.size(), 2u);
    EXPECT_EQ(c.m_SoundList[0]->CasterID, 8);
    c.RemoveAllSoundEffect();
    EXPECT_TRUE(c.m_SoundList.empty());
}

TEST_F(Attached, TheEndOfParalysisForgetsOnlyItsOwnEffectRecords) {
    MakePlayer();
    CharCtr& c = MakeChar("Victim", "Slime");
    // The effect is removed by its bare name below, so the match has to allow for the (Clone)
    // ending of a copy.
    const auto paralysis = Effect(c, "paralysis(Clone)"), slash = Effect(c, "Slash"), poison = Effect(c, "Poison");
    const auto gone = Effect(c, "Spark");
    c.AddEffect(30, 0.2f, paralysis, 2, false);
    c.AddEffect(7, 0.5f, slash, 1, false);
    c.AddEffect(31, 0.5f, poison, 2, false);
    c.AddEffect(7, 0.5f, gone, 1, false);
    // Destroying the object leaves its record in the list. The removal by name below has to pass
    // over the dead reference, and it drops that record too.
    zn::SceneObject::DestroyNow(*gone);

    c.RemoveEffect("paralysis");
    // The effect gets the delay from its record and runs out by itself, while the record is
    // forgotten at once.
    EXPECT_FLOAT_EQ(Ctr(paralysis).lasttime, 0.2f);
    ASSERT_EQ(c.m_EffectList.size(), 2u);
    EXPECT_EQ(c.m_EffectList[0]->effObj, slash);
    EXPECT_EQ(c.m_EffectList[1]->effObj, poison);

    // The other records still tie their effects to their owners.
    EXPECT_EQ(c.GetStatusEffect(31).size(), 1u);
    // Removing a status effect sets its life to zero and ignores the recorded 0.5, unlike the
    // removal for skill 7 below, which applies it.
    c.RemoveStatusEffect(31);
    EXPECT_FLOAT_EQ(Ctr(poison).lasttime, 0);
    c.RemoveEffect(7, false, false);
    EXPECT_FLOAT_EQ(Ctr(slash).lasttime, 0.5f);
    EXPECT_TRUE(c.m_EffectList.empty());
}

TEST_F(Attached, AnEffectOrSoundBackInItsPoolIsNoLongerTheCharacters) {
    MakePlayer();
    CharCtr& c = MakeChar("Owner", "Slime");
    zn::SceneObject& poolRoot = zn::SceneObject::Create("Pools");
    zn::SceneObject& effectTemplate = zn::SceneObject::Create("Spark");
    effectTemplate.AddComponent<EffectCtr>();
    // With both controllers on one object, a single trip through the pool puts an effect record
    // and a sound record to the test.
    effectTemplate.AddComponent<SoundCtr>();
    ObjectPool pool(1, poolRoot, effectTemplate, {});

    // Takes the object into a new use: it is switched on and both controllers start afresh, so
    // records from an earlier use stop being current. The life of 9 is a mark that shows later
    // whether an old record has shortened it.
    auto takeOut = [&](zn::SceneObject* parent) {
        zn::SceneObject& o = pool.Spawn(parent);
        o.SetActive(true);
        o.GetComponent<EffectCtr>()->Begin();
        o.GetComponent<SoundCtr>()->Init();
        o.GetComponent<EffectCtr>()->lasttime = 9;
        return zn::Ref<zn::SceneObject>(&o);
    };
    CharCtr& dead = MakeChar("Dead", "Slime");
    const auto effect = takeOut(&c.Owner());
    // Two characters hold records of the same object, so the removals of both former owners can be
    // tried against its next use.
    dead.AddEffect(7, 0.5f, effect, 1, true);
    dead.AddSoundEffect(7, 0.5f, effect);
    c.AddEffect(7, 0.5f, effect, 1, false);
    c.AddEffect(30, 0.5f, effect, 2, false);
    c.AddSoundEffect(7, 0.5f, effect);
    ASSERT_TRUE(c.m_EffectList[0]->IsCurrent());
    ASSERT_TRUE(c.m_SoundList[0]->IsCurrent());

    pool.Despawn(effect);
    EXPECT_FALSE(c.m_EffectList[0]->IsCurrent()) << "parked";
    EXPECT_TRUE(c.GetStatusEffect(30).empty());

    const auto again = takeOut(nullptr);
    ASSERT_EQ(again, effect) << "the pool hands the same object out to someone else";
    EXPECT_FALSE(c.m_EffectList[0]->IsCurrent());
    EXPECT_FALSE(c.m_SoundList[0]->IsCurrent());
    // These removals meet nothing but outdated records. They must drop them without passing on
    // their delays, which would turn the 9 into 0.5 or 0.
    c.RemoveEffect(7, false, false);
    c.RemoveStatusEffect(30);
    c.RemoveSoundEffect(7, false, false);
    EXPECT_FLOAT_EQ(Ctr(again).lasttime, 9);
    EXPECT_FLOAT_EQ(again->GetComponent<SoundCtr>()->lasttime, 0);
    EXPECT_TRUE(c.m_EffectList.empty());
    EXPECT_TRUE(c.m_SoundList.empty());
    // Read after the other owner's removals, so a change from here on can come from the dead
    // character alone.
    const uint32_t turn = Ctr(again).PoolTurn;
    dead.RemoveAllEffect();
    EXPECT_FALSE(again->IsDestroyed()) << "the death of an old owner leaves the new use alone";
    EXPECT_EQ(Ctr(again).PoolTurn, turn) << "and does not give it back";
}

TEST_F(Attached, RemovalsByTypeAndNameKeepTheirExceptions) {
    MakePlayer();
    CharCtr& c = MakeChar("Mage", "Slime");
    const auto kept = Effect(c, "Glow"), cloned = Effect(c, "Beam(Clone)"), status = Effect(c, "Ring");
    const auto spark = Effect(c, "Spark"), unowned = Effect(c, "Dust");
    c.AddEffect(24294, 0, kept, 1, false);
    c.AddEffect(7, 0.25f, cloned, 1, false);
    c.AddEffect(40, 0, status, 2, false);
    c.AddEffect(7, 0, spark, 1, false);
    c.AddEffect(0, 0, unowned, 1, false);

    // Leaving an effect to stay detaches it from the character, sets the type of its record to 0
    // and adds the recorded delay to its life: 5 and 0.25 make 5.25.
    c.RemoveEffectToStay("Beam");
    EXPECT_EQ(cloned->Parent(), nullptr);
    EXPECT_FLOAT_EQ(Ctr(cloned).lasttime, 5.25f);
    EXPECT_EQ(c.m_EffectList[1]->type, 0);

    c.RemoveEffectByType(1);
    EXPECT_EQ(Ctr(spark).PoolTurn, 1u) << "a skill's effect of the type ends";
    EXPECT_EQ(Ctr(kept).PoolTurn, 0u) << "the effects of caster 24294 are kept";
    EXPECT_EQ(Ctr(unowned).PoolTurn, 0u) << "and those of no caster";
    EXPECT_EQ(Ctr(cloned).PoolTurn, 0u) << "an effect left to stay is no longer of the type";
    EXPECT_EQ(Ctr(status).PoolTurn, 0u);
    EXPECT_EQ(c.m_EffectList.size(), 5u) << "a removal by type forgets nothing";

    EXPECT_EQ(c.GetEffectList(2).size(), 1u);
    EXPECT_TRUE(c.GetStatusEffect(0).empty());
    // The name limits which effects are ended, not which records are dropped.
    c.RemoveStatusEffect(40, "Nothing");
    EXPECT_FLOAT_EQ(Ctr(status).lasttime, 5) << "only effects of that name end";
    EXPECT_TRUE(c.GetEffectList(2).empty()) << "but every record of the status leaves";
}

// The effect pool names its copies "<template>_<number>": such a copy is found by its template's name.
TEST_F(Attached, AnEffectLeftToStayIsFoundUnderItsPoolCopysName) {
    MakePlayer();
    CharCtr& c = MakeChar("Mage", "Slime");
    // Beam_12 is the template's name with a number behind it and counts as a copy of Beam.
    // Beam_Big has the same beginning but no number. It is recorded first, so a match by beginning
    // alone would pick it.
    const auto pooled = Effect(c, "Beam_12"), other = Effect(c, "Beam_Big");
    c.AddEffect(7, 0, other, 1, false);
    c.AddEffect(7, 0, pooled, 1, false);
    c.RemoveEffectToStay("Beam");
    EXPECT_EQ(pooled->Parent(), nullptr);
    EXPECT_EQ(c.m_EffectList[1]->type, 0);
    EXPECT_EQ(c.m_EffectList[0]->type, 1) << "another template's name that merely begins alike is not it";
}

// An effect that went back to the effect pool is no longer the character's, even when it is out again, placed and
// running, for a use that never began it anew: the listings leave it out and the removals forget it.
TEST_F(Attached, AnEffectGivenBackIsLeftOutOfTheListsWhereverItIsNext) {
    MakePlayer();
    CharCtr& c = MakeChar("Owner", "Slime");
    const auto aura = Effect(c, "Aura"), slash = Effect(c, "Slash"), poison = Effect(c, "Poison");
    c.AddEffect(30, 0, aura, 2, false);
    c.AddEffect(7, 0.5f, slash, 1, false);
    c.AddEffect(30, 0, poison, 2, false);
    ASSERT_EQ(c.GetEffectList(2).size(), 2u);
    ASSERT_EQ(c.GetStatusEffect(30).size(), 2u);

    // This ends the use that the record was made for. The object is then placed and given a life
    // again without being begun anew, so being active cannot be what decides whether it is listed.
    Ctr(aura).DestoryThisEff();
    aura->SetParent(nullptr, true);
    aura->SetPosition({3, 0, 0});
    Ctr(aura).lasttime = 9;
    EXPECT_TRUE(aura->ActiveInHierarchy());
    const auto listed = c.GetEffectList(2);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed.front()->effObj, poison);
    EXPECT_EQ(c.GetStatusEffect(30), std::vector<zn::Ref<zn::SceneObject>>{poison});

    zn::SceneObject::DestroyNow(*slash);
    EXPECT_TRUE(c.GetEffectList(1).empty()) << "a destroyed effect is not listed";

    // Status 30 has two records. Poison is still in its use and gets a life of zero; the record of
    // Aura is dropped without touching the object.
    c.RemoveStatusEffect(30);
    EXPECT_FLOAT_EQ(Ctr(aura).lasttime, 9) << "its new use is left alone";
    EXPECT_FLOAT_EQ(Ctr(poison).lasttime, 0);
    // Slash is already destroyed, so there is just its record to clear away.
    c.RemoveEffect(7, false, false);
    EXPECT_TRUE(c.m_EffectList.empty()) << "the records of gone uses are forgotten";
}

TEST_F(Attached, DeadAndParkedImpsAreNotCounted) {
    MakePlayer();
    CharCtr& c = MakeChar("Necromancer", "Slime");
    CharCtr& a = MakeChar("ImpA", "Slime");
    CharCtr& b = MakeChar("ImpB", "Slime");
    CharCtr& live = MakeChar("ImpC", "Slime");
    CharCtr& parked = MakeChar("ImpD", "Slime");
    // Three imps share one name; the fourth, recorded under a different number, is there for the
    // count by prefix.
    for (CharCtr* imp : {&a, &b, &live}) c.SummonObj("60021_12_Imp", imp->OwnerRef());
    c.SummonObj("60021_30_Imp", parked.OwnerRef());
    zn::SceneObject::DestroyNow(a.Owner());
    zn::SceneObject::DestroyNow(b.Owner());
    zn::SceneObject::DestroyNow(parked);  // the pool's reset takes the controller of a parked character
    // ImpA and ImpB are destroyed, which leaves ImpC.
    EXPECT_EQ(c.GetSummonObjNum("60021_12_Imp"), 1);
    EXPECT_EQ(c.GetSummonObjNum("nothing"), 0);
    // The prefix fits both names, but ImpD has lost its controller and does not count, so the
    // result is again 1.
    EXPECT_EQ(c.GetSummonObjNumByName("60021_"), 1);

    CharCtr& first = MakeChar("Wolf1", "Slime");
    CharCtr& second = MakeChar("Wolf2", "Slime");
    c.Summon("Wolf", first.OwnerRef());
    c.Summon("Wolf", second.OwnerRef());
    EXPECT_EQ(c.GetSummonNum("Wolf"), 2);
    // One call takes one summon, the earliest first. Wolf1 has its controller switched off and
    // leaves the count, while Wolf2 carries on.
    c.DestorySummon("Wolf");
    EXPECT_EQ(c.GetSummonNum("Wolf"), 1);
    EXPECT_FALSE(first.Enabled());
    EXPECT_TRUE(second.Enabled());
    c.DestorySummon("Nobody");
}

TEST_F(Attached, AStruckMonsterFlashesOnceAndSlidesItsKnockBack) {
    std::filesystem::create_directories(root / "Materials");
    std::ofstream(root / "Materials" / "Hit_white.material") << "{}";
    std::ofstream(root / "Materials" / "body_ice.material") << "{}";
    // The pools are filled from the material files, so those have to be written first.
    MaterialPoolManager::LoadToPools();
    // The first pool holds the white overlay. Its full number is noted here because the test ends
    // by checking that the overlay came back.
    ASSERT_EQ(MaterialPoolManager::MaterialCache[0].second.size(), 20u);

    zn::SceneObject& floor = zn::SceneObject::Create("Floor");
    floor.SetPosition({0, -0.5f, 0});
    floor.SetLocalScale({200, 1, 4});
    floor.AddComponent<zn::BoxCollider>();
    CharCtr& hero = MakePlayer();
    CharCtr& c = MakeChar("Monster", "Slime");
    for (auto* o : {&hero.Owner(), &c.Owner()}) {
        auto* box = o->GetComponent<zn::BoxCollider>();
        // A box 1.6 high around a centre of 0.8 has its lower edge at the character's origin, so
        // the character stands on the floor with its origin at y = 0.
        box->Center = {0, 0.8f, 0};
        box->Size = {0.5f, 1.6f, 0.5f};
    }
    // The heroine is moved far away so that she does not block the slide.
    hero.Owner().SetPosition({-50, 0, 0});
    auto& body = zn::SceneObject::Create("Body", &c.Owner()).AddComponent<zn::MeshRenderer>();
    body.materials = {zn::Material::Create(zn::ShaderKind::Lit, "Skin")};
    Frames(5);
    // Read after a few frames, so that movement before the blow does not count towards the slide.
    const float x0 = c.Owner().Position().x;

    c.OnBeHit();
    c.OnBeHit();
    ASSERT_EQ(body.materials.size(), 2u) << "a second hit during the flash adds no second overlay";
    EXPECT_EQ(body.materials[1]->Name(), "Hit_white");
    S(c).IsCharForword = true;
    // The first argument is the distance: the monster must end up 4 further along x, which the
    // check after the last frames allows to be off by 0.15.
    c.SetForceMove(4, 8, 0, false, CharForceMoveType::X, false, false);
    zn::Runtime::Frame();
    ASSERT_EQ(body.materials.size(), 2u);
    // At 1/60 s per frame, 0.1002 s is just over six frames. The overlay is therefore still on
    // after the first frame and gone after eleven.
    Frames(10);
    ASSERT_EQ(body.materials.size(), 1u) << "the flash is over after 0.1002 s";
    EXPECT_EQ(body.materials[0]->Name(), "Skin");
    EXPECT_EQ(MaterialPoolManager::MaterialCache[0].second.size(), 20u) << "the overlay went back to its pool";
    Frames(60);
    EXPECT_NEAR(c.Owner().Position().x - x0, 4, 0.15f);

    hero.OnBeHit();
    EXPECT_LE(hero.LastBeHitTime, 0) << "the heroine does not flash";
}

TEST_F(Attached, OnlyAPlainNpcKnockedDownGetsTheShortInvincibility) {
    // The knocked-down NPC without a status gets both effects and a frozen one gets neither. One
    // that is already invincible ignores colliders but receives no second status. Without a
    // knock-down, or for a player, nothing happens.
    const struct {
        const char* tag;
        // Total means that the character is given no status, as the loop shows.
        StatusFuncType has;
        bool knockDown;
        bool ignores, invincible;
    } cases[] = {
        {"NPC", StatusFuncType::Total, true, true, true},       {"NPC", StatusFuncType::Frozen, true, false, false},
        {"NPC", StatusFuncType::Invincible, true, true, false}, {"NPC", StatusFuncType::Total, false, false, false},
        {"Player", StatusFuncType::Total, true, false, false},
    };
    MakePlayer();
    int n = 0;
    for (const auto& k : cases) {
        CharCtr& c = MakeChar("Target" + std::to_string(n++), "Slime", k.tag);
        zn::Runtime::Frame();
        // The counter was raised when the character was made, so the second case uses id 900002
        // and no id occurs twice.
        if (k.has != StatusFuncType::Total) Give(c, k.has, 900000 + n);
        // Counted after the status above was given, so that it is not taken for the one the call
        // adds.
        const size_t before = c.model->m_CharStatusResList.size();
        c.AddInterruptInvincibleStatus(k.knockDown, 0.75f);
        EXPECT_EQ(c.IgnoreCharColliderLastTime == 1, k.ignores) << n;
        EXPECT_EQ(c.m_bKnockInvible, k.invincible) << n;
        ASSERT_EQ(c.model->m_CharStatusResList.size(), before + (k.invincible ? 1 : 0)) << n;
        // Without a new status the last entry would be the one given above, or the list could be
        // empty, so the checks on it are skipped.
        if (!k.invincible) continue;
        const auto& res = c.model->m_CharStatusResList.back();
        EXPECT_EQ(res->MoldeID, c.KnockDownInvincibleStatusID);
        EXPECT_FLOAT_EQ(res->m_CurLastTime, 0.75f);
        EXPECT_TRUE(c.model->IsHaveCurrentStatus(StatusFuncType::Invincible));
    }
}

TEST_F(Attached, TheFacingFlagFollowsTheRotation) {
    // Angles a full turn apart mean the same: 300 equals -60 and faces right, as -45 does. The two
    // side-on angles, 90 and 270, both count as not right.
    const struct {
        float y;
        bool right;
    } cases[] = {{90, false}, {270, false}, {-45, true}, {0, true}, {180, false}, {300, true}};
    MakePlayer();
    CharCtr& c = MakeChar("Turner", "Slime");
    for (const auto& k : cases) {
        c.Owner().SetLocalEuler({0, k.y, 0});
        // The flag is worked out from the rotation here, so the call has to come after the turn
        // and before the flag is read.
        c.InitCharForword();
        EXPECT_EQ(c.GetForword(), k.right) << k.y;
    }
    c.SetClimbTriggerState(1, true);
    EXPECT_TRUE(S(c).m_ClimbTriggerState[1]);
    c.SetCWallJumpTriggerState(true);
    EXPECT_TRUE(S(c).m_WallJumpTriggerState);
    EXPECT_EQ(c.GetRealRoleName(), "Slime");
}
