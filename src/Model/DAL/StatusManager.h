#pragma once
// The store of the loaded archive. This part holds its game status.
#include <memory>

#include "Model/InstanceModel/IMGame.h"

namespace Model::DAL {

class StatusManager {
public:
    static StatusManager& Instance() {
        static StatusManager instance;
        return instance;
    }
    // The game status of the loaded archive; absent before one is loaded.
    std::shared_ptr<Model::InstanceModel::IMGame> GStatus;
};

}  // namespace Model::DAL
