#pragma once
// Functional enhancements: the player's levels of each enhancement row and the effects of reaching a level.
// All class-level, on the current player's record.
#include <memory>
#include <string>

namespace Model::Entity {
class EFunctionalEnhancement;
}

namespace Model::Logic {

class LUpgradeFunctional {
public:
    using RowPtr = std::shared_ptr<Entity::EFunctionalEnhancement>;

    // The entries of a new player record, with the level-1 effects.
    static void Init();
    // Adds, at level 0, the entries of enhancements the record lacks.
    static void AttachNotInit();
    static void Upgrade(const RowPtr& entity, int level);
    // The value text of levels 1 to 10; "" for any other level.
    static std::string GetFuncationalLevelValue(const RowPtr& entity, int level);
    static std::string GetFuncationalCurLevelValueByID(int entityID);
    static int GetFuncationalCurLevelByID(int entityID);
    static std::string GetFunctionalLevelDescription(int level, const RowPtr& entity);
    static int GetFunctionalLevelUse(int level, const RowPtr& entity);
    static int GetCurUsePow(int usedPow);

private:
    static void UpgradeFunctional1(const RowPtr& entity, int level);
    static void UpgradeFunctional3(const RowPtr& entity, int level);
    static void UpgradeFunctional6(const RowPtr& entity, int level);
    static void UpgradeFunctional7(const RowPtr& entity, int level);
    static void UpgradeFunctional10(const RowPtr& entity, int level);
    static void UpgradeFunctional11(const RowPtr& entity, int level);
};

}  // namespace Model::Logic
