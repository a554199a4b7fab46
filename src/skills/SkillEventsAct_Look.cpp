// Effect, sound and look events: sounds and effects of a skill, the removal of a character's effects, and the
// changes of how a character looks.
#include <optional>
#include <string>

#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/Status.h"
#include "characters/CharCtr.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/CutoffCtr.h"
#include "combat/GameObjectBase.h"
#include "combat/ReplisomeObj.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "presentation/Effect.h"
#include "presentation/Sound.h"
#include "skills/EventKindHelpers.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillEventsAct.h"

using Model::Logic::LGame;
using ObjRef = SkillEventsAct::ObjRef;
using Input = SkillEventsAct::EventInput;

namespace {

using namespace skill_kinds;

constexpr int kCharacterLayer = 8;
constexpr const char* kMotionSoundFolder = "SoundClips/Motion/";
// A fighting clone's sounds are a murmur beside its caster's.
constexpr float kCloneVolume = 0.1f;

// Effect types a character records with its effects.
constexpr int kTouchedEffect = 0;
constexpr int kFollowingEffect = 1;
constexpr int kStayingEffect = 3;

// An empty reference answers false, so callers may pass an actor or a collider that is not there.
bool OnCharacterLayer(const ObjRef& obj) { return obj && obj->Layer() == kCharacterLayer; }

// Receivers of an area event; none for an event on the actor alone or an area that caught nobody.
bool HasReceivers(const Input& in) { return in.ReceiveChar && !in.ReceiveChar->empty(); }

// The targets of the events that act on each receiver in an area, or on the actor alone.
SkillEventsAct::ObjList Targets(const Input& in) {
    // An area event without a list gives an empty list, and the caller's loop does nothing. The
    // list is a copy, so it stays whole even if an effect or material change alters the receivers
    // meanwhile.
    if (in.info->BaseOnArea) return in.ReceiveChar.value_or(SkillEventsAct::ObjList{});
    return {in.ActChar};
}

// A status of the acting character may swap the effect for another.
std::string ReplacedEffect(const ObjRef& actor, const std::string& name) {
    // An actor on another layer, such as a missile, keeps the name from the table. Area events
    // skip this swap and read the name as it stands.
    return OnCharacterLayer(actor) ? Model::Logic::Status::GetNewEffectName(actor, name) : name;
}

// Does nothing when the actor is no missile or the effect was not made, so callers pass on the
// result of a play call untested.
void BindToMissile(const ObjRef& actor, const ObjRef& effect) {
    if (auto* missile = Get<GameObjectBase>(actor); missile && effect) missile->EffectObjManager.push_back(effect);
}

// Picks the place first, at the actor or at a fixed point, then hands the sound to its owner if
// the row asks for that. Only the name is required; all that follows it has a default.
void PlaySoundEffect(const Input& in) {
    const SkillEventAnalysisInfo& info = *in.info;
    if (ParamCount(info) < 1) {
        LogInfo("Invaild Sound Params: ");
        return;
    }
    const std::string name = info.GetEventParams<std::string>(0);
    // Missing coordinates count as 0, so a short row ends up with the zero vector, which is read
    // below as "at the actor".
    const zn::Vec3 at(info.GetEventParams<float>(2, 0.f), info.GetEventParams<float>(3, 0.f),
                      info.GetEventParams<float>(4, 0.f));
    // The tail of the list may be left empty in the tables: an empty text keeps the default.
    const auto optional = [&](int idx, auto def) {
        // The type of the default also picks the type that is read: 1.f reads a float and true
        // reads a bool. Writing 1 for 1.f would read a whole number.
        return info.HasParam(idx, true) ? info.GetEventParams(idx, def) : def;
    };
    // The two bounds default separately. A row with 0.5 here and nothing after it draws a volume
    // between 0.5 and 1; with both left out the volume is 1.
    const float lowest = optional(5, 1.f);
    const float highest = optional(6, 1.f);
    const bool needCharName = optional(7, true);
    const bool record = optional(8, false);
    const float destroyDelay = optional(9, 0.f);
    const float maxDistance = optional(10, 25.f);
    const float minDistance = optional(11, 3.f);

    const ObjRef& actor = in.ActChar;
    // A clone gets the fixed 0.1 and its row's volume range is ignored.
    const float volume = Get<ReplisomeObj>(actor) ? kCloneVolume : zn::Random::Range(lowest, highest);
    zn::SceneObject* sound = nullptr;
    // Zero is the mark for "no point given", so a row cannot ask for the exact world origin. Only
    // this branch needs an actor; a fixed point plays without one.
    if (at == zn::Vec3(0)) {
        if (!actor) return;
        sound = Sound::PlaySoundEffect(name, actor, true, kMotionSoundFolder, 0, 0, 0, volume, needCharName, false,
                                       maxDistance, minDistance);
    } else {
        sound = Sound::PlaySoundEffect(name, at, true, kMotionSoundFolder, volume, maxDistance, minDistance);
    }
    // A sound that is not recorded is left to itself: nobody here keeps it, and the destroy delay
    // has no effect on it.
    if (!record || !sound) return;
    // The missile is asked first, so an actor with both components records the sound with the
    // missile alone. An actor with neither leaves the sound unrecorded.
    if (auto* missile = Get<GameObjectBase>(actor))
        missile->AddSoundObj(sound, destroyDelay);
    else if (auto* character = Get<CharCtr>(actor))
        character->AddSoundEffect(info.SkillID, destroyDelay, sound);
}

// Needs parameters 0 to 5: mode, name, three coordinates and the scale flag. A mode other than the
// two known ones plays nothing and logs nothing.
void PlayEffectByPos(const Input& in) {
    const SkillEventAnalysisInfo& info = *in.info;
    if (ParamCount(info) < 6) {
        LogInfo("Invaild PlayEffectByPos Params");
        return;
    }
    const std::string mode = info.GetEventParams<std::string>(0);
    const zn::Vec3 at(info.GetEventParams<float>(2), info.GetEventParams<float>(3), info.GetEventParams<float>(4));
    // The table's flag is turned round here: 0 gives true and 1 gives false.
    const bool unscaled = info.GetEventParams<int>(5) < 1;
    if (info.BaseOnArea) {
        // Once for the whole area, owned by nobody.
        if (!HasReceivers(in)) return;
        const std::string name = info.GetEventParams<std::string>(1);
        if (mode == "ScreenPos")
            Effect::PlayEffectByScreenPos(name, at, {}, unscaled, info.SkillID, 0);
        else if (mode == "WorldPos")
            Effect::PlayEffectByWorldPos(name, at, {}, unscaled, true, info.SkillID, 0, false);
        return;
    }
    const std::string name = ReplacedEffect(in.ActChar, info.GetEventParams<std::string>(1));
    if (mode == "ScreenPos") {
        // A screen effect is not added to the missile's list; only the world effect below is.
        Effect::PlayEffectByScreenPos(name, at, in.ActChar, unscaled, info.SkillID, 0);
    } else if (mode == "WorldPos") {
        BindToMissile(in.ActChar,
                      Effect::PlayEffectByWorldPos(name, at, in.ActChar, unscaled, true, info.SkillID, 0, false));
    }
}

// Parameters 0 to 6 are required and 7 to 9 have defaults. The effect is made on a point of its
// object, shifted by the offset, and then listed with the missile if the actor is one.
void PlayEffectBindObj(const Input& in) {
    const SkillEventAnalysisInfo& info = *in.info;
    if (ParamCount(info) < 7) {
        LogInfo("Invaild PlayEffectByPos Params");
        return;
    }
    const std::string mode = info.GetEventParams<std::string>(0);
    const std::string point = info.GetEventParams<std::string>(2);
    const zn::Vec3 offset(info.GetEventParams<float>(3), info.GetEventParams<float>(4), info.GetEventParams<float>(5));
    const bool unscaled = info.GetEventParams<int>(6) < 1;
    const float delay = info.GetEventParams<float>(7, 0.f);
    const bool boxTop = info.GetEventParams<bool>(8, false);
    const bool skillEnd = info.GetEventParams<bool>(9, false);
    // The offset is added to the place the play call chose, so it must run after that call: an
    // effect put at (2, 1, 0) with offset (0, 0.5, 0) ends at (2, 1.5, 0). An effect that was not
    // made passes through empty.
    const auto moved = [&](const ObjRef& effect) {
        if (effect) effect->SetPosition(effect->Position() + offset);
        return effect;
    };

    // In an area each receiver gets its own effect, only in the two modes named here. Parameter 9
    // is not used on this path, as false is passed in its place.
    if (info.BaseOnArea) {
        if (mode != "Stay" && mode != "Follow") return;
        const bool follow = mode == "Follow";
        const std::string name = info.GetEventParams<std::string>(1);
        for (const ObjRef& receiver : in.ReceiveChar.value_or(SkillEventsAct::ObjList{}))
            moved(Effect::PlayEffectByBindObj(name, receiver, follow, unscaled, point,
                                              follow ? kFollowingEffect : kStayingEffect, info.SkillID, delay, boxTop,
                                              false));
        return;
    }
    if (!in.ActChar) return;
    const std::string name = ReplacedEffect(in.ActChar, info.GetEventParams<std::string>(1));
    ObjRef effect;
    if (mode == "Stay") {
        effect = Effect::PlayEffectByBindObj(name, in.ActChar, false, unscaled, point, kStayingEffect, info.SkillID,
                                             delay, boxTop, skillEnd);
    } else if (mode == "Follow") {
        effect = Effect::PlayEffectByBindObj(name, in.ActChar, true, unscaled, point, kFollowingEffect, info.SkillID,
                                             delay, boxTop, skillEnd);
    } else if (mode == "Collider") {
        effect = Effect::PlayEffectByBindObj(name, in.ActChar, false, unscaled, point, kTouchedEffect, info.SkillID,
                                             delay, boxTop, skillEnd);
        // It rides on the character that the missile or area touched.
        if (effect && OnCharacterLayer(in.collider)) effect->SetParent(in.collider.Get(), true);
    } else {
        return;
    }
    // The shift comes last, so in "Collider" mode it is applied after the effect has got its new
    // parent.
    BindToMissile(in.ActChar, moved(effect));
}

// For an area event the receivers lose their effects, not the actor, whatever the name says.
void RemoveSelfAllEffect(const Input& in) {
    for (const ObjRef& target : Targets(in))
        if (auto* character = Get<CharCtr>(target)) character->RemoveAllEffect();
}

void RemoveSelfEffectByType(const Input& in) {
    const int type = in.info->GetEventParams<int>(0);
    for (const ObjRef& target : Targets(in))
        if (auto* character = Get<CharCtr>(target)) character->RemoveEffectByType(type);
}

// Acts on the actor alone, even when the row is an area event.
void ChangEffectToStay(const Input& in) {
    const std::string name = in.info->GetEventParams<std::string>(0);
    if (auto* character = Get<CharCtr>(in.ActChar)) character->RemoveEffectToStay(name);
}

void ChangeMaterialsKind(const Input& in) {
    const SkillEventAnalysisInfo& info = *in.info;
    // The count decides which of the later parameters are read. A row of two leaves the part empty
    // and both flags false, which changes the body and not a single part.
    const int n = ParamCount(info);
    if (n < 2) {
        LogInfo("Invaild ChangeMaterials Params");
        return;
    }
    const std::string material = info.GetEventParams<std::string>(0);
    const float time = info.GetEventParams<float>(1);
    const std::string part = n >= 3 ? info.GetEventParams<std::string>(2) : std::string();
    const bool changeAll = n >= 4 && info.GetEventParams<bool>(3);
    const bool addMaterial = n >= 5 && info.GetEventParams<bool>(4);
    for (const ObjRef& target : Targets(in))
        SkillEventsAct::ChangeMaterials(in.ActChar, target, time, part, material, changeAll, addMaterial);
}

void VisiableShader(const Input& in) {
    auto* character = Get<CharCtr>(in.ActChar);
    if (!character) return;
    // A reference into the character's own state, so setting it to 0 below ends the timer there.
    // With a copy the character would stay marked as invisible.
    float& invisible = character->GetCharStateParams()->m_InvisiableShaderTime;
    // No time left means nothing to undo, so a second event in a row does not show the meshes
    // again.
    if (invisible <= 0) return;
    invisible = 0;
    character->VisiableSkinnedMesh();
}

// Shows or hides the current player, whoever acts; SelfVisable is the one for the acting
// character.
void PlayerVisable(const Input& in) {
    const bool visible = in.info->GetEventParams<bool>(0);
    if (auto* heroine = Get<CharCtr>(Model::Logic::LPlayerStatus::GetCurrentPlayer())) heroine->Visable(visible);
}

void SelfVisable(const Input& in) {
    const bool visible = in.info->GetEventParams<bool>(0);
    if (auto* character = Get<CharCtr>(in.ActChar)) character->Visable(visible);
}

void ControllCutoff(const Input& in) {
    // The second test keeps it to one component per character, so a repeated event changes
    // nothing.
    if (!Get<CharCtr>(in.ActChar) || Get<CutoffCtr>(in.ActChar)) return;
    in.ActChar->AddComponent<CutoffCtr>();
}

}  // namespace

