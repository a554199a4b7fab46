#pragma once
// A small gate for the mounting and loading rules: the player world's tables plus gate-object rows the test
// writes, a gate root with its controller "Silent_Creek" (row 1) and the objects the rows name below it, and a gate
// camera. The controller's own loading stays switched off: the tests call the stages themselves.
#include <memory>
#include <string>
#include <vector>

#include "Model/DAL/DBase.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Player/PlayerFixture.h"
#include "characters/CharPoolManager.h"
#include "characters/CharacterComponents.h"
#include "combat/LGameObjectManager.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "presentation/GamePlayCameraCtr.h"
#include "presentation/RegisterPresentation.h"
#include "world/GateController.h"
#include "world/RegisterWorld.h"

namespace zn::test {

class GateFixture : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        RegisterEngineComponents();
        RegisterCharacterComponents();
        RegisterPresentationComponents();
        RegisterWorldComponents();
        WriteTable("RoleBaseAttributeList",
                   "ID,RoleName,m_ExtraJumpingLimit,m_MovePower,m_WalkPower,m_StandardRunVelocity,m_MinStepVelocity,"
                   "m_StandardClimbVelocity,m_MinClimbVelocity,m_FloatMovePow,m_JumpPower,m_ClimbForce,"
                   "m_IsIngoreBackAndDown\n"
                   "1,Slime,1,2,3,4,5,6,7,8,9,10,true\n"
                   "2,Zirireve,0.5,3000,0,7,1,4,1,40,16,3,false\n"
                   "3,Golem,0,1,0,1,1,1,1,1,1,1,false\n");
        WriteTable("GateGameEvent", "ID,Type,OwnerID,EventName\n");
        WriteTable("GateGameCondition", "ID,Type,OwnerID,SystemVariable\n");

        root = &SceneObject::Create("Gate_Silent_Creek");
        SceneObject& ctrObj = SceneObject::Create("Silent_Creek", root);
        gate = &ctrObj.AddComponent<GateController>();
        gate->SetEnabled(false);
        SceneObject::Create("Art", root);

        camera = &SceneObject::Create("Main Camera");
        camera->SetPosition({0, 0, -10});
        cameraCtr = &camera->AddComponent<GamePlayCameraCtr>();
        cameraCtr->SetEnabled(false);
        Model::Logic::LWeather::GateCameraObj = camera;
    }

    // The gate-object table; the controller takes gate 1's row. Call before the first table read.
    void WriteGateObjects(const std::string& header, const std::string& rows) {
        WriteTable("GateObject", header + "\n" + rows);
        // The controller read the gate's rows when it was made: the table is read again with these rows.
        Model::DAL::DBase::UnLoad<Model::Entity::EGateObject>();
        Model::Logic::LObjectIndex::ClearIndex(typeid(Model::Entity::EGateObject));
        gate->GateObjList = Model::Logic::LObjectIndex::ListGateObjByGateID(1);
        gate->MyGate = Model::Logic::LBase::Get<Model::Entity::EGate>(1);
        Model::Logic::LMapStatus::CurrentGate = gate->MyGate;
        Model::Logic::LMapStatus::GateObjController = gate;
    }

    // A gate object under the controller, known to its registry by name.
    SceneObject& Obj(const std::string& name, Vec3 at = Vec3(0)) {
        SceneObject& o = SceneObject::Create(name, &gate->Owner());
        o.SetPosition(at);
        gate->SetObj(name, &o);
        return o;
    }

    // A character template in the gate's pool folder, as a scene carries it.
    SceneObject& Template(const std::string& role) {
        SceneObject* pool = root->FindChild("CharResourcePool");
        if (!pool) pool = &SceneObject::Create("CharResourcePool", root);
        SceneObject& t = SceneObject::Create(role, pool);
        t.SetLayer(8);
        t.AddComponent<CharCtr>().m_RoleName = role;
        return t;
    }

    std::shared_ptr<Model::Entity::EGateObject> Row(int id) {
        return Model::Logic::LBase::Get<Model::Entity::EGateObject>(id);
    }
    std::vector<int>& Mounted() { return gate->m_HaveMountObjList; }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Runtime::Frame();
    }

    SceneObject* root = nullptr;
    GateController* gate = nullptr;
    SceneObject* camera = nullptr;
    GamePlayCameraCtr* cameraCtr = nullptr;
};

}  // namespace zn::test
