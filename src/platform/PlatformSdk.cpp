#include "platform/PlatformSdk.h"

#include "utility/NotBuilt.h"

void PlatformSdk::Init() { NotBuilt("PlatformSdk::Init"); }

void PlatformSdk::SaveFile(const std::string&, const std::string&, bool) { NotBuilt("PlatformSdk::SaveFile"); }
std::string PlatformSdk::ReadFile(const std::string&, bool) {
    NotBuilt("PlatformSdk::ReadFile");
    return {};
}
bool PlatformSdk::StorageStatus(const std::string&, const std::string&, bool) {
    NotBuilt("PlatformSdk::StorageStatus");
    return false;
}
std::string PlatformSdk::ReadStatus(const std::string&) {
    NotBuilt("PlatformSdk::ReadStatus");
    return {};
}
