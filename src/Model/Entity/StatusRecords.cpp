/*
 * Fetches a status's attribute add-on on demand, draws its chances, and copies status, function
 * and event rows so that a copy can change without touching its source. A status is copied through
 * its described columns, whereas functions and events are copied member by member, so a column
 * added to those has to be added to their Copy as well.
 */
#include "Model/Entity/StatusRecords.h"

#include "Model/Entity/ModelType.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "engine/core/Check.h"
#include "engine/core/Random.h"

namespace Model::Entity {
namespace {

template <class R>
std::vector<std::string> TwentyParamets(const R& r) {
    return {r.Paramet1,  r.Paramet2,  r.Paramet3,  r.Paramet4,  r.Paramet5,  r.Paramet6,  r.Paramet7,
            r.Paramet8,  r.Paramet9,  r.Paramet10, r.Paramet11, r.Paramet12, r.Paramet13, r.Paramet14,
            r.Paramet15, r.Paramet16, r.Paramet17, r.Paramet18, r.Paramet19, r.Paramet20};
}

template <class R>
void CopyParamets(const R& from, R& to) {
    to.Paramet1 = from.Paramet1, to.Paramet2 = from.Paramet2, to.Paramet3 = from.Paramet3;
    to.Paramet4 = from.Paramet4, to.Paramet5 = from.Paramet5, to.Paramet6 = from.Paramet6;
    to.Paramet7 = from.Paramet7, to.Paramet8 = from.Paramet8, to.Paramet9 = from.Paramet9;
    to.Paramet10 = from.Paramet10, to.Paramet11 = from.Paramet11, to.Paramet12 = from.Paramet12;
    to.Paramet13 = from.Paramet13, to.Paramet14 = from.Paramet14, to.Paramet15 = from.Paramet15;
    to.Paramet16 = from.Paramet16, to.Paramet17 = from.Paramet17, to.Paramet18 = from.Paramet18;
    to.Paramet19 = from.Paramet19, to.Paramet20 = from.Paramet20;
}

}  // namespace

// A null result is not remembered, so the lookup then runs again at the next call. A row once
// found stays, even if ID changes afterwards.
std::shared_ptr<EStatusFightAttribute> ECharStatusModel::FightAttribute() {
    if (!fightAttribute_)
        fightAttribute_ = Logic::LObjectIndex::GetStatusFightAttributeByTypeAndOwnerID(ModelType::Status, ID);
    return fightAttribute_;
}

const std::shared_ptr<ECharStatusModel>& ECharStatusModel::Copy(const std::shared_ptr<ECharStatusModel>& target) const {
    ECharStatusModel& to = zn::Deref(target.get(), "status copy");
    // The column copy covers ID too, so the target's own is saved here and put back;
    // FightAttribute looks up by it.
    const int keptId = to.ID;
    zn::FieldList::Of<ECharStatusModel>().Copy(&to, this);
    to.ID = keptId;
    return target;
}

// With draws of 1 to 99, an AddSuccessScale of 0 never succeeds and 99 always does.
bool ECharStatusModel::DrawAddition() const { return AdditionSucceeds(zn::Random::Range(1, 100)); }
// This draw starts at 0, so a SuccessScale of 0 still passes on a draw of 0, and 30 passes on 31
// of the 100 draws.
bool ECharStatusModel::DrawAttributeCounts() const { return AttributeCounts(zn::Random::Range(0, 100)); }

std::vector<std::string> EStatusFuncEvent::GetAllParamet() const { return TwentyParamets(*this); }

std::shared_ptr<EStatusFuncEvent> EStatusFuncEvent::Copy() const {
    auto copy = std::make_shared<EStatusFuncEvent>();
    copy->Index = Index;
    copy->EventName = EventName;
    CopyParamets(*this, *copy);
    return copy;
}

// Type goes along because it names the occasion; the new owner's ids are left for the caller to
// set.
std::shared_ptr<EStatusEvent> EStatusEvent::Copy() const {
    auto copy = std::make_shared<EStatusEvent>();
    copy->IndexID = IndexID;
    copy->EventName = EventName;
    copy->Type = Type;
    CopyParamets(*this, *copy);
    return copy;
}

std::vector<int> EPassiveSkills::CharStatusIDList() const { return IdList(CharStatusIDs, '|'); }

}  // namespace Model::Entity
