#pragma once
// The skill layer's handle on an acting character: skill events run for it, it keeps the character's lasting
// pushes, and its clip events (the receivers below) are bound by name in the character's animation files.
//
// The engine callbacks (finding charCtr when created, counting the pushes down each frame, pushing each physics
// step) are added with their bodies.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class CharCtr;
class UnceasingForceInfo;

class CharActionCallBacks : public zn::Component {
public:
    // The live lasting pushes, in the order they were added.
    std::vector<std::shared_ptr<UnceasingForceInfo>> m_UnceasingForceAdding;
    // The character controller of the same object; found again whenever it is missing.
    zn::Ref<CharCtr> charCtr;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    // Engine callbacks: finding the controller, counting the pushes down each frame, pushing each physics step.
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnStep() override;

    // Clip-event receivers.
    void AddForce(const std::string& StrParam);
    void AddRelativeForce(const std::string& StrParam);
    void AddJumpForce(const std::string& id);
    void LaunchMissile(const std::string& PrefabName);
    void SkillHitRange(const std::string& RangeObj);
    void SkillEventBaseOnArea(const std::string& EventParams);
    void SkillActionEnd();
    void MissionSuccess();
    // Receivers that the animation files name and that do nothing.
    void SkillEvent(const std::string& EventParams);
    void BossEventBaseOnPart(const std::string& Param);
    void BossEvent(const std::string& EventParams);
    void BossPartEvent(const std::string& EventParams);

    // The text without its trailing ":" and event id; unchanged without one; "" (logged) with more than one ":".
    static std::string RemoveEventIDFromParamStr(const std::string& paramstr);
};
