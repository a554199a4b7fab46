// The skill obstacle's life and its defence against missiles and long-range damage.
#include "combat/SkillObstacleCtr.h"

#include <cmath>

#include "Model/Logic/gate/LGame.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/GameObjectBase.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "utility/Utility.h"

// Without this call the time stays 0, and the obstacle ends on its first running frame.
void SkillObstacleCtr::Init(float range, const zn::Ref<zn::SceneObject>& caster, float Time, bool isClear,
                            const zn::Ref<zn::SceneObject>& sphere) {
    distance = range;
    m_Father = caster;
    time = Time;
    isDefendFar = isClear;
    Sphere = sphere;
}

void SkillObstacleCtr::OnDestroy() {
    // The component alone may go (a character's pool strips the scripts below it): the wall and its sphere go
    // with it, never to stand ownerless.
    if (Sphere) Utility::Destroy(Sphere);
    Utility::Destroy(OwnerRef());
}

void SkillObstacleCtr::OnFrame() {
    // While the game is stopped neither the life nor the defence advances.
    if (Model::Logic::LGame::IsStop) return;
    time -= zn::Time::Delta();
    if (time <= 0) {
        if (Sphere) Utility::Destroy(Sphere);
        zn::SceneObject::Destroy(Owner());
        return;
    }
    if (!isDefendFar) return;
    const zn::Vec3 at = Owner().Position();
    for (GameObjectBase* missile : zn::Scene::FindComponents<GameObjectBase>())
        if (glm::distance(missile->Owner().Position(), at) <= distance) Utility::Destroy(missile->OwnerRef());

    // The 0 is only a filler; the launcher test below reads this value only when there is a maker.
    const float fatherX = m_Father ? m_Father->Position().x : 0.f;
    for (AreaDetectionCtr* area : zn::Scene::FindComponents<AreaDetectionCtr>()) {
        const zn::SceneObject& obj = area->Owner();
        const float half = obj.LocalScale().x / 2;
        const float x = obj.Position().x;
        // Overlap is judged along x alone, with touching edges included: a wall at 10 with reach 3
        // ends at 13, and an area at 15 with scale 4 begins at 13, so it is still handled.
        if (x + half < at.x - distance || x - half > at.x + distance) continue;
        const auto& owner = area->m_Father;
        if (owner == m_Father) continue;
        // Closeness is measured from the maker, not the wall. With reach 3 and the maker at 9, a
        // launcher at 11 keeps its damage, while one at 12 loses it.
        if (m_Father && owner && std::fabs(fatherX - owner->Position().x) < distance) continue;
        auto& events = area->m_FullEventInfoList;
        for (auto it = events.begin(); it != events.end(); ++it)
            if (*it && (*it)->EventName == "HPChange") {
                // Erasing invalidates the iterator, so the walk must stop here. The area's other
                // events stay.
                events.erase(it);
                break;
            }
    }
}
