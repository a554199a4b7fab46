/*
 * Lets the player view, drop, install and exchange chips, and choose one reward out of several.
 * The pages share one slot layout and read the worn chips afresh from the player's record, so
 * after a change they despawn the slots and build them again. The choice page hands equipment to
 * the change page together with a callback that opens the door once the chip is in. On the change
 * page a tap is checked first, then the icons fly, and only the landing changes gold, bag and
 * equipment.
 */
#include <algorithm>
#include <memory>

#include "Model/Entity/EquipmentSlot.h"
#include "Model/Entity/EquipmentType.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/Entity/PropsType.h"
#include "Model/Entity/QualityType.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/events/EventProcessor.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerPropsStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/player/LUpgradeFunctional.h"
#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"
#include "presentation/Effect.h"
#include "ui/AppUI.h"
#include "ui/MultiObjectManager.h"
#include "ui/PagesWindow.h"
#include "ui/UIUtility.h"
#include "ui/UiSound.h"
#include "ui/Windows/DialogBoxWindow.h"
#include "ui/controls/Control_ListView.h"
#include "ui/controls/Control_PressToMove.h"
#include "ui/controls/Control_TouchImageButton.h"
#include "ui/controls/Control_TouchTextButton.h"
#include "ui/pages/CharacterPagesKit.h"
#include "ui/pages/Control_InstallChipShrinkItem.h"
#include "ui/pages/Control_Menu.h"
#include "ui/pages/Control_PropInfo.h"
#include "ui/pages/Page_MChipsChange.h"
#include "ui/pages/PropInfoBoxWindow.h"
#include "utility/Utility.h"
#include "world/PropsTrigger.h"

using charpages::Text;
using Model::Entity::EProps;
using Model::Entity::EquipmentSlot;
using Model::Entity::EquipmentType;
using Model::InstanceModel::IMRoleEquipment;
using Model::Logic::LBase;
using Model::Logic::LPlayerStatus;

namespace {

// Slots sit in rows of eight. Even rows start at 91 and odd rows at 37, which is 54 further left
// or about half a step of 111.6, so neighbouring rows interlock.
constexpr int kSlotsPerRow = 8;
constexpr float kSlotStep = 111.6f;
constexpr float kRowStep = 96;
constexpr float kEvenRowX = 91, kOddRowX = 37;
constexpr float kSlotWidth = 54, kSlotHeight = 60;
constexpr float kFlightSeconds = 0.2f;
constexpr float kDropSoundDelay = 0.2f;
// The free slot of the change page.
constexpr const char* kFreeSlot = "new";

using EquipmentPtr = std::shared_ptr<IMRoleEquipment>;

// Gives an empty list when there is no player or no equipment list, so callers can loop over it
// without a check.
std::vector<EquipmentPtr> InstalledChips() {
    auto player = charpages::Player();
    return player && player->EquipmentList ? player->ListMChips() : std::vector<EquipmentPtr>{};
}

// The very entry is still worn, not merely one like it.
bool IsInstalled(const EquipmentPtr& chip) {
    const auto chips = InstalledChips();
    return chip && std::find(chips.begin(), chips.end(), chip) != chips.end();
}

// The cast succeeds only for exactly this pointer type; an item holding other data, or none,
// yields null.
EquipmentPtr EntryOf(const Control_ListViewItem& item) {
    if (const auto* p = std::any_cast<EquipmentPtr>(&item.Data())) return *p;
    return nullptr;
}

void ShowGauge(const zn::Ref<zn::Text>& text, const zn::Ref<zn::Image>& gauge) {
    auto player = charpages::Player();
    // The gauge shows the power after PowerInUse, the same figure the change page compares with
    // MaxPow. With 6 in use of 12 the text is "6/12" and the fill 0.5; a maximum of 0 gives an
    // empty gauge instead of a division by zero.
    const int used = chipslots::PowerInUse(chipslots::InstalledPow());
    const int max = player ? player->MaxPow : 0;
    charpages::SetText(text, std::to_string(used) + "/" + std::to_string(max));
    if (zn::Image* fill = gauge.Get()) fill->SetFillAmount(max > 0 ? static_cast<float>(used) / max : 0.f);
}

void ClearSlots(const zn::Ref<zn::SceneObject>& group) {
    zn::SceneObject* parent = group.Get();
    if (!parent) return;
    // A copy of the list, so that despawning can take children out of the group while the loop
    // runs.
    const auto children = parent->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) MultiObjectManager::Despawn(**it);
}

