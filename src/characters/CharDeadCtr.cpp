// The death look of monsters and the timer of dead bodies.
#include "characters/CharDeadCtr.h"

#include <algorithm>
#include <set>

#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "combat/CutoffCtr.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Particles.h"
#include "engine/scene/SceneObject.h"
#include "presentation/EffectPoolManager.h"
#include "presentation/MaterialPoolManager.h"

namespace {

// The body fades by this much of its alpha, or of its ice's "_AlphaCon", every drawn frame.
constexpr float kFadeStep = 0.3f;
// A dead body with skinned meshes dissolves after this long.
constexpr float kCutoffLifeTime = 5;

}  // namespace

void CharDeadCtr::OnFirstFrame() {
    zn::SceneObject& obj = Owner();
    zn::SceneObject* bodyChild = obj.FindChild("body");
    // Without a body there is nothing to show.
    if (!bodyChild) return;

    // The effect gets the rotation and scale below right after creation, so whatever pose the
    // object had before does not carry over.
    EffectObj = EffectPoolManager::CreateEffect(Name, OwnerRef(), obj.Position(), false);
    if (zn::SceneObject* effect = EffectObj.Get()) {
        effect->SetLocalRotation(zn::Quat());
        effect->SetLocalScale({1, 1, 1});
        // The effect is mirrored along x when the dead character and the current player face
        // opposite ways. If either controller is missing, sameWay stays true and the scale stays
        // (1, 1, 1).
        bool sameWay = true;
        const CharCtr* dead = obj.GetComponent<CharCtr>();
        if (const zn::Ref<CharCtr> player = Model::Logic::LPlayerStatus::GetCurrentPlayerCharCtr(); player && dead)
            sameWay = player->m_CharStatesParams->IsCharForword == dead->m_CharStatesParams->IsCharForword;
        effect->SetLocalScale({sameWay ? 1.f : -1.f, 1, 1});
    }

    for (zn::Renderer* r : obj.GetComponentsInChildren<zn::Renderer>(true)) renderers.emplace_back(r);
    for (const auto& ref : renderers) {
        zn::Renderer* r = ref.Get();
        // Disabled and particle renderers stay in renderers but get no entry in OldMeshMaterials.
        // That map's keys therefore mark the renderers this component works on: OnFrame fades only
        // those, and OnDestroy turns only those back on.
        if (!r || !r->Enabled() || dynamic_cast<zn::ParticleSystem*>(r) || r->GetComponent<zn::ParticleSystem>())
            continue;
        OldMeshMaterials[r->InstanceId()] = r->materials;
        if (DeadType == ::DeadType::Frozen) {
            std::vector<std::shared_ptr<zn::Material>> ice;
            // One ice material goes into each slot, so the renderer keeps its number of materials.
            for (size_t i = 0; i < r->materials.size(); ++i) ice.push_back(MaterialPoolManager::Create(body_ice));
            r->materials = std::move(ice);
        } else {
            // The black starts at alpha 1, which is the value OnFrame counts down from.
            for (const auto& m : r->GetMaterials())
                if (m) m->SetColor(_MainColor, zn::Color(0, 0, 0, 1));
        }
    }
    // The engine's particle systems have no mesh shape, so the death effect cannot emit from the body's mesh;
    // its particle systems keep the point, sphere, box or cone shape they were made with.
}

// The step is taken per call and is not scaled by the frame time, so the fade lasts a number of
// frames, not seconds. From alpha 1 the values go 0.7, 0.4, 0.1, -0.2; the fifth call finds a
// negative value and hides the renderer.
void CharDeadCtr::OnFrame() {
    for (const auto& ref : renderers) {
        zn::Renderer* r = ref.Get();
        if (!r || !OldMeshMaterials.contains(r->InstanceId())) continue;
        bool spent = false;
        for (const auto& m : r->materials) {
            if (!m) continue;
            if (DeadType == ::DeadType::Frozen) {
                // A material without the faded property is passed over and cannot mark its
                // renderer as spent.
                if (!m->HasFloat(_AlphaCon)) continue;
                const float v = m->GetFloat(_AlphaCon);
                if (v >= 0)
                    m->SetFloat(_AlphaCon, v - kFadeStep);
                else
                    spent = true;
            } else {
                if (!m->HasColor(_MainColor)) continue;
                zn::Color c = m->GetColor(_MainColor);
                if (c.a >= 0) {
                    c.a -= kFadeStep;
                    m->SetColor(_MainColor, c);
                } else {
                    spent = true;
                }
            }
        }
        // One spent material is enough to hide the whole renderer, even if its others are still
        // fading.
        if (spent) r->SetEnabled(false);
    }
}

void CharDeadCtr::OnDestroy() {
    for (const auto& ref : renderers) {
        zn::Renderer* r = ref.Get();
        if (!r) continue;
        // The prefix test also accepts an ice material whose name has gained a suffix. The bare
        // name is set again before the material is handed to the pool manager.
        for (const auto& m : r->materials)
            if (m && m->Name().starts_with(body_ice)) {
                m->SetName(body_ice);
                MaterialPoolManager::Destroy(m);
            }
        // Renderers that were already disabled at the start have no entry, so they are not
        // switched on here.
        if (OldMeshMaterials.contains(r->InstanceId())) {
            for (const auto& m : r->materials)
                if (m && m->HasColor(_MainColor)) m->SetColor(_MainColor, zn::Color::White());
            r->SetEnabled(true);
        }
    }
    if (EffectObj) EffectPoolManager::DestroyEffect(EffectObj);
}

void DeadBodyCtr::OnFirstFrame() {
    // For a skinned body the fixed time replaces the m_LifeTime set on the template; the
    // template's value counts only for bodies without skinned meshes.
    if (!CharCtr::RenderersUnder(OwnerRef()).skinned.empty()) {
        isCutoff = true;
        m_LifeTime = m_LastLiftTime = kCutoffLifeTime;
    } else {
        m_LastLiftTime = m_LifeTime;
    }
}

void DeadBodyCtr::OnFrame() {
    if (Model::Logic::LGame::IsStop) return;
    // The floor of -1 keeps the remaining time bounded; the test below needs only 0 or less.
    m_LastLiftTime = std::max(m_LastLiftTime - zn::Time::Delta(), -1.f);
    if (m_LastLiftTime > 0) return;
    if (!isCutoff) {
        zn::SceneObject::Destroy(Owner());
        return;
    }
    // The owner is fetched before this component is destroyed, because the new component still has
    // to be added to it. Ending the timer here keeps it from adding a second CutoffCtr later.
    zn::SceneObject& obj = Owner();
    zn::SceneObject::Destroy(*this);
    obj.AddComponent<CutoffCtr>();
}
