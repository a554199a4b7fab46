/*
 * Unpacks the text cells of role rows into lists, picks a role's action model from them, and
 * copies role, skill cast and part rows. In the cells "|" parts the entries, "*" the fields of an
 * entry and "#" the names within a field. The fight attribute, the level rows and the parsed
 * action configurations are kept after the first call, while the other lists are split again each
 * time. The copy methods share one helper that walks the declared fields.
 */
#include "Model/Entity/RoleRecords.h"

#include <algorithm>

#include "Model/Entity/SplitText.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "engine/core/Check.h"
#include "utility/Utility.h"

namespace Model::Entity {
namespace {

std::vector<int> IdsOf(const std::string& text) {
    std::vector<int> ids;
    for (const auto& piece : SplitCell(text, '|'))
        if (!piece.empty()) ids.push_back(Utility::ToInt(piece));
    return ids;
}

// Copies every declared field but those named in `skip`.
template <class T>
void CopyColumns(T& to, const T& from, std::initializer_list<std::string_view> skip) {
    // Only fields declared to FieldList are visited, so a new column is copied once it is
    // declared, and a member left undeclared is not.
    for (const zn::Field& f : zn::FieldList::Of<T>().Fields()) {
        if (std::find(skip.begin(), skip.end(), f.Name()) != skip.end()) continue;
        f.Type().Copy(f.At(static_cast<void*>(&to)), f.At(static_cast<const void*>(&from)), nullptr);
    }
}

}  // namespace

std::shared_ptr<EFightRoleAttribute> ERole::FightAttribute() const {
    // The optional wraps the pointer, so a null result also counts as looked up and is kept.
    if (!fightAttribute_)
        fightAttribute_ = Logic::LObjectIndex::GetFightRoleAttributeByTypeAndOwnerID(ModelType::Role, ID);
    return *fightAttribute_;
}

const std::vector<std::shared_ptr<ERoleLevel>>& ERole::LevelModelList() const {
    // The rows are found by LevelMode at the first call; a later change of LevelMode does not
    // alter the kept list.
    if (!levelModelList_) levelModelList_ = Logic::LObjectIndex::ListRoleLevelByModelName(LevelMode);
    return *levelModelList_;
}

std::vector<std::string> ERole::GetIgnoreObjectsCollider() const { return SplitCell(IgnoreObjectsCollider, '#'); }

const std::vector<ActionConfig>& ERole::GetActionConfigList() const {
    if (actionConfigs_) return *actionConfigs_;
    auto& list = actionConfigs_.emplace();
    if (ActionMode.empty()) return list;
    // An entry reads time*parts*model: "Day*A#B*M1" means model M1 by day with parts A and B.
    for (const auto& entry : SplitCell(ActionMode, '|')) {
        const auto fields = SplitCell(entry, '*');
        if (fields.size() < 3)
            zn::Fail("{}: the action configuration \"{}\" has fewer than three fields", RoleName, entry);
        ActionConfig config;
        if (!zn::ParseEnum(fields[0], config.DayAndNight))
            zn::Fail("{}: \"{}\" is no time of day in the action configuration \"{}\"", RoleName, fields[0], entry);
        // With no parts listed, the entry fits only when no part is flagged true.
        if (!fields[1].empty()) config.LifeCharParts = SplitCell(fields[1], '#');
        config.ModelName = fields[2];
        list.push_back(std::move(config));
    }
    return list;
}

// Takes the first fitting entry in cell order, so a more specific entry gains nothing by standing
// later. RoleName is the fallback when none fits.
std::string ERole::SelectActionModelName(const std::vector<std::pair<std::string, bool>>& parts) const {
    for (const auto& config : GetActionConfigList()) {
        if (config.DayAndNight != DayAndNight::FullDay && config.DayAndNight != DayAndNight::Day) continue;
        const auto& listed = config.LifeCharParts;
        auto isListed = [&](const std::string& box) {
            return std::find(listed.begin(), listed.end(), box) != listed.end();
        };
        // Both directions are needed. With A and B listed, this test rejects a C flagged true or
        // an A flagged false; the next one rejects a B that is missing from the given parts
        // altogether.
        bool fits =
            std::all_of(parts.begin(), parts.end(), [&](const auto& p) { return isListed(p.first) == p.second; });
        fits = fits && std::all_of(listed.begin(), listed.end(), [&](const std::string& box) {
                   return std::any_of(parts.begin(), parts.end(),
                                      [&](const auto& p) { return p.first == box && p.second; });
               });
        if (fits) return config.ModelName;
    }
    return RoleName;
}

std::vector<int> ERole::ListInitEquipment() const { return IdsOf(InitEquipment); }
std::vector<int> ERole::ListInitBuffs() const { return IdsOf(InitBuffs); }

std::vector<std::pair<std::string, bool>> ERole::ListPartMesh() const {
    std::vector<std::pair<std::string, bool>> items;
    if (PartMeshList.empty()) return items;
    for (const auto& item : SplitCell(PartMeshList, '|')) {
        const auto fields = SplitCell(item, '*');
        // The name is the first field and the flag the third; the second is not used here.
        items.emplace_back(fields[0], Utility::ToBool(zn::At(fields, 2)));
    }
    return items;
}

bool ERole::HasDeadEffect() const {
    return !NormalDeadEffect.empty() || !FrozenDeadEffect.empty() || !BurnDeadEffect.empty();
}

// The target keeps its own ID and IsChange, so it remains the same row with new contents.
void ERole::CopyTo(ERole& targetObj) const { CopyColumns(targetObj, *this, {"ID", "IsChange"}); }

// The colon is part of the prefix and case counts: "Air:X" matches, "Air" and "air:X" do not.
bool ERoleSkillCastInit::IsAirCast() const { return ComboType.starts_with("Air:"); }

// The new row starts with the default ID, not the source's, so a caller that needs one must set
// it.
std::shared_ptr<ERoleSkillCastInit> ERoleSkillCastInit::Copy() const {
    auto copy = std::make_shared<ERoleSkillCastInit>();
    CopyColumns(*copy, *this, {"ID", "IsChange"});
    return copy;
}

std::shared_ptr<ECharPart> ECharPart::Copy() const {
    auto copy = std::make_shared<ECharPart>();
    CopyColumns(*copy, *this, {"ID", "IsChange"});
    return copy;
}

}  // namespace Model::Entity
