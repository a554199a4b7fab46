/*
 * Shows the upgrades of one category and sells their next levels for gold. Choosing a category
 * stores its name in type, and LoadData fills the list from EntriesOf, each entry carrying a
 * shared pointer to the player's own record. Selecting an entry shows its current and next level;
 * Upgrade checks, takes the gold, changes the record, then reloads the entry and the totals. Which
 * of the three record types an entry holds decides the branch in OnSelectedChange, Upgrade and
 * Control_UpgradeItem::LoadData, so a new kind must be added to all three. The records panel at
 * the end reads the game status on its own.
 */
#include "ui/pages/Page_StrengthenDetail.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/EquipmentType.h"
#include "Model/Entity/FightRecords.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Entity/ModelType.h"
#include "Model/Entity/ProgressionRecords.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/Entity/TaskExcuteType.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/player/LPlayerPropsStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/player/LPlayerTaskStatus.h"
#include "Model/Logic/player/LUpgradeFunctional.h"
#include "Model/Logic/player/TaskContext.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Enum.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "ui/PagesWindow.h"
#include "ui/UIUtility.h"
#include "ui/UiSound.h"
#include "ui/controls/Control_ListView.h"
#include "ui/controls/Control_PressToMove.h"
#include "ui/controls/Control_TouchImageButton.h"
#include "ui/controls/Control_TouchTextButton.h"
#include "ui/pages/ArchiveSlots.h"
#include "ui/pages/CharacterPagesKit.h"

using charpages::Text;
using Model::Entity::EFunctionalEnhancement;
using Model::Entity::EProps;
using Model::Entity::EPropsFightAttribute;
using Model::Entity::EquipmentType;
using Model::Entity::ESkillEmphasis;
using Model::Entity::ESkills;
using Model::Entity::EWeaponUpgrade;
using Model::InstanceModel::IMRoleEquipmentUpgrade;
using Model::InstanceModel::IMRoleFunctional;
using Model::InstanceModel::IMRoleSkillCast;
using Model::Logic::LBase;
using Model::Logic::LUpgradeFunctional;

