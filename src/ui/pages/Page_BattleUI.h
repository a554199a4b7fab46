#pragma once
// The battle page, opened when a gate has loaded: currency, hot bar, weapons, keys, magic counts and installed
// chips, with the touch controls and the boss and challenge panels. Nothing tells it of changes: it polls the
// player's role record on cadences of the global frame count and rewrites only what changed.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ui/PageBase.h"
#include "ui/controls/Control_TouchImageButton.h"
#include "ui/controls/ListViewControl.h"
#include "ui/pages/BattlePanels.h"
#include "ui/pages/Control_TouchOperating.h"

namespace zn {
class Image;
class Text;
}  // namespace zn
class Control_ListView;
namespace Model::InstanceModel {
class IMRoleProps;
}

class Page_BattleUI : public ContentPage {
public:
    zn::Ref<zn::Image> ImageMagic;
    zn::Ref<zn::Text> TextMagic;
    zn::Ref<zn::SceneObject> ShortcutBarObj;
    zn::Ref<zn::SceneObject> MainWeapon;
    zn::Ref<zn::SceneObject> OtherWeapon1, OtherWeapon2;
    zn::Ref<ListViewControl> KeyList;
    zn::Ref<Control_BossHP> BossHP;
    zn::Ref<Control_SplitPropsProcess> SplitPropsProcess;
    zn::Ref<zn::SceneObject> InstallChipsGroupObj;
    zn::Ref<zn::Text> RedMagicText, GreenMagicText, PuperMagicText;
    zn::Ref<Control_BossBattleBegin> BossBattleBegin;
    zn::Ref<Control_BossBattleEnd> BossBattleEnd;
    zn::Ref<Control_TiaoZhanBoChi> TiaoZhanBoChi;
    zn::Ref<Control_TiaoZhanEnd> TiaoZhanEnd;
    zn::Ref<Control_TouchOperating> TouchOperating;
    zn::Ref<::TeachUI> TeachUI;
    zn::Ref<Control_TouchImageButton> GitBtn;
    zn::Ref<zn::SceneObject> FuHuo;
    zn::Ref<zn::Text> FuHuoBiNum;

    // The chip counts shown, so that only changed chips pulse after a rebuild.
    std::map<int, int> InstallChipsNum;
    // The currency seen last frame; -1 before the first.
    double PreMagic = -1;
    zn::Vec3 ImageMagicPos{0}, TextMagicPos{0};
    float MagicJumpTime = 0;
    // The use counts of the side weapons last seen full or at the end of a recharge; kept for the whole run.
    static inline int OtherWeapon1CastCount = -1;
    static inline int OtherWeapon2CastCount = -1;
    std::vector<std::pair<int, int>> oldkeylist, newkeylist;
    std::vector<std::shared_ptr<Model::InstanceModel::IMRoleProps>> propslist;
    std::vector<int> plist;
    std::map<int, int> OldMChipsNum, _MChipsNum;
    // The order of the chips last laid out; the same counts in another order lay them out again.
    std::vector<int> OldMChipsOrder;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
        using T = Page_BattleUI;
        f("ImageMagic", &T::ImageMagic)("TextMagic", &T::TextMagic)("ShortcutBarObj", &T::ShortcutBarObj);
        f("MainWeapon", &T::MainWeapon)("OtherWeapon1", &T::OtherWeapon1)("OtherWeapon2", &T::OtherWeapon2);
        f("KeyList", &T::KeyList)("BossHP", &T::BossHP)("SplitPropsProcess", &T::SplitPropsProcess);
        f("InstallChipsGroupObj", &T::InstallChipsGroupObj)("RedMagicText", &T::RedMagicText);
        f("GreenMagicText", &T::GreenMagicText)("PuperMagicText", &T::PuperMagicText);
        f("BossBattleBegin", &T::BossBattleBegin)("BossBattleEnd", &T::BossBattleEnd);
        f("TiaoZhanBoChi", &T::TiaoZhanBoChi)("TiaoZhanEnd", &T::TiaoZhanEnd);
        f("TouchOperating", &T::TouchOperating)("TeachUI", &T::TeachUI)("GitBtn", &T::GitBtn);
        f("FuHuo", &T::FuHuo)("FuHuoBiNum", &T::FuHuoBiNum);
    }

    void Init() override;
    void OnFrame() override;
    // The UI root's backdrop hides while the page shows.
    void OnEnable() override;
    void OnDisable() override;

    // Re-evaluates the gift button and the resurrection-coin counter.
    void ChangeBrimlowUI();
    // Runs the installed-chip refresh at once.
    void UpdataChip();

    // Slot fillers shared with the player summary.
    static void UpdateShortcutBarUI(zn::SceneObject& shortcutBarObj);
    static void UpdateMainWeaponUI(zn::SceneObject& mainWeaponObj);
    // location 1 or 2.
    static void UpdateOtherWeaponUI(int location, zn::SceneObject& otherWeaponObj);

    void UpdateCurrency();
    void UpdateMagicCoreUI();
    void UpdateKeyList();
    void UpdateInstallChips();
    void ClearInstallChips();
    std::map<int, int> ListMChipsNum();
    int GetKeyNum(int id);
    // Binds a list view to the player's active statuses with the template "BufferItem".
    static void UpdateBufferList(Control_ListView& bufferListCtr);
};
