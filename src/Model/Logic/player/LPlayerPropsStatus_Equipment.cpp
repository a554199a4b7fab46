// Equipment from the inventory's side: taking pieces in, picking up a weapon, the wardrobe every player owns,
// hair colour, swapping pieces for their next level, and strengthening with materials.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Model/Entity/AttributeText.h"
#include "Model/Entity/FightRecords.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LConfig.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerPropsStatus.h"
#include "Model/Logic/player/LPlayerPropsStatus_Shared.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "engine/core/Check.h"
#include "engine/core/Enum.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/render/Renderers.h"
#include "presentation/Sound.h"
#include "utility/Utility.h"

namespace Model::Logic {

using Entity::EFightRoleAttribute;
using Entity::EProps;
using Entity::EquipmentSlot;
using Entity::EquipmentType;
using Entity::PropsType;
using Entity::QualityType;
using InstanceModel::IMRoleAttribute;
using InstanceModel::IMRoleEquipment;
using InstanceModel::IMRoleProps;

namespace {

constexpr const char* kUiSounds = "SoundClips/UISoundClips/";
// Strengthening works on levels 0 to 6, so a piece takes at most seven steps; at 7 both the check
// and the action refuse it.
constexpr int kMaxIntensifyLevel = 7;
// The wardrobe every player owns, the piece it no longer holds, and what is worn by default.
constexpr int kWardrobe[] = {400, 399, 396, 394, 395, 393};
constexpr int kRemovedPiece = 397;
constexpr int kDefaultHair = 394;
constexpr int kDefaultFashion = 393;

// Gains one unit at ordinary quality and level 0 with no prepared attributes, and shows the pickup
// notice. The result is null when no new record comes of it, for instance for a fashion or hair
// piece the player already has, so callers must test it before reading the ID.
LPlayerPropsStatus::PropsPtr PlainGain(int propsID) {
    return LPlayerPropsStatus::GetProps(propsID, 1, true, QualityType::Ordinary, nullptr, 0, false);
}

// Returns the first match in list order, or null when the slot is empty.
LPlayerStatus::EquipmentPtr WornIn(const InstanceModel::IMRole& record, EquipmentSlot slot) {
    for (const auto& piece : *record.EquipmentList)
        if (piece->Slot == slot) return piece;
    return nullptr;
}

// Strengthening sounds play in front of the gameplay camera.
void PlayIntensifySound(std::string_view name) {
    const auto& camera = LWeather::GateCameraObj;
    // The sound sits 9 units along z from the camera, or at (0, 0, 9) when there is no gameplay
    // camera.
    const zn::Vec3 at = (camera ? camera->Position() : zn::Vec3(0)) + zn::Vec3(0, 0, 9);
    Sound::PlaySoundEffect(name, at, true, kUiSounds, 1, 0, -1);
}

// The piece being strengthened, worn or owned.
struct Piece {
    // The four raw pointers aim into the worn entry or owned record, so writing through them
    // changes the piece itself. They hold only while that entry lives; the members after them are
    // copies or shared handles and survive its removal.
    std::shared_ptr<IMRoleAttribute>* attribute = nullptr;
    int* level = nullptr;
    std::vector<std::shared_ptr<InstanceModel::IMIntensifyMaterial>>* materialLog = nullptr;
    std::vector<std::string>* levelLog = nullptr;
    QualityType quality{};
    std::shared_ptr<EProps> item;
    std::shared_ptr<Entity::EPropsFightAttribute> baseRow;
    EquipmentType part{};
};

// False when the worn entry or the owned record that `isInBody` names is missing.
bool PieceOf(bool isInBody, const LPlayerPropsStatus::PropsPtr& props, const LPlayerPropsStatus::EquipmentPtr& worn,
             Piece& out) {
    if (isInBody) {
        if (!worn) return false;
        out = {&worn->Attribute, &worn->Level,           &worn->IntensifyMaterialLog,  &worn->IntensifyLevelMaterialLog,
               worn->Quality,    worn->GetPropsEntity(), worn->GetPropBaseAttribute(), worn->Type};
    } else {
        if (!props) return false;
        const auto item = props->GetPropsEntity();
        // For an owned piece the part comes from the item row. If the row is missing, the part
        // falls back to the zero enumerator and item stays null, which ValidateIntensifyParameter
        // and DecomposeEquipment both refuse.
        out = {&props->Attribute,
               &props->Level,
               &props->IntensifyMaterialLog,
               &props->IntensifyLevelMaterialLog,
               props->quality,
               item,
               props->GetPropBaseAttribute(),
               item ? item->EquippedPart : EquipmentType{}};
    }
    return true;
}

// SellPrice × B × G^steps × (Q + 1)^(quality − 1), in double precision.
double IntensifyCost(const EProps& item, int steps) {
    const double b = Utility::ToFloat(LConfig::IntensifyGoldBase);
    const double g = Utility::ToFloat(LConfig::IntensifyGoldLevel);
    const double q = Utility::ToFloat(LConfig::IntensifyGoldQuality);
    // The quality here is the item row's, not the one the player's piece was gained with, and a
    // quality value of 1 leaves the price unscaled. With SellPrice 100, B 0.5, G 2, Q 0.5, three
    // steps and quality value 2 this gives 100 × 0.5 × 8 × 1.5 = 600.
    return item.SellPrice * b * std::pow(g, steps) * std::pow(q + 1, static_cast<int>(item.Quality) - 1);
}

// The random-attribute row a material names for strengthening a piece of that part; 0 for other parts.
int IntensifyRowOf(const EProps& material, EquipmentType part) {
    // Zero doubles as "does not suit this part": ListMaterial leaves such materials out, and
    // ValidateIntensifyParameter refuses them for weapon, body and boots.
    switch (part) {
        case EquipmentType::Weapon:
            return material.WeaponIntensify;
        case EquipmentType::Body:
            return material.ClothesIntensify;
        case EquipmentType::Boots:
            return material.BootsIntensify;
        default:
            return 0;
    }
}

// Takes the level before the step: going from 0 to 1 costs 2 units, from 1 to 2 costs 4, and the
// last step, from 6 to 7, costs 14.
int UnitsNeeded(int level) { return 2 * (level + 1); }

// This also takes the level before the step, so the first, fourth and seventh steps draw an
// attribute and a piece gathers at most three.
bool DrawsAttribute(int level) { return level == 0 || level == 3 || level == 6; }

// An empty name stands for "no attribute"; the drawing code uses that to keep such materials out
// of the pool.
std::string AttributeNameOf(const std::shared_ptr<Entity::ERandomAttribute>& row) {
    return row ? zn::EnumName(row->AttributeName) : std::string();
}

// The value of a strengthening attribute as the piece's own quality shows it.
float TextValue(const Entity::ERandomAttribute& row, QualityType quality) {
    // Any quality other than ordinary and legend takes the rare value. The result feeds only the
    // attribute text; the numeric gain is worked out by SetAttachAttribute.
    if (quality == QualityType::Ordinary) return row.OrdinaryValue;
    if (quality == QualityType::Legend) return row.LegendValue;
    return row.RareValue;
}

// One item can be spread over several records, because GetProps opens a new one once a stack is
// full, so the units have to be summed over the whole bag.
int OwnedUnits(const InstanceModel::IMRole& record, int itemId) {
    int sum = 0;
    for (const auto& owned : record.PropsList)
        if (owned->PropID == itemId) sum += owned->Num;
    return sum;
}

using zn::ListHas;

}  // namespace

void LPlayerPropsStatus::PickEquipment(int propsID, std::string_view type, int num) {
    QualityType quality{};
    // The name must both parse and be a defined quality; this is tested before anything is gained.
    if (!zn::ParseEnum(type, quality) || !zn::IsDefined(quality)) zn::Fail("no item quality is named \"{}\"", type);
    GetProps(propsID, num, true, quality, nullptr, 0, false);
}

// The old weapon goes back to the bag and is dropped at the player's feet as well.
void LPlayerPropsStatus::PickWeapon(int propsID) {
    if (const auto record = ItemsShared::PlayerRecord())
        if (const auto old = WornIn(*record, EquipmentSlot::Weapon)) {
            // The old weapon comes off before the new one is gained. The local shared pointer
            // keeps the piece alive, so its PropsID can still be read for the drop model.
            LPlayerStatus::DemountEquipment(old, true);
            LPlayerStatus::CreateDropPropsModel(LPlayerStatus::GetCurrentPlayer(), old->PropsID, 1, "");
            Sound::PlayUISoundClip("UI_itemdrop", 0, kUiSounds, false);
        }
    if (const auto props = PlainGain(propsID)) LPlayerStatus::ChangeEquipment(props->ID, EquipmentSlot::Weapon);
}

// Can run repeatedly without piling up pieces: it takes off the retired piece, grants only what is
// neither in the bag nor worn, and puts on defaults only where a slot is empty.
void LPlayerPropsStatus::InitFashion() {
    const auto record = ItemsShared::PlayerRecord();
    if (!record) return;
    auto& worn = *record->EquipmentList;
    // Done first, so that if the retired piece held the hair or fashion slot, the checks further
    // down see that slot as empty and fill it with the default.
    worn.erase(std::remove_if(worn.begin(), worn.end(), [](const auto& e) { return e->PropsID == kRemovedPiece; }),
               worn.end());
    for (const int id : kWardrobe) {
        // Bag and worn list are both searched, since a piece being worn may have no record in the
        // bag.
        const bool owned = std::any_of(record->PropsList.begin(), record->PropsList.end(),
                                       [id](const auto& p) { return p->PropID == id; });
        const bool wearing = std::any_of(worn.begin(), worn.end(), [id](const auto& e) { return e->PropsID == id; });
        if (!owned && !wearing) PlainGain(id);
    }
    // Both slots are read before either default goes on, so dressing the hair cannot sway the
    // decision about the fashion piece.
    const bool noHair = !WornIn(*record, EquipmentSlot::Hair);
    const bool noFashion = !WornIn(*record, EquipmentSlot::Fashion);
    if (noHair) DressUp(kDefaultHair);
    if (noFashion) DressUp(kDefaultFashion);
    // Tinting comes last because it paints only the hair meshes hanging on the player at that
    // moment.
    DressUpForHairColor();
}

// Wears a piece that is already in the bag; without such a record it does nothing and leaves the
// current outfit on.
void LPlayerPropsStatus::DressUp(int propsID) {
    const auto record = ItemsShared::PlayerRecord();
    if (!record) return;
    PropsPtr owned;
    for (const auto& p : record->PropsList)
        if (p->PropID == propsID) {
            owned = p;
            break;
        }
    if (!owned) return;
    const auto item = owned->GetPropsEntity();
    // Everything that is not hair, including a piece whose item row is missing, goes to the
    // fashion slot.
    const EquipmentSlot slot =
        item && item->EquippedPart == EquipmentType::Hair ? EquipmentSlot::Hair : EquipmentSlot::Fashion;
    if (const auto old = WornIn(*record, slot)) LPlayerStatus::DemountEquipment(old, true);
    LPlayerStatus::ChangeEquipment(owned->ID, slot);
}

// Looks up the shade for the record's HairColor and writes it to each hair mesh below the player.
void LPlayerPropsStatus::DressUpForHairColor() {
    struct Shade {
        zn::Color main, selfLit;
    };
    auto rgb = [](int r, int g, int b) { return zn::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1); };
    // The row order must follow the numeric values of HairColor, which indexes this table
    // directly.
    const Shade shades[] = {
        {rgb(214, 186, 0), rgb(255, 203, 0)},      // Yellow
        {rgb(161, 4, 153), rgb(163, 20, 153)},     // Purple
        {rgb(20, 20, 20), rgb(50, 50, 50)},        // Black
        {rgb(75, 136, 236), rgb(36, 146, 255)},    // Blue
        {rgb(255, 255, 255), rgb(212, 212, 212)},  // Brown
        {rgb(139, 17, 35), rgb(210, 22, 22)},      // Red
    };
    const auto player = LPlayerStatus::GetCurrentPlayer();
    const auto record = ItemsShared::PlayerRecord();
    if (!player || !record) return;
    const int colour = static_cast<int>(record->HairColor);
    // A colour value outside the table leaves the materials as they are.
    if (colour < 0 || colour >= static_cast<int>(std::size(shades))) return;
    const Shade& shade = shades[colour];
    // Her figure is jointed: the hair hangs on the head's bone, not on the figure's root.
    std::vector<zn::SceneObject*> parts = player->Children();
    // Walks the whole hierarchy breadth first by appending each object's children to the list
    // being read. The loop goes by index and copies the pointer out first, because the insert may
    // reallocate the vector and would invalidate iterators.
    for (size_t i = 0; i < parts.size(); ++i) {
        zn::SceneObject* child = parts[i];
        const auto below = child->Children();
        parts.insert(parts.end(), below.begin(), below.end());
        // The match ignores case. Skipping an object here does not skip what hangs below it, as
        // its children are already queued.
        if (zn::text::ToLower(child->Name()).find("_hair_") == std::string::npos) continue;
        auto* mesh = child->GetComponent<zn::MeshRenderer>();
        if (!mesh || mesh->SharedMaterials().empty()) continue;
        const auto material = mesh->GetMaterial();
        material->SetColor("_MainColor", shade.main);
        material->SetColor("_SelfLitColor", shade.selfLit);
    }
}

