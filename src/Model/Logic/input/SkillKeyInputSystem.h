#pragma once
// The combo recogniser of the heroine: once per frame it reduces the input state to one symbol, feeds it to a
// fixed table of command templates (Down then an attack, a quarter circle then an attack ...), and publishes the
// command of a template whose last symbol arrived in time, for that one frame. The player controller owns one.
#include <memory>
#include <vector>

#include "engine/core/Enum.h"

namespace Model::Logic {

// The symbol of one frame.
#define ZN_SKILL_INPUT_CODE_(X) \
    X(None, 0) X(Up, 1) X(Down, 2) X(LeftOrRight, 3) X(RDOrLD, 4) X(Attack1, 5) X(Attack2, 6)
ZN_ENUM(SkillInputCode, int, ZN_SKILL_INPUT_CODE_)

// One step of a template.
class SkillInputCodeItem {
public:
    Model::Logic::SkillInputCode SkillInputCode = Model::Logic::SkillInputCode::None;
    bool IsOK = false;  // matched in the current attempt
};

// A command template.
class SkillInputCommandItem {
public:
    int Command = 0;
    int StartFrame = 0;    // the frame its first step matched; 0 at rest
    int TimeOutFrame = 0;  // frames allowed from the first step to the last
    std::vector<std::shared_ptr<SkillInputCodeItem>> InputCodes;
};

// A recognised command; it lives for the frame in which it appeared.
class SkillCommandItem {
public:
    int Command = 0;
    int StartFrame = 0;
    bool IsExcuted = false;
};

class SkillKeyInputSystem {
public:
    using TemplatePtr = std::shared_ptr<SkillInputCommandItem>;
    using CommandPtr = std::shared_ptr<SkillCommandItem>;

    std::vector<TemplatePtr> inputTemplateItems;  // longest sequences first
    std::vector<CommandPtr> currentCommandItems;  // the commands of the current frame
    int prePressKeyDownFrame = 0;                 // the last frame whose symbol was Down
    std::vector<CommandPtr> willremovelist;

    // Builds the table and orders it, longest first, keeping the order of equal lengths.
    void Init();
    // The per-frame step: forget old commands, reset timed-out templates, check this frame's symbol.
    void Update();
    // The live list, not a copy.
    std::vector<CommandPtr>& GetCurrentCommandItems() { return currentCommandItems; }
    // A command that a skill break switched to counts as recognised in this frame.
    void AddCommandItem(int command);
    void CheckInput();
    SkillInputCode GetCurrentInput();
    bool CheckOne(SkillInputCode skillInputCode, const TemplatePtr& skillCodeInputCheck);
    void ClearCommandItems();
    void ClearInputTemplateItems();
    void ClearOneTemplateItem(const TemplatePtr& skillCodeInputCheck);
    // More steps first; equal lengths and a missing template compare equal.
    static int CompareSkillInputCommandItemByInputCodesNum(const TemplatePtr& a, const TemplatePtr& b);
};

}  // namespace Model::Logic
