// How skills and statuses change a character's look: timed swaps, the hide fade, layered materials, invisibility,
// the frozen layer of a non-player and after-images. Every mesh renderer under a character counts as one of its
// skinned body renderers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "CharCtrStage.h"
#include "characters/IllusionCtr.h"
#include "engine/render/Material.h"
#include "engine/render/Renderers.h"
#include "engine/scene/Scene.h"
#include "presentation/EffectCtr.h"
#include "presentation/SoundCtr.h"

using namespace chartest;

namespace {

// The alpha, about 0.498, that Part gives its materials and on which a fade back must end.
constexpr float kShown = 127.f / 255.f;

}  // namespace

// Adds material files and simple body parts to the shared character stage. Materials are told
// apart by name through Look, so most of the files can hold an empty JSON object.
class Appearance : public Stage {
protected:
    // The frame counts in the tests fit a frame of about 1/60 s: 40 frames are some 0.67 s and
    // outlast a swap of half a second.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) zn::Runtime::Frame();
    }
    void SetUp() override {
        Stage::SetUp();
        for (const char* name : {"Burn", "Ice", "Hide", "Frost", "IceSimple"}) Art(name, "{}");
        // The after-image's fade is measured from this 0.8.
        Art("testmm", R"({"floats": {"_touming": 0.8}})");
    }

    void Art(const std::string& name, const std::string& json) {
        std::filesystem::create_directories(root / "DynamicArtRes");
        std::ofstream(root / "DynamicArtRes" / (name + ".material"), std::ios::binary) << json;
    }

    // A body part with its own materials, named after the part.
    static zn::MeshRenderer& Part(CharCtr& c, const std::string& name, int slots = 1) {
        // The part hangs directly under the character, which is where a part swap looks for it by
        // name.
        zn::SceneObject& o = zn::SceneObject::Create(name, &c.Owner());
        auto& r = o.AddComponent<zn::MeshRenderer>();
        for (int i = 0; i < slots; ++i) {
            // The slot number in the name lets a test see that restored materials are back in
            // their old order.
            auto m = zn::Material::Create(zn::ShaderKind::Lit, name + "_own" + std::to_string(i));
            // The hide fade works on the alpha of this colour, so it has to start at the shown
            // value.
            m->SetColor("_node_9329", {1, 1, 1, kShown});
            r.materials.push_back(m);
        }
        return r;
    }

    // The material names of a renderer, each cut to what tells them apart.
    static std::string Look(const zn::MeshRenderer& r) {
        std::string out;
        for (const auto& m : r.materials) {
            std::string n = m ? m->Name() : "-";
            // IceSimple has to be tried before Ice. A path with DynamicArtRes/IceSimple also
            // contains DynamicArtRes/Ice, so the other order would report it as Ice.
            for (const char* art : {"IceSimple", "Burn", "Ice", "Hide", "Frost", "testmm"})
                if (n.find(std::string("DynamicArtRes/") + art) != std::string::npos) {
                    n = art;
                    break;
                }
            out += (out.empty() ? "" : ",") + n;
        }
        return out;
    }
};

TEST_F(Appearance, ATimedSwapCoversTheBodyAndItsEndFreesTheLookUnlessTheHideLookHoldsIt) {
    for (const bool hiding : {false, true}) {
        MakePlayer();
        CharCtr& c = MakeChar(hiding ? "Hider" : "Burner", "Slime");
        auto& head = Part(c, "Head");
        auto& legs = Part(c, "Legs", 2);
        zn::Runtime::Frame();

        c.UpdateAllSkinnedMesh("Burn", 0.5f);
        EXPECT_EQ(Look(head), "Burn");
        EXPECT_EQ(Look(legs), "Burn,Burn");
        c.UpdateAllSkinnedMesh("Ice", 0.5f);
        EXPECT_EQ(Look(head), "Burn") << "a second swap while one is on changes nothing";

        // The hide look lasts as long as a Hide status does: under one, the monster fades into the hide look
        // and the look stays taken when the swap's time is up.
        if (hiding) Give(c, Model::Entity::StatusFuncType::Hide, 900001);
        // Long enough for the swap's 0.5 s to run out, after which either the own materials or the
        // hide look must show.
        Frames(40);
        EXPECT_EQ(Look(head), hiding ? "Hide" : "Head_own0");
        EXPECT_EQ(Look(legs), hiding ? "Hide,Hide" : "Legs_own0,Legs_own1");
        EXPECT_EQ(c.m_IsFadeOut, hiding);
        EXPECT_EQ(c.m_bHideStatue, hiding);
        // This tells whether the look is free: after a plain swap the new one takes hold, under
        // the hide look the same call changes nothing.
        c.UpdateAllSkinnedMesh("Ice", 0.5f);
        EXPECT_EQ(Look(head), hiding ? "Hide" : "Ice") << hiding;
    }
}

