#pragma once
// What the player owns and how it is used: the inventory, item use, equipment pick-up, dressing, upgrading and
// strengthening, and the random attributes of new equipment. All class-level.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Model/Entity/EquipmentSlot.h"
#include "Model/Entity/EquipmentType.h"
#include "Model/Entity/QualityType.h"
#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace Model::Entity {
class EFightRoleAttribute;
class EProps;
class ERandomAttribute;
class EStoreProps;
}  // namespace Model::Entity

namespace Model::InstanceModel {
class IMRole;
class IMRoleAttribute;
class IMRoleEquipment;
class IMRoleEquipmentUpgrade;
class IMRoleProps;
}  // namespace Model::InstanceModel

namespace Model::Logic {

class LPlayerPropsStatus {
public:
    using PropsPtr = std::shared_ptr<InstanceModel::IMRoleProps>;
    using EquipmentPtr = std::shared_ptr<InstanceModel::IMRoleEquipment>;
    using AttributePtr = std::shared_ptr<InstanceModel::IMRoleAttribute>;

    // ---- Inventory and item use ----
    // Gives the player propNum units of an item; the record that received the last unit, or none.
    static PropsPtr GetProps(int propsID, int propNum, bool isNotInit, Entity::QualityType quality,
                             const AttributePtr& attribute, int level, bool isDrop);
    // One unit into a role's inventory by the stacking rules.
    static PropsPtr GetProps(const std::shared_ptr<InstanceModel::IMRole>& role, int propsID,
                             Entity::QualityType quality, bool isNotInit, const AttributePtr& attribute, int level);
    static bool UseProps(std::string_view propsStatusID, Entity::EquipmentSlot slot, bool isUseCYD);
    static PropsPtr DiscardProps(std::string_view propsStatusID);
    static std::string GetPropIconName(int propID);
    static std::optional<std::string> GetPropName(int propID);
    static int GetPropNum(int propID);
    static zn::Color GetPropColor(const InstanceModel::IMRoleProps& prop);
    static zn::Color GetPropColor(const Entity::EStoreProps& prop);

    // ---- Equipment pick-up, dressing, upgrading and strengthening ----
    // `type` names a quality ("Rare") or gives its number; any other text throws.
    static void PickEquipment(int propsID, std::string_view type, int num);
    static void PickWeapon(int propsID);
    static void InitFashion();
    static void DressUp(int propsID);
    static void DressUpForHairColor();
    static void UpgradeEquipment(const std::shared_ptr<InstanceModel::IMRoleEquipmentUpgrade>& source,
                                 const std::shared_ptr<Entity::EProps>& next);
    static void IntensifyEquipment(bool isInBody, const PropsPtr& roleProps, const EquipmentPtr& roleEquipment,
                                   int materialID);
    static bool ValidateIntensifyParameter(bool isInBody, const PropsPtr& roleProps, const EquipmentPtr& roleEquipment,
                                           int materialID);
    static std::vector<std::pair<PropsPtr, bool>> ListMaterial(bool isInBody, const PropsPtr& roleProps,
                                                               const EquipmentPtr& roleEquipment);
    static bool DecomposeEquipment(bool isInBody, const PropsPtr& roleProps, const EquipmentPtr& roleEquipment);
    static std::shared_ptr<Entity::ERandomAttribute> GetPropsRandomAttribute(
        const std::shared_ptr<Entity::EProps>& equipment, int materialID);
    static void AddAttrList(const AttributePtr& fightAttribute, Entity::EquipmentType type, std::string_view name,
                            float randomNum);
    // The same elements in shuffled order, drawn from a generator of its own seeded with the millisecond of the
    // local time. Each pick takes an index below count - 1 (so the last element waits until it is alone) and moves
    // the first element equal to the picked one.
    template <class T>
    static std::vector<T> GetRandomList(const std::vector<T>& inputList) {
        std::vector<T> rest = inputList;
        std::vector<T> out;
        out.reserve(rest.size());
        zn::RandomSource random(static_cast<uint32_t>(zn::Clock::FromTicks(zn::Clock::Now()).millisecond));
        while (!rest.empty()) {
            const T picked = rest[static_cast<size_t>(random.Range(0, static_cast<int>(rest.size()) - 1))];
            rest.erase(std::find(rest.begin(), rest.end(), picked));
            out.push_back(picked);
        }
        return out;
    }

    // ---- Random attributes of equipment ----
    static std::shared_ptr<Entity::EFightRoleAttribute> EquipmentRandomAttribute(
        const std::shared_ptr<InstanceModel::IMRole>& imRole, const PropsPtr& propsStatus);
    static void SetAttachAttribute(const std::shared_ptr<Entity::EProps>& props,
                                   const std::shared_ptr<Entity::ERandomAttribute>& thresholdInfo,
                                   Entity::EFightRoleAttribute& propsAttribute);
    static void SetRandomAttributeValue(std::string_view item, float randValue,
                                        Entity::EFightRoleAttribute& propsAttribute);
    static bool IsHaveRandomAttributeValue(std::string_view item, const Entity::EFightRoleAttribute& propsAttribute);
    static bool IsAddAttrList(Entity::EquipmentType type, std::string_view name);
};

}  // namespace Model::Logic
