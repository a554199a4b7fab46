#include "combat/MissileBorn.h"

#include "Model/Entity/MissileRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "combat/GameObjectBase.h"
#include "combat/MissilesPoolManager.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "utility/Utility.h"

using Model::Logic::LGame;

namespace {

constexpr int kCharacterLayer = 8;

struct Entry {
    int id = 0;
    int weight = 0;
};

// A missile row id and its weight; anything else is an error of the table.
Entry ReadEntry(const std::string& text) {
    const std::vector<std::string> parts = zn::text::Split(text, ':');
    if (parts.size() < 2) zn::Fail("missile spawner entry \"{}\" has no weight", text);
    return {Utility::ToInt(parts[0]), Utility::ToInt(parts[1])};
}

}  // namespace

void MissileBorn::OnFrame() {
    if (LGame::IsStop) return;
    // Removal waits for the frame after the missile, so that the missile's own first frame has run.
    if (IsCreated && SureDestory) {
        zn::SceneObject::Destroy(Owner());
        return;
    }
    if (zn::Time::FrameCount() % kRangeCheckFrames == 0) CheckCameraRange();
    if (!IsBornStart) return;
    CurrentTime += zn::Time::Delta();
    if (BornLazyTime <= CurrentTime) {
        ExitRange();
        CreateObject();
    }
}

void MissileBorn::CheckCameraRange() {
    const zn::SceneObject* camera = Model::Logic::LWeather::GateCameraObj.Get();
    if (!camera) return;
    const float distance = glm::length(camera->Position() - Owner().Position());
    if (distance < kCameraRange) {
        if (EnterOrExitRange) return;
        EnterOrExitRange = true;
        EnterRange();
    } else if (EnterOrExitRange) {
        ExitRange();
        EnterOrExitRange = false;
    }
}

void MissileBorn::EnterRange() {
    if (!AutoBorn || IsBornStart) return;
    CurrentTime = 0;
    IsBornStart = true;
}

void MissileBorn::ExitRange() {
    CurrentTime = 0;
    IsBornStart = false;
}

void MissileBorn::CreateObject() {
    IsCreated = true;
    const int id = ChooseMissile(ObjectList);
    const zn::Ref<zn::SceneObject> owner = GetComponent<CharCtr>() ? OwnerRef() : ShareLauncher();
    if (id == 0) return;
    const auto row = Model::Logic::LBase::Get<Model::Entity::EGameObject>(id);
    const std::string name = row ? row->ObjectName : std::string();
    const zn::Ref<zn::SceneObject> missile = MissilesPoolManager::Create(name, Owner().Position(), Owner().Rotation());
    if (!missile) {
        if (LGame::ShowLogInfo) zn::Log::Info("not find missileobj {}", name);
        return;
    }
    auto* base = missile->GetComponent<GameObjectBase>();
    if (!base) base = &missile->AddComponent<GameObjectBase>();
    base->SkillCaster = owner;
    // The copy read its template's row when it was switched on; the entry's row is the one it flies.
    base->MissileID = id;
    base->MissileObj = row;
}

// r runs from 1 up to but not including the weight sum, so of two entries of weight 1 the first always wins. A
// list whose weights add up to less than 1 makes nothing.
int MissileBorn::ChooseMissile(const std::vector<std::string>& list) {
    std::vector<Entry> entries;
    int sum = 0;
    for (const std::string& text : list) {
        entries.push_back(ReadEntry(text));
        sum += entries.back().weight;
    }
    int r = sum > 1 ? zn::Random::Range(1, sum) : 1;
    for (const Entry& entry : entries) {
        r -= entry.weight;
        if (r <= 0) return entry.id;
    }
    return 0;
}

zn::Ref<zn::SceneObject> MissileBorn::ShareLauncher() {
    if (zn::SceneObject* found = zn::Scene::Find(kShareCharName)) return zn::Ref<zn::SceneObject>(found);
    zn::SceneObject& obj = zn::SceneObject::Create(kShareCharName);
    obj.SetLayer(kCharacterLayer);
    auto& ctr = obj.AddComponent<CharCtr>();
    if (const auto role = Model::Logic::LBase::Get<Model::Entity::ERole>(kShareCharRole))
        ctr.m_RoleName = role->RoleName;
    ctr.IsStatic = true;
    const zn::Ref<zn::SceneObject> ref(&obj);
    Model::Logic::LPlayerStatus::InitRoleData(ref, 1);
    return ref;
}
