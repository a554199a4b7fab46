// After-images: stripping the copy and fading it out.
#include "characters/IllusionCtr.h"

#include <string>
#include <vector>

#include "Model/Logic/gate/LGame.h"
#include "characters/CharCtr.h"
#include "characters/PlayerController.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderers.h"
#include "engine/scene/SceneObject.h"
#include "npc/AIContorller.h"
#include "presentation/EffectCtr.h"
#include "skills/CharSkillCtr.h"
#include "utility/ZkrvResource.h"

using Model::Logic::LGame;

namespace {

// After-images are drawn on their own layer, which nothing collides with.
constexpr int kGhostLayer = 10;

template <class T>
void DestroyComponent(zn::SceneObject& o) {
    if (T* c = o.GetComponent<T>()) zn::SceneObject::DestroyNow(*c);
}

void PutOnLayer(zn::SceneObject& o, int layer) {
    if (!o.ActiveSelf()) return;
    o.SetLayer(layer);
    for (zn::SceneObject* child : o.Children()) PutOnLayer(*child, layer);
}

}  // namespace

void IllusionCtr::Init(float IllusionLife) {
    zn::SceneObject& self = Owner();
    if (auto* body = self.GetComponent<zn::Rigidbody>()) {
        body->SetVelocity(zn::Vec3(0));
        body->IsKinematic = true;
        body->UseGravity = false;
    }
    // The copy must not act: its sensors and the effect objects it took along go first, then its controllers.
    // The copied effects were never handed out by the effect pool, so they are destroyed outright before the
    // copy's character controller goes and could try to end them through the pool.
    std::vector<zn::SceneObject*> doomed;
    for (const char* name :
         {"ClimbTrigger1", "ClimbTrigger2", "TouchWallTrigger", "LandingTrigger1", "LandingTrigger2"})
        for (zn::SceneObject* child : self.Children())
            if (child->Name() == name) doomed.push_back(child);
    for (EffectCtr* effect : self.GetComponentsInChildren<EffectCtr>(true))
        if (&effect->Owner() != &self) doomed.push_back(&effect->Owner());
    std::vector<zn::Ref<zn::SceneObject>> refs(doomed.begin(), doomed.end());
    for (const auto& o : refs)
        if (o) zn::SceneObject::DestroyNow(*o);
    DestroyComponent<CharCtr>(self);
    DestroyComponent<CharSkillCtr>(self);
    DestroyComponent<PlayerController>(self);
    DestroyComponent<AIContorller>(self);

    PutOnLayer(self, kGhostLayer);

    auto loaded = ZkrvResource::Load<zn::Material>("DynamicArtRes/testmm");
    m_mt = loaded ? loaded->Clone() : zn::Material::Create();
    m_InitAlpha = m_CurAlpha = m_mt->GetFloat("_touming");
    m_LastLifeTime = m_TotalLifeTime = IllusionLife;
    // The engine's renderers have no light-probe or shadow settings, so the copy's renderers only get their two
    // material slots.
    for (zn::MeshRenderer* r : self.GetComponentsInChildren<zn::MeshRenderer>(false)) r->materials = {m_mt, m_mt};
}

void IllusionCtr::OnFrame() {
    if (LGame::IsStop) return;
    m_LastLifeTime -= zn::Time::Delta();
    const float alpha = m_LastLifeTime > 0 ? m_LastLifeTime / m_TotalLifeTime * m_InitAlpha : 0.f;
    m_CurAlpha = alpha;
    if (m_mt) m_mt->SetFloat("_touming", alpha);
    if (alpha <= 0) zn::SceneObject::Destroy(Owner());
}