namespace {

constexpr float kSummaryGrowSeconds = 0.15f;
constexpr float kDetailsGrowSeconds = 0.15f;
// The scale the details panel grows to, while the category summary and the selection mark grow to
// 1.
constexpr float kDetailsScale = 1.2f;
constexpr float kMarkGrowSeconds = 0.05f;
constexpr float kEntryMarkDelay = 0.4f;
// The functional enhancement that is never listed, and the one that needs the double jump first.
constexpr int kUnlistedFunctional = 2;
constexpr int kNeedsDoubleJump = 7;
// Used both to refuse a purchase and to mark an entry as finished. Weapons and chips have no such
// constant; their top level is read from the tables.
constexpr int kTopSkillLevel = 5;
// What a skill's next level shows as its cost when there is no row for it.
constexpr const char* kNoSkillRowCost = "10000000";

// Scans the whole table in its own order, so the first of several matching rows wins, and null
// means no match. T must be named by the caller, because it cannot be deduced from a lambda.
template <class T>
std::shared_ptr<T> FirstRow(const std::function<bool(const T&)>& match) {
    auto rows = LBase::ListAll<T>();
    for (size_t i = 0; i < rows.size(); ++i)
        if (match(rows[i])) return rows.Shared(i);
    return nullptr;
}

std::shared_ptr<ESkillEmphasis> EmphasisRow(int skillID, int level) {
    return FirstRow<ESkillEmphasis>([&](const ESkillEmphasis& r) { return r.SkillID == skillID && r.Level == level; });
}

std::shared_ptr<EWeaponUpgrade> WeaponRow(const std::string& signal, int level) {
    return FirstRow<EWeaponUpgrade>(
        [&](const EWeaponUpgrade& r) { return r.PropsSignal == signal && r.Level == level; });
}

// Gives -1 when the signal has no rows. Any level from 0 up is then at or above the top, so the
// entry shows as finished and Upgrade refuses it.
int TopWeaponLevel(const std::string& signal) {
    int top = -1;
    for (const EWeaponUpgrade& r : LBase::ListAll<EWeaponUpgrade>())
        if (r.PropsSignal == signal) top = std::max(top, r.Level);
    return top;
}

// Each level of a chip is an item row of its own; the rows share SignName and differ in Level.
std::shared_ptr<EProps> ChipRow(const std::string& sign, int level) {
    return FirstRow<EProps>([&](const EProps& r) { return r.SignName == sign && r.Level == level; });
}

int TopChipLevel(const std::string& sign) {
    int top = -1;
    for (const EProps& r : LBase::ListAll<EProps>())
        if (r.SignName == sign) top = std::max(top, r.Level);
    return top;
}

// The level is not compared here, since a weapon's levels are kept in EWeaponUpgrade and this row
// only supplies the icon and name.
std::shared_ptr<EProps> WeaponItem(const std::string& signal) {
    return FirstRow<EProps>([&](const EProps& r) { return r.SignName == signal; });
}

std::shared_ptr<EFunctionalEnhancement> FunctionalRow(int id) { return LBase::Get<EFunctionalEnhancement>(id); }

std::string LevelText(int level) { return Text("ui_1676") + std::to_string(level); }

bool CanTwiceJump() {
    auto player = charpages::Player();
    return player && player->CanTwiceJump;
}

// The pointer form of any_cast gives null on another type instead of throwing, which lets callers
// try one record type after another. The match is exact: the any must hold a shared_ptr to T
// itself. A stored null pointer also reads as no record.
template <class T>
std::shared_ptr<T> RecordOf(const std::any& data) {
    if (const auto* p = std::any_cast<std::shared_ptr<T>>(&data)) return *p;
    return nullptr;
}

// The name must equal the name of the menu's scene object, spelling included, because
// OnMenuItemClicked looks the category up by it. Title and description are text keys, and progress
// returns a fraction.
struct CategoryRow {
    const char* name;
    const char* title;
    const char* description;
    float (*progress)();
};

const CategoryRow* CategoryOf(const std::string& name) {
    using Model::Logic::LPlayerStatus;
    static const CategoryRow rows[] = {
        {"general", "ui_89", "ui_90", &LPlayerStatus::GetFunctionalUpgradeProcess},
        {"skills", "ui_12", "ui_91", &LPlayerStatus::GetSkillUpgradeProcess},
        {"equipmen", "ui_11", "ui_92", &LPlayerStatus::GetEquipmentUpgradeProcess},
        {"mchip", "ui_10", "ui_93", &LPlayerStatus::GetMChipUpgradeProcess},
    };
    for (const CategoryRow& row : rows)
        if (name == row.name) return &row;
    return nullptr;
}

}  // namespace

// ---- The page ----

void Page_StrengthenDetail::Init() {
    // Paired with CloseWindow(true) in Free; both calls must stay together.
    UIUtility::OpenWindow(true);
    ContentPage::Init();
    const zn::Ref<Page_StrengthenDetail> self(this);
    Control_ListView& menu = Menu.Checked();
    Control_ListView& list = UpgradeList.Checked();
    menu.OnItemClick = [self](zn::SceneObject& sender) {
        if (self) self->OnMenuItemClicked(sender);
    };
    list.OnItemClick = [self](zn::SceneObject& sender) {
        if (self) self->OnListItemClicked(sender);
    };
    // Set before the first category is opened below, since that already fills the list.
    list.ColumnNumber = 2;
    // The first category goes through the same handler as a click, so type, summary and entries
    // are set together.
    if (Control_ListViewItem* first = menu.SetItemSelectedByIndex(0)) OnMenuItemClicked(first->Owner());
    if (Control_TouchTextButton* back = BackObj.Get())
        back->OnClicked = [self](zn::SceneObject&) {
            if (self) self->Close();
        };
}

void Page_StrengthenDetail::OnFrame() {
    if (charpages::BackPressed()) {
        Close();
        return;
    }
    // By keys: the tab keys step through the categories, the arrows through the entries, Enter buys.
    const int step = charpages::TabStep();
    Control_ListView* menu = Menu.Get();
    zn::SceneObject* content = menu ? menu->Content.Get() : nullptr;
    if (step == 0 || !content || content->ChildCount() == 0) return;
    // Stays at the first category when no child bears the current name.
    int at = 0;
    for (int i = 0; i < content->ChildCount(); ++i)
        if (content->Child(i).Name() == type) at = i;
    const int n = content->ChildCount();
    // Wraps at both ends. With four categories, a step of -1 from 0 gives -1 % 4 = -1, then -1 + 4
    // = 3, the last one; without adding n the index would be negative. From 3 a step of 1 gives 0.
    OnMenuItemClicked(content->Child(((at + step) % n + n) % n));
}

