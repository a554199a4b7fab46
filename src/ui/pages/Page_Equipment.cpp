/*
 * Shows her equipment from the player record and runs the install of a side weapon step by step. A
 * tap on a slot sets selectedItem and slides the card there; DoInstallWeapon then fills an empty
 * slot or asks before replacing, PayAndTake takes the gold and the object, and UpdataPageUI
 * finishes when the icons have landed. selectedItem ties these steps together: while set it blocks
 * further taps and Close, and the slide, the yes answer and the landing stop when they find it
 * empty. A way out in the middle therefore has to clear it, through DropInstall or UpdataPageUI,
 * or the page stays locked.
 */
#include "ui/pages/Page_Equipment.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "Model/Entity/EquipmentSlot.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"
#include "ui/AppUI.h"
#include "ui/PagesWindow.h"
#include "ui/UIUtility.h"
#include "ui/UiSound.h"
#include "ui/Windows/DialogBoxWindow.h"
#include "ui/controls/Control_ListView.h"
#include "ui/controls/Control_PressToMove.h"
#include "ui/controls/Control_TouchImageButton.h"
#include "ui/controls/Control_TouchTextButton.h"
#include "ui/pages/CharacterPagesKit.h"
#include "ui/pages/Control_Menu.h"
#include "ui/pages/Control_PropInfo.h"
#include "ui/pages/Control_PropInfoItem.h"
#include "ui/pages/PropInfoBoxWindow.h"
#include "utility/Utility.h"
#include "world/PropsTrigger.h"

using Model::Entity::EProps;
using Model::Entity::EquipmentSlot;
using Model::InstanceModel::IMRoleOtherWeapon;
using Model::Logic::LBase;
using Model::Logic::LPlayerStatus;

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kFlightSeconds = 0.2f;
constexpr size_t kSideWeaponSlots = 2;
// The key each side-weapon slot answers to.
constexpr Model::Entity::InputCode kSlotKeys[kSideWeaponSlots] = {Model::Entity::InputCode::Skill1,
                                                                  Model::Entity::InputCode::Skill2};

using WeaponPtr = std::shared_ptr<IMRoleOtherWeapon>;

// The card shows the item, or hides and lets the empty place under it (its layout's "<card>Empty") show.
void ShowOrEmpty(const zn::Ref<Control_PropInfo>& card, bool has, int propsID) {
    Control_PropInfo* info = card.Get();
    if (!info) return;
    if (has)
        info->ShowProps(propsID);
    else
        info->SetEmpty();
    // Goes by the card's own state and not by has, so the empty place also follows when ShowProps
    // itself leaves the card hidden. A card object named "Card1" looks for "Card1Empty" beside it.
    zn::SceneObject& self = info->Owner();
    if (zn::SceneObject* parent = self.Parent())
        if (zn::SceneObject* empty = parent->FindChild(self.Name() + "Empty")) empty->SetActive(!self.ActiveSelf());
}

DialogBoxWindow* Dialog() {
    AppUI* ui = AppUI::Instance.Get();
    return ui ? ui->GetWindow<DialogBoxWindow>() : nullptr;
}

void HideDialog() {
    if (DialogBoxWindow* box = Dialog()) box->Hide();
}

// The pointer form of any_cast gives null instead of throwing when the cell holds other data. The
// result shares the entry with her record, which lets DoInstallWeapon find it there by pointer.
WeaponPtr EntryOf(const Control_ListViewItem& slot) {
    if (const auto* p = std::any_cast<WeaponPtr>(&slot.Data())) return *p;
    return nullptr;
}

zn::SceneObject* IconOf(Control_PropInfo* card) {
    return card && card->ImageIcon ? &card->ImageIcon->Owner() : nullptr;
}

zn::SceneObject* IconOf(Control_ListViewItem& slot) {
    auto* item = slot.Owner().GetComponent<Control_PropInfoItem>();
    return item && item->ImageIcon ? &item->ImageIcon->Owner() : nullptr;
}

}  // namespace

// ---- The equipment page ----

