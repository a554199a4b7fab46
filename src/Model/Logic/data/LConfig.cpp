/*
 * Parses the Config table into typed rows, then copies the values it needs into the static fields,
 * as text or as floats. Both conversions go through GetValue, so each setting costs one scan of
 * the row list, and a key without a row is not an error here.
 */
#include "Model/Logic/data/LConfig.h"

#include "Model/DAL/DBHelper.h"
#include "Model/DAL/DStorage.h"
#include "Model/DAL/TableType.h"
#include "utility/Utility.h"

namespace Model::Logic {

void LConfig::LoadAll() {
    const auto csv = Quarn::Csv::CsvStreamReader::FromText(DAL::DStorage::ReadTextAsset("csv\\Config"));
    const auto rows = DAL::DBHelper::ConvertToObject(csv, DAL::TableType::Of<Entity::EConfig>());
    std::vector<std::shared_ptr<Entity::EConfig>> configList;
    configList.reserve(rows.size());
    // The cast is unchecked; it holds because the rows were converted with the table type of
    // EConfig.
    for (const auto& row : rows) configList.push_back(std::static_pointer_cast<Entity::EConfig>(row));

    auto text = [&](std::string_view key) { return GetValue(configList, key); };
    // A missing key reaches ToFloat as "", so the field is still overwritten and does not keep an
    // earlier value.
    auto number = [&](std::string_view key) { return Utility::ToFloat(GetValue(configList, key)); };
    Language = text("Language");
    Damage_AttackCorrection = number("Damage_AttackCorrection");
    Damage_MaxDerateScale = number("Damage_MaxDerateScale");
    Damage_MinDerateScale = number("Damage_MinDerateScale");
    Damage_MaxCriticalScale = number("Damage_MaxCriticalScale");
    Damage_MinCriticalScale = number("Damage_MinCriticalScale");
    Damage_RandomRange = number("Damage_RandomRange");
    Damage_CriticalPunishment = number("Damage_CriticalPunishment");
    Damage_LevelDefendCoefficient = number("Damage_LevelDefendCoefficient");
    DropConfiguration = text("DropConfiguration");
    LifeRecoverDeltaTime = number("LifeRecoverDeltaTime");
    PlatformName = text("PlatformName");
    Version = text("Version");
    IntensifyGoldBase = text("IntensifyGoldBase");
    IntensifyGoldLevel = text("IntensifyGoldLevel");
    IntensifyGoldQuality = text("IntensifyGoldQuality");
}

std::string LConfig::GetValue(const std::vector<std::shared_ptr<Entity::EConfig>>& configList, std::string_view key) {
    // Null rows are skipped, and the comparison is case-sensitive: "version" does not find
    // "Version".
    for (const auto& row : configList)
        if (row && row->Key == key) return row->Value;
    return "";
}

}  // namespace Model::Logic
