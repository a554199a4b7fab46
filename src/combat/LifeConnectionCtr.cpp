/*
 * Ties an owner to a set of characters with lines, evens out their health once, then fades the
 * lines and ends itself. Init builds an origin node on the owner and tries to make a line node for
 * each target. OnFrame then moves the nodes outwards until TravelOut reports arrival, calls
 * Exchange, and runs FadeBack until no line is visible. Node i belongs to target i throughout, so
 * a lost target leaves an empty slot and nothing is erased from either list while the link runs.
 */
#include "combat/LifeConnectionCtr.h"

#include <algorithm>
#include <any>
#include <string>

#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/status/Status.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Check.h"
#include "engine/core/Time.h"
#include "npc/AIContorller.h"
#include "presentation/Effect.h"
#include "presentation/LinkLineEffect.h"
#include "skills/SkillEventsAct.h"
#include "utility/AddressHelper.h"
#include "utility/Utility.h"

using Model::Entity::StatusFuncType;

namespace {

constexpr int kDamageNumber = 1;
constexpr int kHealNumber = 3;

Model::InstanceModel::IMRole* RoleOf(const zn::SceneObject& character) {
    auto* holder = character.GetComponent<CharInstanceModel>();
    return holder ? holder->RoleStatus.get() : nullptr;
}

LinkLineEffect* LineOf(const zn::Ref<zn::SceneObject>& node) {
    return node ? node->GetComponent<LinkLineEffect>() : nullptr;
}

}  // namespace

void LifeConnectionCtr::Init(const zn::Ref<zn::SceneObject>& launcher,
                             const std::vector<zn::Ref<zn::SceneObject>>& objList, const std::string& effName,
                             float time) {
    // A time of 0 or less leaves connBackTime as it was.
    if (time > 0) connBackTime = time;
    EffName = effName;
    m_Father = launcher;
    m_TargetObjs = objList;
    zn::SceneObject& owner = zn::Deref(launcher.Get(), "life link owner");

    // As a child of the owner's bone point the origin moves with the owner, so TravelOut gets a
    // fresh starting point each frame.
    zn::SceneObject& origin = zn::SceneObject::Create("OriginNode", &BonePoint(owner));
    origin.SetLocalPosition(zn::Vec3(0));
    OriginNode = zn::Ref<zn::SceneObject>(&origin);
    for (size_t i = 0; i < m_TargetObjs.size(); ++i) {
        zn::SceneObject* node = AddressHelper::Instantiate(kNodeTemplate);
        if (!node) {
            // The empty slot keeps later nodes at the index of their own target.
            m_ConnNode.emplace_back();
            continue;
        }
        node->SetPosition(origin.Position());
        if (auto* line = node->GetComponent<LinkLineEffect>()) line->Target = OriginNode;
        node->SetName("end" + std::to_string(i));
        node->SetActive(true);
        m_ConnNode.emplace_back(node);
    }
    const LinkLineEffect* first = m_ConnNode.empty() ? nullptr : LineOf(m_ConnNode.front());
    // The scale that FadeBack takes off per frame, reckoned at 60 frames a second: a LineScale of
    // 1 and a time of 0.5 give 1/30, gone after about 30 frames. The first node's scale serves for
    // all lines.
    DeltBack = (first ? first->LineScale : 0.f) / (connBackTime * 60);
    isInit = true;
}

void LifeConnectionCtr::OnFrame() {
    if (!isInit) return;
    if (!m_Father || !m_Father->ActiveInHierarchy()) zn::SceneObject::Destroy(*this);
    currentConnTime += zn::Time::Delta();
    if (!isBack) {
        if (!TravelOut()) return;
        Exchange();
        return;
    }
    if (!FadeBack()) zn::SceneObject::Destroy(*this);
}

bool LifeConnectionCtr::TravelOut() {
    // Lost targets do not hold up the link; if none is left, it counts as arrived.
    bool arrived = true;
    const zn::Vec3 from = OriginNode ? OriginNode->Position() : zn::Vec3(0);
    // The clamp keeps a long frame from carrying nodes past their targets. With a connTime of 0.5,
    // a node is halfway after 0.25 seconds; a connTime of 0 or less means arrival at once.
    const float t = std::clamp(connTime > 0 ? currentConnTime / connTime : 1.f, 0.f, 1.f);
    for (size_t i = 0; i < m_TargetObjs.size(); ++i) {
        zn::SceneObject* target = LiveTarget(i);
        if (!target) {
            DropNode(i);
            continue;
        }
        const zn::Vec3 point = BonePoint(*target).Position();
        zn::SceneObject* node = i < m_ConnNode.size() ? m_ConnNode[i].Get() : nullptr;
        if (node) node->SetPosition(zn::Lerp(from, point, t));
        // A target without a node is still waited for, so the exchange comes at the same moment
        // with or without a visible line.
        const zn::Vec3 at = node ? node->Position() : zn::Lerp(from, point, t);
        if (glm::length(point - at) > 0) arrived = false;
    }
    return arrived;
}

