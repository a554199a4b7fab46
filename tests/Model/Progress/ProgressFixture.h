#pragma once
// A small world for the progression rules: the heroine's object and record, a fresh game status and gate state,
// and the tables each test writes before its first use of them.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "Model/TableFixture.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Check.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace zn::test {

inline void AddStatus(CharInstanceModel& holder, int statusID, int layers) {
    auto status = std::make_shared<Model::Logic::CharStatusRes>();
    status->MoldeID = statusID;
    status->m_AddBufferCount = layers;
    holder.m_CharStatusResList.push_back(status);
}

// A character with a status holder holding one status of that template and layer count (none for id 0).
inline SceneObject& MakeCharacter(const std::string& name, int statusID = 0, int layers = 1) {
    auto& obj = SceneObject::Create(name);
    obj.AddComponent<CharCtr>().m_RoleName = name;
    auto& holder = obj.AddComponent<CharInstanceModel>();
    if (statusID != 0) AddStatus(holder, statusID, layers);
    return obj;
}
class ProgressFixture : public TableFixture {
protected:
    static constexpr int kPlayerRole = 540;

    void SetUp() override {
        TableFixture::SetUp();
        Model::DAL::StatusManager::Instance().GStatus = std::make_shared<Model::InstanceModel::IMGame>();
        Model::Logic::LMapStatus::CurrentGateState = std::make_shared<Model::InstanceModel::IMStage>();
    }

    // The heroine's object, with its controller and status holder, and her record in the game status.
    SceneObject& MakePlayer() {
        auto& obj = SceneObject::Create("Zirireve_Player");
        obj.AddComponent<CharCtr>().m_RoleName = "Zirireve";
        auto& holder = obj.AddComponent<CharInstanceModel>();
        player = std::make_shared<Model::InstanceModel::IMRole>();
        player->Name = obj.Name();
        player->RoleID = kPlayerRole;
        holder.RoleStatus = player;
        Model::DAL::StatusManager::Instance().GStatus->RoleStatusList.push_back(player);
        return obj;
    }

    CharCtr& PlayerCtr() { return *Scene::Find("Zirireve_Player")->GetComponent<CharCtr>(); }

    // A file of the content folder, such as an object template.
    void WriteContent(const std::string& relative, const std::string& text) {
        const auto file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    std::shared_ptr<Model::InstanceModel::IMRole> player;
};

}  // namespace zn::test
