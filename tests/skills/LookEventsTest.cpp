// The effect, sound and look events, run through the interpreter on a small stage of pooled effects and sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/StatusFuncType.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharMaterialRecords.h"
#include "characters/CharStatesParams.h"
#include "characters/StatusRecord.h"
#include "combat/CutoffCtr.h"
#include "combat/GameObjectBase.h"
#include "combat/ReplisomeObj.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderers.h"
#include "presentation/EffectStage.h"
#include "presentation/SoundStage.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillEventsAct.h"

using namespace zn;
using soundtest::SourceOf;

namespace {

using ObjList = SkillEventsAct::ObjList;

// Builds the record that the interpreter runs: the kind, its texts in order, whether it works on
// an area's receivers, and the skill it belongs to. The default skill 7 comes back in the tests as
// the CasterID of recorded effects and sounds, so changing it here breaks those checks.
std::shared_ptr<SkillEventAnalysisInfo> Event(const std::string& kind, std::vector<std::string> params,
                                              bool area = false, int skill = 7) {
    auto info = std::make_shared<SkillEventAnalysisInfo>();
    info->EventName = kind;
    info->EventParams = std::move(params);
    info->BaseOnArea = area;
    info->SkillID = skill;
    return info;
}

// Holds the sound and effect stages that a test needs for as long as it runs events. Run,
// Character and Playing are static and work on global pools, so a LookStage must be alive when
// they are called. The templates are registered before Pool is called on each stage; one sound and
// two effects are all that the tests can play.
struct LookStage {
    soundtest::Stage sounds;
    effecttest::Stage effects;

    LookStage() {
        sounds.Template("SoundClips/Motion/", "Swing1");
        sounds.Pool();
        effects.Template("Slash", 5);
        effects.Template("Spark", 5);
        effects.Pool();
    }
    // Makes an object on the character layer with a bare CharCtr. It has no CharInstanceModel, so
    // a test that needs statuses adds one itself. The scene holds the object, and the reference is
    // good until the object is destroyed.
    static CharCtr& Character(const std::string& name, float x, const std::string& tag = "NPC") {
        SceneObject& o = SceneObject::Create(name);
        o.SetTag(tag);
        o.SetLayer(8);
        o.SetPosition({x, 0, 0});
        auto& c = o.AddComponent<CharCtr>();
        c.m_RoleName = "Slime";
        return c;
    }
    // Receivers left out and an empty list are different inputs: nullopt means the event has no
    // list, while an empty list means an area that caught nobody. The collider is the touched
    // character, which only the "Collider" mode of bound effects uses here.
    static void Run(const std::shared_ptr<SkillEventAnalysisInfo>& info, const Ref<SceneObject>& actor,
                    std::optional<ObjList> receivers = std::nullopt, const Ref<SceneObject>& collider = {}) {
        SkillEventsAct::ExecuteEvent(info, std::move(receivers), actor, {}, {}, collider);
    }
    // Each call returns a new list, so a kept copy is a snapshot that can be compared with a later
    // one. The tests take the last entry as the effect played most recently.
    static std::vector<Ref<SceneObject>> Playing() { return EffectPoolManager::EffectPool.ListAllNotDespawnObject(); }
};

}  // namespace