TEST_F(Appearance, APartSwapTakesOnlyTheNamedDirectChild) {
    MakePlayer();
    CharCtr& c = MakeChar("Monster", "Slime");
    auto& head = Part(c, "Head");
    auto& legs = Part(c, "Legs");
    // No child is called Arm, so nothing changes. The look is not taken either, or the swap on
    // Head that follows would be refused.
    c.UpdatePartSkinnedMesh("Burn", "Arm", 1);
    EXPECT_EQ(Look(head) + "|" + Look(legs), "Head_own0|Legs_own0");
    c.UpdatePartSkinnedMesh("Burn", "Head", 0.2f);
    EXPECT_EQ(Look(head) + "|" + Look(legs), "Burn|Legs_own0");
    Frames(20);
    EXPECT_EQ(Look(head), "Head_own0");
}

TEST_F(Appearance, AHidingNpcFadesDownWearsTheHideLookAndFadesBackToItsOwnMaterials) {
    MakePlayer();
    CharCtr& c = MakeChar("Monster", "Slime");
    auto& body = Part(c, "Body");
    // Held so that the end of the test can check that this very material comes back, with its
    // alpha restored.
    const auto own = body.materials[0];

    int calls = 0;
    // Each call takes one fade step, and the hide look appears once the alpha has come down. The
    // limit of 200 ends the loop if the fade gets stuck.
    while (Look(body) != "Hide" && calls < 200) {
        c.UpdateAllSkinnedMesh("Hide", 10000);
        ++calls;
    }
    // The way down is 30/255, which is 120/1020 and so 120 steps; one step either way is left for
    // rounding.
    EXPECT_NEAR(calls, 120, 1) << "from 127/255 to 97/255 in steps of 1/1020";
    EXPECT_NEAR(own->GetColor("_node_9329").a, 97.f / 255.f, 0.002f);

    // Under a Hide status this flag is set, as the first test shows. Here the fade was driven by
    // direct calls, so it is set by hand before the way back.
    c.m_bHideStatue = true;
    calls = 0;
    // m_IsFadeOut stays set until the alpha is back at its shown value, so the loop counts the
    // steps of the way up, which must match those of the way down.
    while (c.m_IsFadeOut && calls < 200) {
        c.RecoverFadeOutSkinnerMesh("Hide");
        ++calls;
    }
    EXPECT_NEAR(calls, 120, 1);
    ASSERT_EQ(body.materials.size(), 1u);
    EXPECT_EQ(body.materials[0], own);
    EXPECT_FLOAT_EQ(own->GetColor("_node_9329").a, kShown);
    EXPECT_FALSE(c.m_bHideStatue);
    EXPECT_FALSE(c.m_IsRecoverFadeOut);
}

