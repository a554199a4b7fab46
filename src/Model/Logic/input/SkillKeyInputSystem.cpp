// The combo recogniser: the command table, the symbol of a frame, and matching symbols against templates.
#include "Model/Logic/input/SkillKeyInputSystem.h"

#include <algorithm>
#include <initializer_list>

#include "Model/Logic/input/InputManager.h"
#include "engine/core/Time.h"

namespace Model::Logic {

using Entity::InputCode;
using Entity::KeyPressType;

namespace {

int Now() { return static_cast<int>(zn::Time::FrameCount()); }

// True from the first frame of a press, since HaveInput counts Down as held.
bool Held(InputCode c) { return InputManager::HaveInput(c, KeyPressType::Press, true); }
bool Pressed(InputCode c) { return InputManager::HaveInput(c, KeyPressType::Down, true); }
bool Released(InputCode c) { return InputManager::HaveInput(c, KeyPressType::Up, true); }

// Frames a quarter circle may take from its Down to its side press.
constexpr int kDiagonalFrames = 30;

SkillKeyInputSystem::TemplatePtr Template(int command, int timeOut, std::initializer_list<SkillInputCode> codes) {
    auto t = std::make_shared<SkillInputCommandItem>();
    t->Command = command;
    t->TimeOutFrame = timeOut;
    for (SkillInputCode c : codes) {
        auto step = std::make_shared<SkillInputCodeItem>();
        step->SkillInputCode = c;
        t->InputCodes.push_back(std::move(step));
    }
    return t;
}

}  // namespace

// Appends to the table without clearing it, so a second call would enter each template twice.
void SkillKeyInputSystem::Init() {
    using S = SkillInputCode;
    inputTemplateItems.push_back(Template(1, 0, {S::Attack1}));
    inputTemplateItems.push_back(Template(2, 0, {S::Attack2}));
    inputTemplateItems.push_back(Template(105, 30, {S::Down, S::Attack1}));
    inputTemplateItems.push_back(Template(201, 30, {S::Down, S::RDOrLD, S::LeftOrRight, S::Attack1}));
    inputTemplateItems.push_back(Template(106, 30, {S::Down, S::Attack2}));
    inputTemplateItems.push_back(Template(102, 30, {S::Up, S::Attack2}));
    inputTemplateItems.push_back(Template(202, 30, {S::Down, S::RDOrLD, S::LeftOrRight, S::Attack2}));
    inputTemplateItems.push_back(Template(203, 30, {S::Down, S::Up, S::Attack2}));
    inputTemplateItems.push_back(Template(204, 30, {S::Up, S::Down, S::Attack2}));
    // Longest first, because CheckInput stops at the first template that completes. Down, Up,
    // Attack2 also ends in the steps of 102 (Up, Attack2), but 203 has three steps, is asked
    // earlier and wins. The sort is stable, so templates of equal length keep the order above.
    std::stable_sort(inputTemplateItems.begin(), inputTemplateItems.end(),
                     [](const TemplatePtr& a, const TemplatePtr& b) {
                         return CompareSkillInputCommandItemByInputCodesNum(a, b) < 0;
                     });
}

// Call once per frame. Old commands and timed-out progress go first, so that a new symbol cannot
// complete a stale template and the command added now stays until the Update of a later frame.
void SkillKeyInputSystem::Update() {
    ClearCommandItems();
    ClearInputTemplateItems();
    CheckInput();
}

void SkillKeyInputSystem::AddCommandItem(int command) {
    auto item = std::make_shared<SkillCommandItem>();
    item->Command = command;
    item->StartFrame = Now();
    item->IsExcuted = false;
    currentCommandItems.push_back(std::move(item));
}

void SkillKeyInputSystem::CheckInput() {
    const SkillInputCode s = GetCurrentInput();
    // Walk by index: the table is fixed, but a template is a shared record.
    for (size_t i = 0; i < inputTemplateItems.size(); ++i) {
        const TemplatePtr t = inputTemplateItems[i];
        // CheckOne also advances the template, so the order of the walk matters. After a completed
        // one the rest do not see this symbol and keep the progress they had.
        if (CheckOne(s, t)) {
            AddCommandItem(t->Command);
            break;
        }
    }
}

// Reduces the frame to one symbol; the last test that holds wins, so an attack press beats any
// direction. With Down alone from frame 100 and Right pressed at 110 while Down stays held, the
// symbols are Down, then RDOrLD at 110 and LeftOrRight from 111; Attack1 at 115 then completes
// command 201.
SkillInputCode SkillKeyInputSystem::GetCurrentInput() {
    using S = SkillInputCode;
    const int now = Now();
    S s = Held(InputCode::Up) ? S::Up : S::None;
    if (Pressed(InputCode::Left) && !Held(InputCode::Down)) s = S::LeftOrRight;
    if (Held(InputCode::Left) && Released(InputCode::Down)) s = S::LeftOrRight;
    if (Held(InputCode::Left)) s = S::LeftOrRight;
    if (Held(InputCode::Down)) s = S::Down;
    if (Held(InputCode::Down) && Pressed(InputCode::Right)) s = S::RDOrLD;
    if (Pressed(InputCode::Right) && !Held(InputCode::Down)) s = S::LeftOrRight;
    if (Held(InputCode::Right) && Released(InputCode::Down)) s = S::LeftOrRight;
    if (Held(InputCode::Right)) s = S::LeftOrRight;
    if (Held(InputCode::Down) && Pressed(InputCode::Left)) s = S::RDOrLD;
    if (Pressed(InputCode::Left) && now - prePressKeyDownFrame < kDiagonalFrames) {
        // Uses up the remembered Down, so one Down allows one diagonal by this rule until Down is
        // the frame's symbol again.
        prePressKeyDownFrame = 0;
        s = S::RDOrLD;
    }
    if (Pressed(InputCode::Right) && now - prePressKeyDownFrame < kDiagonalFrames) {
        prePressKeyDownFrame = 0;
        s = S::RDOrLD;
    }
    if (Pressed(InputCode::Attack1)) s = S::Attack1;
    if (Pressed(InputCode::Attack2)) s = S::Attack2;
    if (s == S::Down) prePressKeyDownFrame = now;
    return s;
}

// Compares the symbol with the first step not yet done. A wrong symbol leaves the progress as it
// is, so holding Down for many frames does not spoil a sequence; only completion or the time limit
// resets it.
bool SkillKeyInputSystem::CheckOne(SkillInputCode skillInputCode, const TemplatePtr& skillCodeInputCheck) {
    if (skillInputCode == SkillInputCode::None || !skillCodeInputCheck) return false;
    auto& steps = skillCodeInputCheck->InputCodes;
    for (size_t i = 0; i < steps.size(); ++i) {
        const auto& step = steps[i];
        if (!step || step->IsOK) continue;
        if (step->SkillInputCode != skillInputCode) return false;
        if (i + 1 == steps.size()) {
            // The last step is never marked: the whole template is reset instead and can start
            // again with the next symbol.
            ClearOneTemplateItem(skillCodeInputCheck);
            return true;
        }
        // The limit runs from the first step, not from the latest one. For command 105 with Down
        // at frame 100, Attack1 still counts at 130 (30 is not above 30); at 131 the progress is
        // cleared before the symbol is read.
        if (i == 0) skillCodeInputCheck->StartFrame = Now();
        step->IsOK = true;
        return false;
    }
    return false;
}

void SkillKeyInputSystem::ClearCommandItems() {
    const int now = Now();
    willremovelist.clear();
    // Collected first and erased afterwards, because erasing inside this loop would invalidate its
    // iterators. The age alone decides; IsExcuted is not asked.
    for (const auto& item : currentCommandItems)
        if (item && item->StartFrame < now) willremovelist.push_back(item);
    for (const auto& gone : willremovelist)
        currentCommandItems.erase(std::find(currentCommandItems.begin(), currentCommandItems.end(), gone));
    willremovelist.clear();
}

void SkillKeyInputSystem::ClearInputTemplateItems() {
    const int now = Now();
    for (const auto& t : inputTemplateItems)
        if (t && now - t->StartFrame > t->TimeOutFrame) ClearOneTemplateItem(t);
}

void SkillKeyInputSystem::ClearOneTemplateItem(const TemplatePtr& skillCodeInputCheck) {
    if (!skillCodeInputCheck) return;
    for (const auto& step : skillCodeInputCheck->InputCodes)
        if (step) step->IsOK = false;
    // With 0 here an idle template soon counts as timed out and is cleared again each frame, which
    // changes nothing.
    skillCodeInputCheck->StartFrame = 0;
}

// Negative means that a goes first: four steps against two give -1. A null on either side counts
// as equal.
int SkillKeyInputSystem::CompareSkillInputCommandItemByInputCodesNum(const TemplatePtr& a, const TemplatePtr& b) {
    if (!a || !b) return 0;
    const size_t na = a->InputCodes.size(), nb = b->InputCodes.size();
    if (na == nb) return 0;
    return na > nb ? -1 : 1;
}

}  // namespace Model::Logic
