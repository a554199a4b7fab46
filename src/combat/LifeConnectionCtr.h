#pragma once
// A life link: lines shoot from the owner to each linked character; once all have arrived the linked characters'
// life is pooled, each is brought to one share and the owner gains one share; then the lines fade and the link
// removes itself. A boss that carries one does not die while it holds.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class LifeConnectionCtr : public zn::Component {
public:
    // Seconds the lines take to reach their targets.
    float connTime = 0.5f;
    // Seconds the lines take to fade after the exchange.
    float connBackTime = 3;
    // The owner, whose life gains.
    zn::Ref<zn::SceneObject> m_Father;
    // The linked characters, in order (they may repeat).
    std::vector<zn::Ref<zn::SceneObject>> m_TargetObjs;
    // Played on the owner and on each linked character at the exchange; none when empty.
    std::string EffName;
    // One line node per linked character, in the same order.
    std::vector<zn::Ref<zn::SceneObject>> m_ConnNode;
    // Where the lines start: a child of the owner's bone point.
    zn::Ref<zn::SceneObject> OriginNode;
    // Seconds since the current phase began.
    float currentConnTime = 0;
    // The lines fade (after the exchange).
    bool isBack = false;
    bool isInit = false;
    // Line-scale loss per frame while fading.
    float DeltBack = 0;
    // The bone point that the lines join on every character.
    std::string PointName = "Bip001 Spine2";

    // The template of one line node.
    static constexpr const char* kNodeTemplate = "Prefabs/Effects/Bone point/Node";

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("connTime", &LifeConnectionCtr::connTime)("connBackTime", &LifeConnectionCtr::connBackTime);
        f("PointName", &LifeConnectionCtr::PointName);
    }

    // Starts the link from the launcher to the linked characters (not empty): the lines of the named effect and
    // the seconds they take to fade after the exchange (3 unless positive). Called once, right after the
    // component is added.
    void Init(const zn::Ref<zn::SceneObject>& launcher, const std::vector<zn::Ref<zn::SceneObject>>& objList,
              const std::string& effName, float time);

    // Engine callbacks: the lines, the exchange and the fade; the nodes go with the link.
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Moves the lines out; true once every line still in play has reached its character.
    bool TravelOut();
    void Exchange();
    // Lowers the lines; true while one is still visible.
    bool FadeBack();
    // The character's bone point, or the character itself when it has none.
    zn::SceneObject& BonePoint(zn::SceneObject& character) const;
    // The linked character i when it still exists and is active.
    zn::SceneObject* LiveTarget(size_t i) const;
    void DropNode(size_t i);
    void PlayLinkEffect(const zn::Ref<zn::SceneObject>& character) const;
};