void Page_StrengthenDetail::Close() {
    if (PagesWindow* stack = charpages::Stack()) stack->ClosePage();
    if (!OnPageClosed) return;
    // Cleared before it runs, so that an action which opens the page again may set a new one.
    auto closed = std::move(OnPageClosed);
    // A std::function that was moved from is left in an unspecified state, so it is emptied
    // explicitly. Otherwise the test above could pass again at the next close.
    OnPageClosed = nullptr;
    closed();
}

void Page_StrengthenDetail::Free() {
    UIUtility::CloseWindow(true);
    ContentPage::Free();
    if (Control_ListView* list = UpgradeList.Get()) list->Clear();
}

std::string Page_StrengthenDetail::ProgressText(const std::string& category) {
    const CategoryRow* row = CategoryOf(category);
    if (!row) return {};
    // A fraction of 0.125 becomes "12.50%".
    return fmt::format("{:.2f}%", row->progress() * 100);
}

// Serves clicks, the tab keys and the opening of the page. The type must be set first, because
// LoadData and UpdateUI read it. A name that is no category blanks the summary and leaves the list
// empty.
void Page_StrengthenDetail::OnMenuItemClicked(zn::SceneObject& sender) {
    type = sender.Name();
    if (Control_ListView* menu = Menu.Get()) menu->SetItemSelected(sender.GetComponent<Control_ListViewItem>());
    if (const CategoryRow* row = CategoryOf(type))
        ShowMenuItemInfo(Text(row->title), ProgressText(type), Text(row->description));
    else
        ShowMenuItemInfo("", "", "");
    LoadData();
}

void Page_StrengthenDetail::ShowMenuItemInfo(const std::string& name, const std::string& bfb, const std::string& ds) {
    charpages::SetText(MenuInfoName, name);
    charpages::SetText(MenuInfoBFB, bfb);
    charpages::SetText(MenuInfoDescription, ds);
    if (zn::SceneObject* panel = MenuItemInfoPanel.Get()) charpages::GrowFromNothing(*panel, 1, kSummaryGrowSeconds);
}

// Null records are skipped, and without a player the result is empty. General entries and chips
// keep the order of the player's lists, while skills are sorted by InherentSkillsOrder and weapons
// by SubType. The sorts are stable, so equal keys keep the player's order too.
std::vector<std::any> Page_StrengthenDetail::EntriesOf(const std::string& category) {
    std::vector<std::any> out;
    auto player = charpages::Player();
    if (!player) return out;
    if (category == "general") {
        for (const auto& e : player->FunctionaList)
            if (e && e->EntityID != kUnlistedFunctional) out.emplace_back(e);
    } else if (category == "skills") {
        std::vector<std::shared_ptr<IMRoleSkillCast>> casts;
        if (player->SkillCastList)
            for (const auto& c : *player->SkillCastList)
                if (c && c->IsInherentSkills) casts.push_back(c);
        std::stable_sort(casts.begin(), casts.end(),
                         [](const auto& a, const auto& b) { return a->InherentSkillsOrder < b->InherentSkillsOrder; });
        // Each any receives a shared_ptr to IMRoleSkillCast, the exact type RecordOf asks for. The
        // pointers are shared with the player, so an upgrade made through an entry changes the
        // player's own skill.
        out.assign(casts.begin(), casts.end());
    } else if (category == "equipmen") {
        std::vector<std::shared_ptr<IMRoleEquipmentUpgrade>> weapons;
        for (const auto& u : player->EquipmentUpgradeList)
            if (u && u->Type == EquipmentType::Weapon) weapons.push_back(u);
        std::stable_sort(weapons.begin(), weapons.end(),
                         [](const auto& a, const auto& b) { return a->SubType < b->SubType; });
        out.assign(weapons.begin(), weapons.end());
    } else if (category == "mchip") {
        for (const auto& u : player->EquipmentUpgradeList)
            if (u && u->Type == EquipmentType::MChip) out.emplace_back(u);
    }
    return out;
}