// Putting an NPC's look back shows its remembered materials at the usual hide alpha; a part that joined after the
// swap has no record, keeps the shared swap material and leaves that material's alpha as it is.
TEST_F(Appearance, PuttingAnNpcsLookBackSetsTheHideAlphaOnItsRememberedMaterialsOnly) {
    MakePlayer();
    CharCtr& c = MakeChar("Monster", "Slime");
    auto& body = Part(c, "Body");
    const auto own = body.materials[0];
    // The alpha differs from the one expected later and the channels differ from each other, so
    // the checks can tell a restored alpha from an overwritten colour.
    own->SetColor("_node_9329", {0.2f, 0.4f, 0.6f, 0.1f});
    c.UpdateAllSkinnedMesh("Hide", 10000);
    c.UpdateAllSkinnedMesh("Hide", 10000);  // the first fade step has been taken
    // The cape joins after the swap has begun, so no materials of its own are remembered for it.
    auto& late = Part(c, "Cape");
    const auto shared = zn::Material::Create(zn::ShaderKind::Lit, "Swap");
    shared->SetColor("_node_9329", {1, 1, 1, 0.2f});
    late.materials = {shared};

    c.RecoverSkinnedMesh();
    ASSERT_EQ(body.materials.size(), 1u);
    EXPECT_EQ(body.materials[0], own);
    const zn::Color shown = own->GetColor("_node_9329");
    EXPECT_FLOAT_EQ(shown.a, kShown);
    EXPECT_FLOAT_EQ(shown.g, 0.4f) << "the colour itself is kept";
    EXPECT_EQ(late.materials[0], shared);
    EXPECT_FLOAT_EQ(shared->GetColor("_node_9329").a, 0.2f) << "a material of no record is left alone";
}

TEST_F(Appearance, LayeredMaterialsGoInFrontOnceAndLeaveByNameOrTime) {
    MakePlayer();
    CharCtr& c = MakeChar("Monster", "Slime");
    auto& arm = Part(c, "Arm");
    auto& leg = Part(c, "Leg");
    const CharCtr::ObjRef armObj = arm.OwnerRef(), legObj = leg.OwnerRef();

    c.AddMaterials("Frost", 10, armObj);
    // The same name on the same object is already listed, so this call adds neither an entry nor a
    // layer.
    c.AddMaterials("Frost", 10, armObj);
    EXPECT_EQ(c.AddMaterialsList.size(), 1u);
    EXPECT_EQ(Look(arm), "Frost,Arm_own0");
    // The list is kept by name and object, but the layer goes on every part: the entry for Leg
    // also puts a second Frost on Arm.
    c.AddMaterials("Frost", 10, legObj);
    EXPECT_EQ(c.AddMaterialsList.size(), 2u);
    EXPECT_EQ(Look(arm), "Frost,Frost,Arm_own0");
    EXPECT_EQ(Look(leg), "Frost,Frost,Leg_own0");

    c.RemoveMaterials("Nothing");
    EXPECT_EQ(Look(arm), "Frost,Frost,Arm_own0");
    // A removal by name takes away one entry and one layer, not all that share the name; the other
    // Frost stays until it is removed in turn.
    c.RemoveMaterials("Frost");
    EXPECT_EQ(Look(arm), "Frost,Arm_own0");
    c.AddMaterials("Frost", 10);  // without an object: nothing
    EXPECT_EQ(c.AddMaterialsList.size(), 1u);

    CharCtr& d = MakeChar("Other", "Slime");
    auto& tail = Part(d, "Tail");
    // Unlike a swap, this puts the material in front and leaves the part's own one in place until
    // the time is up.
    d.AddPartSkinnedMesh("Burn", "Tail", 0.1f);
    EXPECT_EQ(Look(tail), "Burn,Tail_own0");
    Frames(10);
    EXPECT_EQ(Look(tail), "Tail_own0");
    EXPECT_TRUE(d.AddMaterialsList.empty());
}

