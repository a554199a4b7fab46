/*
 * Works out what progression rows don't store directly: per-level texts, values and prices picked
 * by number, cup texts with the minutes filled in, and places and status layers read from packed
 * text. A task row gathers its steps, conditions and events from the object index on first use and
 * then keeps them.
 */
#include "Model/Entity/ProgressionRecords.h"

#include <array>

#include "Model/Entity/GateModelType.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "engine/core/Check.h"
#include "engine/core/Text.h"
#include "utility/Utility.h"

namespace Model::Entity {

// ---- EDropModel ----

int EDropModel::UseMaxQuality() {
    // Zero stands for "not set" and is replaced in the row itself, so later reads of MaxQuality
    // also see 1.
    if (MaxQuality == 0) MaxQuality = 1;
    return MaxQuality;
}

// ---- EFunctionalEnhancement ----

namespace {

using S = EFunctionalEnhancement;
// The three tables run in parallel: index level - 1 must name the same level in each.
constexpr std::array<std::string S::*, S::kLevels> kDescriptions = {&S::Level1, &S::Level2, &S::Level3, &S::Level4,
                                                                    &S::Level5, &S::Level6, &S::Level7, &S::Level8,
                                                                    &S::Level9, &S::Level10};
constexpr std::array<std::string S::*, S::kLevels> kValues = {
    &S::Level1Value, &S::Level2Value, &S::Level3Value, &S::Level4Value, &S::Level5Value,
    &S::Level6Value, &S::Level7Value, &S::Level8Value, &S::Level9Value, &S::Level10Value};
constexpr std::array<int S::*, S::kLevels> kPrices = {&S::Level1Use, &S::Level2Use, &S::Level3Use, &S::Level4Use,
                                                      &S::Level5Use, &S::Level6Use, &S::Level7Use, &S::Level8Use,
                                                      &S::Level9Use, &S::Level10Use};

}  // namespace

std::optional<std::string> EFunctionalEnhancement::LevelDescription(int level) const {
    // Offers has to come first, as the table below is indexed without a range check of its own.
    if (!Offers(level)) return std::nullopt;
    return this->*kDescriptions[static_cast<size_t>(level - 1)];
}

// Does not ask Offers; the level is only looked up through zn::At.
int EFunctionalEnhancement::LevelValue(int level) const { return Utility::ToInt(this->*zn::At(kValues, level - 1)); }

int EFunctionalEnhancement::LevelPrice(int level) const {
    if (!Offers(level)) return kPriceOutOfReach;
    return this->*kPrices[static_cast<size_t>(level - 1)];
}

// ---- ELicense ----

std::string ELicense::CupText(const std::string& text, int slayMinutes) {
    // With zero minutes the text comes back unchanged, any "{0}" included.
    if (slayMinutes == 0) return text;
    std::string out = text;
    const std::string minutes = std::to_string(slayMinutes);
    // The search resumes behind the inserted digits. With 15 minutes, "Win {0}/{0}" first becomes
    // "Win 15/{0}", and the search goes on from position 6.
    for (size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + minutes.size()))
        out.replace(at, 3, minutes);
    return out;
}

// ---- ETask ----

const std::vector<std::shared_ptr<ETaskExcute>>& ETask::ExcuteList() {
    if (!excuteList_) excuteList_ = Logic::LObjectIndex::ListTaskExcuteByTaskID(ID);
    return *excuteList_;
}

const std::vector<std::shared_ptr<EGateGameCondition>>& ETask::ConditionList() {
    // Rows are looked up by owner kind as well as ID, so another kind of owner with the same ID is
    // not mixed in.
    if (!conditionList_)
        conditionList_ = Logic::LObjectIndex::ListGateGameConditionByTypeAndOwnerID(GateModelType::Task, ID);
    return *conditionList_;
}

const std::vector<std::shared_ptr<EGateGameEvent>>& ETask::EventList() {
    if (!eventList_) eventList_ = Logic::LObjectIndex::ListGateGameEventByTypeAndOwnerID(GateModelType::Task, ID);
    return *eventList_;
}

// ---- ETaskExcute ----

TaskPlace TaskPlace::Read(std::string_view text) {
    const auto parts = zn::text::Split(text, '|');
    const auto c = zn::text::Split(parts[0], '*');
    TaskPlace place;
    // "1*2*3|5" gives the point (1, 2, 3) and distance 5. With other than three coordinates the
    // point keeps its default.
    if (c.size() == 3) place.Point = {Utility::ToFloat(c[0]), Utility::ToFloat(c[1]), Utility::ToFloat(c[2])};
    // Parsed into a local, so a distance that does not read leaves the default in place.
    int distance = 0;
    if (parts.size() > 1 && !TextUtil::IsBlank(parts[1]) && Utility::TryToInt(parts[1], distance))
        place.Distance = distance;
    return place;
}

TaskStatusLayers TaskStatusLayers::Read(std::string_view text) {
    const auto parts = zn::text::Split(text, '|');
    // Both numbers are needed, unlike the optional distance of a place.
    return {Utility::ToInt(parts[0]), Utility::ToInt(zn::At(parts, 1))};
}

bool ETaskExcute::IsFinishedBy(std::string_view savedTargetValue, int savedTargetNum) const {
    // Letter case is ignored, but the count must match exactly: a saved 5 does not finish a target
    // of 3.
    return zn::text::ToLower(savedTargetValue) == zn::text::ToLower(TargetValue) && savedTargetNum == TargetNum;
}

std::vector<std::string> ETaskExcute::SkillCodes() const { return zn::text::Split(TargetValue, ','); }

}  // namespace Model::Entity
