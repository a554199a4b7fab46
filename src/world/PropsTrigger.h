#pragma once
// An item lying in a gate, placed in the scene or dropped: picked up by walking over it or through the item box,
// sometimes bought with gold. Gold flies to the heroine once she can draw it in, and a sale item shows its price,
// red while she cannot pay it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Model/Entity/QualityType.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Model::Entity {
class EProps;
}

class PropsTrigger : public zn::Component {
public:
    int PropsID = 0;
    Model::Entity::QualityType Quality = Model::Entity::QualityType::Ordinary;
    int Num = 1;
    // Reach of an automatic pick-up.
    float CheckRange = 2;
    // Candidate items of a random pick-up; one is drawn, once.
    std::vector<int> RandomPropsList;
    bool IsItForSale = false;
    bool SaveStatus = false;
    bool SaveGlobalStatus = false;
    // Every pick-up alive; the heroine's side looks for the nearest one.
    static inline std::vector<zn::Ref<PropsTrigger>> AllPropsTrigger;

    // State.
    bool isSetGoldData = false;                 // the price text has been written
    std::optional<std::string> equUpgradeSign;  // the chip family last matched to her upgrade level
    zn::Ref<zn::SceneObject> diamonText;        // the price text of a sale item
    float bornTime = 0;                         // seconds since the pick-up appeared
    bool IsFllowPlayer = false;                 // gold flying to her
    double startTime = 0;                       // when the flight began

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("PropsID", &PropsTrigger::PropsID)("Quality", &PropsTrigger::Quality)("Num", &PropsTrigger::Num);
        f("CheckRange", &PropsTrigger::CheckRange)("RandomPropsList", &PropsTrigger::RandomPropsList);
        f("IsItForSale", &PropsTrigger::IsItForSale)("SaveStatus", &PropsTrigger::SaveStatus);
        f("SaveGlobalStatus", &PropsTrigger::SaveGlobalStatus);
    }

    // The item row, resolved once (a random pick-up draws its item here); none when the row is missing.
    std::shared_ptr<Model::Entity::EProps> Props();
    // The key of the pick-up's saved state.
    std::string ObjID() const { return "props_" + Owner().Name(); }

    // Hands the item to the player (paying its price when it is for sale), runs its pick-up events and removes
    // the pick-up for good.
    void PickProps(bool isItForSale);
    // Remembers that the pick-up is gone: its saved state, or the dropped-item record of the gate.
    void TriggerSaveStatus();

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Model::Entity::EProps> props_;
    bool registered_ = false;

    void FlyToPlayer(const zn::SceneObject& player);
    void MatchChipLevel();
    void ShowPrice();
};