TEST(LookEvents, ASoundPlaysAtItsActorOrAtItsPointAndIsRecordedWhenAsked) {
    LookStage s;
    CharCtr& slime = LookStage::Character("Slime_1", 4);
    const Ref<SceneObject> actor = slime.OwnerRef();
    // Asks the sound settings anew at each call, so the counts below follow the events run in
    // between.
    const auto heard = [] { return GlobalSoundSettings::GetSoundSettings()->GetPlayingSounds(); };

    LookStage::Run(Event("PlaySoundEffect", {}), actor);
    EXPECT_TRUE(heard().empty()) << "a sound event needs its name";
    LookStage::Run(Event("PlaySoundEffect", {"Swing1", "", "0", "0", "0"}), actor);
    ASSERT_EQ(heard().size(), 1u);
    EXPECT_NEAR(heard().back()->Position().x, 4, 1e-5f);
    EXPECT_TRUE(slime.m_SoundList.empty());
    // The sixth text scales the volume to 0.5, the ninth asks for the sound to be recorded on the
    // character, and the tenth is the delay of 0.3 stored with it. The call before left these out
    // and the list stayed empty.
    LookStage::Run(Event("PlaySoundEffect", {"Swing1", "", "0", "0", "0.5", "0.5", "0.5", "", "true", "0.3"}), actor);
    ASSERT_EQ(heard().size(), 2u);
    EXPECT_NEAR(heard().back()->Position().z, 0.5f, 1e-5f) << "at the world point";
    EXPECT_NEAR(SourceOf(heard().back().Get()).volume, 0.5f, 1e-5f);
    EXPECT_EQ(SourceOf(heard().back().Get()).maxDistance, 25) << "empty texts keep the defaults";
    ASSERT_EQ(slime.m_SoundList.size(), 1u);
    EXPECT_EQ(slime.m_SoundList[0]->CasterID, 7);
    EXPECT_FLOAT_EQ(slime.m_SoundList[0]->DestoryDelayTime, 0.3f);

    // A fighting clone murmurs, whatever the ratios say.
    actor->AddComponent<ReplisomeObj>();
    // Both ratios are 2 here, yet the volume is 0.1: the clone's fixed loudness replaces the
    // result and is not multiplied with it.
    LookStage::Run(Event("PlaySoundEffect", {"Swing1", "", "0", "0", "0", "2", "2"}), actor);
    EXPECT_NEAR(SourceOf(heard().back().Get()).volume, 0.1f, 1e-5f);
}

// The number of effects tells the cases apart: 0 for an empty area, 1 for an area with three
// receivers because the point is the same for all of them, then 2 when the actor plays its own.
// Only that last one enters the actor's list.
TEST(LookEvents, AnEffectAtAPointPlaysOnceForAnAreaAndIsTheActorsOtherwise) {
    LookStage s;
    CharCtr& slime = LookStage::Character("Slime_1", 0);
    const Ref<SceneObject> actor = slime.OwnerRef();
    const std::vector<std::string> params = {"WorldPos", "Spark", "1", "2", "0", "1"};
    LookStage::Run(Event("PlayEffectByPos", params, true), actor, ObjList{});
    EXPECT_TRUE(LookStage::Playing().empty()) << "an area that caught nobody plays nothing";
    const ObjList three = {LookStage::Character("A", 3).OwnerRef(), LookStage::Character("B", 4).OwnerRef(),
                           LookStage::Character("C", 5).OwnerRef()};
    LookStage::Run(Event("PlayEffectByPos", params, true), actor, three);
    ASSERT_EQ(LookStage::Playing().size(), 1u);
    EXPECT_NEAR(LookStage::Playing()[0]->Position().y, 2, 1e-5f);
    EXPECT_TRUE(slime.m_EffectList.empty()) << "owned by nobody";

    LookStage::Run(Event("PlayEffectByPos", params), actor);
    EXPECT_EQ(LookStage::Playing().size(), 2u);
    ASSERT_EQ(slime.m_EffectList.size(), 1u);
    EXPECT_EQ(slime.m_EffectList[0]->CasterID, 7);
    // The sixth text, "1", turns scaling on. The call with only five texts below therefore plays
    // nothing instead of assuming a value.
    EXPECT_TRUE(s.effects.registry.m_PlayingEffList.back().IsScale);
    LookStage::Run(Event("PlayEffectByPos", {"WorldPos", "Spark", "1", "2", "0"}), actor);
    LookStage::Run(Event("PlayEffectByPos", {"Elsewhere", "Spark", "1", "2", "0", "1"}), actor);
    EXPECT_EQ(LookStage::Playing().size(), 2u) << "too few parameters, or an unknown mode, play nothing";
}

