/*
 * Carries out the events that change what the heroine can do: her light, mastery points, skill
 * bindings, passive skills and licences. Handlers that need arguments unwrap the event first and
 * read its parameters by position. The changes go to the current player's record, either directly
 * or through LPlayerStatus and LSkillMastery, while sounds, notices and the licence effect only
 * show them. The helpers at the top fail the event when a record, enum name or effect part is
 * missing, so the handlers can use their results without testing them.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/InputCode.h"
#include "Model/Entity/LicenseCupType.h"
#include "Model/Entity/LicenseType.h"
#include "Model/Entity/ProgressionRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/events/EventProcessor.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/skills/LSkillMastery.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Check.h"
#include "engine/core/Enum.h"
#include "engine/core/Text.h"
#include "engine/render/Renderers.h"
#include "engine/scene/SceneObject.h"
#include "presentation/Effect.h"
#include "presentation/Sound.h"
#include "utility/Utility.h"
#include "utility/ZkrvResource.h"
#include "world/LevelTriggers.h"
#include "world/ObjStatus.h"

namespace Model::Logic {

namespace {

// Passive skill 30 is the heroine's light.
constexpr int kLightSkill = 30;

// Fails instead of returning null, so callers may dereference the result at once.
std::shared_ptr<InstanceModel::IMRole> PlayerRecord() {
    auto record = LPlayerStatus::GetCurrentPlayerStatus();
    if (!record) zn::Fail("no player record");
    return record;
}

bool HasLight() {
    const auto& list = PlayerRecord()->PassiveSkillsList;
    return std::find(list.begin(), list.end(), kLightSkill) != list.end();
}

// Gives an empty reference when no player is loaded; ObtainALicense hands it on in that state, so
// attributes are still recalculated.
zn::Ref<CharInstanceModel> PlayerHolder() {
    const auto player = LPlayerStatus::GetCurrentPlayer();
    return zn::Ref<CharInstanceModel>(player ? player->GetComponent<CharInstanceModel>() : nullptr);
}

// The zero value made here never reaches a caller, since text that names no member of E fails the
// event. The second argument only words the message.
template <class E>
E ParseName(const std::string& text, const char* what) {
    E value{};
    if (!zn::ParseEnumName(text, value)) zn::Fail("'{}' is no {}", text, what);
    return value;
}

// A key without a text gives an empty string, so a missing translation blanks a label but does not
// stop the event.
std::string Localised(const std::string& key) { return LLanguageInfo::GetValue(key).value_or(""); }

// The path must match the child names inside the effect exactly; renaming a part there makes
// ObtainALicense fail here.
zn::SceneObject& Part(zn::SceneObject& effect, const char* path) {
    zn::SceneObject* found = effect.FindChild(path);
    if (!found) zn::Fail("the licence effect has no part '{}'", path);
    return *found;
}

void SetLabel(zn::SceneObject& effect, const char* path, const std::string& text) {
    auto* label = Part(effect, path).GetComponent<zn::TextLabel>();
    if (!label) zn::Fail("the licence effect's part '{}' has no text", path);
    label->text = text;
}

}  // namespace

void EventProcessor::TurnOnLight(const Event&) {
    // Asked before the skill is removed below, so that a light already burning is restarted
    // without the opening sound.
    if (!HasLight()) Sound::PlayUISoundClip("AlphaOpenLight", 0, "SoundClips/", false);
    // Taken off and put on again, so that its effects start afresh.
    LPlayerStatus::RemovePassiveSkills(kLightSkill, false);
    LPlayerStatus::AddPassiveSkills(kLightSkill, 0, false);
}

void EventProcessor::TurnOffLight(const Event&) {
    // Without the light there is nothing to remove, and the closing sound must not play either.
    if (!HasLight()) return;
    Sound::PlayUISoundClip("AlphaCloseLight", 0, "SoundClips/", false);
    LPlayerStatus::RemovePassiveSkills(kLightSkill, false);
}

void EventProcessor::ChangeMastery(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const int change = e.GetParamsValue<int>(0);
    LPlayerStatus::ChangeMastery(change);
    // A change of 0 shows no notice. The number keeps its own sign, so a loss of 2 is written as
    // -2. With no item given, ShowPickPropTag uses the bottom box without an icon.
    if (change > 0)
        ShowPickPropTag("得到专精点" + std::to_string(change) + "##", nullptr, Entity::QualityType::Ordinary);
    else if (change < 0)
        ShowPickPropTag("失去专精点 " + std::to_string(change) + "##", nullptr, Entity::QualityType::Ordinary);
}

// Parameter 0 picks the mastery tree to open; parameter 1 is an optional list of skill bindings,
// each written as skill ID, "*" and input code name, joined by "|".
void EventProcessor::OpenSkill(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const int tree = e.GetParamsValue<int>(0);
    const std::string bindings = e.GetParamsValue<std::string>(1);
    const auto record = PlayerRecord();
    record->CanExcutorQE = true;
    // Assigned, not added: whatever number the record held before is replaced.
    record->MasteryNum = 38;

    const auto role = LBase::Get<Entity::ERole>(record->RoleID);
    if (!role) zn::Fail("no role row {}", record->RoleID);
    auto masteries = LBase::Query<Entity::ESkillMastery>(
        [&](const Entity::ESkillMastery& m) { return m.RoleName == role->RoleName && m.MasteryNum == tree; });
    // Masteries are opened from the lowest Location up; the stable sort keeps rows with equal
    // Locations in the order the query gave them.
    std::stable_sort(masteries.begin(), masteries.end(),
                     [](const auto& a, const auto& b) { return a->Location < b->Location; });
    for (const auto& mastery : masteries) {
        int passive = 0;
        // Where a mastery offers a choice of passives, the last one listed is taken: "12|15|18"
        // gives 18. An empty list passes 0.
        if (!mastery->ChoosablePassivity.empty()) {
            const auto choices = zn::text::Split(mastery->ChoosablePassivity, '|');
            passive = Utility::ToInt(choices.back());
        }
        LSkillMastery::OpenMastery(record, mastery->ID, passive);
    }

    // With no bindings the skill cast list is left as it is, but the masteries above are already
    // open.
    if (bindings.empty()) return;
    // The whole list is read before the cast list is touched, so a malformed or repeated entry
    // fails without leaving half of the bindings applied.
    std::vector<std::pair<int, Entity::InputCode>> binds;
    for (const auto& entry : zn::text::Split(bindings, '|')) {
        const auto parts = zn::text::Split(entry, '*');
        const int skillID = Utility::ToInt(parts[0]);
        const auto code = ParseName<Entity::InputCode>(parts.size() > 1 ? parts[1] : std::string(), "input code");
        // Only the skill ID has to be unique: "7*X|7*Y" fails, while two skills may share one
        // input code.
        if (std::any_of(binds.begin(), binds.end(), [&](const auto& b) { return b.first == skillID; }))
            zn::Fail("skill {} is bound twice", skillID);
        binds.emplace_back(skillID, code);
    }
    auto& casts = zn::Deref(record->SkillCastList.get(), "skill cast list");
    for (const auto& [skillID, code] : binds) {
        const auto skill = LBase::Get<Entity::ESkills>(skillID);
        // An ID without a skill row is passed over, and a cast the heroine already holds under
        // that ID stays.
        if (!skill) continue;
        const auto held =
            std::find_if(casts.begin(), casts.end(), [id = skillID](const auto& c) { return c && c->SkillID == id; });
        // The old cast is dropped and a fresh one appended, so nothing of its former key, cooling
        // time or emphasis survives, and rebound skills end up last in binding order.
        if (held != casts.end()) casts.erase(held);
        auto cast = std::make_shared<InstanceModel::IMRoleSkillCast>();
        cast->CastRange = skill->CastingRange;
        // The range's enum name and the skill ID joined by ":", so a range named X and skill 12
        // give "X:12".
        cast->ComboType = zn::EnumName(skill->CastingRange) + ":" + std::to_string(skillID);
        cast->Index = 0;
        cast->CommandID = static_cast<int>(code);
        cast->SkillID = skillID;
        cast->SkillCode = skill->GetSkillCode();
        cast->EmphasisID = 0;
        cast->CurrentCoolingTime = 0;
        cast->IsEnable = true;
        cast->IsLianZhao = false;
        cast->DisplayGroup = skillID;
        cast->InherentSkillsOrder = skill->InherentSkillOrder;
        casts.push_back(std::move(cast));
    }
}

void EventProcessor::AddPassiveSkill(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const int id = e.GetParamsValue<int>(0);
    // Zero and negative IDs are ignored without a message.
    if (id > 0) LPlayerStatus::AddPassiveSkills(id, 0, false);
}

// Has no effect.
void EventProcessor::AddPlayerExp(const Event&) {}

void EventProcessor::ReclaimAllMastery(const Event&) {
    // The trees are listed by number, so another tree would have to be added here to be reclaimed
    // with the rest.
    for (int tree : {1, 2, 3}) LSkillMastery::ReclaimMastery(tree);
}

void EventProcessor::ReclaimOneMastery(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    LSkillMastery::ReclaimMastery(e.GetParamsValue<int>(0));
}

void EventProcessor::ObtainALicense(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    // The tips object on show is closed and marked through its own components before it is
    // destroyed; either component may be absent.
    if (zn::SceneObject* tipsObj = LGame::CurrentTipsObj.Get()) {
        if (TipsTrigger* tips = tipsObj->GetComponent<TipsTrigger>()) tips->CloseTips();
        if (ObjStatus* status = tipsObj->GetComponent<ObjStatus>()) status->Die();
        zn::SceneObject::Destroy(*tipsObj);
    }
    const auto rank = ParseName<Entity::LicenseType>(e.GetParamsValue<std::string>(0), "licence rank");
    const auto record = PlayerRecord();
    const auto license = record->ObtainALicense(rank);
    // Comes after ObtainALicense, so that the attributes are worked out from the record as that
    // call leaves it.
    record->FightAttribute = LPlayerStatus::RecalculateRoleAttribute(record, PlayerHolder(), 0);
    zn::Deref(DAL::StatusManager::Instance().GStatus.get(), "game status").AddLicense(license);
    if (!license) zn::Fail("no licence row for rank {}", zn::EnumName(rank));

    const auto effect = Effect::PlayEffectByViewPos("license_get", zn::Vec3(0.5f, 0.5f, -1.3f), nullptr, true, 0, 0);
    if (!effect) zn::Fail("no licence effect 'license_get'");
    // Hung on the gate camera so that the effect moves with the view; without a camera it stays
    // unparented.
    if (zn::SceneObject* camera = LWeather::GateCameraObj.Get()) effect->SetParent(camera, true);
    const auto row = license->Entity();
    if (!row) zn::Fail("no licence row {}", license->LicenseID);
    auto* cup = Part(*effect, "ls_lv1/New Sprite").GetComponent<zn::SpriteRenderer>();
    if (!cup) zn::Fail("the licence effect's cup has no sprite");
    // The sprite's file name is built from the cup type's enum name, so a type named X loads
    // "License/XCup". Renaming an enum member therefore means renaming its sprite.
    cup->sprite = ZkrvResource::Load<zn::Sprite>("License/" + zn::EnumName(license->CupType) + "Cup");
    SetLabel(*effect, "ls_lv1/New Text (1)", Localised(row->Name));
    SetLabel(*effect, "ls_lv1/New Text (2)", Localised(row->Introduction));
    SetLabel(*effect, "ls_lv1/New Text", Localised("ui_104"));
    SetLabel(*effect, "ls_lv1/New Text (3)", Localised("ui_104"));
}

// Has no effect.
void EventProcessor::FinishAchievement(const Event&) {}

}  // namespace Model::Logic