// The keys are the event names as written in the tables, odd spellings included, so changing one
// here cuts its rows off from their function. An entry already under a key is replaced.
void SkillEventsAct::AddLookKinds(KindTable& table) {
    table["PlaySoundEffect"] = PlaySoundEffect;
    table["PlayEffectByPos"] = PlayEffectByPos;
    table["PlayEffectBindObj"] = PlayEffectBindObj;
    table["RemoveSelfAllEffect"] = RemoveSelfAllEffect;
    table["RemoveSelfEffectByType"] = RemoveSelfEffectByType;
    table["ChangEffectToStay"] = ChangEffectToStay;
    table["ChangeMaterials"] = ChangeMaterialsKind;
    table["VisiableShader"] = VisiableShader;
    table["PlayerVisable"] = PlayerVisable;
    table["SelfVisable"] = SelfVisable;
    table["ControllCutoff"] = ControllCutoff;
}

// The choice goes by part first, then by player or not, then by a flag. The add flag counts only
// for the player without a part, and the change-all flag only for others without a part.
void SkillEventsAct::ChangeMaterials(const ObjRef&, const ObjRef& Receiver, float changeTime, const std::string& part,
                                     const std::string& materialName, bool isChangeAll, bool isAddMaterial) {
    // The controller is looked up before the tag is read, so a receiver without one ends the call
    // early.
    auto* character = Get<CharCtr>(Receiver);
    if (!character) return;
    const bool isPlayer = Receiver->CompareTag("Player");
    if (!part.empty()) {
        // With a part given, the player has that part's material updated, while others have it
        // added. Both flags are ignored here.
        if (isPlayer)
            character->UpdatePartSkinnedMesh(materialName, part, changeTime);
        else
            character->AddPartSkinnedMesh(materialName, part, changeTime);
    } else if (isPlayer) {
        if (isAddMaterial)
            character->BodyAddMaterial(materialName, changeTime);
        else
            character->UpdateAllSkinnedMesh(materialName, changeTime);
    } else if (isChangeAll) {
        character->UpdateAllSkinnedMesh(materialName, changeTime);
    } else {
        character->AddMaterials(materialName, changeTime, Receiver);
    }
}