// A slot taken from the pool, named after its entry and placed by its number.
zn::SceneObject* SpawnSlot(const char* templateName, zn::SceneObject& group, int i, const EquipmentPtr& chip) {
    zn::SceneObject* slot = MultiObjectManager::Spawn(templateName, &group);
    if (!slot) return nullptr;
    slot->SetName(chip ? chip->ID : "");
    auto& rect = zn::UiRect::Of(*slot);
    // Both anchors are the top left corner of the group, so the x of SlotPosition counts to the
    // right and its negative y downwards.
    rect.SetAnchors(zn::Vec2(0, 1), zn::Vec2(0, 1));
    rect.SetAnchoredPosition(chipslots::SlotPosition(i));
    rect.SetSizeDelta(zn::Vec2(kSlotWidth, kSlotHeight));
    if (auto* item = slot->GetComponent<Control_ListViewItem>()) item->LoadData(chip);
    return slot;
}

// The chip comes off into the bag and straight out of it again, to lie at her feet.
void DropToWorld(const EquipmentPtr& chip) {
    auto player = charpages::Player();
    if (!player || !chip) return;
    // Taking the chip off gives a bag entry whose PropID names the item to drop. Without such an
    // entry the chip's own PropsID is used.
    auto bagged = LPlayerStatus::DemountEquipment(chip, true);
    int itemID = chip->PropsID;
    if (bagged) {
        itemID = bagged->PropID;
        auto& bag = player->PropsList;
        // The entry is removed by identity, so other bag entries for the same item stay. Left in,
        // the chip would be both in the bag and on the ground.
        bag.erase(std::remove(bag.begin(), bag.end(), bagged), bag.end());
    }
    LPlayerStatus::CreateDropPropsModel(LPlayerStatus::GetCurrentPlayer(), itemID, 1, "");
}

DialogBoxWindow* Dialog() {
    AppUI* ui = AppUI::Instance.Get();
    return ui ? ui->GetWindow<DialogBoxWindow>() : nullptr;
}

void HideDialog() {
    if (DialogBoxWindow* box = Dialog()) box->Hide();
}

// Runs `fn` after `seconds` of unscaled time, unless the object is gone by then.
void After(float seconds, zn::SceneObject& owner, std::function<void()> fn) {
    auto wait = zn::Tween::Sequence();
    wait.AppendInterval(seconds)
        .AppendCallback(std::move(fn))
        .SetTarget(zn::Ref<zn::SceneObject>(owner))
        .SetUpdate(true);
}

// Opens the door of the choice page and lets play go on.
void OpenDoorAndResume(const std::string& doorName) {
    Model::Logic::EventProcessor::OpenTheDoor(std::make_shared<Model::Logic::OneEvent>(doorName));
    UIUtility::CloseWindow(false);
    Model::Logic::LGame::Run();
    if (PagesWindow* stack = charpages::Stack()) stack->ClosePage();
}

}  // namespace

namespace chipslots {

// Slot 0 lies at (91, -45). Slot 10 is in row 1, column 2: x is 37 + 2 * 111.6 = 260.2 and y is
// -45 - 96 = -141.
zn::Vec2 SlotPosition(int i) {
    const int row = i / kSlotsPerRow;
    const int column = i % kSlotsPerRow;
    const float x0 = row % 2 == 0 ? kEvenRowX : kOddRowX;
    return {x0 + kSlotStep * static_cast<float>(column), -45 - kRowStep * static_cast<float>(row)};
}

// Takes the plain sum of the chips' Pow and gives what counts against the limit. Compare this
// result with MaxPow, not the sum itself.
int PowerInUse(int chipPow) { return Model::Logic::LUpgradeFunctional::GetCurUsePow(chipPow); }

int InstalledPow() {
    int sum = 0;
    for (const auto& chip : InstalledChips())
        if (chip) sum += chip->Pow;
    return sum;
}

}  // namespace chipslots

// ---- The chip page ----

void Page_MChips::Init() {
    ContentPage::Init();
    if (Control_Menu* menu = control_Menu.Get()) menu->SetItemSelected(std::string("mchip"));
    if (Control_PropInfo* info = PropInfo.Get()) info->Hide();
    UpdataAllData();
    // The handler holds a Ref and tests it, so a click that finds no page does nothing.
    const zn::Ref<Page_MChips> self(this);
    if (Control_TouchTextButton* back = BackObj.Get())
        back->OnClicked = [self](zn::SceneObject&) {
            if (self) self->Close();
        };
}

