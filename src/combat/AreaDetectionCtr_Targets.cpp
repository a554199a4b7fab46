// How an attack area collects its targets: sides, line of sight, contacts and the order of the nearest first.
#include "combat/AreaDetectionCtr.h"

#include "utility/NotBuilt.h"

zn::Vec3 AreaDetectionCtr::GetColliderMiddle(const ObjRef&) {
    NotBuilt("AreaDetectionCtr::GetColliderMiddle");
    return zn::Vec3(0, 0, 0);
}

zn::Vec3 AreaDetectionCtr::GetRealColliderMiddle(const ObjRef&, const ObjRef&) {
    NotBuilt("AreaDetectionCtr::GetRealColliderMiddle");
    return zn::Vec3(0, 0, 0);
}

void AreaDetectionCtr::SortObjectListAndTake(ObjList&, int) { NotBuilt("AreaDetectionCtr::SortObjectListAndTake"); }

int AreaDetectionCtr::SortObjectComparer(const ObjRef&, const ObjRef&) {
    NotBuilt("AreaDetectionCtr::SortObjectComparer");
    return 0;
}

void AreaDetectionCtr::AreaTriggerStay(const zn::Contact&) { NotBuilt("AreaDetectionCtr::AreaTriggerStay"); }

void AreaDetectionCtr::AreaTriggerExit(const zn::Contact&) { NotBuilt("AreaDetectionCtr::AreaTriggerExit"); }

void AreaChildCtr::OnTriggerStay(const zn::Contact&) { NotBuilt("AreaChildCtr::OnTriggerStay"); }

void AreaChildCtr::OnTriggerExit(const zn::Contact&) { NotBuilt("AreaChildCtr::OnTriggerExit"); }