TEST(LookEvents, ABoundEffectStaysFollowsOrRidesOnTheTouchedCharacter) {
    LookStage s;
    CharCtr& slime = LookStage::Character("Slime_1", 0);
    CharCtr& touched = LookStage::Character("Touched", 6);
    const Ref<SceneObject> actor = slime.OwnerRef();
    // The texts are the mode, the effect, an empty third text, the offset (0, 1, 0) and the scale
    // flag. The offset of 1 in height is what the position check of "Stay" looks for.
    const auto bind = [](const std::string& mode, const std::string& scaled) {
        return Event("PlayEffectBindObj", {mode, "Slash", "", "0", "1", "0", scaled});
    };

    LookStage::Run(bind("Stay", "0"), actor);
    ASSERT_EQ(LookStage::Playing().size(), 1u);
    EXPECT_FALSE(s.effects.registry.m_PlayingEffList.back().IsScale) << "flag below 1: unscaled";
    EXPECT_NEAR(LookStage::Playing().back()->Position().y, 1, 1e-5f) << "moved by the offset";
    LookStage::Run(bind("Follow", "1"), actor);
    EXPECT_TRUE(s.effects.registry.m_PlayingEffList.back().IsScale);
    EXPECT_EQ(LookStage::Playing().back()->Parent(), actor.Get());
    ASSERT_EQ(slime.m_EffectList.size(), 2u);
    // The modes are recorded under numbers: 3 for "Stay" and 1 for "Follow". These are also what
    // RemoveSelfEffectByType selects by.
    EXPECT_EQ(slime.m_EffectList[0]->type, 3);
    EXPECT_EQ(slime.m_EffectList[1]->type, 1);

    // The touched character is passed as the collider, and the effect hangs on it even though the
    // event is the slime's.
    LookStage::Run(bind("Collider", "1"), actor, std::nullopt, touched.OwnerRef());
    EXPECT_EQ(LookStage::Playing().back()->Parent(), &touched.Owner());
    EXPECT_EQ(slime.m_EffectList.size(), 2u) << "type 0 is not recorded";

    // In an area: one per receiver, never by the touched character.
    const ObjList two = {touched.OwnerRef(), LookStage::Character("Other", 9).OwnerRef()};
    // The area flag rules out the "Collider" mode, so the count stays at 3 although two receivers
    // are given. "Follow" then adds one for each of them, 3 + 2 = 5.
    LookStage::Run(Event("PlayEffectBindObj", {"Collider", "Slash", "", "0", "0", "0", "1"}, true), actor, two);
    EXPECT_EQ(LookStage::Playing().size(), 3u);
    LookStage::Run(Event("PlayEffectBindObj", {"Follow", "Slash", "", "0", "0", "0", "1"}, true), actor, two);
    EXPECT_EQ(LookStage::Playing().size(), 5u);
    // Just the following effect is in the list. The one that has been riding on this character
    // since the touch was not recorded here either.
    EXPECT_EQ(touched.m_EffectList.size(), 1u);
    LookStage::Run(Event("PlayEffectBindObj", {"Stay", "Slash", "", "0", "0", "0"}), actor);
    EXPECT_EQ(LookStage::Playing().size(), 5u) << "too few parameters";
}

// Each character starts with one following and one staying effect, four in all. Type 1 is removed
// through an area, so it takes the follower of the receiver B and leaves the actor A with both of
// its own. The second removal has no list and works on A: its follower goes, its staying effect
// remains, and two are left.
TEST(LookEvents, RemovalsActOnEachReceiverOrOnTheActor) {
    LookStage s;
    CharCtr& a = LookStage::Character("A", 0);
    CharCtr& b = LookStage::Character("B", 3);
    for (CharCtr* c : {&a, &b}) {
        LookStage::Run(Event("PlayEffectBindObj", {"Follow", "Slash", "", "0", "0", "0", "1"}), c->OwnerRef());
        LookStage::Run(Event("PlayEffectBindObj", {"Stay", "Spark", "", "0", "0", "0", "1"}), c->OwnerRef());
    }
    ASSERT_EQ(LookStage::Playing().size(), 4u);
    LookStage::Run(Event("RemoveSelfEffectByType", {"1"}, true), a.OwnerRef(), ObjList{b.OwnerRef()});
    EXPECT_EQ(LookStage::Playing().size(), 3u) << "the receiver's following effect";
    LookStage::Run(Event("RemoveSelfAllEffect", {}), a.OwnerRef());
    EXPECT_EQ(LookStage::Playing().size(), 2u) << "an effect left in place outlives the removal of all";
}

