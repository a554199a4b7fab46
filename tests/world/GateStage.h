#pragma once
// A content folder with the gate tables and small gate scenes that a test writes, the world's components
// registered and an empty game status.
#include <string>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/GateRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/TableFixture.h"
#include "engine/core/Paths.h"
#include "engine/io/Assets.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "world/RegisterWorld.h"

namespace gatetest {

class GateStage : public zn::test::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        zn::Paths::SetContent(root);
        zn::Assets::ClearCache();
        zn::RegisterEngineComponents();
        RegisterWorldComponents();
        // The material pool's fixed materials are not in a test's content.
        log.Expect("Materials/");
        // The small gates have no born point and no heroine's template: the gate's set-up says so.
        log.Expect("no player born point");
        Model::DAL::StatusManager::Instance().GStatus = std::make_shared<Model::InstanceModel::IMGame>();
    }
    void TearDown() override {
        zn::Runtime::Quit();
        TableFixture::TearDown();
    }
    void WriteScene(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(root / "Scenes");
        std::ofstream(root / "Scenes" / (name + ".scene"), std::ios::binary) << text;
    }
    // A gate scene: the root, the controller object named after the gate with its trigger child, and the art.
    void WriteGateScene(const std::string& name, const std::string& underController = "") {
        WriteScene(name, R"({"objects": [{"name": "Root", "children": [
            {"name": ")" + name +
                             R"(", "components": [{"component": "GateController"}], "children": [
                {"name": "GateAreaTrigger"})" +
                             (underController.empty() ? "" : ", " + underController) + R"(]},
            {"name": "Art"}]}]})");
    }
};

}  // namespace gatetest
