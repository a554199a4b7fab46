#pragma once
// The store of the input settings record, read at login. Its default bindings are filled after every read, then the
// stored bindings are taken over them.
#include <memory>
#include <string>

#include "Model/InstanceModel/IMOtherStatus.h"

namespace Model::DAL {

class OtherStatusManager {
public:
    static OtherStatusManager& Instance();

    const std::string StorageName = "OtherStatus";
    std::shared_ptr<InstanceModel::IMOtherStatus> OtherStatus;  // absent until read

    void Read();
    // Copies the edited bindings of the active plan into its map, then writes the record; false when the file
    // was not written.
    bool Save();
};

}  // namespace Model::DAL
