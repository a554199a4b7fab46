/*
 * Turns the text cells of skill rows into ids, state names and parameter lists, and looks up the
 * rows they point to. A skill's EventID text becomes ids, an emphasis level edits that list, and
 * ModelEventsOf resolves the result to event rows. Each event then finds its descriptor, which
 * decides how many of its parameters are handed on. The skill code, the descriptor and the two
 * text lists are kept in the row, so the methods that fill them are not const.
 */
#include "Model/Entity/SkillRecords.h"

#include <algorithm>
#include <array>
#include <limits>

#include "Model/Entity/CellText.h"
#include "Model/Entity/EParametModel.h"
#include "Model/Logic/data/LBase.h"
#include "engine/core/Check.h"
#include "engine/core/Text.h"
#include "utility/Utility.h"

namespace Model::Entity {
namespace {

using CellText::FlagText;
using CellText::NumberText;

}  // namespace

// Order and repeats are kept: "7,,9,7" split at ',' gives 7, 9, 7.
std::vector<int> IdList(std::string_view text, char separator) {
    std::vector<int> ids;
    for (const auto& piece : zn::text::Split(text, separator)) {
        if (piece.empty()) continue;
        ids.push_back(Utility::ToInt(piece));
    }
    return ids;
}

// ---- ESkills ----

int ESkills::GetSkillCode() {
    // 0 doubles as the "not found" mark. Once a code is kept, a later change of ClipName no longer
    // affects it.
    if (skillCode_ != 0) return skillCode_;
    // Only the last piece counts: "A_B_12" gives 12, while "A_12_B" gives 0.
    const auto pieces = zn::text::Split(ClipName, '_');
    int code = 0;
    if (!Utility::TryToInt(pieces.back(), code)) code = 0;
    skillCode_ = code;
    return skillCode_;
}

std::vector<int> ESkills::EventIDList() const { return IdList(EventID, ','); }

std::vector<int> ESkills::EventIDListAt(const ESkillEmphasis* level) const {
    std::vector<int> ids = EventIDList();
    if (!level) return ids;
    // Removal runs before adding, so an id that is in both lists ends up at the end. With EventID
    // "1,2,1", removed "1" and added "1,5", the result is 2, 1, 1, 5. A removed id that is not
    // present changes nothing.
    for (int removed : level->RemoveEventIDList()) {
        auto it = std::find(ids.begin(), ids.end(), removed);
        if (it != ids.end()) ids.erase(it);
    }
    for (int added : level->AddEventIDList()) ids.push_back(added);
    return ids;
}

// Skipped ids leave no gap, so the result can be shorter than `ids` and positions need not match.
// A repeated id yields its row again.
std::vector<std::shared_ptr<EModelEvents>> ESkills::ModelEventsOf(const std::vector<int>& ids) {
    std::vector<std::shared_ptr<EModelEvents>> rows;
    for (int id : ids)
        if (auto row = Logic::LBase::Get<EModelEvents>(id)) rows.push_back(std::move(row));
    return rows;
}

// Unlike IdList, only a wholly empty text is caught here; the pieces are passed on as Split
// returns them.
std::vector<std::string> ESkills::CanNotBreakStates() const {
    if (CanNotBreakSkills.empty()) return {};
    return zn::text::Split(CanNotBreakSkills, '|');
}
std::vector<std::string> ESkills::CanBreakStates() const {
    if (CanBreakSkills.empty()) return {};
    return zn::text::Split(CanBreakSkills, '|');
}

float ESkills::PreCheckReachX() const { return PreCheckAreaX == 0 ? kDefaultPreCheckAreaX : PreCheckAreaX; }
// Infinity lets a plain "distance <= reach" comparison pass for every finite height, without a
// special case for 0.
float ESkills::PreCheckReachY() const {
    return PreCheckAreaY == 0 ? std::numeric_limits<float>::infinity() : PreCheckAreaY;
}

bool ESkills::IsSkillClip() const { return ClipName.find("CS_") != std::string::npos; }
std::string ESkills::EndClipName() const { return ClipName + "_End"; }
bool ESkills::HasNoOwnMotion() const { return ClipName.starts_with("SC"); }
bool ESkills::KeepsCoolDownByClipName() const { return ClipName.find("JN") != std::string::npos; }

// ---- EModelEvents ----

namespace {

using Slot = std::string EModelEvents::*;
// Entry n - 1 must be Paramet n: ParametText indexes by that position, and Copy walks the same
// table to copy every parameter.
constexpr std::array<Slot, EModelEvents::kParamets> kSlots = {
    &EModelEvents::Paramet1,  &EModelEvents::Paramet2,  &EModelEvents::Paramet3,  &EModelEvents::Paramet4,
    &EModelEvents::Paramet5,  &EModelEvents::Paramet6,  &EModelEvents::Paramet7,  &EModelEvents::Paramet8,
    &EModelEvents::Paramet9,  &EModelEvents::Paramet10, &EModelEvents::Paramet11, &EModelEvents::Paramet12,
    &EModelEvents::Paramet13, &EModelEvents::Paramet14, &EModelEvents::Paramet15, &EModelEvents::Paramet16,
    &EModelEvents::Paramet17, &EModelEvents::Paramet18, &EModelEvents::Paramet19, &EModelEvents::Paramet20};

}  // namespace

const std::string& EModelEvents::ParametText(int number) const { return this->*zn::At(kSlots, number - 1); }

std::shared_ptr<EParametModel> EModelEvents::GetMode() {
    // A kept descriptor is not looked up again, even if FunctionName or Paramet1 changes
    // afterwards.
    if (mode_) return mode_;
    const std::string kind = FunctionName == EventFunctionType::AddForce ? std::string("AddForce") : Paramet1;
    auto rows = Logic::LBase::ListAll<EParametModel>();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].Group == "SkillEvent" && rows[i].ModelName == kind) {
            mode_ = rows.Shared(i);
            break;
        }
    }
    return mode_;
}

