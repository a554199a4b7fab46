/*
 * Copies the current role's state into the battle page's labels, bars and icons.
 * Control_PlayerHead redraws when it is enabled or when its update methods are called, while
 * Control_PlayerAttr polls the role on a frame count. A null role leaves what is already drawn.
 * The remaining two classes fill a status icon from list data and take down a label whose
 * character is no longer there.
 */
#include <fmt/format.h>

#include <cmath>

#include "Model/Entity/LicenseCupType.h"
#include "Model/Entity/ProgressionRecords.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Check.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "ui/pages/Control_BattleHeader.h"
#include "ui/pages/Page_BattleUI.h"
#include "utility/ZkrvResource.h"

using Model::InstanceModel::IMRole;
using Model::Logic::LPlayerStatus;

namespace {

// A limit of 0 gives an empty bar instead of a division by zero. The result isn't clamped: 30 of
// 120 gives 0.25, 150 of 120 gives 1.25.
float Ratio(double value, double limit) { return limit == 0 ? 0.f : static_cast<float>(value / limit); }

const Model::InstanceModel::IMRoleAttribute& Attr(const IMRole& role) {
    return zn::Deref(role.FightAttribute.get(), "fight attributes");
}

// The whole percent, rounded up. The product carries binary noise (0.15 x 100 is a hair above 15), which must not
// round a whole percent up.
std::string Percent(double v) { return fmt::format("{}%", zn::ToInt<long long>(std::ceil(v * 100 - 1e-9))); }

}  // namespace

void Control_PlayerHead::OnEnable() { Init(); }

// Reached through OnEnable as well, so a head that was hidden catches up with the role as soon as
// it is shown again.
void Control_PlayerHead::Init() {
    ObjectBase::Init();
    UpdatePlayer(LPlayerStatus::GetCurrentPlayerStatus());
}

void Control_PlayerHead::UpdatePlayer(const std::shared_ptr<IMRole>& playerStatus) {
    if (!playerStatus) return;
    auto license = playerStatus->GetLastLicense();
    if (!license) {
        // The objects are switched off, not just emptied, so the branch below has to switch them
        // on again once the role has a license.
        if (ImageStar) ImageStar->Owner().SetActive(false);
        if (TextLicenseName) TextLicenseName->Owner().SetActive(false);
    } else {
        if (ImageStar) {
            ImageStar->Owner().SetActive(true);
            switch (license->CupType) {
                case Model::Entity::LicenseCupType::Gold:
                    ImageStar->sprite = SpriteGoldStar;
                    break;
                case Model::Entity::LicenseCupType::Silver:
                    ImageStar->sprite = SpriteSilverStar;
                    break;
                case Model::Entity::LicenseCupType::Copper:
                    ImageStar->sprite = SpriteCopperStar;
                    break;
                // Any other cup type keeps the sprite that was there before.
                default:
                    break;
            }
        }
        if (TextLicenseName) {
            TextLicenseName->Owner().SetActive(true);
            auto row = license->Entity();
            TextLicenseName->text =
                row ? Model::Logic::LLanguageInfo::GetValue(row->Name).value_or(std::string()) : std::string();
        }
    }
    if (PlayerName) PlayerName->text = playerStatus->NickName;
    UpdateHP(playerStatus);
    UpdateMagic(playerStatus);
    if (zn::SceneObject* o = ShortcutBarObj.Get()) Page_BattleUI::UpdateShortcutBarUI(*o);
    if (zn::SceneObject* o = MainWeapon.Get()) Page_BattleUI::UpdateMainWeaponUI(*o);
    if (zn::SceneObject* o = OtherWeapon1.Get()) Page_BattleUI::UpdateOtherWeaponUI(1, *o);
    if (zn::SceneObject* o = OtherWeapon2.Get()) Page_BattleUI::UpdateOtherWeaponUI(2, *o);
}

void Control_PlayerHead::UpdateHP(const std::shared_ptr<IMRole>& playerStatus) {
    if (!playerStatus) return;
    const auto& a = Attr(*playerStatus);
    if (TextBoold) TextBoold->text = fmt::format("{}/{}", playerStatus->CurHP, a.LifeLimit);
    const float green = Ratio(playerStatus->CurHP, a.LifeLimit);
    if (ImageBloodGreen) ImageBloodGreen->SetFillAmount(green);
    zn::Image* flash = ImageBloodLight.Get();
    if (!flash) return;
    // Low health starts strictly below 40 percent: 39 of 100 flashes, 40 of 100 doesn't.
    if (green < 0.4f) {
        // The active flag tells whether the flash is already running. Without this test each
        // health update below the threshold would set the alpha back to 1 and restart the fade.
        if (!flash->Owner().ActiveSelf()) {
            flash->Owner().SetActive(true);
            flash->SetAlpha(1);
            // A loop left from an earlier showing must not drive the alpha beside the new one.
            zn::Tween::KillTarget(zn::Ref<zn::Object>(*flash));
            // Fades from the alpha of 1 set above to 0 and back, half a second each way, without
            // end. It has to start after KillTarget, which would otherwise end this loop too.
            zn::Fade(*flash, 0, 0.5f).SetLoops(-1, zn::LoopType::Yoyo).SetUpdate(true);
        }
    } else {
        // Only hides the image; the fade isn't ended here, which is why the next showing kills it
        // first.
        flash->Owner().SetActive(false);
    }
}

