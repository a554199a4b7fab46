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
    // The edited bindings go back into their maps, so that they outlive a plan change: the keyboard binding in
    // every plan (the keyboard is rebound while a pad is in use too), and under a pad plan its pad binding. Only
    // codes the map already has are written.
    const int plan = status.HandlePlan;
    if (plan < 0 || plan > 2) {
        status.KeepPlansForStoring();
        return PlatformSdk::StorageStatus(StorageName, StoredRecord::ToText(status), false);
    }
    auto first = [](const InstanceModel::InputItemList& items, bool pad) -> std::shared_ptr<InputItem> {
        for (const auto& i : items)
            if (i && i->CanSet && i->IsHandle() == pad) return i;
        return nullptr;
    };
    for (const auto& mapping : status.KeyCodeList) {
        if (!mapping || !mapping->InputList) continue;
        if (auto key = first(*mapping->InputList, false))
            if (std::string* text = status.Plan0Mapping.Find(mapping->Code)) *text = key->Name;
        if (plan == 0) continue;
        auto& map = plan == 1 ? status.Plan1Mapping : status.Plan2Mapping;
        if (auto pad = first(*mapping->InputList, true))
            if (std::string* text = map.Find(mapping->Code)) *text = pad->Name + (pad->Invert ? "-invert" : "");
    }
    status.KeepPlansForStoring();
    return PlatformSdk::StorageStatus(StorageName, StoredRecord::ToText(status), false);
}

}  // namespace Model::DAL
