/*
 * Merges incoming statuses into a remembered set and gives that set to the area's characters that
 * were not served before. CopyStatusToObj picks the new targets, folds the ids and counts into
 * CopyedStatusID and sIDs, then calls CopyTo for each target. Forget clears all three containers,
 * after which everyone counts as new again.
 */
#include "combat/CopyStatusBaseAreaCtr.h"

#include <algorithm>

#include "Model/Entity/StatusRecords.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "Model/Logic/status/Status.h"

using Model::Logic::Status;

void CopyStatusBaseAreaCtr::CopyStatusToObj(const std::vector<zn::Ref<zn::SceneObject>>& areaObj,
                                            const std::map<int, int>& newStatusID, const std::vector<int>& statusIDs,
                                            const zn::Ref<zn::SceneObject>& Launcher, int skillID) {
    std::vector<zn::Ref<zn::SceneObject>> newTargets;
    for (const auto& obj : areaObj)
        if (CopyedObj.empty() || std::find(CopyedObj.begin(), CopyedObj.end(), obj) == CopyedObj.end())
            newTargets.push_back(obj);

    if (CopyedStatusID.empty()) {
        CopyedStatusID = newStatusID;
        sIDs = statusIDs;
    } else {
        // Counts only go up: a remembered 2 meeting an incoming 3 becomes 3, meeting 1 it stays 2.
        // An id without an entry in newStatusID counts as 0.
        for (int id : statusIDs) {
            const auto given = newStatusID.find(id);
            const int count = given == newStatusID.end() ? 0 : given->second;
            auto [it, added] = CopyedStatusID.try_emplace(id, count);
            if (added)
                sIDs.push_back(id);
            else
                it->second = std::max(it->second, count);
        }
    }
    // Without a status to give nobody is marked as served, so a later pass that brings one still reaches them.
    if (sIDs.empty()) return;
    for (const auto& target : newTargets) {
        CopyTo(target, Launcher, skillID);
        CopyedObj.push_back(target);
    }
}

void CopyStatusBaseAreaCtr::CopyTo(const zn::Ref<zn::SceneObject>& target, const zn::Ref<zn::SceneObject>& Launcher,
                                   int skillID) {
    // Walks a copy of the ids, so a status call that ends up changing sIDs cannot invalidate this
    // loop.
    for (int id : std::vector<int>(sIDs)) {
        const auto found = CopyedStatusID.find(id);
        const int want = found == CopyedStatusID.end() ? 0 : found->second;
        if (const auto res = Status::GetStatus(target, id)) {
            // With 1 layer present and 3 wanted, the running status is raised to 3 in place and
            // its time is set anew from its row. With 3 or more present it is added once more
            // instead.
            if (res->m_AddBufferCount < want) {
                if (res->resModel) res->m_CurLastTime = res->resModel->LastTime;
                res->m_AddBufferCount = want;
            } else {
                Status::AddStatusToChar(Launcher, target, id, skillID, 0, 0, 0);
            }
            continue;
        }
        Status::AddStatusToChar(Launcher, target, id, skillID, 0, 0, 0);
        // The status engine may refuse it (resisted, or a boss that takes none): then there is nothing to raise.
        if (const auto res = Status::GetStatus(target, id)) res->m_AddBufferCount = want;
    }
}

void CopyStatusBaseAreaCtr::Forget() {
    CopyedObj.clear();
    CopyedStatusID.clear();
    sIDs.clear();
}