void Control_PlayerHead::UpdateMagic(const std::shared_ptr<IMRole>& playerStatus) {
    if (!playerStatus) return;
    const auto& a = Attr(*playerStatus);
    if (ImageMagic) ImageMagic->SetFillAmount(Ratio(playerStatus->CurMP, a.EnergyLimit));
    if (ImageMagicFull) ImageMagicFull->Owner().SetActive(playerStatus->CurMP >= a.EnergyLimit);
    if (!PowSplitTemplated) return;
    zn::SceneObject& templ = PowSplitTemplated->Owner();
    zn::SceneObject* parent = templ.Parent();
    if (!parent) return;
    // A copy of the list, since DestroyNow takes children out of the parent while the loop runs.
    const std::vector<zn::SceneObject*> children = parent->Children();
    for (zn::SceneObject* c : children)
        if (c != &templ) zn::SceneObject::DestroyNow(*c);
    // Tested after the old marks are gone, so a limit that drops below 120 also loses the marks it
    // had.
    if (a.EnergyLimit < 120) return;
    // One part per full 60 energy, with a mark between neighbours: 240 gives 4 parts and 3 marks,
    // 200 gives 3 parts and 2 marks. The template stays outside this count.
    const int n = a.EnergyLimit / 60;
    for (int i = 0; i < n - 1; ++i) {
        zn::SceneObject& copy = zn::SceneObject::Clone(templ, parent);
        copy.SetActive(true);
        if (zn::SceneObject* mark = copy.FindChild("Image (1)")) mark->SetActive(true);
    }
}

void Control_PlayerAttr::OnFirstFrame() { UpdatePlayerAttr(LPlayerStatus::GetCurrentPlayerStatus()); }

void Control_PlayerAttr::OnFrame() {
    // Refreshes on every tenth frame, so a changed attribute can show up to ten frames late.
    if (zn::Time::FrameCount() % 10 == 0) UpdatePlayerAttr(LPlayerStatus::GetCurrentPlayerStatus());
}

void Control_PlayerAttr::UpdatePlayerAttr(const std::shared_ptr<IMRole>& playerStatus) {
    if (!playerStatus) return;
    const auto& a = Attr(*playerStatus);
    auto put = [](const zn::Ref<zn::Text>& label, std::string text) {
        if (label) label->text = std::move(text);
    };
    put(ATKValue, std::to_string(a.Attack));
    put(DEFValue, std::to_string(a.Defend));
    // Percent rounds up, so 0.151 reads "16%", while 0.15 stays "15%".
    put(ARPValue, Percent(a.PenetrateScale));
    put(POWValue, std::to_string(playerStatus->MaxPow));
    put(CritValue, Percent(a.CriticalStrikeOdds));
    // Shown as a plain number with two decimals, not as a percentage: 1.5 reads "1.50".
    put(CHDValue, fmt::format("{:.2f}", a.Critical));
    put(SATKValue, std::to_string(a.SATK));
}

void Control_BufferItem::LoadData(std::any data) {
    Control_ListViewItem::LoadData(data);
    SetSelected(false);
    // The pointer form of any_cast yields null for data of another type instead of throwing, so
    // such an item stays unselected and otherwise as it was.
    const auto* status = std::any_cast<std::shared_ptr<Model::Logic::CharStatusRes>>(&data);
    if (!status || !*status) return;
    const auto& model = (*status)->GetModel();
    if (Icon && model) Icon->sprite = ZkrvResource::Load<zn::Sprite>("BufferIcon/" + model->Icon);
    if (Level) Level->text = std::to_string((*status)->m_AddBufferCount);
}

// Keeps the label only while the named object is found, active in the hierarchy and carries a
// CharInstanceModel. An empty name hides it as well. Nothing here switches the label back on;
// whoever sets the name has to do that.
void ViewStatusInfo::OnFrame() {
    if (!CharName.empty()) {
        zn::SceneObject* o = zn::Scene::Find(CharName);
        if (o && o->ActiveInHierarchy() && o->GetComponent<CharInstanceModel>()) return;
    }
    if (zn::SceneObject* label = lab.Get()) label->SetActive(false);
}
