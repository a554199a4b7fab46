#include "Model/DAL/OtherStatusManager.h"

#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMOtherStatus.h"
#include "platform/PlatformSdk.h"

namespace Model::DAL {

using InstanceModel::IMOtherStatus;
using InstanceModel::InputItem;

OtherStatusManager& OtherStatusManager::Instance() {
    static OtherStatusManager instance;
    return instance;
}

void OtherStatusManager::Read() {
    auto read = StoredRecord::FromText<IMOtherStatus>(PlatformSdk::ReadStatus(StorageName), StorageName);
    OtherStatus = read ? std::move(read) : std::make_shared<IMOtherStatus>();
    OtherStatus->InitMapping();
    OtherStatus->AdoptStoredPlans();
}

bool OtherStatusManager::Save() {
    IMOtherStatus& status = zn::Deref(OtherStatus.get(), "other-status record");
    // The edited bindings of the active plan go back into its map, so that they outlive a plan change. Only codes
    // the map already has are written.
    const int plan = status.HandlePlan;
    for (const auto& mapping : status.KeyCodeList) {
        if (!mapping || !mapping->InputList) continue;
        std::shared_ptr<InputItem> item;
        for (const auto& i : *mapping->InputList) {
            if (!i || !i->CanSet) continue;
            if (plan == 0 ? !i->IsHandle() : i->IsHandle()) {
                item = i;
                break;
            }
        }
        if (!item) continue;
        if (plan == 0) {
            if (std::string* text = status.Plan0Mapping.Find(mapping->Code)) *text = item->Name;
        } else if (plan == 1 || plan == 2) {
            auto& map = plan == 1 ? status.Plan1Mapping : status.Plan2Mapping;
            if (std::string* text = map.Find(mapping->Code)) *text = item->Name + (item->Invert ? "-invert" : "");
        }
    }
    status.KeepPlansForStoring();
    return PlatformSdk::StorageStatus(StorageName, StoredRecord::ToText(status), false);
}

}  // namespace Model::DAL