void Page_MChips::Free() {
    ContentPage::Free();
    // The slots were taken from a pool, so a closed page gives them back; the next Init builds new
    // ones.
    ClearInstallChips();
}

void Page_MChips::OnFrame() {
    if (charpages::BackPressed()) Close();
}

void Page_MChips::Close() { charpages::CloseCharacterPage(); }

// By keys the arrows move over the slots, showing each chip, and Enter acts as a tap on the selected slot.
template <class Page>
void WireSlotKeys(Page& page) {
    // Shared by both slot pages, which need a group object and an OnItemClicked. A group without a
    // key control leaves the slots to taps alone.
    zn::SceneObject* group = page.InstallChipsGroupObj.Get();
    auto* keys = group ? group->template GetComponent<Control_PressToMove>() : nullptr;
    if (!keys) return;
    charpages::KeysOnly(*keys);
    const zn::Ref<Page> self(&page);
    keys->OnItemClicked = [self](zn::SceneObject& item) {
        if (self) self->OnItemClicked(item);
    };
}

void Page_MChips::UpdataAllData() {
    // Clearing comes first because the slots are spawned into the same group; without it each
    // refresh would add a second set.
    ClearInstallChips();
    UpdateInstallChips();
    WireSlotKeys(*this);
    charpages::SetText(TextCount, std::to_string(InstalledChips().size()));
    ShowGauge(TextPowTJ, ImagePowTJ);
}

void Page_MChips::ClearInstallChips() { ClearSlots(InstallChipsGroupObj); }

void Page_MChips::UpdateInstallChips() {
    zn::SceneObject* group = InstallChipsGroupObj.Get();
    if (!group) return;
    const zn::Ref<Page_MChips> self(this);
    int i = 0;
    for (const auto& chip : InstalledChips()) {
        zn::SceneObject* slot = SpawnSlot("InstallChipItem", *group, i++, chip);
        // A slot that could not be spawned, or has no list item, simply gets no handler, but its
        // number is still used up.
        if (auto* item = slot ? slot->GetComponent<Control_ListViewItem>() : nullptr)
            item->onclick = [self](zn::SceneObject& sender) {
                if (self) self->OnItemClicked(sender);
            };
    }
}

void Page_MChips::OnItemClicked(zn::SceneObject& sender) {
    auto* clicked = sender.GetComponent<Control_ListViewItem>();
    zn::SceneObject* group = InstallChipsGroupObj.Get();
    if (!clicked || !group) return;
    // The first tap selects the slot and shows its chip. Only a tap on a slot already selected
    // goes on to the question about taking the chip off.
    if (!clicked->IsSelected()) {
        for (zn::SceneObject* child : group->Children())
            if (auto* item = child->GetComponent<Control_ListViewItem>()) item->SetSelected(item == clicked);
        if (auto chip = EntryOf(*clicked))
            if (Control_PropInfo* info = PropInfo.Get()) info->ShowProps(chip->PropsID);
        return;
    }
    DialogBoxWindow* box = Dialog();
    if (!box) return;
    const zn::Ref<Page_MChips> self(this);
    // The entry itself is captured, not the slot, so the answer still concerns the right chip if
    // the slot has been rebuilt meanwhile.
    const EquipmentPtr chip = EntryOf(*clicked);
    box->Show(
        "", "", Text("ui_61"), 700, 400,
        [self, chip](zn::SceneObject&, zn::PointerEvent&) {
            HideDialog();
            // Until the slots rebuild, the slot of a chip just taken off still shows; that chip is gone already.
            if (!IsInstalled(chip)) return;
            DropToWorld(chip);
            if (!self) return;
            if (Control_PropInfo* info = self->PropInfo.Get()) info->Hide();
            After(kDropSoundDelay, self->Owner(), [self] {
                UiSound::Play("UI_dropitem");
                // The wait outlives a page closed in the meantime; a closed page rebuilds when it opens.
                if (self && self->Owner().ActiveInHierarchy()) self->UpdataAllData();
            });
        },
        [](zn::SceneObject&, zn::PointerEvent&) { HideDialog(); });
}

// ---- The change page ----