// Rebuilds the list for the current type. The handlers of the buttons sit on the entries
// themselves, so they are set again after each BindData; wiring them once in Init would miss the
// entries of later categories.
void Page_StrengthenDetail::LoadData() {
    Control_ListView& list = UpgradeList.Checked();
    list.Clear();
    const CategoryRow* row = CategoryOf(type);
    charpages::SetText(Title, row ? Text(row->title) : "");
    if (row) {
        list.BindData("UpgradeItem", EntriesOf(type));
        // The details are filled here directly, as selecting by index gives back the item. If it
        // is not a Control_UpgradeItem the cast yields null and OnSelectedChange does nothing.
        if (Control_ListViewItem* first = list.SetItemSelectedByIndex(0))
            OnSelectedChange(dynamic_cast<Control_UpgradeItem*>(first));
        const zn::Ref<Page_StrengthenDetail> self(this);
        if (zn::SceneObject* content = list.Content.Get())
            for (zn::SceneObject* child : content->Children()) {
                auto* entry = child->GetComponent<Control_UpgradeItem>();
                if (!entry) continue;
                entry->LazyPlaySelectedTime = kEntryMarkDelay;
                if (Control_TouchImageButton* button = entry->BtnUpgrade.Get())
                    button->OnClicked = [self](zn::SceneObject& sender) {
                        if (self) self->OnItemBtnUpgradeClicked(sender);
                    };
            }
        if (Control_PressToMove* keys = archivepages::KeysOnly(*this)) {
            keys->OnSelectedChanged = [self](zn::SceneObject&, zn::SceneObject* item) {
                auto* entry = item ? item->GetComponent<Control_UpgradeItem>() : nullptr;
                if (!self || !entry) return;
                if (Control_ListView* entries = self->UpgradeList.Get()) entries->SetItemSelected(entry);
                self->OnSelectedChange(entry);
            };
            // Enter buys straight away, without passing through the entry's button.
            keys->OnItemClicked = [self](zn::SceneObject& item) {
                if (self) self->Upgrade(item.GetComponent<Control_UpgradeItem>());
            };
        }
    }
    // Runs for an unknown category as well, so the gold is current even when the list is empty.
    UpdateUI();
}

// Refreshes what a purchase changes outside the entry: the gold and the category's percentage.
// Upgrade calls it too.
void Page_StrengthenDetail::UpdateUI() {
    auto player = charpages::Player();
    charpages::SetText(DiamonText, player ? charpages::GoldText(player->Gold) : "0");
    if (CategoryOf(type)) charpages::SetText(BFB, ProgressText(type));
}

void Page_StrengthenDetail::OnListItemClicked(zn::SceneObject& sender) {
    OnSelectedChange(sender.GetComponent<Control_UpgradeItem>());
}

std::vector<std::string> Page_StrengthenDetail::GetPropsAttrs(int propsid) {
    // The owner's type is compared as well as its ID, because rows of other owner types may carry
    // the same number.
    auto set = FirstRow<EPropsFightAttribute>([&](const EPropsFightAttribute& r) {
        return r.OwnerID == propsid && r.Type == Model::Entity::ModelType::Props;
    });
    if (!set) return {};
    return set->ListAttrValue(LBase::Get<EProps>(propsid));
}