TEST(LookEvents, VisibilityAndTheCutOffChangeOnlyWhatTheyFind) {
    LookStage s;
    CharCtr& slime = LookStage::Character("Slime_1", 0);
    const Ref<SceneObject> actor = slime.OwnerRef();
    // A reference into the character's own state, so writing 2 below reaches the event and the 0
    // that the event writes can be read back here.
    float& invisible = slime.GetCharStateParams()->m_InvisiableShaderTime;
    auto& skin = SceneObject::Create("Skin", &slime.Owner()).AddComponent<MeshRenderer>();
    // Puts the slime into the hidden state by hand: renderer off, flag set, and the renderer's
    // object in the list from which the event brings it back. The list is replaced, not extended.
    const auto hidden = [&] {
        skin.SetEnabled(false);
        slime.m_IsInvisiableShader = true;
        auto entry = std::make_shared<CharMaterialType>();
        entry->obj = skin.OwnerRef();
        slime.m_InvisiableMaterials = {entry};
    };
    // Without an invisible time left there is nothing to undo.
    hidden();
    // Nothing may change in this run, so the hidden state is still in place for the next one,
    // where only the time left is different.
    LookStage::Run(Event("VisiableShader", {}), actor);
    EXPECT_FALSE(skin.Enabled());
    EXPECT_TRUE(slime.m_IsInvisiableShader);
    invisible = 2;
    LookStage::Run(Event("VisiableShader", {}), actor);
    EXPECT_EQ(invisible, 0);
    EXPECT_TRUE(skin.Enabled()) << "the renderers come back";
    EXPECT_FALSE(slime.m_IsInvisiableShader);

    // Showing and hiding switch every skinned renderer, of the actor or of the heroine.
    LookStage::Run(Event("SelfVisable", {"false"}), actor);
    EXPECT_FALSE(skin.Enabled());
    LookStage::Run(Event("SelfVisable", {"true"}), actor);
    EXPECT_TRUE(skin.Enabled());
    CharCtr& heroine = LookStage::Character("Zirireve_Player", 2, "Player");
    auto& herSkin = SceneObject::Create("Skin", &heroine.Owner()).AddComponent<MeshRenderer>();
    // Drops the current player kept by LPlayerStatus, so that the event has to find the heroine
    // made here and cannot act on a player remembered from before.
    Model::Logic::LPlayerStatus::ClearCurrentPlayer();
    LookStage::Run(Event("PlayerVisable", {"false"}), actor);
    EXPECT_FALSE(herSkin.Enabled());
    EXPECT_TRUE(skin.Enabled()) << "only the heroine";

    LookStage::Run(Event("ControllCutoff", {}), actor);
    // The event is run twice on purpose: the second run must find the CutoffCtr already there and
    // not add another.
    LookStage::Run(Event("ControllCutoff", {}), actor);
    EXPECT_EQ(actor->GetComponents<CutoffCtr>().size(), 1u);
    SceneObject& rock = SceneObject::Create("Rock");
    LookStage::Run(Event("ControllCutoff", {}), &rock);
    EXPECT_EQ(rock.GetComponent<CutoffCtr>(), nullptr) << "only characters dissolve";
}