// The list is rebuilt on each call, so edits to the row show up, but the returned reference is to
// the member that the next call overwrites.
const std::vector<std::string>& EModelEvents::GetEventParamData() {
    ParamList.clear();
    for (int n = 1; n <= kParamets; ++n) ParamList.push_back(ParametText(n));
    return ParamList;
}

const std::vector<std::string>& EModelEvents::GetRangeParamData() {
    // Position carries the meaning: RangeParam n sits at index n - 1, so the order must stay as it
    // is.
    RangeList = {RangeParam1,
                 NumberText(RangeParam2),
                 NumberText(RangeParam3),
                 NumberText(RangeParam4),
                 NumberText(RangeParam5),
                 NumberText(RangeParam6),
                 FlagText(RangeParam7),
                 FlagText(RangeParam8),
                 FlagText(RangeParam9),
                 RangeParam10,
                 FlagText(RangeParam11),
                 FlagText(RangeParam12),
                 FlagText(RangeParam13)};
    return RangeList;
}

// The kept descriptor and the text lists are not carried over either; the copy looks up its own
// descriptor when first asked.
std::shared_ptr<EModelEvents> EModelEvents::Copy() const {
    auto copy = std::make_shared<EModelEvents>();
    copy->ID = ID;
    copy->FunctionName = FunctionName;
    copy->ToWard = ToWard;
    for (Slot slot : kSlots) copy.get()->*slot = this->*slot;
    copy->RangeParam1 = RangeParam1;
    copy->RangeParam2 = RangeParam2;
    copy->RangeParam3 = RangeParam3;
    copy->RangeParam4 = RangeParam4;
    copy->RangeParam5 = RangeParam5;
    copy->RangeParam6 = RangeParam6;
    copy->RangeParam7 = RangeParam7;
    copy->RangeParam8 = RangeParam8;
    copy->RangeParam9 = RangeParam9;
    copy->RangeParam10 = RangeParam10;
    copy->RangeParam11 = RangeParam11;
    copy->RangeParam12 = RangeParam12;
    copy->RangeParam13 = RangeParam13;
    copy->EventTimingLine = EventTimingLine;
    return copy;
}

bool EModelEvents::UsesArea() const {
    return FunctionName == EventFunctionType::SkillEventBaseOnArea ||
           FunctionName == EventFunctionType::BossEventBaseOnPart;
}

std::vector<std::string> EModelEvents::RunnableParams() {
    // For kinds other than AddForce, Paramet1 names the descriptor, as in GetMode, and is
    // therefore not passed on as a parameter.
    const int first = FunctionName == EventFunctionType::AddForce ? 1 : 2;
    std::vector<std::string> params;
    for (int n = first; n <= kParamets; ++n) params.push_back(ParametText(n));
    const auto mode = GetMode();
    // A descriptor count of 5 keeps four parameters: Paramet2 to Paramet5, or Paramet1 to Paramet4
    // for AddForce. The floor of 0 keeps a count of 0 from turning into a huge size in the cast
    // below.
    const int count = std::max(0, mode ? mode->GetRealParametCount() - 1 : kParamsWithoutDescriptor);
    // Only ever shortens the list. Afterwards empty parameters are dropped from the end alone,
    // since removing one in the middle would shift those behind it: "a", "", "b", "" becomes "a",
    // "", "b".
    if (static_cast<size_t>(count) < params.size()) params.resize(static_cast<size_t>(count));
    while (!params.empty() && params.back().empty()) params.pop_back();
    return params;
}

// ---- ESkillEmphasis ----

std::vector<int> ESkillEmphasis::AddEventIDList() const { return IdList(AddEventIDs, ','); }
std::vector<int> ESkillEmphasis::RemoveEventIDList() const { return IdList(RemoveEventIDs, ','); }

// ---- ESkillMastery ----

std::vector<std::vector<int>> ESkillMastery::SkillGroups() const {
    // "3*4##8" gives {3, 4} and {8}. A group made only of "*" is not empty text, so it still adds
    // a group without ids.
    std::vector<std::vector<int>> groups;
    for (const auto& group : zn::text::Split(SkillID, '#')) {
        if (group.empty()) continue;
        groups.push_back(IdList(group, '*'));
    }
    return groups;
}

std::vector<int> ESkillMastery::ChoosablePassivityIDs() const { return IdList(ChoosablePassivity, '|'); }
std::vector<int> ESkillMastery::AttachPassivityIDs() const { return IdList(AttachPassivity, '#'); }

}  // namespace Model::Entity
