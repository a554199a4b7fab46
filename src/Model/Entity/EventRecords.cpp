/*
 * Hands out event data detached from its row, as a list of parameter strings or as a new row
 * filled through the declared field list.
 */
#include "Model/Entity/EventRecords.h"

namespace Model::Entity {

std::vector<std::string> EGameEvent::GetAllParamet() const {
    return {Paramet1,  Paramet2,  Paramet3,  Paramet4,  Paramet5,  Paramet6,  Paramet7,
            Paramet8,  Paramet9,  Paramet10, Paramet11, Paramet12, Paramet13, Paramet14,
            Paramet15, Paramet16, Paramet17, Paramet18, Paramet19, Paramet20};
}

std::shared_ptr<ECharGroupEvent> ECharGroupEvent::Copy() const {
    auto copy = std::make_shared<ECharGroupEvent>();
    // IsChange is a declared field as well, so the copy of a changed row is also marked changed.
    zn::FieldList::Of<ECharGroupEvent>().Copy(copy.get(), this);
    return copy;
}

std::shared_ptr<ECharPartEvent> ECharPartEvent::Copy() const {
    auto copy = std::make_shared<ECharPartEvent>();
    zn::FieldList::Of<ECharPartEvent>().Copy(copy.get(), this);
    return copy;
}

}  // namespace Model::Entity
