#pragma once
// The configuration: a few settings read once from the Config table when the game starts, before anything else
// reads one, and fixed for the rest of the run. Each field is named as its key; an absent key leaves "" or 0.
#include <string>
#include <string_view>
#include <vector>

#include "Model/Entity/EConfig.h"

namespace Model::Logic {

class LConfig {
public:
    // Reads "csv\Config" and fills every field. A missing or unreadable table is an error for the caller.
    static void LoadAll();
    // The Value of the first row whose Key is exactly `key`; "" when none has it.
    static std::string GetValue(const std::vector<std::shared_ptr<Entity::EConfig>>& configList, std::string_view key);

    // The language used while the settings name none: a column of the language table.
    static inline std::string Language;
    // The damage formula's factors and bounds.
    static inline float Damage_AttackCorrection = 0;
    static inline float Damage_MaxDerateScale = 0;
    static inline float Damage_MinDerateScale = 0;
    static inline float Damage_MaxCriticalScale = 0;
    static inline float Damage_MinCriticalScale = 0;
    static inline float Damage_RandomRange = 0;
    static inline float Damage_CriticalPunishment = 0;
    static inline float Damage_LevelDefendCoefficient = 0;
    // Two whole numbers joined by ",": the percentage chances of a world drop and of the role's own drop.
    static inline std::string DropConfiguration;
    static inline float LifeRecoverDeltaTime = 0;
    static inline std::string PlatformName;
    static inline std::string Version;
    // The strengthening price's base, per-level and per-quality factors, kept as text and read at every use.
    static inline std::string IntensifyGoldBase;
    static inline std::string IntensifyGoldLevel;
    static inline std::string IntensifyGoldQuality;
};

}  // namespace Model::Logic
