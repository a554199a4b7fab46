#pragma once
// An obstacle effect attached under a character by a skill.
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class TriggerObstacleEffectCtr : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    // What a turned-back hit asks of the marker.
    // Plays the marker's effect at the attacking object (at the marker itself when none).
    void PlayObstacleEffect(const zn::Ref<zn::SceneObject>& AttackObj);

    // ---- What the skill that makes the marker gives it ----
    // The effect to play.
    std::string EffectName;
    // The character it marks.
    zn::Ref<zn::SceneObject> Caster;
    // Seconds left.
    float m_LifeTime = 0;
    // Engine callbacks: the marker's layer, its life, and its return to the area pool.
    void OnCreate() override;
    void OnFrame() override;
};
