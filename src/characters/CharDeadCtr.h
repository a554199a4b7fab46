#pragma once
// The death look of an NPC or monster: creates its death effect and fades the body out, black or as ice, by 0.3
// per frame; puts the materials and the effect back when it is destroyed.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/render/Renderers.h"
#include "engine/scene/Component.h"

namespace zn {
class Material;
}

#define ZN_DEAD_TYPE_(X) X(Normal, 1) X(Frozen, 2) X(Burn, 3)
ZN_ENUM(DeadType, int, ZN_DEAD_TYPE_)

class CharDeadCtr : public zn::Component {
public:
    std::string _MainColor = "_MainColor";
    std::string _AlphaCon = "_AlphaCon";
    std::string body_ice = "body_ice";
    std::string Name;  // the death effect to create
    ::DeadType DeadType = ::DeadType::Normal;
    std::vector<zn::Ref<zn::Renderer>> renderers;
    zn::Ref<zn::SceneObject> EffectObj;
    // The renderers this component changed, by instance id, with their materials at start.
    std::map<int, std::vector<std::shared_ptr<zn::Material>>> OldMeshMaterials;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("Name", &CharDeadCtr::Name);
    }

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;
};

// The timer of a dead body placed on a template: destroys the body, or dissolves a skinned one, when it runs out.
class DeadBodyCtr : public zn::Component {
public:
    float m_LifeTime = 10;
    float m_LastLiftTime = 0;
    bool isCutoff = false;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("m_LifeTime", &DeadBodyCtr::m_LifeTime);
    }

    void OnFirstFrame() override;
    void OnFrame() override;
};