// The fourth text asks for a change of the whole body and the fifth for a copy over it. A player's
// body is changed even without the fourth, while an NPC gets an added layer unless the fourth is
// "true"; the fifth matters for the player only. A named part comes before both flags: it is
// changed on a player and gets an added layer on an NPC.
TEST(LookEvents, ANewMaterialGoesWhereTheReceiverAndThePartSay) {
    LookStage s;
    s.effects.log.Expect("no Material asset at address");
    // What the character did with the material: the whole body, one part, an added layer, or a body copy.
    const auto which = [](CharCtr& c, const SceneObject& part) -> std::string {
        if (!c.BodyTimeList.empty()) return "copy over the body";
        if (!c.AddMaterialsList.empty())
            return c.AddMaterialsList.back()->objects == &part ? "added on the part" : "added on the body";
        if (c.m_UpdateMaterialType == -2) return "whole body";
        if (c.m_UpdateMaterialType == 1) return "part";
        return "nothing";
    };
    const struct {
        std::string tag;
        std::vector<std::string> params;
        std::string result;
    } cases[] = {
        {"Player", {"Ice", "2"}, "whole body"},
        {"Player", {"Ice", "2", "", "false", "true"}, "copy over the body"},
        {"Player", {"Ice", "2", "", "true"}, "whole body"},
        {"NPC", {"Ice", "2"}, "added on the body"},
        {"NPC", {"Ice", "2", "", "true"}, "whole body"},
        {"NPC", {"Ice", "2", "", "false", "true"}, "added on the body"},
        {"Player", {"Ice", "2", "Skin"}, "part"},
        {"NPC", {"Ice", "2", "Skin", "true", "true"}, "added on the part"},
        {"NPC", {"Ice"}, "nothing"},
    };
    for (const auto& k : cases) {
        CharCtr& c = LookStage::Character(k.tag == "Player" ? "Zirireve_Player" : "Slime_1", 0, k.tag);
        SceneObject& skin = SceneObject::Create("Skin", &c.Owner());
        skin.AddComponent<MeshRenderer>();
        LookStage::Run(Event("ChangeMaterials", k.params), c.OwnerRef());
        EXPECT_EQ(which(c, skin), k.result) << k.tag << " " << k.params.size();
        if (k.result == "whole body" || k.result == "part") {
            // The second text is the duration in seconds. It is checked only for the results that
            // change the body or a part, not for copies and added layers.
            EXPECT_FLOAT_EQ(c.m_MaterialChangeTime, 2);
        }
        // The object goes at once, because the next rows use the same names again and each must
        // start with a character whose lists are empty.
        SceneObject::DestroyNow(c.Owner());
    }
    // In an area each receiver changes, and the actor does not.
    CharCtr& actor = LookStage::Character("Slime_1", 0);
    CharCtr& a = LookStage::Character("A", 3);
    CharCtr& b = LookStage::Character("B", 4);
    // The rock has no CharCtr, so the walk over the receivers must cope with an object that cannot
    // change. The actor's 0 shows that a list never falls back to it.
    LookStage::Run(Event("ChangeMaterials", {"Ice", "2", "", "true"}, true), actor.OwnerRef(),
                   ObjList{a.OwnerRef(), b.OwnerRef(), Ref<SceneObject>(SceneObject::Create("Rock"))});
    EXPECT_EQ(a.m_UpdateMaterialType, -2);
    EXPECT_EQ(b.m_UpdateMaterialType, -2);
    EXPECT_EQ(actor.m_UpdateMaterialType, 0);
}

