#pragma once
// The store of the input settings record, read at login.
#include <memory>
#include <string>

#include "Model/InstanceModel/IMOtherStatus.h"

namespace Model::DAL {

class OtherStatusManager {
public:
    static OtherStatusManager& Instance();

    const std::string StorageName = "OtherStatus";
    std::shared_ptr<InstanceModel::IMOtherStatus> OtherStatus;  // absent until read
};

}  // namespace Model::DAL