TEST_F(Appearance, InvisibilityFollowsItsTimeAndLeavesRenderersThatWereOffAlone) {
    MakePlayer();
    CharCtr& c = MakeChar("Monster", "Slime");
    auto& head = Part(c, "Head");
    auto& cape = Part(c, "Cape");
    // The cape is off before the invisibility starts. Its end must bring back just the renderers
    // it switched off itself, or parts hidden for another reason would appear.
    cape.SetEnabled(false);
    // Setting the time is enough to start it: the next frame notices the value and switches the
    // renderers off.
    S(c).m_InvisiableShaderTime = 0.2f;
    zn::Runtime::Frame();
    EXPECT_TRUE(c.m_IsInvisiableShader);
    EXPECT_FALSE(head.Enabled());
    // Head alone is remembered, because the cape was already off.
    EXPECT_EQ(c.m_InvisiableMaterials.size(), 1u);
    Frames(20);
    EXPECT_FALSE(c.m_IsInvisiableShader);
    EXPECT_TRUE(head.Enabled());
    EXPECT_FALSE(cape.Enabled());
    EXPECT_TRUE(c.m_InvisiableMaterials.empty());
}

TEST_F(Appearance, TheFrozenLayerOfANonPlayerEndsWithTheFrostOrAfterItsTime) {
    // In the first pass the layer could last 100 s, so within ten frames nothing but the call can
    // end it. In the second no call is made and its 0.1 s must run out.
    for (const bool byCall : {true, false}) {
        MakePlayer();
        CharCtr& c = MakeChar(byCall ? "Thawed" : "Melted", "Slime");
        auto& body = Part(c, "Body");
        c.charMaterialCtr->InitDefaultMaterials();
        c.charMaterialCtr->AddMaterials("IceSimple", byCall ? 100.f : 0.1f);
        // A second layer of the same name is refused and does not prolong the first: in the pass
        // by time the layer still goes after 0.1 s, although this call asks for 100.
        c.charMaterialCtr->AddMaterials("IceSimple", 100);
        EXPECT_EQ(Look(body), "IceSimple,Body_own0");
        if (byCall) c.charMaterialCtr->RemoveMaterials("IceSimple");
        Frames(10);
        EXPECT_EQ(Look(body), "Body_own0") << byCall;
        EXPECT_TRUE(c.charMaterialCtr->addMaterialsList.empty());
    }
}