void Page_Equipment::Init() {
    ContentPage::Init();
    if (Control_Menu* menu = control_Menu.Get()) menu->SetItemSelected(std::string("equipment"));
    const auto player = charpages::Player();
    if (!player) return;
    const auto& shortcuts = player->ShortcutKeyList;
    ShowOrEmpty(Prop1Info, !shortcuts.empty() && shortcuts.front(), shortcuts.empty() ? 0 : shortcuts.front()->PropsID);

    std::shared_ptr<Model::InstanceModel::IMRoleEquipment> weapon;
    if (player->EquipmentList)
        for (const auto& piece : *player->EquipmentList)
            if (piece && piece->Slot == EquipmentSlot::Weapon) {
                weapon = piece;
                break;
            }
    ShowOrEmpty(Prop2Info, weapon != nullptr, weapon ? weapon->PropsID : 0);

    const auto& side = player->OtherWeaponList;
    // An entry without a weapon still counts as present and hands its id 0 to ShowProps; only a
    // missing or null entry goes to SetEmpty.
    ShowOrEmpty(Prop3Info, !side.empty() && side[0], !side.empty() && side[0] ? side[0]->PropsID : 0);
    ShowOrEmpty(Prop4Info, side.size() > 1 && side[1], side.size() > 1 && side[1] ? side[1]->PropsID : 0);

    const zn::Ref<Page_Equipment> self(this);
    if (Control_TouchTextButton* back = BackObj.Get())
        back->OnClicked = [self](zn::SceneObject&) {
            if (self) self->Close();
        };
}

void Page_Equipment::OnFrame() {
    if (charpages::BackPressed()) Close();
}

void Page_Equipment::Close() { charpages::CloseCharacterPage(); }

// ---- The side-weapon page ----

void Page_WeaponChage::OnCreate() {
    if (Control_PropInfo* card = DropPropInfo.Get()) {
        // Taken once, before an install can slide the card away; Init puts back only the height,
        // as the slide moves nothing else.
        cardHome_ = zn::UiRect::Of(card->Owner()).AnchoredPosition();
        haveCardHome_ = true;
    }
}

void Page_WeaponChage::Init() {
    // Clears what an earlier opening may have left: a selectedItem still set would make the page
    // ignore taps and Close.
    DropInstall();
    ContentPage::Init();
    IsItForSale = _Pars.count(2) ? GetPar<bool>(2) : false;
    const zn::Ref<Page_WeaponChage> self(this);
    if (Control_TouchImageButton* close = BtnClose.Get())
        close->OnClicked = [self](zn::SceneObject&) {
            if (self) self->Close();
        };
    // Read before the window opens: opening it hides the item box, which then forgets its target.
    if (IsNewOpen) {
        zn::Ref<zn::SceneObject> target;
        if (_Pars.count(1))
            if (auto box = GetPar<zn::Ref<PropInfoBoxWindow>>(1)) target = box->TargetObj;
        ChangeProp(target);
    } else {
        ChangeProp(dropPropsTriggerObj);
    }
    UIUtility::OpenWindow(false);
    if (Control_ListView* list = WeaponListViewObj.Get())
        list->OnItemClick = [self](zn::SceneObject& slot) {
            if (self) self->OnItemClicked(slot);
        };
    UpdataAllData();
    // The card starts level with the top of the list again, wherever the last install left it.
    if (Control_PropInfo* card = DropPropInfo.Get(); card && haveCardHome_) {
        auto& rect = zn::UiRect::Of(card->Owner());
        rect.SetAnchoredPosition(zn::Vec2(rect.AnchoredPosition().x, cardHome_.y));
    }
}

void Page_WeaponChage::Free() {
    IsItForSale = false;
    // A page taken down by a new root page drops the install it was running: the slide stops where it is, and
    // the icons in flight land at once, so that no copy is left moving over slots given back to the pool and
    // every icon shows again when its card or slot is used next.
    DropInstall();
    // Finds the slide by the target that OnItemClicked gave it. The flights are not tagged like
    // that here, so they are kept in flights_ and ended one by one.
    zn::Tween::KillTarget(zn::Ref<zn::Object>(&Owner()));
    // DropInstall has to come before this: a landing callback calls UpdataPageUI, which with
    // selectedItem still set would play the sound and close a page on the stack.
    for (zn::Tween& flight : flights_) flight.Kill(true);
    flights_.clear();
    ContentPage::Free();
    if (Control_ListView* list = WeaponListViewObj.Get()) list->Clear();
}

void Page_WeaponChage::OnFrame() {
    // The question went away unanswered (another caller hid the shared box): nothing was installed.
    if (asking_ && !DialogBoxWindow::IsShow) DropInstall();
    if (charpages::BackPressed()) Close();
}

