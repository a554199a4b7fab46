#pragma once
// A small effect stage: the gate's registry on the hub object, and effect templates under a sleeping holder that
// the effect pool takes as the gate's "EffectResourcePool".
#include <string>

#include "engine/core/Time.h"
#include "engine/render/Particles.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "presentation/EffectCtr.h"
#include "presentation/EffectMgr.h"
#include "presentation/EffectPoolManager.h"
#include "presentation/RegisterPresentation.h"
#include "support/LogWatch.h"
#include "world/SharedBattleCtr.h"

namespace effecttest {

struct Stage {
    zn::test::LogWatch log;
    zn::SceneObject& hub = zn::SceneObject::Create("SharedBattle");
    EffectMgr& registry = hub.AddComponent<EffectMgr>();
    zn::SceneObject& holder = zn::SceneObject::Create("EffectResourcePool");

    Stage() {
        zn::RegisterEngineComponents();
        RegisterPresentationComponents();
        SharedBattleCtr::SharedSingleton = hub;
        // Asleep, so that the templates run nothing of their own.
        holder.SetActive(false);
    }
    // A template with its controller and the given life.
    zn::SceneObject& Template(const std::string& name, float life = 2) {
        zn::SceneObject& t = zn::SceneObject::Create(name, &holder);
        t.AddComponent<EffectCtr>().lasttime = life;
        return t;
    }
    // A particle piece under a template.
    static zn::ParticleSystem& Particles(zn::SceneObject& parent, const std::string& name, float rate = 10) {
        auto& p = zn::SceneObject::Create(name, &parent).AddComponent<zn::ParticleSystem>();
        p.rateOverTime = rate;
        return p;
    }
    void Pool() { EffectPoolManager::EffectPool.LoadPools(EffectPoolManager::EffectPoolManagerName, 3, &holder); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) zn::Runtime::Frame();
    }
};

}  // namespace effecttest