void Page_MChipsChange::Init() {
    ContentPage::Init();
    // Starts unlocked, since slots and Close ignore input while this is set.
    changing_ = false;
    if (IsNewOpen) {
        const int pid = GetPar<int>(0);
        // The sale flag is optional and missing means free of charge. Parameter 1 is optional too;
        // without it there is no object in the world to remove after the install.
        IsItForSale = _Pars.count(2) ? GetPar<bool>(2) : false;
        zn::Ref<zn::SceneObject> target;
        if (_Pars.count(1))
            if (auto box = GetPar<zn::Ref<PropInfoBoxWindow>>(1)) target = box->TargetObj;
        // Before the window opens: opening it hides the item box, which then forgets its target.
        ChangeProp(pid, target);
    } else {
        // On top again: the offer stands as it was (after an exchange it is the chip taken off).
        ChangeProp(TheProps ? TheProps->ID : 0, PropsTriggerObj);
    }
    UIUtility::OpenWindow(false);
    if (zn::Image* jt = JT.Get()) jt->Owner().SetActive(false);
    if (Control_PropInfo* info = SelectPropInfo.Get()) info->Hide();
    const zn::Ref<Page_MChipsChange> self(this);
    if (Control_TouchImageButton* close = BtnClose.Get())
        close->OnClicked = [self](zn::SceneObject&) {
            if (self) self->Close();
        };
    UpdataAllData();
}

void Page_MChipsChange::Free() {
    // A chip still in flight stays where it was: the offer and its price went with the page.
    changing_ = false;
    // Each flight remembers the number it started with. If flight 3 is in the air, the count
    // becomes 4 here, and the landing finds a mismatch and changes nothing.
    ++flight_;
    IsItForSale = false;
    ContentPage::Free();
    ClearInstallChips();
}

void Page_MChipsChange::OnFrame() {
    if (charpages::BackPressed()) Close();
}

void Page_MChipsChange::Close() {
    // Closing during the flight would install a chip for sale unpaid and close the battle page after it.
    if (changing_) return;
    UIUtility::CloseWindow(false);
    if (PagesWindow* stack = charpages::Stack()) stack->ClosePage();
}

void Page_MChipsChange::ChangeProp(int pid, const zn::Ref<zn::SceneObject>& propsTriggerObj) {
    PropsTriggerObj = propsTriggerObj;
    // A pid without a row leaves TheProps null: the icon is hidden and trying to install ends in a
    // hint.
    TheProps = LBase::Get<EProps>(pid);
    if (TheProps) charpages::SetSprite(PropsIcon, "PropsIcon/" + TheProps->Icon);
    if (zn::Image* icon = PropsIcon.Get()) icon->Owner().SetActive(TheProps != nullptr);
    ShowPropInfo(pid);
}

void Page_MChipsChange::ShowPropInfo(int propsid) {
    if (Control_PropInfo* info = DropPropInfo.Get()) info->ShowProps(propsid);
}

void Page_MChipsChange::HidePropInfo() {
    if (Control_PropInfo* info = DropPropInfo.Get()) info->Hide();
}

void Page_MChipsChange::UpdataAllData() {
    ClearInstallChips();
    UpdateInstallChips();
    WireSlotKeys(*this);
    ShowGauge(TextPowTJ, ImagePowTJ);
}

void Page_MChipsChange::ClearInstallChips() { ClearSlots(InstallChipsGroupObj); }

zn::SceneObject* Page_MChipsChange::CreateItem(float firstP1, float firstP2, float w, float h, int i,
                                               const EquipmentPtr& chip) {
    zn::SceneObject* group = InstallChipsGroupObj.Get();
    if (!group) return nullptr;
    zn::SceneObject* slot = SpawnSlot("InstallChipChangeItem", *group, i, chip);
    if (!slot) return nullptr;
    // The row starts at firstP1 or firstP2 by its parity; the rest of the layout is the shared one.
    const int row = i / kSlotsPerRow;
    const zn::Vec2 at(((row % 2 == 0) ? firstP1 : firstP2) + kSlotStep * static_cast<float>(i % kSlotsPerRow),
                      -45 - kRowStep * static_cast<float>(row));
    // SpawnSlot has already placed and sized the slot by the shared layout; the values passed in
    // here replace that.
    auto& rect = zn::UiRect::Of(*slot);
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta(zn::Vec2(w, h));
    const zn::Ref<Page_MChipsChange> self(this);
    if (auto* item = slot->GetComponent<Control_ListViewItem>())
        item->onclick = [self](zn::SceneObject& sender) {
            if (self) self->OnItemClicked(sender);
        };
    return slot;
}

void Page_MChipsChange::UpdateInstallChips() {
    int i = 0;
    for (const auto& chip : InstalledChips()) CreateItem(kEvenRowX, kOddRowX, kSlotWidth, kSlotHeight, i++, chip);
    // The free slot comes after the last chip and carries an entry whose ID becomes the object's
    // name. That name is how a tap tells it from a worn chip. With eight chips worn it has number
    // 8 and opens the second row.
    auto free = std::make_shared<IMRoleEquipment>();
    free->ID = kFreeSlot;
    CreateItem(kEvenRowX, kOddRowX, kSlotWidth, kSlotHeight, i, free);
}