// Clears the two marks only. No gold or weapon is given back, and a running slide goes on until
// its callback finds nothing selected. Dropping during the flight loses just the ending, since
// payment and record were settled before the icons took off.
void Page_WeaponChage::DropInstall() {
    asking_ = false;
    selectedItem = {};
}

void Page_WeaponChage::Close() {
    if (selectedItem) return;
    UIUtility::CloseWindow(false);
    if (PagesWindow* stack = charpages::Stack()) stack->ClosePage();
}

// An empty reference or an object without a PropsTrigger gives id 0. If no item record is found,
// dropPropsEntity is null and OnItemClicked refuses taps.
void Page_WeaponChage::ChangeProp(const zn::Ref<zn::SceneObject>& obj) {
    dropPropsTriggerObj = obj;
    const PropsTrigger* trigger = obj ? obj->GetComponent<PropsTrigger>() : nullptr;
    const int id = trigger ? trigger->PropsID : 0;
    dropPropsEntity = LBase::Get<EProps>(id);
    if (zn::Text* title = DropPropsTitle.Get()) title->Owner().SetActive(true);
    if (Control_PropInfo* card = DropPropInfo.Get()) card->ShowProps(id);
}

void Page_WeaponChage::HidePropInfo() {
    if (zn::Text* title = DropPropsTitle.Get()) title->Owner().SetActive(false);
    if (Control_PropInfo* card = DropPropInfo.Get()) card->Hide();
    dropPropsEntity = nullptr;
}

void Page_WeaponChage::UpdataAllData() {
    Control_ListView* list = WeaponListViewObj.Get();
    const auto player = charpages::Player();
    if (!list || !player) return;
    // A record from an older or damaged save may hold fewer than her two slots: it is made up to two, so that a
    // tap on the second slot fills that slot and never swaps out the first unasked.
    auto& record = player->OtherWeaponList;
    while (record.size() < kSideWeaponSlots) {
        auto empty = std::make_shared<IMRoleOtherWeapon>();
        // The size is read before the push, so it is the index of the new slot: a record with one
        // entry gets its second with kSlotKeys[1], Skill2.
        empty->KeyCode = kSlotKeys[record.size()];
        record.push_back(empty);
    }
    // Copies the pointers, not the entries: the cells and her record share the same objects.
    const std::vector<WeaponPtr> slots = record;
    list->BindData("PropInfoItem", slots);
    // By keys the arrows step between the two slots and Enter acts as a tap.
    zn::SceneObject* content = list->Content.Get();
    auto* keys = content ? content->GetComponent<Control_PressToMove>() : nullptr;
    if (!keys) return;
    charpages::KeysOnly(*keys);
    const zn::Ref<Control_ListView> listRef(*list);
    keys->OnItemClicked = [listRef](zn::SceneObject& slot) {
        if (listRef) listRef->OnItemClicked(slot);
    };
}

void Page_WeaponChage::OnItemClicked(zn::SceneObject& slot) {
    if (selectedItem) return;
    auto* item = slot.GetComponent<Control_ListViewItem>();
    Control_PropInfo* card = DropPropInfo.Get();
    if (!item || !card || !dropPropsEntity) return;
    // Set before the slide starts, so that a second tap during its 0.3 seconds is ignored.
    selectedItem = zn::Ref<Control_ListViewItem>(*item);
    const zn::Ref<Page_WeaponChage> self(this);
    auto slide = zn::Tween::Sequence();
    slide.Append(zn::Tween::MoveY(card->Owner(), slot.Position().y, kSlideSeconds))
        .AppendCallback([self] {
            if (self && self->selectedItem) self->DoInstallWeapon();
        })
        .SetTarget(zn::Ref<zn::Object>(&Owner()))
        .SetUpdate(true);
}

// Makes no check of its own: DoInstallWeapon must have compared price and gold before. The trigger
// saves its status while its object still exists, then the object is destroyed and the reference
// emptied.
void Page_WeaponChage::PayAndTake() {
    const auto player = charpages::Player();
    if (IsItForSale && player && dropPropsEntity) player->Gold -= dropPropsEntity->SellPrice;
    if (zn::SceneObject* taken = dropPropsTriggerObj.Get()) {
        if (auto* trigger = taken->GetComponent<PropsTrigger>()) trigger->TriggerSaveStatus();
        zn::SceneObject::Destroy(*taken);
    }
    dropPropsTriggerObj = {};
}

