// The effects, sounds and summons attached to a character, hit reactions, and small queries.
#include "characters/CharCtr.h"

#include "utility/NotBuilt.h"

// A destroyed controller leaves the list of all characters at once: pool returns and after-images destroy
// controllers all the time, and nobody may find them there afterwards.
void CharCtr::OnDestroy() {
    std::erase(GameAllChar, zn::Ref<CharCtr>(this));
    NotBuilt("CharCtr::OnDestroy");
}

void CharCtr::AddEffect(int, float, const ObjRef&, int, bool) { NotBuilt("CharCtr::AddEffect"); }

std::vector<std::shared_ptr<EffectInfo>> CharCtr::GetEffectList(int) const {
    NotBuilt("CharCtr::GetEffectList");
    return {};
}

std::vector<CharCtr::ObjRef> CharCtr::GetStatusEffect(int) const {
    NotBuilt("CharCtr::GetStatusEffect");
    return {};
}

void CharCtr::RemoveEffect(int, bool, bool) { NotBuilt("CharCtr::RemoveEffect"); }

void CharCtr::RemoveSkillEndEffectByType(int, int) { NotBuilt("CharCtr::RemoveSkillEndEffectByType"); }

void CharCtr::RemoveEffectToStay(const std::string&) { NotBuilt("CharCtr::RemoveEffectToStay"); }

void CharCtr::RemoveEffectByType(int) { NotBuilt("CharCtr::RemoveEffectByType"); }

void CharCtr::RemoveStatusEffect(int) { NotBuilt("CharCtr::RemoveStatusEffect"); }

void CharCtr::RemoveStatusEffect(int, const std::string&) { NotBuilt("CharCtr::RemoveStatusEffect"); }

void CharCtr::RemoveEffect(const std::string&) { NotBuilt("CharCtr::RemoveEffect"); }

void CharCtr::RemoveAllStatusEffect() { NotBuilt("CharCtr::RemoveAllStatusEffect"); }

void CharCtr::RemoveAllEffect() { NotBuilt("CharCtr::RemoveAllEffect"); }

void CharCtr::AddSoundEffect(int, float, const ObjRef&) { NotBuilt("CharCtr::AddSoundEffect"); }

void CharCtr::RemoveSoundEffect(int, bool, bool) { NotBuilt("CharCtr::RemoveSoundEffect"); }

void CharCtr::RemoveAllSoundEffect() { NotBuilt("CharCtr::RemoveAllSoundEffect"); }

void CharCtr::Summon(const std::string&, const ObjRef&) { NotBuilt("CharCtr::Summon"); }

int CharCtr::GetSummonNum(const std::string&) const {
    NotBuilt("CharCtr::GetSummonNum");
    return 0;
}

void CharCtr::DestorySummon(const std::string&) { NotBuilt("CharCtr::DestorySummon"); }

void CharCtr::SummonObj(const std::string&, const ObjRef&) { NotBuilt("CharCtr::SummonObj"); }

int CharCtr::GetSummonObjNum(const std::string&) {
    NotBuilt("CharCtr::GetSummonObjNum");
    return 0;
}

int CharCtr::GetSummonObjNumByName(const std::string&) {
    NotBuilt("CharCtr::GetSummonObjNumByName");
    return 0;
}

void CharCtr::OnBeHit() { NotBuilt("CharCtr::OnBeHit"); }

void CharCtr::ClearHitMaterial() { NotBuilt("CharCtr::ClearHitMaterial"); }

void CharCtr::PlayBeHitNormalTrigerEffect(const ObjRef&, const std::string&) {
    NotBuilt("CharCtr::PlayBeHitNormalTrigerEffect");
}

void CharCtr::AddInterruptInvincibleStatus(bool, float) { NotBuilt("CharCtr::AddInterruptInvincibleStatus"); }

void CharCtr::PlayerInvincibleEffect() { NotBuilt("CharCtr::PlayerInvincibleEffect"); }

CharInstanceModel* CharCtr::GetCharInstanceModel(const ObjRef&) {
    NotBuilt("CharCtr::GetCharInstanceModel");
    return nullptr;
}

bool CharCtr::IsTaskNpc(const ObjRef&) {
    NotBuilt("CharCtr::IsTaskNpc");
    return false;
}

std::string CharCtr::GetRealRoleName() const {
    NotBuilt("CharCtr::GetRealRoleName");
    return {};
}

void CharCtr::InitCharForword() { NotBuilt("CharCtr::InitCharForword"); }

bool CharCtr::GetForword() const {
    NotBuilt("CharCtr::GetForword");
    return false;
}

void CharCtr::SetClimbTriggerState(int, bool) { NotBuilt("CharCtr::SetClimbTriggerState"); }

void CharCtr::SetCWallJumpTriggerState(bool) { NotBuilt("CharCtr::SetCWallJumpTriggerState"); }

void CharCtr::CloseOrOpenTrigger() { NotBuilt("CharCtr::CloseOrOpenTrigger"); }

void CharCtr::CloseOrOpenAllTrigger(bool) { NotBuilt("CharCtr::CloseOrOpenAllTrigger"); }
