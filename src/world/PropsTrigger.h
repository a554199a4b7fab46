#pragma once
// The pick-up trigger of an item lying in the world: which item, how many, and how near the player must come.
#include <vector>

#include "Model/Entity/QualityType.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class PropsTrigger : public zn::Component {
public:
    int PropsID = 0;
    Model::Entity::QualityType Quality = Model::Entity::QualityType::Ordinary;
    int Num = 1;
    float CheckRange = 2;
    // Candidate items of a random pick-up.
    std::vector<int> RandomPropsList;
    bool IsItForSale = false;
    bool SaveStatus = false;
    bool SaveGlobalStatus = false;
    // Every registered pick-up trigger of the gate.
    static inline std::vector<zn::Ref<PropsTrigger>> AllPropsTrigger;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("PropsID", &PropsTrigger::PropsID)("Quality", &PropsTrigger::Quality)("Num", &PropsTrigger::Num);
        f("CheckRange", &PropsTrigger::CheckRange)("RandomPropsList", &PropsTrigger::RandomPropsList);
        f("IsItForSale", &PropsTrigger::IsItForSale)("SaveStatus", &PropsTrigger::SaveStatus);
        f("SaveGlobalStatus", &PropsTrigger::SaveGlobalStatus);
    }

    // Hands the item to the player (paying its price when it is for sale), then runs its pick-up events.
    void PickProps(bool isItForSale);
};
