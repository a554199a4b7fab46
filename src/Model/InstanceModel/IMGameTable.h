#pragma once
// The archive list: one entry per saved archive, in the order the archives were first saved.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/GameModelType.h"
#include "Model/Entity/LicenseCupType.h"
#include "Model/InstanceModel/DifficultType.h"
#include "engine/core/Fields.h"

namespace Model::InstanceModel {

class IMGameTable {
public:
    std::string ID;  // the archive id
    std::string MapName;
    std::string Tag;
    int64_t SaveTime = 0;  // local time in ticks
    int PlayTime = 0;
    int PlayerLevel = 0;
    int PlayerHp = 0;
    double Upgrade = 0;    // overall upgrade progress
    std::string Jobtitle;  // text key of the highest licence's name
    Entity::LicenseCupType CupType{};
    int Gold = 0;
    Entity::GameModelType GameModel = Entity::GameModelType::Roguelike;
    int WeeklyNum = 0;
    std::string Screenshot;  // the archive id + ".png"
    DifficultType NewDifficultyType = DifficultType::E;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using T = IMGameTable;
        f("ID", &T::ID)("MapName", &T::MapName)("Tag", &T::Tag)("SaveTime", &T::SaveTime)("PlayTime", &T::PlayTime);
        f("PlayerLevel", &T::PlayerLevel)("PlayerHp", &T::PlayerHp)("Upgrade", &T::Upgrade);
        f("Jobtitle", &T::Jobtitle)("CupType", &T::CupType)("Gold", &T::Gold)("GameModel", &T::GameModel);
        f("WeeklyNum", &T::WeeklyNum)("Screenshot", &T::Screenshot)("NewDifficultyType", &T::NewDifficultyType);
    }
};

class IMGameTableList {
public:
    std::vector<std::shared_ptr<IMGameTable>> List;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("List", &IMGameTableList::List);
    }
};

}  // namespace Model::InstanceModel
