// Slings: whom they take, the way out, the catch and the drag back, the friendly end, and a sling that loses its
// caster; and the dissolve of a dead body.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Model/Entity/StatusFuncType.h"
#include "characters/PlayerController.h"
#include "combat/CutoffCtr.h"
#include "combat/SkillObjectStage.h"
#include "combat/SlingCtr.h"
#include "engine/render/Material.h"
#include "engine/render/Renderers.h"
#include "skills/SkillEventsAct.h"

namespace {

using Model::Entity::CampType;
using Model::Entity::StatusFuncType;
using zn::SceneObject;
using zn::Vec3;

// Drives thrown slings frame by frame and reads what they leave on caster and target. SetUp stands
// a monster with a child object as bind point; the tests throw from it, or from casters of their
// own, and step the runtime through the states Out, Catch and Back. A sling removes itself when
// done, so a test takes a Ref to its owner while it lives and afterwards asks only that Ref. The
// flag m_IsSlingCatch and the target's PlayerController show whether the target was let go. The
// last two tests throw nothing: they run the dissolve of CutoffCtr.
class Sling : public zn::test::SkillObjectStage {
protected:
    // The base runs first: it points the content path at the test's folder and empties the asset
    // cache, so the chain template written next is the one a throw loads.
    void SetUp() override {
        SkillObjectStage::SetUp();
        Write("Prefabs/Effects/Chain.object", R"({"scale": [0.2, 0.2, 1]})");
        caster = Fighter(kMonster, 0, CampType::Monster, "Warden");
        // The caster stands at the origin, so this child puts the bind point at (0.5, 1, 0), the
        // start that the tests expect. Throws find it by the name "Hand".
        SceneObject& hand = SceneObject::Create("Hand", caster.Get());
        hand.SetLocalPosition(Vec3(0.5f, 1, 0));
    }

    std::vector<SlingCtr*> Slings() const { return zn::Scene::FindComponents<SlingCtr>(); }
    // Reads through the character without a null check, so ask it only while the object exists.
    // After a test destroys a target, it looks at the sling's Ref instead.
    static CharStatesParams& State(const ObjRef& c) { return *c->GetComponent<CharCtr>()->m_CharStatesParams; }
    // Hands over the target directly, with no search by side or distance; that is how a test can
    // throw at a monster from a monster. The new sling is taken from the end of the list, and the
    // tests throw again only once the earlier one should be gone.
    SlingCtr& Throw(const ObjRef& target, bool friendly = false, float per = 0) {
        SkillEventsAct::SkillSlingBaseOnArea(caster, "Chain", 1, -10, 0, "Hand", 0.2f, 2001, {target}, friendly, per, 0,
                                             0);
        return zn::Deref(Slings().back(), "sling");
    }

