#pragma once
// The game status of the loaded archive. This part holds its game mode.
#include "Model/Entity/GameModelType.h"
#include "engine/core/Fields.h"

namespace Model::InstanceModel {

class IMGame {
public:
    Model::Entity::GameModelType GameModel = Model::Entity::GameModelType::Roguelike;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("GameModel", &IMGame::GameModel);
    }
};

}  // namespace Model::InstanceModel
