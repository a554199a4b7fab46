/*
 * Polls the current player's record from the frame callback and writes what it finds into the
 * page's texts, icons and lists. Currency is compared every frame, the side weapons are refreshed
 * on every 5th, and the remaining slots, keys, magic counts and chips on every 30th. Init has to
 * run first, because it stores the rest positions that the bounce returns to and that OnFrame
 * tests before refreshing. Keys and chips are gathered into lists and rebuilt only when these
 * differ from the remembered ones, whereas the slot fillers write without comparing.
 */
#include "ui/pages/Page_BattleUI.h"

#include <fmt/format.h>

#include "Model/DAL/GameSettingManager.h"
#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/Entity/PropsType.h"
#include "Model/InstanceModel/IMGameSetting.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/input/InputManager.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Visual.h"
#include "platform/PlatformSdk.h"
#include "ui/AppUI.h"
#include "ui/MultiObjectManager.h"
#include "ui/PagesWindow.h"
#include "ui/pages/Control_InstallChipShrinkItem.h"
#include "ui/pages/Page_MaxMap.h"
#include "utility/ZkrvResource.h"

using Model::Entity::EProps;
using Model::Entity::EquipmentType;
using Model::Entity::PropsType;
using Model::Logic::LGame;
using Model::Logic::LPlayerStatus;

namespace {

// An empty reference is skipped, so callers pass optional fields without testing them.
void SetShown(const zn::Ref<zn::SceneObject>& obj, bool shown) {
    if (zn::SceneObject* o = obj.Get()) o->SetActive(shown);
}

// For a component, the object that owns it is switched, which takes everything else on that object
// along.
template <class T>
void SetShown(const zn::Ref<T>& c, bool shown) {
    if (T* t = c.Get()) t->Owner().SetActive(shown);
}

void ShowPage(const std::string& name, const std::vector<std::any>& pars) {
    AppUI* ui = AppUI::Instance.Get();
    if (PagesWindow* stack = ui ? ui->GetWindow<PagesWindow>() : nullptr) stack->ShowPage(name, false, pars);
}

// Gives null for an id without a table row, and the key list then assigns that null as the sprite.
std::shared_ptr<zn::Sprite> PropsIcon(int propsId) {
    auto row = Model::Logic::LBase::Get<EProps>(propsId);
    if (!row) return nullptr;
    return ZkrvResource::Load<zn::Sprite>("PropsIcon/" + row->Icon);
}

// The currency's bounce: up by 10 and back, each way 0.2 s, in unscaled time.
void Bounce(zn::SceneObject& o, zn::Vec3 rest) {
    // Both callbacks hold a Ref and test it, since the object may go while the tween still runs:
    // reading then yields zero and writing does nothing.
    auto get = [ref = zn::Ref<zn::SceneObject>(o)] { return ref ? ref->LocalPosition() : zn::Vec3(0); };
    auto set = [ref = zn::Ref<zn::SceneObject>(o)](zn::Vec3 v) {
        if (ref) ref->SetLocalPosition(v);
    };
    // Only y comes from the rest position. Because the targets are absolute, a bounce that starts
    // off the rest height does not drift: with rest.y 40 and the object at 46, it goes to 50 and
    // back to 40.
    zn::Vec3 up = o.LocalPosition();
    up.y = rest.y + 10;
    zn::Vec3 down = o.LocalPosition();
    down.y = rest.y;
    zn::Tween seq = zn::Tween::Sequence();
    seq.Append(zn::Tween::To(get, set, up, 0.2f, o).SetEase(zn::Ease::InBack));
    seq.Append(zn::Tween::To(get, set, down, 0.2f, o).SetEase(zn::Ease::OutBack));
    seq.SetTarget(zn::Ref<zn::Object>(o)).SetUpdate(true);
}

}  // namespace

// Fills the slots at once instead of leaving them stale until the next polled frame. Keys, chips
// and the currency text are left to OnFrame.
void Page_BattleUI::Init() {
    TeachUI::Instance = TeachUI;
    // OnFrame reads a zero ImageMagicPos as not yet initialised, so the image has to rest at a
    // nonzero local position for the page to refresh.
    if (ImageMagic) ImageMagicPos = ImageMagic->Owner().LocalPosition();
    if (TextMagic) TextMagicPos = TextMagic->Owner().LocalPosition();
    if (zn::SceneObject* o = ShortcutBarObj.Get()) UpdateShortcutBarUI(*o);
    if (zn::SceneObject* o = MainWeapon.Get()) UpdateMainWeaponUI(*o);
    if (zn::SceneObject* o = OtherWeapon1.Get()) UpdateOtherWeaponUI(1, *o);
    if (zn::SceneObject* o = OtherWeapon2.Get()) UpdateOtherWeaponUI(2, *o);
    UpdateMagicCoreUI();
    ChangeBrimlowUI();
}

void Page_BattleUI::OnEnable() {
    if (AppUI* ui = AppUI::Instance.Get()) SetShown(ui->UIBack, false);
}