// Collects the descriptions of the current and next level, which ShowInfo receives after Text has
// been applied. A next level without a row leaves its description empty, which is how the last
// level shows no next line. Only chips fill the attribute lists.
void Page_StrengthenDetail::OnSelectedChange(Control_UpgradeItem* item) {
    if (!item) return;
    // The name is copied from the entry's own label, the first text component found beneath it, so
    // the order of the texts under the entry matters.
    const zn::Text* label = item->Owner().GetComponentInChildren<zn::Text>();
    const std::string name = label ? label->text : "";
    std::string current, next;
    std::vector<std::string> currentAttrs, nextAttrs;
    const std::any& data = item->Data();
    if (auto f = RecordOf<IMRoleFunctional>(data)) {
        auto row = FunctionalRow(f->EntityID);
        if (row) {
            current = LUpgradeFunctional::GetFunctionalLevelDescription(f->Level, row);
            next = LUpgradeFunctional::GetFunctionalLevelDescription(f->Level + 1, row);
        }
    } else if (auto s = RecordOf<IMRoleSkillCast>(data)) {
        const int level = s->Level();
        // A skill at level 0 has no emphasis row yet and shows the description of the skill
        // itself, with level 1 as the next.
        if (level > 0) {
            auto here = EmphasisRow(s->SkillID, level);
            current = here ? here->Description : "";
        } else if (auto skill = LBase::Get<ESkills>(s->SkillID)) {
            current = skill->Description;
        }
        auto up = EmphasisRow(s->SkillID, level + 1);
        next = up ? up->Description : "";
    } else if (auto u = RecordOf<IMRoleEquipmentUpgrade>(data)) {
        if (u->Type == EquipmentType::Weapon) {
            auto here = WeaponRow(u->PropsSignal, u->Level);
            current = here ? here->Description : "";
            auto up = WeaponRow(u->PropsSignal, u->Level + 1);
            next = up ? up->Description : "";
            // A weapon at level 1 may have no description of its own; this key then takes its
            // place. At other levels an empty description stays empty.
            if (current.empty() && u->Level == 1) current = "ui_1719";
        } else {
            auto item_ = LBase::Get<EProps>(u->PropsID);
            const std::string sign = item_ ? item_->SignName : "";
            // At level 0 the chip's own item is described; above that, the row for its level. A
            // chip at level 2 shows the rows for 2 and 3, both found by the sign name of the item.
            auto here = u->Level > 0 ? ChipRow(sign, u->Level) : item_;
            if (here) {
                current = here->Description;
                currentAttrs = GetPropsAttrs(here->ID);
            }
            if (auto up = ChipRow(sign, u->Level + 1)) {
                next = up->Description;
                nextAttrs = GetPropsAttrs(up->ID);
            }
        }
    }
    ShowInfo(name, Text(current), currentAttrs, Text(next), nextAttrs);
}

void Page_StrengthenDetail::ShowInfo(const std::string& name, const std::string& currentText,
                                     const std::vector<std::string>& currentAttrs, const std::string& nextText,
                                     const std::vector<std::string>& nextAttrs) {
    charpages::SetText(InfoName, name);
    charpages::SetText(InfoCurrentText, currentText.empty() ? Text("ui_1718") : Text("ui_1427") + ":" + currentText);
    charpages::SetText(InfoNextText, nextText.empty() ? "" : Text("ui_1428") + ":" + nextText);
    BindAttrs(currentAttrs, CurrentItemTemplate.Get());
    BindAttrs(nextAttrs, NextItemTemplate.Get());
    if (zn::SceneObject* panel = ItemInfoPanel.Get())
        charpages::GrowFromNothing(*panel, kDetailsScale, kDetailsGrowSeconds);
}

void Page_StrengthenDetail::BindAttrs(const std::vector<std::string>& attrs, zn::SceneObject* templateObj) {
    if (!templateObj) return;
    zn::SceneObject* parent = templateObj->Parent();
    if (!parent) return;
    const auto siblings = parent->Children();
    // Everything beside the template is destroyed, so the parent must hold nothing else worth
    // keeping. It is done at once so that the old lines are gone before the new copies are added.
    for (zn::SceneObject* sibling : siblings)
        if (sibling != templateObj) zn::SceneObject::DestroyNow(*sibling);
    if (attrs.empty()) {
        parent->SetActive(false);
        return;
    }
    for (const std::string& line : attrs) {
        zn::SceneObject& copy = zn::SceneObject::Clone(*templateObj, parent);
        // The copy is switched on by itself, so the template can stay inactive in the scene.
        copy.SetActive(true);
        if (auto* text = copy.GetComponentInChildren<zn::Text>(true)) text->text = line;
    }
    parent->SetActive(true);
}

// The button has to be a direct child of its entry. Placed any deeper, its parent has no
// Control_UpgradeItem, and the click does nothing.
void Page_StrengthenDetail::OnItemBtnUpgradeClicked(zn::SceneObject& sender) {
    zn::SceneObject* parent = sender.Parent();
    Upgrade(parent ? parent->GetComponent<Control_UpgradeItem>() : nullptr);
}

