#pragma once
// How an archive is played: the story, or a roguelike run.
#include "engine/core/Enum.h"

namespace Model::Entity {

#define ZN_GAME_MODEL_TYPE_(X) X(Story, 0) X(Roguelike, 1)
ZN_ENUM(GameModelType, int, ZN_GAME_MODEL_TYPE_)

}  // namespace Model::Entity
