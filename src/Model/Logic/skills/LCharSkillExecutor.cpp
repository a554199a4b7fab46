/*
 * Runs the events that a skill's clip fires at a given frame. The tables are built once on demand:
 * each skill's event IDs are split, resolved to event rows and filed by character, clip, frame and
 * emphasis, with emphasis 0 for the plain skill and a complete list of its own for each variant.
 * Executor looks up one such list, puts the first hit in front and passes each event to the
 * handler registered for its type, until the skill is marked as ended. The event records are
 * shared with the tables, so Index and OtherWeaponID keep what the last run wrote.
 */
#include "Model/Logic/skills/LCharSkillExecutor.h"

#include <algorithm>

#include "Model/Entity/SkillRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/gate/LGame.h"
#include "characters/CharCtr.h"
#include "characters/CharStatesParams.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "skills/CharActionCallBacks.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "utility/Utility.h"

namespace Model::Logic {

namespace {

using Entity::EModelEvents;
using Entity::ESkillEmphasis;
using Entity::ESkills;

// The tables are built from the cached rows on the first run of any frame.
void EnsureLoaded() {
    // Raised before the load starts, so a lookup made while the tables are being built doesn't
    // start it again.
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    LCharSkillExecutor::LoadTables();
}

// Walks the four levels in the order AddSkillEvent files them. It uses find and not [], so asking
// for a frame without events adds no empty entries. The pointer goes into the table and is valid
// only until LoadTables clears it.
LCharSkillExecutor::EventList* Find(const std::string& roleName, const std::string& skillName, int emphasisID,
                                    int frame) {
    auto& roles = LCharSkillExecutor::CharActionFrameEmphasis;
    const auto role = roles.find(roleName);
    if (role == roles.end()) return nullptr;
    const auto clip = role->second.find(skillName);
    if (clip == role->second.end()) return nullptr;
    const auto atFrame = clip->second.find(frame);
    if (atFrame == clip->second.end()) return nullptr;
    const auto emphasis = atFrame->second.find(emphasisID);
    if (emphasis == atFrame->second.end()) return nullptr;
    return &emphasis->second;
}

// The frame's first hit runs first. The indexes stay rewritten in the shared records: each run adds one to the
// others again, which keeps their order among themselves.
void PutHitFirst(LCharSkillExecutor::EventList& list) {
    const auto hit = std::find_if(list.begin(), list.end(), [](const auto& e) { return e->EventName == "HPChange"; });
    if (hit == list.end()) return;
    // Indexes 2, 5 and 7 with the hit in the middle become 3, 0 and 8, and on the next run 4, 0
    // and 9. Only the first "HPChange" is moved; a second one shifts like the rest.
    for (const auto& e : list) e->Index += 1;
    (*hit)->Index = 0;
}

// The type must match the registered name exactly, case included. The result points into
// EventTypeTabls, so that table must not be rebuilt while a handler is in use.
const LCharSkillExecutor::Handler* HandlerOf(const std::optional<std::string>& type) {
    if (!type) return nullptr;
    for (const auto& [name, handler] : LCharSkillExecutor::EventTypeTabls)
        if (name == *type) return &handler;
    return nullptr;
}

// The controller of the acting character, found again when the handle has none yet.
CharCtr& ControllerOf(const zn::Ref<CharActionCallBacks>& charAction) {
    CharActionCallBacks& action = charAction.Checked();
    if (!action.charCtr) action.charCtr = action.GetComponent<CharCtr>();
    return action.charCtr.Checked();
}

// Empty pieces are dropped here and not at the split, so "7,,9" files two events.
void AddSkillEvents(const ESkills& skill, int emphasisID, const std::vector<std::string>& ids) {
    for (const auto& id : ids)
        if (!id.empty())
            LCharSkillExecutor::AddSkillEvent(skill.CharName, skill.ClipName, skill.ID, emphasisID,
                                              Utility::ToInt(std::string_view(id)));
}

// A variant's list: the skill's pieces, empty ones included, less the first equal text of each removed piece,
// with the added pieces after them.
std::vector<std::string> VariantPieces(std::vector<std::string> pieces, const ESkillEmphasis& emphasis) {
    // Pieces "10,11,10" with "10" removed and "12" added become "11,10,12": one removal takes out
    // one occurrence. The list is a by-value copy, so the next variant starts from the skill's own
    // pieces again.
    for (const auto& removed : zn::text::Split(emphasis.RemoveEventIDs, ',')) {
        const auto it = std::find(pieces.begin(), pieces.end(), removed);
        if (it != pieces.end()) pieces.erase(it);
    }
    for (auto& added : zn::text::Split(emphasis.AddEventIDs, ',')) pieces.push_back(std::move(added));
    return pieces;
}

}  // namespace

void LCharSkillExecutor::LoadTables() {
    // These names are what an event row's EventType has to contain; an event of any other type is
    // skipped when its frame runs.
    EventTypeTabls = {{"AddForce", &AddForce},
                      {"SkillEvent", &SkillEvent},
                      {"SkillEventBaseOnArea", &SkillEventBaseOnArea},
                      {"BossEventBaseOnPart", &BossEventBaseOnPart},
                      {"GraspTheCast", &SkillEventInGraspTheCast}};
    // Without this, loading again would append every event a second time.
    CharActionFrameEmphasis.clear();

    const auto emphases = LBase::ListAll<ESkillEmphasis>();
    const auto skills = LBase::ListAll<ESkills>();
    for (size_t i = 0; i < skills.size(); ++i) {
        const ESkills& skill = skills[i];
        // A skill without events of its own is passed over before its variants are looked at, so
        // an emphasis can't give it any.
        if (skill.EventID.empty()) continue;
        const auto pieces = zn::text::Split(skill.EventID, ',');
        AddSkillEvents(skill, 0, pieces);
        for (size_t j = 0; j < emphases.size(); ++j) {
            const ESkillEmphasis& emphasis = emphases[j];
            if (emphasis.SkillID == skill.ID) AddSkillEvents(skill, emphasis.ID, VariantPieces(pieces, emphasis));
        }
    }
}

void LCharSkillExecutor::AddSkillEvent(const std::string& charName, const std::string& actionName, int skillid,
                                       int emphasisID, int eventID) {
    const auto row = LBase::Get<EModelEvents>(eventID);
    if (!row) return;
    // The row's EventTimingLine is the frame key. An ID without a row was dropped above, before []
    // could create empty levels.
    auto& list = CharActionFrameEmphasis[charName][actionName][row->EventTimingLine][emphasisID];
    // Each list gets its own record even for the same event ID, so rewriting an Index in one
    // variant doesn't disturb another.
    list.push_back(std::make_shared<SkillEventAnalysisInfo>(skillid, *row));
}

void LCharSkillExecutor::Executor(const zn::Ref<CharActionCallBacks>& charAction, const std::string& roleName,
                                  const std::string& skillName, int emphasisID, int frame, int otherWeaponID) {
    EnsureLoaded();
    EventList* stored = Find(roleName, skillName, emphasisID, frame);
    if (!stored) return;
    for (const auto& e : *stored) e->OtherWeaponID = otherWeaponID;
    PutHitFirst(*stored);

    // Handlers may end the skill, start others and re-enter the executor: walk a copy in running order.
    EventList order = *stored;
    // Stable, so events with the same Index run in table order. The copy holds the same record
    // pointers, only in a list of its own.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a->Index < b->Index; });
    for (const auto& info : order) {
        const Handler* handler = HandlerOf(info->EventType);
        if (!handler) {
            if (LGame::ShowLogInfo) zn::Log::Info("没有找到事件类型{}", info->EventType.value_or(""));
            continue;
        }
        try {
            // Asked again before every event, because an earlier handler may have ended the skill;
            // the events left are then dropped. It sits inside the try, so a std::exception from
            // this lookup is logged like one from a handler, and the loop goes on with the next
            // event.
            if (zn::Deref(ControllerOf(charAction).m_CharStatesParams.get(), "state record").m_EndSkillStatus) return;
            (*handler)(charAction, info);
        } catch (const std::exception& e) {
            // The exception's text closes the line: a call stack is not something the language hands over.
            if (LGame::ShowLogError)
                zn::Log::Error("执行事件出错{}  {} {} {} {} {} {}", info->EventType.value_or(""), roleName, skillName,
                               frame, emphasisID, info->EventName, e.what());
        }
    }
}

// Hands out the table's own list, not a sorted copy: the order is that of filing, and a caller
// wanting running order must go by Index. Null when nothing is filed for the frame.
const LCharSkillExecutor::EventList* LCharSkillExecutor::GetEvent(const std::string& roleName,
                                                                  const std::string& skillName, int emphasisID,
                                                                  int frame) {
    EnsureLoaded();
    EventList* stored = Find(roleName, skillName, emphasisID, frame);
    if (!stored) return nullptr;
    PutHitFirst(*stored);
    return stored;
}

}  // namespace Model::Logic
