// The operations of a character's saved record and of its kill record.
#include "Model/InstanceModel/IMRole.h"

#include "utility/NotBuilt.h"

namespace Model::InstanceModel {

void IMRole::AddCurHP(int, const zn::Ref<zn::SceneObject>&) { NotBuilt("IMRole::AddCurHP"); }
void IMRole::ChangeCurHP(int, const zn::Ref<zn::SceneObject>&) { NotBuilt("IMRole::ChangeCurHP"); }
int IMRole::GetWillHP(const zn::Ref<NPCAIController>&, int) const {
    NotBuilt("IMRole::GetWillHP");
    return CurHP;
}
std::shared_ptr<IMRoleLicense> IMRole::ObtainALicense(Entity::LicenseType) {
    NotBuilt("IMRole::ObtainALicense");
    return nullptr;
}
std::shared_ptr<IMRoleLicense> IMRole::GetLastLicense() const {
    NotBuilt("IMRole::GetLastLicense");
    return nullptr;
}
bool IMRole::IsGetAllMagicCore() const {
    NotBuilt("IMRole::IsGetAllMagicCore");
    return false;
}
void IMRole::BulidGroupCastSkill() { NotBuilt("IMRole::BulidGroupCastSkill"); }
std::shared_ptr<IMRoleSkillCast> IMRole::GetCastByCommandID(int) const {
    NotBuilt("IMRole::GetCastByCommandID");
    return nullptr;
}
std::shared_ptr<IMRole> IMRole::Copy() const {
    NotBuilt("IMRole::Copy");
    return nullptr;
}
std::vector<std::shared_ptr<IMRoleEquipment>> IMRole::ListMChips() const {
    NotBuilt("IMRole::ListMChips");
    return {};
}

void IMKilledCharRecord::AddKilledNum(int) { NotBuilt("IMKilledCharRecord::AddKilledNum"); }
int IMKilledCharRecord::GetCurKilledNum(int) const {
    NotBuilt("IMKilledCharRecord::GetCurKilledNum");
    return 0;
}
int IMKilledCharRecord::GetGateTotalNum(int) const {
    NotBuilt("IMKilledCharRecord::GetGateTotalNum");
    return 0;
}
int IMKilledCharRecord::GetTotalNum() const {
    NotBuilt("IMKilledCharRecord::GetTotalNum");
    return 0;
}
bool IMKilledCharRecord::IsAllClear(int) const {
    NotBuilt("IMKilledCharRecord::IsAllClear");
    return true;
}
void IMKilledCharRecord::Clear() { NotBuilt("IMKilledCharRecord::Clear"); }
void IMKilledCharRecord::BuildTotalNum(int) { NotBuilt("IMKilledCharRecord::BuildTotalNum"); }

}  // namespace Model::InstanceModel
