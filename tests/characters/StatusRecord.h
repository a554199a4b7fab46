#pragma once
// A status record as the adding path leaves it on a holder: one layer, certain to succeed, with one function row
// of the given kind.
#include <memory>

#include "Model/Entity/StatusFuncType.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/Logic/status/CharStatusRes.h"

namespace chartest {

inline std::shared_ptr<Model::Logic::CharStatusRes> OneRowStatus(Model::Entity::StatusFuncType kind, int id,
                                                                 float secondsLeft) {
    auto res = std::make_shared<Model::Logic::CharStatusRes>();
    res->MoldeID = id;
    res->m_AddBufferCount = 1;
    res->m_CurLastTime = secondsLeft;
    res->SuccessScale = 100;
    auto row = std::make_shared<Model::Entity::EStatusFuncEvent>();
    row->OwnerID = id;
    row->EventName = kind;
    res->statusFuncEventList[kind].push_back(row);
    return res;
}

}  // namespace chartest