// Swaps each worn piece that shares its SignName with the next level's row for a fresh copy of
// that next level.
void LPlayerPropsStatus::UpgradeEquipment(const std::shared_ptr<InstanceModel::IMRoleEquipmentUpgrade>& source,
                                          const std::shared_ptr<EProps>& next) {
    const auto& nextRow = zn::Deref(next.get(), "next level's item row");
    const auto record = ItemsShared::PlayerRecord();
    if (!record) return;
    // A copy of the worn list, because taking pieces off and putting them on changes the original
    // during the loop.
    const auto worn = *record->EquipmentList;
    const EquipmentSlot slot =
        nextRow.EquippedPart == EquipmentType::MChip ? EquipmentSlot::MChip : EquipmentSlot::Weapon;
    for (const auto& piece : worn) {
        const auto item = piece->GetPropsEntity();
        if (!item || item->SignName != nextRow.SignName) continue;
        // Passes false, where PickWeapon passes true to get the old piece back into the bag: the
        // next level replaces this one.
        LPlayerStatus::DemountEquipment(piece, false);
        if (const auto props = PlainGain(nextRow.ID)) LPlayerStatus::ChangeEquipment(props->ID, slot);
    }
    // Reached even when no worn piece matched, so the entry moves on to the next level either way.
    zn::Deref(source.get(), "upgrade entry").PropsID = nextRow.ID;
}