void Page_MChipsChange::OnItemClicked(zn::SceneObject& sender) {
    // From the start of a flight until the chip is in, slots take no taps.
    if (changing_) return;
    auto* clicked = sender.GetComponent<Control_ListViewItem>();
    zn::SceneObject* group = InstallChipsGroupObj.Get();
    if (!clicked || !group) return;
    // Remembered beyond this call: UpdataPageUI reads it when the flight lands to learn which slot
    // was meant.
    currentListItem = zn::Ref<Control_ListViewItem>(*clicked);
    const EquipmentPtr entry = EntryOf(*clicked);
    const bool isFree = sender.Name() == kFreeSlot;
    const auto selectOnly = [&] {
        for (zn::SceneObject* child : group->Children())
            if (auto* item = child->GetComponent<Control_ListViewItem>()) item->SetSelected(item == clicked);
    };
    // A worn chip needs two taps, one to look at it and one to exchange it. The free slot has
    // nothing to look at, so its first tap goes straight to the checks.
    if (!isFree && !clicked->IsSelected()) {
        selectOnly();
        const bool has = entry != nullptr;
        if (zn::Image* jt = JT.Get()) jt->Owner().SetActive(has);
        if (Control_PropInfo* info = SelectPropInfo.Get()) {
            if (has)
                info->ShowProps(entry->PropsID);
            else
                info->Hide();
        }
        return;
    }
    selectOnly();
    if (!TheProps) return charpages::Hint("ui_57", true);
    auto player = charpages::Player();
    if (!player) return;
    // The limit is tested against the state after the change. With 10 installed, an offer of 4 and
    // a chip of 3 to be replaced, 10 + 4 - 3 = 11 goes through PowerInUse; on the free slot it
    // would be 14.
    const int installed = chipslots::InstalledPow();
    int after = installed + TheProps->Pow;
    if (!isFree && entry) {
        auto row = LBase::Get<EProps>(entry->PropsID);
        after -= row ? row->Pow : 0;
    }
    if (chipslots::PowerInUse(after) > player->MaxPow) return charpages::Hint("ui_58", true);
    // A chip that may not be worn twice is refused when another slot already holds it. The slot
    // being exchanged is left out by its ID, since that chip comes off, so exchanging a chip for
    // its own kind is allowed.
    if (!TheProps->AllowMultiple) {
        for (const auto& chip : InstalledChips()) {
            if (!chip || chip->PropsID != TheProps->ID) continue;
            if (!isFree && entry && chip->ID == entry->ID) continue;
            return charpages::Hint("ui_121", true);
        }
    }
    // A price equal to the gold in hand passes: 100 gold buys a chip for 100. Nothing is paid yet;
    // the gold goes when the flight lands.
    if (IsItForSale && TheProps->SellPrice > player->Gold) return charpages::Hint("ui_1181", true);

    if (isFree) return StartInstall(*clicked, false);
    DialogBoxWindow* box = Dialog();
    if (!box) return;
    const zn::Ref<Page_MChipsChange> self(this);
    const zn::Ref<Control_ListViewItem> slot(*clicked);
    // Agreeing leaves the box open during the flight, and UpdataPageUI hides it on landing.
    // Declining hides it at once and changes nothing.
    box->Show(
        "", "", Text("ui_62"), 700, 400,
        [self, slot](zn::SceneObject&, zn::PointerEvent&) {
            if (self && slot) self->StartInstall(*slot, true);
        },
        [](zn::SceneObject&, zn::PointerEvent&) { HideDialog(); });
}

void Page_MChipsChange::StartInstall(Control_ListViewItem& slot, bool exchange) {
    zn::Image* icon = PropsIcon.Get();
    // Must return before changing_ is set: with no icon there is no flight, and nothing would
    // unlock the page again.
    if (!icon) return;
    changing_ = true;
    exchanging_ = exchange;
    const zn::Ref<Page_MChipsChange> self(this);
    // Only the newest flight may finish the change; the landing compares this number with the
    // current one.
    const int flight = ++flight_;
    const auto done = [self, flight] {
        if (self && self->flight_ == flight) self->UpdataPageUI();
    };
    // Both positions are read before anything moves, because in an exchange each object flies to
    // where the other one was.
    const zn::Vec3 iconAt = icon->Owner().Position();
    const zn::Vec3 slotAt = slot.Owner().Position();
    if (!exchange) {
        Utility::GameObjectFlyTo(&icon->Owner(), slotAt, done, kFlightSeconds);
        return;
    }
    // Only the second flight carries the callback, so an exchange is finished once and not once
    // per icon.
    Utility::GameObjectFlyTo(&icon->Owner(), slotAt, nullptr, kFlightSeconds);
    Utility::GameObjectFlyTo(&slot.Owner(), iconAt, done, kFlightSeconds);
}