// Buys one level. In each branch the checks come first and return with a hint, so a refusal
// changes neither gold nor record. Gold is taken only once the next level's cost is known and
// affordable.
void Page_StrengthenDetail::Upgrade(Control_UpgradeItem* item) {
    if (!item) return;
    auto player = charpages::Player();
    if (!player) return;
    const auto refuse = [](const char* key) { charpages::Hint(key, true); };
    // Only checks the gold and hints when it falls short; the amount is taken later by ChangeGold.
    // With 300 gold a cost of 300 passes and 301 is refused.
    const auto pay = [&](int cost) {
        if (player->Gold < cost) {
            refuse("ui_102");
            return false;
        }
        return true;
    };
    // The copy shares the record with the player, so the changes below reach the player's data,
    // and the same value can be loaded into the entry again afterwards.
    const std::any data = item->Data();
    bool done = false;
    bool hadRecord = true;
    if (auto f = RecordOf<IMRoleFunctional>(data)) {
        auto row = FunctionalRow(f->EntityID);
        if (!row) return;
        if (f->Level >= row->MaxLevel) return refuse("ui_100");
        const int cost = LUpgradeFunctional::GetFunctionalLevelUse(f->Level + 1, row);
        if (!pay(cost)) return;
        // Control_UpgradeItem::LoadData hides this entry while the double jump is missing; the
        // purchase is refused here as well, before any gold is taken.
        if (f->EntityID == kNeedsDoubleJump && !player->CanTwiceJump) return refuse("ui_1180");
        Model::Logic::LPlayerStatus::ChangeGold(-cost);
        f->Level += 1;
        f->CurrentUse = 0;
        // Receives the level already raised, not the one before the purchase.
        LUpgradeFunctional::Upgrade(row, f->Level);
        done = true;
    } else if (auto s = RecordOf<IMRoleSkillCast>(data)) {
        const int level = s->Level();
        if (level >= kTopSkillLevel) return refuse("ui_100");
        auto row = EmphasisRow(s->SkillID, level + 1);
        if (!row) return refuse("ui_101");
        if (!pay(row->UpgradeUse)) return;
        Model::Logic::LPlayerStatus::ChangeGold(-row->UpgradeUse);
        // No level number is written for a skill: the purchase points the record at the emphasis
        // row of the next level. Enabling it also replaces the lock icon when the entry is
        // reloaded.
        s->EmphasisID = row->ID;
        s->IsEnable = true;
        s->CurrentUse = 0;
        done = true;
    } else if (auto u = RecordOf<IMRoleEquipmentUpgrade>(data)) {
        if (u->Type == EquipmentType::Weapon) {
            if (u->Level >= TopWeaponLevel(u->PropsSignal)) return refuse("ui_100");
            auto row = WeaponRow(u->PropsSignal, u->Level + 1);
            // A gap in the table ends here. With rows for levels 1, 2 and 4, a weapon at 2 is
            // below the top of 4 but finds no row for 3, and the purchase is refused before
            // payment.
            if (!row) return refuse("ui_101");
            if (!pay(row->UpgradeUse)) return;
            Model::Logic::LPlayerStatus::ChangeGold(-row->UpgradeUse);
            u->CurrentUse = 0;
            u->AttackAddition = row->AttackAddition;
            u->Level = row->Level;
            zn::Ref<CharInstanceModel> model;
            if (auto obj = Model::Logic::LPlayerStatus::GetCurrentPlayer())
                if (auto* holder = obj->GetComponent<CharInstanceModel>()) model = zn::Ref<CharInstanceModel>(*holder);
            // Comes after the record has its new level and attack addition, so the recalculation
            // can take them in. The model reference stays empty when there is no current player
            // object or it has no CharInstanceModel.
            player->FightAttribute = Model::Logic::LPlayerStatus::RecalculateRoleAttribute(player, model, 0);
        } else {
            auto current = LBase::Get<EProps>(u->PropsID);
            const std::string sign = current ? current->SignName : "";
            if (u->Level >= TopChipLevel(sign)) return refuse("ui_100");
            auto row = ChipRow(sign, u->Level + 1);
            if (!row) return refuse("ui_101");
            if (!pay(row->UpgradeUse)) return;
            Model::Logic::LPlayerStatus::ChangeGold(-row->UpgradeUse);
            u->CurrentUse = 0;
            u->Level = row->Level;
            // Chips go through their own routine with the new level's row, where weapons
            // recalculate the attributes directly.
            Model::Logic::LPlayerPropsStatus::UpgradeEquipment(u, row);
        }
        done = true;
    } else {
        // An entry without a known record is not an error: it is merely selected below, with no
        // sound, hint or task sweep.
        hadRecord = false;
    }
    // Must come before SetSelected, which asks IsDone whether to show the button, and IsDone reads
    // the panel that this reload switches.
    if (done) item->LoadData(data);
    if (!done && hadRecord) return;
    UpdateUI();
    if (Control_ListView* list = UpgradeList.Get()) list->SetItemSelected(item);
    item->SetSelected(true);
    if (!done) return;
    Model::Logic::TaskContext context;
    Model::Logic::LPlayerTaskStatus::TaskExcuteSweep(context, Model::Entity::TaskExcuteType::SpendMoney);
    charpages::Hint("ui_1684", false);
    UiSound::Play("UI_upgrade_lvup");
    // The details still describe the level before the purchase, so they are filled again.
    OnSelectedChange(item);
}