// ---- Strengthening with materials ----

std::shared_ptr<Entity::ERandomAttribute> LPlayerPropsStatus::GetPropsRandomAttribute(
    const std::shared_ptr<EProps>& equipment, int materialID) {
    const auto material = LBase::Get<EProps>(materialID);
    if (!equipment || !material) return nullptr;
    return material->GetRandomAttribute(equipment->EquippedPart);
}

// Changes nothing, so it serves both as the gate of IntensifyEquipment and as the per-material
// flag in ListMaterial. It covers the level cap, gold, units and repeated attributes.
bool LPlayerPropsStatus::ValidateIntensifyParameter(bool isInBody, const PropsPtr& roleProps,
                                                    const EquipmentPtr& roleEquipment, int materialID) {
    Piece piece;
    if (!PieceOf(isInBody, roleProps, roleEquipment, piece)) return false;
    // Level and material logs belong to the record as a whole, so a stack of several pieces cannot
    // be strengthened as one.
    if (!isInBody && roleProps->Num != 1) return false;
    const int level = *piece.level;
    const auto material = LBase::Get<EProps>(materialID);
    if (!piece.item || piece.item->Type != PropsType::Equipment || !material) return false;
    const bool strengthened =
        piece.part == EquipmentType::Body || piece.part == EquipmentType::Weapon || piece.part == EquipmentType::Boots;
    // The test is limited to these three parts because IntensifyRowOf returns 0 for any material
    // on other parts.
    if (strengthened && IntensifyRowOf(*material, piece.part) == 0) return false;
    const auto attribute = material->GetRandomAttribute(piece.part);
    if (level >= kMaxIntensifyLevel) return false;
    const auto record = ItemsShared::PlayerRecord();
    // Must stay the same expression that IntensifyEquipment charges; a piece at level 2 is priced
    // with G to the power 3.
    if (!record || record->Gold < IntensifyCost(*piece.item, level + 1)) return false;
    if (OwnedUnits(*record, materialID) < UnitsNeeded(level)) return false;
    // On a drawing level, a material whose attribute an earlier step already drew is refused.
    // Steps that drew nothing carry an empty name in the log.
    if (DrawsAttribute(level) && attribute) {
        const std::string name = AttributeNameOf(attribute);
        for (const auto& used : *piece.materialLog)
            if (used->AttributeName == name) return false;
    }
    return true;
}