void Page_MChipsChange::UpdataPageUI() {
    // Unlocked before the checks below, so that an early return does not leave the page deaf to
    // taps and Close.
    changing_ = false;
    Control_ListViewItem* slot = currentListItem.Get();
    if (!slot) return;
    UiSound::Play("UI_instalitem");
    auto player = charpages::Player();
    if (!player || !TheProps) return;
    if (IsItForSale) player->Gold -= TheProps->SellPrice;
    if (zn::SceneObject* pickup = PropsTriggerObj.Get()) {
        // The pickup's state is saved through its own component, so this has to happen before the
        // object is destroyed.
        if (auto* trigger = pickup->GetComponent<PropsTrigger>()) trigger->TriggerSaveStatus();
        zn::SceneObject::Destroy(*pickup);
    }
    PropsTriggerObj = {};
    // ChangeEquipment wants the ID of an entry, so the offer is first turned into one by GetProps
    // and then put on by that entry's ID.
    auto bagged = Model::Logic::LPlayerPropsStatus::GetProps(TheProps->ID, 1, true,
                                                             Model::Entity::QualityType::Ordinary, nullptr, 0, false);
    if (bagged) LPlayerStatus::ChangeEquipment(bagged->ID, EquipmentSlot::MChip);
    // Read before UpdataAllData despawns the slots; the slot's name and entry are still those that
    // were tapped.
    const bool exchange = exchanging_ && slot->Owner().Name() != kFreeSlot;
    exchanging_ = false;
    if (!exchange) {
        HidePropInfo();
        // The offer is used up. Another tap on the free slot now ends in the hint for a missing
        // offer.
        TheProps = nullptr;
        if (zn::Image* icon = PropsIcon.Get()) icon->Owner().SetActive(false);
    } else {
        HideDialog();
        const EquipmentPtr old = EntryOf(*slot);
        if (old) {
            // As in DropToWorld, the old chip passes through the bag and is taken out again, so
            // that it exists only on the ground.
            auto bag = LPlayerStatus::DemountEquipment(old, true);
            const int oldItem = bag ? bag->PropID : old->PropsID;
            if (bag) {
                auto& list = player->PropsList;
                list.erase(std::remove(list.begin(), list.end(), bag), list.end());
            }
            auto pickup = LPlayerStatus::CreateDropPropsModel(LPlayerStatus::GetCurrentPlayer(), oldItem, 1, "");
            // The chip just taken off becomes the new offer, with its pickup as the target, so a
            // further exchange can put it back on.
            ChangeProp(oldItem, pickup);
        }
    }
    UpdataAllData();
    if (OnChangeFinished) {
        // A copy is called, so the running function stays alive even if it closes the page or
        // replaces the member. It comes last, after the slots show the new state.
        auto finished = OnChangeFinished;
        finished();
    }
}

// ---- The choice page ----

void Page_MchipSelectOne::Init() {
    ContentPage::Init();
    // Play stands still while the player chooses; OpenDoorAndResume sets it going again after a
    // choice.
    Model::Logic::LGame::Stop();
    // The first parameter is one text with the ids separated by bars: "12|15|18" becomes three
    // offers.
    propsIds = zn::text::Split(GetPar<std::string>(0), '|');
    doorName = GetPar<std::string>(1);
    const zn::Ref<Page_MchipSelectOne> self(this);
    if (Control_ListView* list = MchipListView.Get())
        list->OnItemClick = [self](zn::SceneObject& sender) {
            if (self) self->OnItemClicked(sender);
        };
    if (Control_TouchImageButton* close = BtnClose.Get())
        close->OnClicked = [self](zn::SceneObject&) {
            if (self) self->Close();
        };
    UIUtility::OpenWindow(false);
    UpdataAllData();
}

void Page_MchipSelectOne::Free() {
    ContentPage::Free();
    // The items hold the offered rows as data, so clearing the list lets go of them.
    if (Control_ListView* list = MchipListView.Get()) list->Clear();
}