void Page_WeaponChage::DoInstallWeapon() {
    Control_ListViewItem* slot = selectedItem.Get();
    const auto player = charpages::Player();
    if (!slot || !player || !dropPropsEntity) return DropInstall();
    const WeaponPtr entry = EntryOf(*slot);
    // Tested before the question, so she is not asked about a weapon she cannot pay for. A price
    // equal to her gold passes: 300 with 300 in hand leaves 0.
    if (IsItForSale && dropPropsEntity->SellPrice > player->Gold) {
        DropInstall();
        charpages::Hint("ui_1181", true);
        return;
    }
    const int itemID = dropPropsEntity->ID;
    const zn::Ref<Page_WeaponChage> self(this);
    const zn::Ref<Control_ListViewItem> slotRef(*slot);

    if (entry && entry->PropsID != 0) {
        isNewOrReplace = false;
        DialogBoxWindow* box = Dialog();
        if (!box) return DropInstall();
        flights_.clear();
        asking_ = true;
        box->Show(
            "", "", charpages::Text("ui_116"), 700, 400,
            [self, slotRef, entry, itemID](zn::SceneObject&, zn::PointerEvent&) {
                if (!self || !self->selectedItem) return;
                // Answered: without this, OnFrame would take the box going away for a question
                // left open and drop the install.
                self->asking_ = false;
                const auto record = charpages::Player();
                if (!record) return self->DropInstall();
                // Must come before EquipmentOtherWeapon: it destroys the object in
                // dropPropsTriggerObj, and the call below stores there the object it returns. The
                // other way round, that new object would be destroyed.
                self->PayAndTake();
                const auto& list = record->OtherWeaponList;
                const auto at = std::find(list.begin(), list.end(), entry);
                // Locations count from 1, so the entry at index 1 gives 2. An entry no longer in
                // the record gives 0, the value used below for filling an empty slot.
                const int location = at == list.end() ? 0 : static_cast<int>(at - list.begin()) + 1;
                self->dropPropsTriggerObj = LPlayerStatus::EquipmentOtherWeapon(record, itemID, location);
                zn::SceneObject* cardIcon = IconOf(self->DropPropInfo.Get());
                zn::SceneObject* slotIcon = slotRef ? IconOf(*slotRef) : nullptr;
                if (!cardIcon || !slotIcon) return self->UpdataPageUI();
                // Both places are read before either icon moves, as each flight ends where the
                // other began.
                const zn::Vec3 cardAt = cardIcon->Position(), slotAt = slotIcon->Position();
                self->flights_.push_back(Utility::GameObjectFlyTo(cardIcon, slotAt, nullptr, kFlightSeconds));
                // Only this flight has a callback, so the install is finished once and not twice.
                self->flights_.push_back(Utility::GameObjectFlyTo(
                    slotIcon, cardAt,
                    [self] {
                        if (self) self->UpdataPageUI();
                    },
                    kFlightSeconds));
            },
            [self](zn::SceneObject&, zn::PointerEvent&) {
                if (self) self->DropInstall();
                HideDialog();
            });
        return;
    }

    isNewOrReplace = true;
    PayAndTake();
    // Into the first empty slot, whichever empty slot was tapped.
    LPlayerStatus::EquipmentOtherWeapon(player, itemID, 0);
    zn::SceneObject* cardIcon = IconOf(DropPropInfo.Get());
    zn::SceneObject* slotIcon = IconOf(*slot);
    if (!cardIcon || !slotIcon) return UpdataPageUI();
    flights_.clear();
    flights_.push_back(Utility::GameObjectFlyTo(
        cardIcon, slotIcon->Position(),
        [self] {
            if (self) self->UpdataPageUI();
        },
        kFlightSeconds));
}

void Page_WeaponChage::UpdataPageUI() {
    // The install was dropped with its page.
    if (!selectedItem) return;
    selectedItem = {};
    UiSound::Play("UI_instalitem");
    if (isNewOrReplace) {
        HidePropInfo();
    } else {
        // The question stays up during the flight and is taken down here; the card then turns to
        // the object that came back from the swap.
        HideDialog();
        ChangeProp(dropPropsTriggerObj);
    }
    UpdataAllData();
    UIUtility::CloseWindow(false);
    if (PagesWindow* stack = charpages::Stack()) stack->ClosePage();
}