// Raises the piece by one level: fixed gain by part, a random attribute on drawing levels, then
// payment, logging and recalculation. All conditions are settled before the first change, and a
// refusal only plays a sound.
void LPlayerPropsStatus::IntensifyEquipment(bool isInBody, const PropsPtr& roleProps, const EquipmentPtr& roleEquipment,
                                            int materialID) {
    Piece piece;
    if (!ValidateIntensifyParameter(isInBody, roleProps, roleEquipment, materialID) ||
        !PieceOf(isInBody, roleProps, roleEquipment, piece) || *piece.level >= kMaxIntensifyLevel) {
        PlayIntensifySound("UI_Click-invalid");
        return;
    }
    const auto record = ItemsShared::PlayerRecord();
    auto& holder = zn::Deref(piece.attribute->get(), "piece's attribute set");
    const int level = *piece.level;
    const int units = UnitsNeeded(level);
    // A default-built set stands in for a missing base row, so the gains below need no null check.
    const EFightRoleAttribute none;
    const EFightRoleAttribute& base = piece.baseRow ? *piece.baseRow : none;

    switch (piece.part) {
        case EquipmentType::Weapon:
            // The share is taken from the base row, not from the grown value, so each step adds
            // the same amount. A base attack of 100 gives 100 / 7 = 14.29, hence 14 a step and 98
            // over all seven.
            holder.Attack += zn::ToInt(std::nearbyint(static_cast<double>(base.Attack) / 7));
            holder.CriticalStrikeOdds += 0.01;
            break;
        case EquipmentType::Body:
            // With a base life of 200 and a base defence of 20, one step adds 60 life and 6 + 2 =
            // 8 defence.
            holder.LifeLimit += zn::ToInt(base.LifeLimit * 0.3);
            holder.Defend += zn::ToInt(base.Defend * 0.3) + 2;
            break;
        case EquipmentType::Boots:
            holder.Defend += 4;
            break;
        default:
            break;
    }

    // Stays empty on levels that draw nothing and when the pool is empty; the log entry below then
    // carries no attribute name.
    std::string drawn;
    if (DrawsAttribute(level)) {
        // Earlier materials whose attributes the piece lacks count by the units used, the current one by its own.
        std::vector<int> pool;
        // At level 3 the log may hold 2 units of A, 4 of B and 6 of C, with 8 of D being spent
        // now. If A's attribute was drawn at level 0, the pool has 4 + 6 + 8 = 18 entries and D
        // wins with 8 in 18. At level 0 the log is empty, so only the current material can be
        // drawn.
        for (const auto& used : *piece.materialLog) {
            const std::string name = AttributeNameOf(GetPropsRandomAttribute(piece.item, used->MaterialID));
            if (!name.empty() && !ListHas(*piece.levelLog, name)) pool.insert(pool.end(), used->Num, used->MaterialID);
        }
        const std::string own = AttributeNameOf(GetPropsRandomAttribute(piece.item, materialID));
        if (!own.empty() && !ListHas(*piece.levelLog, own)) pool.insert(pool.end(), units, materialID);
        if (!pool.empty()) {
            const auto shuffled = GetRandomList(pool);
            const int picked = shuffled[static_cast<size_t>(zn::Random::Range(0, static_cast<int>(shuffled.size())))];
            // Only materials with a non-empty attribute name entered the pool, so this row is not
            // null and may be dereferenced below.
            const auto row = GetPropsRandomAttribute(piece.item, picked);
            drawn = AttributeNameOf(row);
            // Remembering the name keeps the same attribute from being drawn again on a later
            // step.
            piece.levelLog->push_back(drawn);
            EFightRoleAttribute gained;
            SetAttachAttribute(piece.item, row, gained);
            AddAttrList(*piece.attribute, piece.part, drawn, TextValue(*row, piece.quality));
            auto merged = holder.ConvertToEntity(0);
            merged->Merge(gained);
            // The assignment below overwrites the entire set, its text list included, so the list,
            // which already has the new text, is set aside and put back. Assigning through the
            // reference keeps the set object itself in place for whoever shares it.
            const auto texts = holder.attrList;
            holder = *merged->ConvertToStatus();
            holder.attrList = texts;
        }
    }

    record->Gold -= IntensifyCost(*piece.item, level + 1);
    int needed = units;
    // Loops over a copy because RemoveOwned changes the bag. With 8 units needed and stacks of 5
    // and 10, the first stack is removed and the second drops to 7; a stack that matches the need
    // exactly is removed too, so none is left at zero.
    for (const auto& owned : std::vector(record->PropsList)) {
        if (needed <= 0) break;
        if (owned->PropID != materialID) continue;
        if (owned->Num > needed) {
            owned->Num -= needed;
            needed = 0;
        } else {
            needed -= owned->Num;
            ItemsShared::RemoveOwned(*record, owned);
        }
    }
    *piece.level = level + 1;
    // The log serves later draws as their pool and DecomposeEquipment as the list of units to give
    // back.
    auto entry = std::make_shared<InstanceModel::IMIntensifyMaterial>();
    entry->MaterialID = materialID;
    entry->Num = units;
    entry->AttributeName = drawn;
    piece.materialLog->push_back(entry);

    ItemsShared::RecalculatePlayer();
    PlayIntensifySound("confirm-window-yes");
}