void Page_BattleUI::OnDisable() {
    if (AppUI* ui = AppUI::Instance.Get()) SetShown(ui->UIBack, true);
}

void Page_BattleUI::OnFrame() {
    // Without a player the whole frame is skipped, the map key included.
    if (!LPlayerStatus::GetCurrentPlayerStatus()) return;
    // Before Init there is nothing to refresh.
    if (ImageMagicPos == zn::Vec3(0)) return;
    UpdateCurrency();
    // The map opens only outside drama and from the second frame after it closed: with ClosedFrame
    // 100 the first accepted frame is 102, so a press seen in 100 or 101 cannot reopen it.
    if (!LGame::InDrama && !Page_MaxMap::IsShow && zn::Time::FrameCount() > Page_MaxMap::ClosedFrame + 1 &&
        Model::Logic::InputManager::HaveInput(Model::Entity::InputCode::MiniMap, Model::Entity::KeyPressType::Down,
                                              true))
        ShowPage("Page_MaxMap", {std::any(false)});
    const int64_t frame = zn::Time::FrameCount();
    // Multiples of 30 also pass the test for 5 below, so on those frames all the refreshes run
    // together.
    if (frame % 30 == 0) {
        UpdateInstallChips();
        if (zn::SceneObject* o = MainWeapon.Get()) UpdateMainWeaponUI(*o);
        if (zn::SceneObject* o = ShortcutBarObj.Get()) UpdateShortcutBarUI(*o);
        UpdateKeyList();
        UpdateMagicCoreUI();
    }
    // The side weapons need the shorter step for their recharge display. At 60 frames per second,
    // 30 frames last 0.5 s, longer than the 0.2 s window in which the end-of-recharge effect can
    // start.
    if (frame % 5 == 0) {
        if (zn::SceneObject* o = OtherWeapon1.Get()) UpdateOtherWeaponUI(1, *o);
        if (zn::SceneObject* o = OtherWeapon2.Get()) UpdateOtherWeaponUI(2, *o);
    }
}

void Page_BattleUI::UpdateCurrency() {
    auto player = LPlayerStatus::GetCurrentPlayerStatus();
    if (!player) return;
    const double gold = player->Gold;
    // The first reading only sets the text: PreMagic is still -1, so the amount the player arrives
    // with does not bounce.
    if (PreMagic != -1 && PreMagic != gold) {
        // The countdown runs only in frames with a change: the first change bounces at once.
        MagicJumpTime -= zn::Time::UnscaledDelta();
        if (MagicJumpTime <= 0) {
            // Limits the bounces during a steady gain. With a change in every frame and 0.016 s
            // frames, the next one comes at the 32nd change after this.
            MagicJumpTime = 0.5f;
            if (TextMagic) Bounce(TextMagic->Owner(), TextMagicPos);
            if (ImageMagic) Bounce(ImageMagic->Owner(), ImageMagicPos);
        }
    }
    if (PreMagic != gold && TextMagic) TextMagic->text = fmt::format("{}", gold);
    PreMagic = gold;
}

void Page_BattleUI::ChangeBrimlowUI() {
    if (PlatformSdk::PlatformType == Model::Entity::PlatformType::brimlow) {
        // A missing setting record counts as a gift not yet received and as zero coins.
        const auto& setting = Model::DAL::GameSettingManager::Instance().GameSetting;
        const bool received = setting && setting->ReceivedGift;
        SetShown(GitBtn, !received);
        if (!received && GitBtn) GitBtn->OnClicked = [](zn::SceneObject&) { ShowPage("Page_Gift", {}); };
        SetShown(FuHuo, true);
        if (FuHuoBiNum) FuHuoBiNum->text = std::to_string(setting ? setting->ResurrectionCoinNum : 0);
    } else {
        SetShown(GitBtn, false);
        SetShown(FuHuo, false);
    }
}

void Page_BattleUI::UpdataChip() { UpdateInstallChips(); }

// Adds up all entries with the id, as one id may fill several. It does not look at the type, which
// lets UpdateMagicCoreUI use it for 401 to 403.
int Page_BattleUI::GetKeyNum(int id) {
    auto player = LPlayerStatus::GetCurrentPlayerStatus();
    if (!player) return 0;
    int sum = 0;
    for (const auto& p : player->PropsList)
        if (p && p->PropID == id) sum += p->Num;
    return sum;
}

void Page_BattleUI::UpdateMagicCoreUI() {
    if (!LPlayerStatus::GetCurrentPlayerStatus()) return;
    const std::pair<int, zn::Ref<zn::Text>*> kinds[] = {
        {401, &RedMagicText}, {402, &PuperMagicText}, {403, &GreenMagicText}};
    for (const auto& [id, label] : kinds) {
        zn::Text* text = label->Get();
        if (!text) continue;
        const int n = GetKeyNum(id);
        zn::SceneObject* parent = text->Owner().Parent();
        // At zero the label keeps its old number and is hidden together with its parent.
        if (n >= 1) {
            text->text = std::to_string(n);
            if (parent) parent->SetActive(true);
        } else if (parent) {
            parent->SetActive(false);
        }
    }
}