void Page_MchipSelectOne::OnFrame() {
    if (charpages::BackPressed()) Close();
}

void Page_MchipSelectOne::Close() {
    UIUtility::CloseWindow(false);
    if (PagesWindow* stack = charpages::Stack()) stack->ClosePage();
}

// Turns ids into the rows to show. Ids without a row are skipped, so the result can be shorter
// than the list. For a chip upgraded to level 3, the row with the same SignName and Level 3
// replaces the one named by the id. If no such row exists the original stays, and the first
// matching upgrade entry decides.
std::vector<std::shared_ptr<EProps>> Page_MchipSelectOne::OfferedRows(const std::vector<std::string>& ids) {
    std::vector<std::shared_ptr<EProps>> rows;
    auto player = charpages::Player();
    for (const std::string& id : ids) {
        auto row = LBase::Get<EProps>(Utility::ToInt(id));
        if (!row) continue;
        if (player && row->EquippedPart == EquipmentType::MChip) {
            for (const auto& up : player->EquipmentUpgradeList) {
                if (!up || up->PropsSignal != row->SignName) continue;
                auto levelled = LBase::Query<EProps>(
                    [&](const EProps& p) { return p.SignName == row->SignName && p.Level == up->Level; });
                if (!levelled.empty()) row = levelled.front();
                break;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

void Page_MchipSelectOne::UpdataAllData() {
    if (Control_ListView* list = MchipListView.Get()) list->BindData("PropInfoItem", OfferedRows(propsIds));
}

void Page_MchipSelectOne::OnItemClicked(zn::SceneObject& sender) {
    auto* item = sender.GetComponent<Control_ListViewItem>();
    const auto* rowPtr = item ? std::any_cast<std::shared_ptr<EProps>>(&item->Data()) : nullptr;
    if (!rowPtr || !*rowPtr) return;
    // Row and door name are copied because closing the page further down clears the list, and with
    // it the item data that rowPtr points into.
    const auto row = *rowPtr;
    const std::string door = doorName;
    // Anything but equipment is dropped at the player and the door opens at once. Equipment still
    // has to be fitted, so there the door waits for the change page.
    if (row->Type != Model::Entity::PropsType::Equipment) {
        LPlayerStatus::CreateDropPropsModel(LPlayerStatus::GetCurrentPlayer(), row->ID, 1, "");
        OpenDoorAndResume(door);
        return;
    }
    PagesWindow* stack = charpages::Stack();
    if (!stack) return;
    stack->ClosePage();
    // Only the id is passed, so the change page treats the offer as free and has no pickup to
    // destroy.
    stack->ShowPage("Page_MchipChage", false, {std::any(row->ID)});
    AppUI* ui = AppUI::Instance.Get();
    if (auto* change = ui ? ui->GetPage<Page_MChipsChange>() : nullptr)
        change->OnChangeFinished = [door] { OpenDoorAndResume(door); };
}

// ---- Slots and small controls ----

void Control_InstallChipItem::LoadData(std::any data) {
    // The base class keeps the data, which EntryOf later reads back from a tapped slot. The local
    // value is still needed below for the icon.
    Control_ListViewItem::LoadData(data);
    const auto* chip = std::any_cast<EquipmentPtr>(&data);
    auto row = chip && *chip ? LBase::Get<EProps>((*chip)->PropsID) : nullptr;
    charpages::SetSprite(Icon, row ? "PropsIcon/" + row->Icon : "PropsIcon/nhxp.png");
}

void Control_InstallChipItemChange::LoadData(std::any data) {
    Control_ListViewItem::LoadData(data);
    const auto* chip = std::any_cast<EquipmentPtr>(&data);
    auto row = chip && *chip ? LBase::Get<EProps>((*chip)->PropsID) : nullptr;
    // An entry with no matching row gets this fallback picture, which differs from the one on the
    // chip page.
    charpages::SetSprite(Icon, row ? "PropsIcon/" + row->Icon : "PropsIcon/xpcc");
}

void Control_InstallChipShrinkItem::Show(const std::string& icon, int num, bool isHaveChange) {
    charpages::SetSprite(Icon, "PropsIcon/" + icon);
    charpages::SetText(Num, std::to_string(num));
    // Icon and number are refreshed on every call; the pulse and the effect are only for a real
    // change.
    if (!isHaveChange) return;
    zn::SceneObject& self = Owner();
    auto pulse = zn::Tween::Sequence();
    // Grows to 1.5 and back to 1 in 0.2 seconds each, 0.4 in all, in unscaled time so that it also
    // plays while the game is stopped.
    pulse.Append(zn::Tween::Scale(self, 1.5f, 0.2f)).Append(zn::Tween::Scale(self, 1.f, 0.2f)).SetUpdate(true);
    auto effect = Effect::PlayEffectByBindObj("UI_mchip_eff1", zn::Ref<zn::SceneObject>(self), true, true, std::nullopt,
                                              0, 0, 0, false, false);
    if (zn::SceneObject* e = effect.Get()) e->SetLocalEuler(zn::Vec3(-90, 0, 0));
}

void Control_MChipItem::LoadData(std::any data) {
    Control_ListViewItem::LoadData(data);
    // The data here is a bag entry, not a worn one as in the slots above, so it has to be cast to
    // IMRoleProps.
    const auto* entry = std::any_cast<std::shared_ptr<Model::InstanceModel::IMRoleProps>>(&data);
    if (!entry || !*entry) return;
    Owner().SetName((*entry)->ID);
    auto row = LBase::Get<EProps>((*entry)->PropID);
    charpages::SetSprite(Icon, row ? "PropsIcon/" + row->Icon : "");
    charpages::SetText(Name, row ? row->GetName() : "");
    // The level belongs to the entry and the power to the row. Without a row the name is blank and
    // the power 0, but the level still shows.
    charpages::SetText(Level, std::to_string((*entry)->Level));
    charpages::SetText(Pow, std::to_string(row ? row->Pow : 0));
}

void Control_MChipItem::SetSelected(bool isSelected) {
    Control_ListViewItem::SetSelected(isSelected);
    // The mark is optional; without it selecting still shows the chip's details.
    zn::SceneObject* mark = SelectedImage ? &SelectedImage->Owner() : nullptr;
    if (!isSelected) {
        if (mark) mark->SetActive(false);
        return;
    }
    if (mark) {
        mark->SetActive(true);
        charpages::GrowFromNothing(*mark, 1, 0.05f, true);
    }
    const auto* entry = std::any_cast<std::shared_ptr<Model::InstanceModel::IMRoleProps>>(&Data());
    AppUI* ui = AppUI::Instance.Get();
    if (auto* page = ui ? ui->GetPage<Page_MChips>() : nullptr)
        if (Control_PropInfo* info = page->PropInfo.Get(); info && entry && *entry) info->ShowProps((*entry)->PropID);
}

void Control_MChipItem::OnClicked() {
    const auto* entry = std::any_cast<std::shared_ptr<Model::InstanceModel::IMRoleProps>>(&Data());
    if (!entry || !*entry) return;
    // The ID of the worn entry is kept for UpdataPageUI, which hands it to the key control as the
    // slot to focus.
    if (auto installed = LPlayerStatus::ChangeEquipment((*entry)->ID, EquipmentSlot::MChip))
        newEquipmentID = installed->ID;
    const zn::Ref<Control_MChipItem> self(this);
    After(0.2f, Owner(), [self] {
        if (self) self->UpdataPageUI();
    });
}

void Control_MChipItem::UpdataPageUI() {
    AppUI* ui = AppUI::Instance.Get();
    auto* page = ui ? ui->GetPage<Page_MChips>() : nullptr;
    // The wait may end after the page was closed; there is then nothing to refresh, as Init
    // rebuilds the slots on opening.
    if (!page || !page->Owner().ActiveInHierarchy()) return;
    // Rebuild first, then focus: the slot named after the new entry does not exist until the slots
    // have been spawned again.
    page->UpdataAllData();
    if (zn::SceneObject* group = page->InstallChipsGroupObj.Get())
        if (auto* keys = group->GetComponent<Control_PressToMove>()) keys->SetFocus(true, newEquipmentID);
}

// The panel starts hidden and appears with the first ShowInfo.
void Control_MChipInfo::OnFirstFrame() { Owner().SetActive(false); }

void Control_MChipInfo::ShowInfo(const std::string& name, const std::string& overview, const std::string& pow,
                                 const std::string& introduction) {
    // Switched on before the texts are set and the fade starts, since the panel may still be
    // hidden from the first frame or from Hide.
    Owner().SetActive(true);
    charpages::SetText(TextName, name);
    charpages::SetText(TextOverview, overview);
    charpages::SetText(TextPow, pow);
    charpages::SetText(TextIntroduction, introduction);
    if (auto* image = GetComponent<zn::Image>()) charpages::FadeInWhite(*image, 0.06f);
}

void Control_MChipInfo::Hide() { Owner().SetActive(false); }