std::vector<std::pair<LPlayerPropsStatus::PropsPtr, bool>> LPlayerPropsStatus::ListMaterial(
    bool isInBody, const PropsPtr& roleProps, const EquipmentPtr& roleEquipment) {
    std::vector<std::pair<PropsPtr, bool>> out;
    Piece piece;
    const auto record = ItemsShared::PlayerRecord();
    if (!record || !PieceOf(isInBody, roleProps, roleEquipment, piece)) return out;
    for (const auto& owned : std::vector(record->PropsList)) {
        const auto material = owned->GetPropsEntity();
        if (!material || material->Type != PropsType::Props || material->UseType != Entity::PropUseType::Materials)
            continue;
        // Units are counted over all stacks, so two stacks of one material get the same flag.
        // Materials that suit the part but cannot be used now are still listed, with false.
        const bool valid = ValidateIntensifyParameter(isInBody, roleProps, roleEquipment, owned->PropID);
        if (IntensifyRowOf(*material, piece.part) != 0) out.emplace_back(owned, valid);
    }
    return out;
}

// Undoes all strengthening for gold: the logged materials come back and the piece is replaced by a
// plain one. Each refusal happens before the gold is taken, so false means nothing changed.
bool LPlayerPropsStatus::DecomposeEquipment(bool isInBody, const PropsPtr& roleProps,
                                            const EquipmentPtr& roleEquipment) {
    Piece piece;
    if (!PieceOf(isInBody, roleProps, roleEquipment, piece)) return false;
    if (!isInBody && (roleProps->Level == 0 || roleProps->Num != 1)) return false;
    if (!piece.item || piece.item->Type != PropsType::Equipment) return false;
    const auto record = ItemsShared::PlayerRecord();
    if (!record) return false;
    // Priced by the level reached, so a level 3 piece pays G to the power 3.
    const double cost = IntensifyCost(*piece.item, *piece.level);
    if (record->Gold < cost) return false;
    record->Gold -= cost;
    // Gives back the units of each logged step; a piece at level 3 returns 2 + 4 + 6 = 12.
    for (const auto& used : std::vector(*piece.materialLog))
        GetProps(used->MaterialID, used->Num, true, QualityType::Ordinary, nullptr, 0, false);
    if (isInBody)
        // Taken off properly, so that the piece's passive skills go with it.
        LPlayerStatus::DemountEquipment(roleEquipment, false);
    else
        ItemsShared::RemoveOwned(*record, roleProps);
    // The item handle in piece is shared and outlives the removed record, unlike the raw pointers,
    // which must not be used from here on.
    PlainGain(piece.item->ID);
    ItemsShared::RecalculatePlayer();
    return true;
}

// Stores the attribute as text of the form name_number and creates the list on first use. A text
// that is already there is not added twice.
void LPlayerPropsStatus::AddAttrList(const AttributePtr& fightAttribute, EquipmentType, std::string_view name,
                                     float randomNum) {
    auto& holder = zn::Deref(fightAttribute.get(), "attribute set");
    if (!holder.attrList) holder.attrList = std::make_shared<std::vector<std::string>>();
    const std::string text = std::string(name) + "_" + Entity::AttributeText::Number(randomNum);
    if (!ListHas(*holder.attrList, text)) holder.attrList->push_back(text);
}

}  // namespace Model::Logic