TEST(LookEvents, AStatusSwapsTheActorsOwnEffectsAndAMissileKeepsWhatItPlays) {
    LookStage s;
    CharCtr& slime = LookStage::Character("Slime_1", 0);
    const Ref<SceneObject> actor = slime.OwnerRef();
    auto status = chartest::OneRowStatus(Model::Entity::StatusFuncType::ReplaceSkillEffect, 950, 10);
    // The row is edited in place through a reference, and the status itself is shared with the
    // character's list. Paramet1 names the effect to be replaced and Paramet2 the one that plays
    // instead.
    auto& row = *status->statusFuncEventList.begin()->second.front();
    row.Paramet1 = "Slash";
    row.Paramet2 = "Spark";
    actor->AddComponent<CharInstanceModel>().m_CharStatusResList.push_back(status);
    // The name of the effect that the event played.
    const auto played = [&](const std::shared_ptr<SkillEventAnalysisInfo>& info, std::optional<ObjList> receivers) {
        const auto before = LookStage::Playing();
        LookStage::Run(info, actor, std::move(receivers));
        for (const auto& fx : LookStage::Playing())
            if (std::find(before.begin(), before.end(), fx) == before.end()) return fx->Name();
        return std::string();
    };

    // rfind with position 0 tests for a prefix, so anything the pool may append to the name does
    // no harm. An empty name, when nothing played, gives npos and fails the check.
    EXPECT_EQ(played(Event("PlayEffectBindObj", {"Stay", "Slash", "", "0", "0", "0", "1"}), {}).rfind("Spark", 0), 0u);
    EXPECT_EQ(played(Event("PlayEffectByPos", {"WorldPos", "Slash", "1", "0", "0", "1"}), {}).rfind("Spark", 0), 0u);
    // An area's effects are the event's own.
    const ObjList one = {LookStage::Character("A", 3).OwnerRef()};
    EXPECT_EQ(
        played(Event("PlayEffectBindObj", {"Stay", "Slash", "", "0", "0", "0", "1"}, true), one).rfind("Slash", 0), 0u);
    EXPECT_EQ(played(Event("PlayEffectByPos", {"WorldPos", "Slash", "1", "0", "0", "1"}, true), one).rfind("Slash", 0),
              0u);

    // A missile keeps its effects so that they end with it; its recorded sounds come with the missiles.
    SceneObject& missile = SceneObject::Create("Missile");
    // The missile has a GameObjectBase and no CharCtr, so what it plays is kept in the managers of
    // that component and not in a character's lists.
    auto& base = missile.AddComponent<GameObjectBase>();
    LookStage::Run(Event("PlayEffectByPos", {"WorldPos", "Spark", "1", "0", "0", "1"}), &missile);
    LookStage::Run(Event("PlayEffectBindObj", {"Stay", "Slash", "", "0", "0", "0", "1"}), &missile);
    ASSERT_EQ(base.EffectObjManager.size(), 2u);
    for (const auto& fx : base.EffectObjManager) EXPECT_TRUE(fx && fx->GetComponent<EffectCtr>());
    LookStage::Run(Event("PlaySoundEffect", {"Swing1", "", "0", "0", "0", "1", "1", "false", "true", "0.3"}), &missile);
    ASSERT_EQ(base.SoundObjManager.size(), 1u);
    EXPECT_TRUE(base.SoundObjManager.front().soundObj);
    EXPECT_FLOAT_EQ(base.SoundObjManager.front().delayDestoryTime, 0.3f) << "it may outlive the missile so long";
}

TEST(LookEvents, AScreenPointEffectGoesThroughTheGateCamera) {
    LookStage s;
    SceneObject& rig = SceneObject::Create("Main Camera");
    rig.SetPosition({0, 1, -10});
    const Camera& camera = rig.AddComponent<Camera>();
    // The event gets the camera from this static member, so it must be set before the event runs.
    Model::Logic::LWeather::GateCameraObj = rig;
    CharCtr& slime = LookStage::Character("Slime_1", 0);
    LookStage::Run(Event("PlayEffectByPos", {"ScreenPos", "Spark", "100", "50", "6", "0"}), slime.OwnerRef());
    ASSERT_EQ(LookStage::Playing().size(), 1u);
    // The third number, 6, is the depth in front of the camera. The expected point comes from the
    // same camera's own conversion, so the check holds whatever the size of the screen.
    EXPECT_NEAR(glm::distance(LookStage::Playing()[0]->Position(), camera.ScreenToWorldPoint({100, 50, 6})), 0, 1e-4f);
    ASSERT_EQ(slime.m_EffectList.size(), 1u) << "the actor owns it";
    EXPECT_FALSE(s.effects.registry.m_PlayingEffList.back().IsScale);
    // The area's effect raises the number playing to 2 while the slime's list stays at 1, the same
    // rule as for points in the world.
    LookStage::Run(Event("PlayEffectByPos", {"ScreenPos", "Spark", "100", "50", "6", "0"}, true), slime.OwnerRef(),
                   ObjList{LookStage::Character("A", 3).OwnerRef()});
    EXPECT_EQ(LookStage::Playing().size(), 2u);
    EXPECT_EQ(slime.m_EffectList.size(), 1u) << "an area's is nobody's";
}