    ObjRef caster;
};

// The fighters at 1 and 1.5 stand nearer than the heroine at 2, so distance alone would pick one
// of them; taking her shows that the side is checked too. No frame runs between the cast and the
// checks: target, percent and start must be set by the call itself.
TEST_F(Sling, ASlingTakesTheNearestOtherSidesUpToItsLimit) {
    const ObjRef near = Fighter(kHeroine, 2, CampType::Player);
    Fighter(kMonster, 1, CampType::Monster);           // the caster's own side
    Fighter(kMonster, 1.5f, CampType::NonStandPoint);  // no side at all
    Fighter(kMonster, 9, CampType::Player);            // out of reach
    const ObjRef guarded = Fighter(kMonster, 3, CampType::Player);
    GiveStatus(guarded, StatusFuncType::InvalidInvincible);
    SkillEventsAct::SkillSling(caster, "Chain", 5, 3, -10, 0, "Hand", 0.2f, 2001, 0, 0);
    ASSERT_EQ(Slings().size(), 1u) << "only the heroine within reach; a target with InvalidInvincible is passed over";
    EXPECT_EQ(Slings()[0]->Target, near);
    EXPECT_FALSE(Slings()[0]->IsFriendly) << "a sling around the caster is never friendly";
    EXPECT_FLOAT_EQ(Slings()[0]->RecoverPercent, 0.1f);
    EXPECT_EQ(Slings()[0]->Owner().Position(), Vec3(0.5f, 1, 0)) << "it starts at the bind point";

    // An object without a CharCtr cannot cast: the call has to report it and return.
    const ObjRef stranger = &SceneObject::Create("Stranger");
    SkillEventsAct::SkillSling(stranger, "Chain", 5, 3, -10, 0, "Hand", 0.2f, 2001, 0, 0);
    EXPECT_TRUE(Logged("SkillSling skillCaster not have CharCtr!"));
}

// The numbers: the bind point is (0.5, 1, 0) and the aim about (4, 1, 0), one unit above the
// target's feet, so the catch comes near (2.25, 1, 0). The aim is worked out from the target's
// actual position, which allows for small shifts while it stands.
TEST_F(Sling, ItReachesTheMidpointCatchesThenDragsTheTargetBackAndLetsItGo) {
    const ObjRef target = Fighter(kHeroine, 4, CampType::Player);
    auto& box = *target->GetComponent<zn::BoxCollider>();
    box.Size.y = 2;  // aimed one unit above the feet
    auto& player = target->AddComponent<PlayerController>();
    zn::Runtime::Frames(1);
    SlingCtr& sling = Throw(target);
    const ObjRef self = sling.OwnerRef();
    EXPECT_EQ(sling.State, SlingState::Out);

    // Thirty frames make half a second, at 60 frames a second. The count runs on through the
    // second loop, so 120 bounds both phases together, and a sling stuck in one state fails a
    // check and does not hang the test.
    int frames = 0;
    while (sling.State == SlingState::Out && frames < 60) zn::Runtime::Frames(1), ++frames;
    EXPECT_NEAR(frames, 30, 2) << "half a second out";
    const Vec3 aim = target->Position() + Vec3(0, 1, 0);
    EXPECT_TRUE(zn::NearlyEqual(sling.Owner().Position(), (Vec3(0.5f, 1, 0) + aim) * 0.5f, 1e-3f));
    EXPECT_TRUE(State(target).m_IsSlingCatch);

    while (sling.State == SlingState::Catch && frames < 120) zn::Runtime::Frames(1), ++frames;
    EXPECT_EQ(sling.State, SlingState::Back);
    zn::Runtime::Frames(2);
    EXPECT_FALSE(player.Enabled()) << "dragged without control";
    zn::Runtime::Frames(30);
    // From here on the reference `sling` points at a destroyed component; only `self` may be
    // asked.
    EXPECT_FALSE(self) << "back at the bind point, the sling is gone";
    EXPECT_FALSE(State(target).m_IsSlingCatch);
    EXPECT_TRUE(player.Enabled());
    EXPECT_LT(target->Position().x, 3) << "drawn toward the caster";
}

TEST_F(Sling, AFriendlySlingKillsWhatItBringsBackAndHealsTheCaster) {
    // The percent may be a fraction or a whole number: 0.25 heals 25 and 30 heals 30, while 0
    // falls back to a tenth and heals 10. A quarter of the current 50 would be 12.5, so the share
    // is not taken from the life left.
    struct Case {
        float per;
        int heal;
    } cases[] = {{0.25f, 25}, {30, 30}, {0, 10}};
    auto& life = *caster->GetComponent<CharInstanceModel>()->RoleStatus;
    for (const Case& k : cases) {
        const ObjRef prey = Fighter(kMonster, 2, CampType::Monster);
        // Set anew for each case, since the heal before raised it.
        life.CurHP = 50;
        SlingCtr& sling = Throw(prey, true, k.per);
        const ObjRef self = sling.OwnerRef();
        zn::Runtime::Frames(70);
        ASSERT_FALSE(self) << k.per;
        EXPECT_EQ(life.CurHP, 50 + k.heal) << k.per;
        // Dying takes several steps, so any one of these signs is accepted.
        EXPECT_TRUE(prey->GetComponent<CharCtr>()->IsInDeading || prey->GetComponent<CharCtr>()->Killer == caster ||
                    State(prey).m_IsDead)
            << "killed by the caster: " << k.per;
    }
}

TEST_F(Sling, ASlingThatLosesItsCasterOrItsTargetLetsGoAndEnds) {
    const ObjRef prey = Fighter(kHeroine, 3, CampType::Player);
    auto& player = prey->AddComponent<PlayerController>();
    SlingCtr& sling = Throw(prey);
    const ObjRef self = sling.OwnerRef();
    // About 30 of the 50 frames go to the way out; the two asserts below make sure the drag is
    // really under way before the caster goes.
    zn::Runtime::Frames(50);  // out, caught, and being dragged
    ASSERT_EQ(sling.State, SlingState::Back);
    ASSERT_TRUE(State(prey).m_IsSlingCatch);
    SceneObject::Destroy(*caster);
    zn::Runtime::Frames(2);
    EXPECT_FALSE(self);
    EXPECT_FALSE(State(prey).m_IsSlingCatch) << "so that it can die again";
    EXPECT_TRUE(player.Enabled());

    // The fixture's caster is destroyed by now, so the second throw needs a thrower and a bind
    // point of its own.
    const ObjRef other = Fighter(kMonster, -3, CampType::Monster, "Warden2");
    SceneObject::Create("Hand", other.Get());
    SkillEventsAct::SkillSlingBaseOnArea(other, "Chain", 1, -10, 0, "Hand", 0.2f, 2001, {prey}, false, 0, 0, 0);
    const ObjRef second = Slings().back()->OwnerRef();
    // Five frames are well short of the 30 or so of the way out, so nothing has been caught yet.
    zn::Runtime::Frames(5);
    SceneObject::Destroy(*prey);
    zn::Runtime::Frames(2);
    EXPECT_FALSE(second) << "a target gone during the way out takes the sling with it";
}

// The character pool does not destroy a character it takes back: it parks it, inactive, far out of the world. A
// sling must let go of a parked caster or target as of a destroyed one, and never drag anything toward the
// parking place.
TEST_F(Sling, ACasterOrTargetParkedByThePoolIsGoneForTheSling) {
    enum class Who { Caster, Hand, Target };
    // Each row names who goes and in which state. The blow falls at the catch, so the two rows
    // parked in Out expect unhurt prey and the other five expect lost life.
    struct Case {
        const char* what;
        Who parked;
        SlingState at;
        bool hit;  // the catch's blow has landed
    } cases[] = {
        {"caster parked on the way out", Who::Caster, SlingState::Out, false},
        {"caster parked before the drag", Who::Caster, SlingState::Catch, true},
        {"caster parked during the drag", Who::Caster, SlingState::Back, true},
        {"bind point lost while it holds", Who::Hand, SlingState::Catch, true},
        {"target parked on the way out", Who::Target, SlingState::Out, false},
        {"target parked while caught", Who::Target, SlingState::Catch, true},
        {"target parked during the drag", Who::Target, SlingState::Back, true},
    };
    for (const Case& k : cases) {
        const ObjRef warden = Fighter(kMonster, 0, CampType::Monster, "Warden");
        SceneObject& hand = SceneObject::Create("Hand", warden.Get());
        hand.SetLocalPosition(Vec3(0.5f, 1, 0));
        const ObjRef prey = Fighter(kHeroine, 4, CampType::Player);
        auto& player = prey->AddComponent<PlayerController>();
        // A reference, so it follows the life as it changes; `before` is the copy to compare with.
        // It must not be read after the prey is destroyed at the end of the case.
        auto& life = prey->GetComponent<CharInstanceModel>()->RoleStatus->CurHP;
        zn::Runtime::Frames(1);
        const int before = life;
        SkillEventsAct::SkillSlingBaseOnArea(warden, "Chain", 1, -10, 0, "Hand", 0.2f, 2001, {prey}, false, 0, 0, 0);
        SlingCtr& sling = zn::Deref(Slings().back(), "sling");
        const ObjRef self = sling.OwnerRef();
        // A row for Out runs no frame here, as a new sling starts in that state.
        for (int i = 0; i < 120 && sling.State != k.at; ++i) zn::Runtime::Frames(1);
        ASSERT_EQ(sling.State, k.at) << k.what;
        if (k.at == SlingState::Back) zn::Runtime::Frames(3);  // the drag has begun

        const ObjRef parked = k.parked == Who::Caster ? warden : k.parked == Who::Target ? prey : ObjRef(&hand);
        if (k.parked == Who::Hand) {
            SceneObject::Destroy(hand);
        } else {
            // Stands in for the pool. The object still exists, so its Ref stays true, and a sling
            // that checked only for destruction would pull its prey toward this place.
            parked->SetPosition(Vec3(-1000000.f, 0, 0));
            parked->SetActive(false);
        }
        // Taken after the parking, as the place from which any further drag is measured.
        const float x = prey->Position().x;
        zn::Runtime::Frames(20);
        EXPECT_FALSE(self) << k.what;
        EXPECT_FALSE(State(prey).m_IsSlingCatch) << k.what;
        EXPECT_EQ(life < before, k.hit) << k.what << ": the blow lands at the catch only";
        if (k.parked != Who::Target) {
            EXPECT_TRUE(player.Enabled()) << k.what;
            EXPECT_LT(std::fabs(prey->Position().x - x), 1.f) << k.what << ": not dragged after it was let go";
            // A move state left over from the drag would keep pushing the character after the
            // sling has gone.
            EXPECT_FALSE(prey->GetComponent<CharCtr>()->m_CharStatesParams->MoveState.HaveMoveXState()) << k.what;
        }
        SceneObject::Destroy(*warden);
        SceneObject::Destroy(*prey);
        zn::Runtime::Frames(1);
    }
}

TEST_F(Sling, ADissolveFadesItsOwnBodyOnlyAndEndsItWhenFaded) {
    // Two characters of one look share the material.
    const auto shared = zn::Material::Create(zn::ShaderKind::Lit, "Body");
    shared->SetFloat("_Cutoff", 0.2f);
    // Never given a _Cutoff, so the dissolve has nothing to raise here and no reason to copy it.
    const auto plain = zn::Material::Create(zn::ShaderKind::Lit, "Eyes");
    SceneObject& body = SceneObject::Create("Monster_Dead");
    SceneObject& twin = SceneObject::Create("Monster");
    for (SceneObject* o : {&body, &twin})
        SceneObject::Create("Mesh", o).AddComponent<zn::MeshRenderer>().materials = {shared, plain};
    auto& bodyMesh = *body.GetComponentInChildren<zn::MeshRenderer>();
    auto& twinMesh = *twin.GetComponentInChildren<zn::MeshRenderer>();
    const auto& fade = body.AddComponent<CutoffCtr>();
    EXPECT_EQ(fade.StartCutoff, std::vector<float>{0.2f}) << "one value for the one material that has it";
    const ObjRef b = &body;

    // Thirty frames are half a second: 0.2 + 0.5 = 0.7. After the 25 further frames below, the sum
    // would be about 1.12, past a full fade.
    zn::Runtime::Frames(30);
    EXPECT_NEAR(bodyMesh.materials[0]->GetFloat("_Cutoff"), 0.7f, 0.02f) << "a second of frame time raises it by 1";
    EXPECT_NE(bodyMesh.materials[0], shared) << "the body fades its own copy";
    EXPECT_FLOAT_EQ(shared->GetFloat("_Cutoff"), 0.2f) << "the twin's look is untouched";
    EXPECT_EQ(twinMesh.materials[0], shared);
    EXPECT_EQ(bodyMesh.materials[1], plain) << "a material without the value is left shared";
    EXPECT_TRUE(b);
    zn::Runtime::Frames(25);
    EXPECT_FALSE(b) << "faded, the dead body goes";
}

TEST_F(Sling, ADissolveWithoutMaterialsEndsADeadBodyAtOnce) {
    // The two objects differ only in name, so the name is what marks a dead body.
    SceneObject& body = SceneObject::Create("Monster_Dead");
    SceneObject& living = SceneObject::Create("Monster");
    body.AddComponent<CutoffCtr>();
    living.AddComponent<CutoffCtr>();
    const ObjRef b = &body, l = &living;
    zn::Runtime::Frames(1);
    EXPECT_FALSE(b);
    EXPECT_TRUE(l) << "only a dead body goes";
}

}  // namespace
