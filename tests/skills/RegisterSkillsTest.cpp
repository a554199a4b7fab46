// The skill layer's components and hooks are known by name once the characters' are.
#include <gtest/gtest.h>

#include "characters/CharacterComponents.h"
#include "engine/animation/StateHook.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/EngineComponents.h"

// Registers the engine's components and then the characters', and checks that the second call also
// brought in the skill layer. Components and state hooks are looked up in separate registries by
// name.
TEST(RegisterSkills, TheCharactersRegistrationBringsTheSkillComponentsHooksAndReceivers) {
    zn::RegisterEngineComponents();
    RegisterCharacterComponents();
    for (const char* name :
         {"CharSkillCtr", "CharActionCallBacks", "AreaDetectionCtr", "AreaChildCtr", "SkillAreaTrigger"})
        EXPECT_TRUE(zn::ComponentType::Find(name)) << name;
    for (const char* name : {"AnimatorEventTrigger", "SkillAnimatorStateTrigger", "SkillComboTrigger",
                             "SkillEndTrigger", "AnimatorSoundEventTrigger"})
        EXPECT_TRUE(zn::StateHook::FindType(name)) << name;
    const auto& receivers = *zn::ComponentType::Find("CharActionCallBacks");
    // Clip events call these by name, so a receiver missing from this registration could not be
    // reached from a clip even though its method exists.
    for (const char* op :
         {"AddForce", "AddRelativeForce", "AddJumpForce", "LaunchMissile", "SkillHitRange", "SkillEventBaseOnArea",
          "SkillActionEnd", "MissionSuccess", "SkillEvent", "BossEventBaseOnPart", "BossEvent", "BossPartEvent"})
        EXPECT_TRUE(receivers.FindOperation(op)) << op;
}