// The linked characters are levelled to one share each and the owner gains one share (their loss, but for the
// rounding); the link never kills a linked character.
void LifeConnectionCtr::Exchange() {
    int linked = 0;
    int sum = 0;
    for (size_t i = 0; i < m_TargetObjs.size(); ++i)
        if (zn::SceneObject* target = LiveTarget(i))
            if (const auto* role = RoleOf(*target)) {
                ++linked;
                sum += role->CurHP;
            }
    // The extra share is the owner's, and it also avoids a division by zero when nobody is linked.
    // Targets with 100 and 50 HP give 150 / 3 = 50: the first loses 50, the second keeps its 50
    // and the owner gains 50.
    const int share = zn::ToInt<int>(static_cast<float>(sum) / static_cast<float>(linked + 1));

    if (zn::SceneObject* owner = m_Father.Get()) {
        if (auto* role = RoleOf(*owner)) role->AddCurHP(share, m_Father);
        SkillEventsAct::HpFace(kHealNumber, owner->Position(), share, false, m_Father);
        PlayLinkEffect(m_Father);
    }
    for (size_t i = 0; i < m_TargetObjs.size(); ++i) {
        zn::SceneObject* target = LiveTarget(i);
        auto* role = target ? RoleOf(*target) : nullptr;
        if (!role) continue;
        const zn::Ref<zn::SceneObject>& ref = m_TargetObjs[i];
        const int change = share - role->CurHP;
        // Asks first what HP the change would leave. Below 1 it is not applied; a character with
        // the DeadTagger status gets that status triggered with the change instead.
        if (role->GetWillHP(zn::Ref<AIContorller>(target->GetComponent<AIContorller>()), change) < 1) {
            if (auto* holder = target->GetComponent<CharInstanceModel>();
                holder && holder->IsHaveCurrentStatus(StatusFuncType::DeadTagger))
                Model::Logic::Status::TriggerStatus(StatusFuncType::DeadTagger, ref, ref, {std::any(change)});
        } else {
            role->AddCurHP(change, ref);
        }
        // A change of 0 is shown with kDamageNumber too.
        SkillEventsAct::HpFace(change < 1 ? kDamageNumber : kHealNumber, target->Position(), change, false, ref);
        PlayLinkEffect(ref);
    }
    currentConnTime = 0;
    isBack = true;
}

bool LifeConnectionCtr::FadeBack() {
    bool visible = false;
    for (size_t i = 0; i < m_TargetObjs.size(); ++i) {
        zn::SceneObject* target = LiveTarget(i);
        if (!target) {
            DropNode(i);
            continue;
        }
        zn::SceneObject* node = i < m_ConnNode.size() ? m_ConnNode[i].Get() : nullptr;
        if (!node) continue;
        // The end is set anew each frame, so a fading line stays on a target that moves.
        node->SetPosition(BonePoint(*target).Position());
        if (auto* line = node->GetComponent<LinkLineEffect>()) {
            line->LineScale -= DeltBack;
            if (line->LineScale > 0) visible = true;
        }
    }
    return visible;
}

// Switched off with its owner, the link would leave its lines hanging where they were.
void LifeConnectionCtr::OnDisable() {
    if (isInit && !IsDestroyed()) zn::SceneObject::Destroy(*this);
}

void LifeConnectionCtr::OnDestroy() {
    for (const auto& node : m_ConnNode) Utility::Destroy(node);
    m_ConnNode.clear();
    // The origin hangs on the owner's bone, which can outlive the link, so it has to be destroyed
    // here.
    Utility::Destroy(OriginNode);
}

zn::SceneObject& LifeConnectionCtr::BonePoint(zn::SceneObject& character) const {
    zn::SceneObject* point = Utility::FindChild(&character, PointName);
    return point ? *point : character;
}

// Null for an index out of range and for a target that is destroyed or inactive. The link asks
// again on each pass, because a target can go between two frames.
zn::SceneObject* LifeConnectionCtr::LiveTarget(size_t i) const {
    zn::SceneObject* target = i < m_TargetObjs.size() ? m_TargetObjs[i].Get() : nullptr;
    return target && !target->IsDestroyed() && target->ActiveInHierarchy() ? target : nullptr;
}

void LifeConnectionCtr::DropNode(size_t i) {
    if (i >= m_ConnNode.size()) return;
    Utility::Destroy(m_ConnNode[i]);
    m_ConnNode[i] = {};
}

void LifeConnectionCtr::PlayLinkEffect(const zn::Ref<zn::SceneObject>& character) const {
    if (EffName.empty()) return;
    Effect::PlayEffectByBindObj(EffName, character, true, false, PointName, 0, 0, 0, false, false);
}