// ---- One entry ----

void Control_UpgradeItem::LoadData(std::any data) {
    Control_ListViewItem::LoadData(data);
    if (!data.has_value()) return;
    std::string icon, name, level, cost;
    bool finished = false;
    bool shown = true;
    bool chipInsets = false;
    if (auto f = RecordOf<IMRoleFunctional>(data)) {
        auto row = FunctionalRow(f->EntityID);
        if (row) {
            icon = "FunctionalIcon/" + row->Icon;
            name = Text(row->Name);
            level = LevelText(f->Level) + "/" + std::to_string(row->MaxLevel);
            cost = std::to_string(LUpgradeFunctional::GetFunctionalLevelUse(f->Level + 1, row));
            finished = f->Level >= row->MaxLevel;
        }
        // The entry is bound like the others but hidden, so it appears once the list is loaded
        // with the double jump available.
        shown = f->EntityID != kUnlistedFunctional && (f->EntityID != kNeedsDoubleJump || CanTwiceJump());
    } else if (auto s = RecordOf<IMRoleSkillCast>(data)) {
        auto skill = LBase::Get<ESkills>(s->SkillID);
        const int lv = s->Level();
        // A skill not yet enabled, or one without a row, shows the lock.
        icon = s->IsEnable && skill ? "SkillIcon/" + skill->Icon : "SkillIcon/lock";
        name = skill ? Text(skill->Name) : "";
        level = LevelText(lv) + "/" + std::to_string(kTopSkillLevel);
        if (auto up = EmphasisRow(s->SkillID, lv + 1))
            cost = std::to_string(up->UpgradeUse == 0 ? 1 : up->UpgradeUse);
        else
            cost = kNoSkillRowCost;
        // The same as reaching kTopSkillLevel: 4 is unfinished and 5 is finished.
        finished = lv > kTopSkillLevel - 1;
    } else if (auto u = RecordOf<IMRoleEquipmentUpgrade>(data)) {
        if (u->Type == EquipmentType::Weapon) {
            auto row = WeaponItem(u->PropsSignal);
            const int top = TopWeaponLevel(u->PropsSignal);
            if (row) {
                icon = "PropsIcon/" + row->Icon;
                name = Text(row->Name) + "(" + LevelText(u->Level) + ")";
            }
            level = LevelText(u->Level) + "/" + std::to_string(top);
            auto up = WeaponRow(u->PropsSignal, u->Level + 1);
            cost = std::to_string(up ? up->UpgradeUse : 1);
            finished = u->Level >= top;
        } else {
            auto row = LBase::Get<EProps>(u->PropsID);
            const std::string sign = row ? row->SignName : "";
            const int top = TopChipLevel(sign);
            if (row) {
                icon = "PropsIcon/" + row->Icon;
                name = row->GetName();
            }
            level = LevelText(u->Level) + "/" + std::to_string(top);
            auto up = ChipRow(sign, u->Level + 1);
            cost = std::to_string(up ? up->UpgradeUse : 1);
            finished = u->Level >= top;
            chipInsets = true;
        }
    } else {
        return;
    }
    charpages::SetSprite(Icon, icon);
    if (zn::Image* image = Icon.Get()) {
        auto& rect = zn::UiRect::Of(image->Owner());
        // Chip icons are inset by 11.5 at the sides and 8.5 at top and bottom, which makes them 23
        // narrower and 17 lower than the others. The zero branch clears any inset the entry had
        // before.
        rect.SetOffsetMin(chipInsets ? zn::Vec2(11.5f, 8.5f) : zn::Vec2(0));
        rect.SetOffsetMax(chipInsets ? zn::Vec2(-11.5f, -8.5f) : zn::Vec2(0));
    }
    charpages::SetText(Name, name);
    charpages::SetText(Level, level);
    charpages::SetText(NeedUse, cost);
    charpages::SetShown(DonePanel, finished);
    charpages::SetShown(NotDonePanel, !finished);
    Owner().SetActive(shown);
}