void Page_BattleUI::UpdateKeyList() {
    auto player = LPlayerStatus::GetCurrentPlayerStatus();
    if (!player) return;
    // The snapshot holds plain id and count pairs because the records are shared and their Num can
    // change in place: a key going from (12, 1) to (12, 2) is noticed, which comparing the
    // pointers would miss.
    newkeylist.clear();
    std::vector<std::shared_ptr<Model::InstanceModel::IMRoleProps>> keys;
    for (const auto& p : player->PropsList)
        if (p && p->Type == PropsType::Key) {
            newkeylist.emplace_back(p->PropID, p->Num);
            keys.push_back(p);
        }
    if (newkeylist == oldkeylist) return;
    oldkeylist = newkeylist;
    propslist = keys;
    if (!KeyList) return;
    KeyList->BindData(
        "KeyItem", propslist,
        [](zn::SceneObject& row, const std::any& data) {
            // This form of any_cast throws on another type, so the bound list must keep holding
            // exactly this shared pointer type.
            const auto& props = std::any_cast<const std::shared_ptr<Model::InstanceModel::IMRoleProps>&>(data);
            if (zn::SceneObject* image = row.FindChild("Image"))
                if (auto* img = image->GetComponent<zn::Image>()) img->sprite = PropsIcon(props->PropID);
            if (zn::SceneObject* t = row.FindChild("Text"))
                if (auto* text = t->GetComponent<zn::Text>()) text->text = std::to_string(props->Num);
        },
        true, false);
}

// Returns the count per chip id and, as a side effect, refills plist, which the caller must read
// after this call. Chips 7, 5, 7 give the counts {5: 1, 7: 2} and the order 7, 5.
std::map<int, int> Page_BattleUI::ListMChipsNum() {
    _MChipsNum.clear();
    plist.clear();
    auto player = LPlayerStatus::GetCurrentPlayerStatus();
    if (!player || !player->EquipmentList) return {};
    for (const auto& e : *player->EquipmentList) {
        if (!e || e->Type != EquipmentType::MChip) continue;
        // This test must come before the increment, which itself inserts the id.
        if (!_MChipsNum.contains(e->PropsID)) plist.push_back(e->PropsID);
        ++_MChipsNum[e->PropsID];
    }
    return _MChipsNum;
}

void Page_BattleUI::ClearInstallChips() {
    zn::SceneObject* group = InstallChipsGroupObj.Get();
    if (!group) return;
    // Works on a copy of the child list, from last to first, so that despawning cannot disturb the
    // loop.
    const std::vector<zn::SceneObject*> children = group->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) MultiObjectManager::Despawn(**it);
}

void Page_BattleUI::UpdateInstallChips() {
    if (!LPlayerStatus::GetCurrentPlayerStatus()) return;
    const std::map<int, int> counts = ListMChipsNum();
    // plist keeps the order in which the ids first appear.
    const std::vector<int> order = plist;
    if (counts == OldMChipsNum && order == OldMChipsOrder) return;
    OldMChipsNum = counts;
    OldMChipsOrder = order;
    ClearInstallChips();
    zn::SceneObject* group = InstallChipsGroupObj.Get();
    // The loop runs even without a group object, so that InstallChipsNum stays current.
    for (size_t i = 0; i < order.size(); ++i) {
        const int id = order[i];
        const int num = counts.at(id);
        auto found = InstallChipsNum.find(id);
        // Every icon is respawned, but only new ids and altered counts are flagged. If 7 and 5 are
        // shown once each and a second 7 is added, only 7 gets true.
        const bool changed = found == InstallChipsNum.end() || found->second != num;
        InstallChipsNum[id] = num;
        if (!group) continue;
        zn::SceneObject* item = MultiObjectManager::Spawn("InstallChipShrinkItem", group);
        if (!item) continue;
        item->SetName(std::to_string(id));
        auto row = Model::Logic::LBase::Get<EProps>(id);
        if (auto* shrink = item->GetComponent<Control_InstallChipShrinkItem>())
            shrink->Show(row ? row->Icon : std::string(), num, changed);
        // Eight chips to a row, with odd rows starting 26.8 further left so that the rows
        // interlock. Index 9 is row 1, column 1: x = 58.2 + 53 = 111.2 and y = -65.7 - 46.3 =
        // -112.
        const int r = static_cast<int>(i) / 8;
        const int c = static_cast<int>(i) % 8;
        auto& rect = zn::UiRect::Of(*item);
        const float x = (r % 2 == 0 ? 85.f : 58.2f) + 53.f * static_cast<float>(c);
        rect.SetAnchoredPosition(zn::Vec2(x, -65.7f - 46.3f * static_cast<float>(r)));
        rect.SetSizeDelta(zn::Vec2(54, 60));
    }
    // Forgetting removed ids makes a chip that is installed again count as changed.
    std::erase_if(InstallChipsNum, [&](const auto& kv) { return !counts.contains(kv.first); });
}