TEST_F(Appearance, AnAfterImageHoldsThePoseFadesOutAndGoes) {
    MakePlayer();
    CharCtr& c = MakeChar("Runner", "Slime");
    auto& body = Part(c, "Body");
    // A child that the after-image must not take over.
    zn::SceneObject::Create("LandingTrigger1", &c.Owner());
    zn::Runtime::Frame();
    Show(c, ASNH::Run);
    zn::Runtime::Frame();
    // Counted before the copy is made, to show that the after-image does not register as one more
    // character.
    const size_t characters = CharCtr::GameAllChar.size();
    // An effect and a sound of a running skill, carried under the character.
    zn::SceneObject& fx = zn::SceneObject::Create("Trail", &c.Owner());
    auto& fxCtr = fx.AddComponent<EffectCtr>();
    fxCtr.lasttime = 5;
    c.AddEffect(7, 0.5f, &fx, 1, true);
    zn::SceneObject& hum = zn::SceneObject::Create("Hum", &c.Owner());
    auto& humCtr = hum.AddComponent<SoundCtr>();
    humCtr.Init();
    c.AddSoundEffect(7, 0.5f, &hum);
    // This number goes up when an effect is given back to its pool, so an unchanged value means
    // that the effect is still in the same use.
    const uint32_t fxTurn = fxCtr.PoolTurn;
    const auto originalsLeftAlone = [&](const char* when) {
        ASSERT_EQ(c.m_EffectList.size(), 1u) << when;
        EXPECT_TRUE(c.m_EffectList.front()->IsCurrent()) << when;
        EXPECT_EQ(fxCtr.PoolTurn, fxTurn) << "not given back to the pool " << when;
        // The life counts down with the frames. The 35 frames run below take about 0.6 s from the
        // 5, which leaves it above 4.
        EXPECT_GT(fxCtr.lasttime, 4) << "its life runs on untouched " << when;
        EXPECT_EQ(c.m_SoundList.size(), 1u) << when;
    };

    c.LauchIllusion(0.5f);
    zn::SceneObject* copy = zn::Scene::Find("Runner_Illusion");
    ASSERT_NE(copy, nullptr);
    originalsLeftAlone("when the after-image is made");
    EXPECT_TRUE(c.m_SoundList.front()->IsCurrent());
    // An end of the sound by its delay would have left 0.5 here; zero shows that none was asked
    // for.
    EXPECT_FLOAT_EQ(humCtr.lasttime, 0);
    EXPECT_TRUE(copy->GetComponentsInChildren<EffectCtr>(true).empty()) << "the copied effects went with the copy";
    EXPECT_EQ(CharCtr::GameAllChar.size(), characters);
    EXPECT_EQ(copy->GetComponent<CharCtr>(), nullptr);
    EXPECT_EQ(copy->FindChild("LandingTrigger1"), nullptr);
    EXPECT_EQ(copy->Layer(), 10);
    // The copy stands 0.1 along z from the character, so the two do not share one plane.
    EXPECT_NEAR(copy->Position().z - c.Owner().Position().z, 0.1f, 1e-5f);
    auto* animator = copy->GetComponent<zn::Animator>();
    ASSERT_NE(animator, nullptr);
    // The parameters are carried over, as Moving shows, but a speed of zero holds the pose in
    // which the character was caught.
    EXPECT_EQ(animator->Speed, 0);
    EXPECT_EQ(animator->GetInt("Moving"), 1);
    auto* illusion = copy->GetComponent<IllusionCtr>();
    ASSERT_NE(illusion, nullptr);
    // Body has a single material, yet its copy wears testmm in two slots.
    EXPECT_EQ(Look(*copy->FindChild("Body")->GetComponent<zn::MeshRenderer>()), "testmm,testmm");
    EXPECT_EQ(Look(body), "Body_own0") << "the character keeps its own look";

    Frames(15);
    // 15 frames are 0.25 s, half of the 0.5 s life, so 0.8 has fallen to 0.4. One frame changes
    // the value by about 0.027, which the tolerance just covers.
    EXPECT_NEAR(illusion->m_mt->GetFloat("_touming"), 0.4f, 0.03f);
    EXPECT_EQ(zn::Scene::Find("Runner_Illusion")->GetComponent<zn::Animator>()->GetCurrentStateInfo().nameHash,
              ASNH::Run);
    // With these, 35 frames have passed, more than the 30 that half a second takes.
    Frames(20);
    EXPECT_EQ(zn::Scene::Find("Runner_Illusion"), nullptr);
    originalsLeftAlone("when the after-image has gone");
    EXPECT_FALSE(fx.IsDestroyed());
}

TEST_F(Appearance, ACharacterWithoutAStateMachineLeavesNoAfterImage) {
    MakePlayer();
    CharCtr& c = MakeChar("Statue", "Slime");
    // The animator alone is destroyed and the character lives on. Each of the three calls must
    // then give up and log its own line instead of leaving a copy.
    zn::SceneObject::DestroyNow(*c.ani);
    zn::Runtime::Frame();
    for (int i = 0; i < 3; ++i) c.LauchIllusion(1);
    zn::Runtime::Frame();
    EXPECT_EQ(zn::Scene::Find("Statue_Illusion"), nullptr);
    EXPECT_EQ(InfoLinesWith("no animation state machine"), 3);
}

TEST_F(Appearance, BodyCopiesCarryTheMaterialAndGoWhenTheirTimeIsUp) {
    zn::Runtime::Frame();
    CharCtr& hero = MakePlayer();
    // Two parts are put on the heroine, but a single body copy is expected.
    Part(hero, "Zirireve_Fashion_1");
    Part(hero, "Zirireve_weapon_1");
    hero.BodyAddMaterial("Burn", 0.1f);
    ASSERT_EQ(hero.BodyObjList.size(), 1u);
    EXPECT_EQ(Look(*hero.BodyObjList[0]->GetComponent<zn::MeshRenderer>()), "Burn");
    Frames(12);
    EXPECT_TRUE(hero.BodyObjList.empty());
}