// Reads the panel and not the record, so the answer is right only after LoadData has run.
// ActiveSelf looks at the panel's own switch, whether or not the entry above it is shown.
bool Control_UpgradeItem::IsDone() const {
    const zn::SceneObject* done = DonePanel.Get();
    return done && done->ActiveSelf();
}

void Control_UpgradeItem::SetSelected(bool isSelected) {
    Control_ListViewItem::SetSelected(isSelected);
    zn::SceneObject* button = BtnUpgrade ? &BtnUpgrade->Owner() : nullptr;
    zn::SceneObject* mark = SelectedImage ? &SelectedImage->Owner() : nullptr;
    if (!isSelected) {
        if (button) button->SetActive(false);
        if (mark) mark->SetActive(false);
        return;
    }
    // Only a selected entry offers its button, and only while a level is left to buy.
    if (button) button->SetActive(!IsDone());
    if (mark) {
        mark->SetActive(true);
        charpages::GrowFromNothing(*mark, 1, kMarkGrowSeconds, true);
    }
}

// ---- The records panel ----

void Control_GradePanel::OnFirstFrame() {
    UpdateText();
    if (zn::HorizontalLayoutGroup* group = HorizontalLayoutGroup.Get())
        zn::LayoutRebuilder::ForceRebuild(zn::UiRect::Of(group->Owner()));
}

// Without a game the counts read 0 and the licence stays empty. A farthest gate of 0 means none
// was reached, leaving just the heading; otherwise the gate's description follows, with the block
// in brackets if there is one.
void Control_GradePanel::UpdateText() {
    const auto& game = Model::DAL::StatusManager::Instance().GStatus;
    charpages::SetText(Name, Text("ui_1452"));
    charpages::SetText(MaxLicenseTitle, Text("ui_1453"));
    std::string farthest = Text("ui_1449") + " ";
    if (game && game->FarthestArrivalGate != 0) {
        auto gate = LBase::Get<Model::Entity::EGate>(game->FarthestArrivalGate);
        farthest += Text(gate ? gate->Description : "");
        if (!game->FarthestArrivalBlock.empty()) farthest += "(" + game->FarthestArrivalBlock + ")";
    }
    charpages::SetText(FarthestArrival, farthest);
    charpages::SetText(KilledTotalNum, Text("ui_1450") + " " + std::to_string(game ? game->KilledTotalNum : 0));
    charpages::SetText(DeadTotalNum, Text("ui_1451") + " " + std::to_string(game ? game->DeadTotalNum : 0));
    // A licence with ID 0 counts as none, the same as a missing one. The cup is then hidden, and
    // the title set above is blanked again.
    const auto licence = game ? game->MaxLicense : nullptr;
    auto row = licence && licence->LicenseID != 0 ? licence->Entity() : nullptr;
    if (licence && licence->LicenseID != 0) {
        charpages::SetSprite(CupImage, "License/" + zn::EnumName(licence->CupType) + "Cup");
        if (zn::Image* cup = CupImage.Get()) cup->Owner().SetActive(true);
        charpages::SetText(MaxLicense, row ? Text(row->Name) : "");
    } else {
        if (zn::Image* cup = CupImage.Get()) cup->Owner().SetActive(false);
        charpages::SetText(MaxLicense, "");
        charpages::SetText(MaxLicenseTitle, "");
    }
}
