/*
 * Runs the panels that lie over a fight: the boss's life bar, the opening banner with its clock,
 * the result with its licence card, and the challenge's wave banner and end panel. The opening and
 * the result advance by themselves, each step starting the next through CallLater, a tween's end
 * or the continue button. A panel that pauses play does so under its own object and must itself
 * reach the step that resumes it. The result panel closes the opening banner, and the challenge's
 * end panel takes the last wave from the wave banner.
 */
#include "ui/pages/BattlePanels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Model/DAL/OtherStatusManager.h"
#include "Model/DAL/StatusManager.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Entity/LicenseCupType.h"
#include "Model/Entity/ProgressionRecords.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/Entity/PropsType.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMOtherStatus.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LGateShare.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/input/InputManager.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "engine/audio/Audio.h"
#include "engine/core/Enum.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/render/Renderers.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "presentation/Effect.h"
#include "presentation/Sound.h"
#include "ui/AppUI.h"
#include "ui/Front/FrontPageKit.h"
#include "ui/Front/Page_Main.h"
#include "ui/UIUtility.h"
#include "ui/controls/Control_PressToMove.h"
#include "ui/pages/Page_BattleUI.h"
#include "utility/ZkrvResource.h"
#include "world/SharedBattleCtr.h"

using Model::Logic::LGame;
using Model::Logic::LLanguageInfo;

namespace {

constexpr const char* kUISounds = "SoundClips/UISoundClips/";

void UISound(const char* name) { Sound::PlayUISoundClip(name, 0, kUISounds, false); }

std::string Localised(const std::string& key) { return LLanguageInfo::GetValue(key).value_or(""); }

// The panels stop play, story characters included, with the fight UI's camera off; only the panel that paused
// lets it go again.
void PauseWith(zn::Component& panel) { LGame::Pause(panel.OwnerRef(), true, true); }
void ResumeFrom(zn::Component& panel) { LGame::Resume(panel.OwnerRef(), true, false); }

void SetShown(const zn::Component* c, bool on) {
    if (c) c->Owner().SetActive(on);
}
void SetShown(zn::SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}

// Grows the object from a third of its size to its full size in unscaled time.
zn::Tween GrowIn(zn::SceneObject& box) {
    box.SetLocalScale(zn::Vec3(0.3f, 0.3f, 1));
    // Both callers pause play before they grow their box, hence the unscaled time.
    return zn::Tween::Scale(box, zn::Vec3(1), 0.3f).SetUpdate(true);
}

Model::InstanceModel::IMOtherStatus* Others() { return Model::DAL::OtherStatusManager::Instance().OtherStatus.get(); }

void RaiseBestWave(int num) {
    if (auto* others = Others()) others->SetMaxTiaoZhan(num);
}

}  // namespace

// ---- The boss's life bar ----

void Control_BossHP::Show(CharCtr& boss) {
    Owner().SetActive(true);
    CharInstanceModel* model = boss.model.Get();
    if (!model || !model->RoleStatus) return;
    BossCtr = boss.GetRef<CharCtr>();
    boosInstanceModel = model->GetRef<CharInstanceModel>();
    // Starting from the present life means the first frame sees no change and no lost piece flies
    // off.
    preHP = static_cast<float>(model->RoleStatus->CurHP);
}

void Control_BossHP::Hide() {
    BossCtr = nullptr;
    boosInstanceModel = nullptr;
    Owner().SetActive(false);
}

void Control_BossHP::OnFrame() {
    CharCtr* boss = BossCtr.Get();
    CharInstanceModel* model = boosInstanceModel.Get();
    // The bar takes itself down once the boss is gone, dying or inactive, so nobody has to call
    // Hide when a fight ends.
    if (!boss || !model || !model->RoleStatus || boss->IsInDeading || !boss->Owner().ActiveInHierarchy()) {
        Hide();
        return;
    }
    const auto& role = *model->RoleStatus;
    const float limit = role.FightAttribute ? static_cast<float>(role.FightAttribute->LifeLimit) : 0.f;
    // Without a life limit there is nothing to divide by, and the bar keeps its last width.
    if (limit <= 0) return;
    const float hp = static_cast<float>(role.CurHP);
    // Must come before OnHPChanged, which reads this new width as the place where the lost piece
    // begins.
    if (HPValueImage) zn::UiRect::Of(HPValueImage->Owner()).SetSizeDelta(zn::Vec2(hp / limit * totalLength, 31));
    if (hp != preHP) {
        // Both values are shares of the limit: with a limit of 1000, a drop from 800 to 650 passes
        // -0.15 and 0.65.
        OnHPChanged((hp - preHP) / limit, hp / limit);
        preHP = hp;
    }
}

void Control_BossHP::OnHPChanged(float changeBFB, float currentBFB) {
    // Healing only resizes the bar, with no flying piece and no flash.
    if (changeBFB > 0) return;
    if (zn::SceneObject* tmpl = LostHPTemplate.Get()) {
        zn::SceneObject& chip = zn::SceneObject::Clone(*tmpl, tmpl->Parent());
        chip.SetActive(true);
        // At least one unit wide, so that even a tiny hit leaves a visible piece.
        const float width = std::max(totalLength * std::fabs(changeBFB), 1.f);
        auto& rect = zn::UiRect::Of(chip);
        rect.SetSizeDelta(zn::Vec2(width, 31));
        rect.SetAnchoredPosition(zn::Vec2(HPValueImage ? zn::UiRect::Of(HPValueImage->Owner()).SizeDelta().x : 0, 0));
        const zn::Vec3 at = chip.LocalPosition();
        // Bigger losses fly higher: a piece 50 wide goes to height 30, and from a width of 100 on
        // it is 60.
        const float rise = 60 * std::min(width / 100, 1.f);
        zn::Tween::LocalMove(chip, zn::Vec3(at.x, rise, at.z), 0.35f).SetUpdate(true);
        zn::Tween fade = zn::Tween::Sequence();
        // The wait of 0.1 and the fade of 0.25 add up to the 0.35 of the move, so the piece is
        // destroyed as it arrives. The branch without an image waits just as long.
        fade.AppendInterval(0.1f);
        if (auto* image = chip.GetComponent<zn::Image>())
            fade.Append(zn::Fade(*image, 0, 0.25f));
        else
            fade.AppendInterval(0.25f);
        // The piece can be destroyed along with its parent before the fade ends, so the callback
        // checks the reference first.
        const zn::Ref<zn::SceneObject> gone = zn::Ref<zn::SceneObject>(&chip);
        fade.AppendCallback([gone] {
            if (zn::SceneObject* o = gone.Get()) zn::SceneObject::Destroy(*o);
        });
        fade.SetUpdate(true);
    }
    if (zn::Image* mark = LightMark.Get()) {
        zn::UiRect::Of(mark->Owner()).SetAnchoredPosition(zn::Vec2(currentBFB * totalLength + 5, -75));
        zn::Tween flash = zn::Tween::Sequence();
        flash.Append(zn::Fade(*mark, 1, 0.03f)).Append(zn::Fade(*mark, 0, 0.1f));
        flash.SetUpdate(true);
    }
}

// ---- The boss battle's banner and clock ----

void Control_BossBattleBegin::Play() {
    Owner().SetActive(true);
    SetShown(BeginTransform.Get(), true);
    PauseWith(*this);
    if (zn::SceneObject* panel = TimePanelRectTransform.Get()) {
        panel->SetActive(false);
        // OnStartBattleTime leaves the clock moved and at half size, so it is put back before the
        // next battle.
        zn::UiRect::Of(*panel).SetAnchoredPosition(zn::Vec2(0, 100));
        panel->SetLocalScale(zn::Vec3(1));
    }
    // All three delays count from Play: the sound comes at 0.9, play resumes at 1 and the banner
    // gives way to the clock at 2.
    CallLater("OnPlayBattleSound", 0.9f, [this] { OnPlayBattleSound(); });
    CallLater("OnStartBattle", 1.f, [this] { OnStartBattle(); });
    CallLater("OnStartBattleTime", 2.f, [this] { OnStartBattleTime(); });
}

void Control_BossBattleBegin::OnPlayBattleSound() { UISound("UI_BossBattleStart"); }

void Control_BossBattleBegin::OnStartBattle() {
    ResumeFrom(*this);
    isBeginTrunTime = true;
}

void Control_BossBattleBegin::OnStartBattleTime() {
    SetShown(BeginTransform.Get(), false);
    zn::SceneObject* panel = TimePanelRectTransform.Get();
    if (!panel) return;
    panel->SetActive(true);
    panel->SetLocalScale(zn::Vec3(0.3f, 0.3f, 1));
    zn::Tween s = zn::Tween::Sequence();
    s.Append(zn::Tween::Scale(*panel, zn::Vec3(1), 0.2f));
    s.AppendInterval(0.5f);
    const zn::Vec3 at = panel->LocalPosition();
    // After growing for 0.2 and resting for 0.5, the clock moves to its place for the fight while
    // Join shrinks it to half size over the same 0.2.
    s.Append(zn::Tween::LocalMove(*panel, zn::Vec3(at.x, 375, at.z), 0.2f));
    s.Join(zn::Tween::Scale(*panel, zn::Vec3(0.5f, 0.5f, 1), 0.2f));
    s.SetUpdate(true);
}

void Control_BossBattleBegin::OnFrame() {
    // The texts are written on every sixtieth frame, so the time between two updates follows the
    // frame rate.
    if (zn::Time::FrameCount() % 60 != 0 || !isBeginTrunTime) return;
    const auto game = Model::DAL::StatusManager::Instance().GStatus;
    if (!game || !game->InBoosBattle) return;
    // Whole hours are dropped: 3725 seconds leave 125, shown as 2 minutes and 5 seconds.
    const float t = std::fmod(game->BossBattleTime, 3600.f);
    if (TimeMText) TimeMText->text = std::to_string(static_cast<int>(t / 60));
    if (TimeSText) TimeSText->text = std::to_string(static_cast<int>(std::fmod(t, 60.f)));
}

void Control_BossBattleBegin::Close() {
    Owner().SetActive(false);
    SetShown(BeginTransform.Get(), false);
}

// ---- The boss battle's result ----

void Control_BossBattleEnd::OnEnable() {
    // OnEnable runs each time the panel is switched on, but the button needs its handler once. If
    // the button is absent, the flag stays unset and the next enabling tries again.
    if (anyKeyWired_ || !AnyKey) return;
    anyKeyWired_ = true;
    AnyKey->OnClicked = [this](zn::SceneObject&) {
        // Hidden first, so a second tap or the enter key cannot run OnPlayedLicense again.
        SetShown(AnyKey.Get(), false);
        OnPlayedLicense();
    };
}

void Control_BossBattleEnd::OnFrame() {
    Control_TouchTextButton* button = AnyKey.Get();
    // The frame in which the button appeared is left out, so a press already under way does not
    // skip the result.
    if (!button || !button->Owner().ActiveInHierarchy() || zn::Time::FrameCount() == anyKeyShownFrame_) return;
    if (!Model::Logic::InputManager::EnterPressed()) return;
    SetShown(button, false);
    OnPlayedLicense();
}

void Control_BossBattleEnd::Show(const std::shared_ptr<Model::InstanceModel::IMRoleLicense>& license, int minutes,
                                 int seconds, int storyid) {
    RoleLicense = license;
    StoryID = storyid;
    M = minutes;
    S = seconds;
    // The licence and its row may both be null; the time limits then count as 0 and the card keeps
    // its own face and texts.
    RoleLicenseData = license ? license->Entity() : nullptr;
    myMagicCoreNum = 0;
    const auto gate = Model::Logic::LMapStatus::CurrentGate;
    if (const auto record = Model::Logic::LPlayerStatus::GetCurrentPlayerStatus())
        for (const auto& held : record->PropsList) {
            const auto item = held ? held->GetPropsEntity() : nullptr;
            // Only cores whose GateID is the current gate count, each by its amount: stacks of 2
            // and 1 make 3.
            if (item && item->Type == Model::Entity::PropsType::MagicCore && gate && held->GateID == gate->ID)
                myMagicCoreNum += held->Num;
        }
    Owner().SetActive(true);
    SetShown(BoxRectTransform.Get(), false);
    SetShown(CupObj.Get(), false);
    SetShown(AnyKey.Get(), false);
    // The marks start at no size, so that OnWindowOpened can let them grow in one after the other.
    for (zn::Image* mark : {CopperInfo.Get(), SilverInfo.Get(), GoldInfo.Get(), MagicCoreInfo.Get()})
        if (mark) mark->Owner().SetLocalScale(zn::Vec3(0, 0, 1));
    if (AppUI* ui = AppUI::Instance.Get())
        if (auto* page = ui->GetPage<Page_BattleUI>())
            if (Control_BossBattleBegin* begin = page->BossBattleBegin.Get()) begin->Close();
    const int silver = RoleLicenseData ? RoleLicenseData->SilverSlayTime : 0;
    const int gold = RoleLicenseData ? RoleLicenseData->GoldSlayTime : 0;
    // The digit in the language text is the slot for the limit and each occurrence is replaced, so
    // a translation must not use a "2" here, or a "1" in the gold line, for anything else.
    if (SilverText) SilverText->text = zn::text::ReplaceAll(Localised("ui_1594"), "2", std::to_string(silver));
    if (GoldText) GoldText->text = zn::text::ReplaceAll(Localised("ui_1595"), "1", std::to_string(gold));
    CallLater("Open", 2.f, [this] { Open(); });
}

void Control_BossBattleEnd::Open() {
    UISound("UI_BossEnd_open");
    zn::SceneObject& box = BoxRectTransform ? *BoxRectTransform : Owner();
    box.SetActive(true);
    PauseWith(*this);
    const auto gate = Model::Logic::LMapStatus::CurrentGate;
    if (TimeInfo) TimeInfo->text = Localised("ui_1591") + std::to_string(M) + ":" + std::to_string(S);
    if (MagicInfo)
        MagicInfo->text = Localised("ui_1592") + std::to_string(myMagicCoreNum) + "/" +
                          std::to_string(gate ? gate->NeedMagicCore : 0);
    // The marks wait until the box has its full size.
    GrowIn(box).OnComplete([this] { OnWindowOpened(); });
}

void Control_BossBattleEnd::OnWindowOpened() {
    // ms holds seconds, while the slay times are in minutes and are multiplied by 60 below. A
    // fight of 3:20 gives 200, which misses a gold limit of 3 minutes (180) but meets a silver one
    // of 5 (300).
    const int ms = S + 60 * M;
    const int silver = RoleLicenseData ? RoleLicenseData->SilverSlayTime : 0;
    const int gold = RoleLicenseData ? RoleLicenseData->GoldSlayTime : 0;
    const auto gate = Model::Logic::LMapStatus::CurrentGate;
    const int needed = gate ? gate->NeedMagicCore : 0;
    // The copper mark is always ticked, as the panel follows a won fight. The limits are
    // inclusive, and a time good enough for gold earns the silver mark too.
    const bool marks[4] = {true, ms <= gold * 60 || ms <= silver * 60, ms <= gold * 60, myMagicCoreNum >= needed};
    zn::Image* images[4] = {CopperInfo.Get(), SilverInfo.Get(), GoldInfo.Get(), MagicCoreInfo.Get()};
    zn::Tween s = zn::Tween::Sequence();
    for (int i = 0; i < 4; ++i) {
        const bool tick = marks[i];
        if (images[i]) images[i]->sprite = tick ? TrueSprite : FalseSprite;
        s.AppendCallback([tick] { UISound(tick ? "UI_right" : "UI_wrong"); });
        if (images[i])
            s.Append(zn::Tween::Scale(images[i]->Owner(), zn::Vec3(1), 0.35f));
        else
            s.AppendInterval(0.35f);
    }
    s.AppendCallback([this] { OnPlayGetCup(); });
    s.SetUpdate(true);
}

void Control_BossBattleEnd::OnPlayGetCup() {
    if (zn::Image* cup = CupObj.Get()) {
        cup->Owner().SetActive(true);
        if (RoleLicense) {
            switch (RoleLicense->CupType) {
                case Model::Entity::LicenseCupType::Copper:
                    cup->sprite = copperSprite;
                    break;
                case Model::Entity::LicenseCupType::Silver:
                    cup->sprite = sliverSprite;
                    break;
                case Model::Entity::LicenseCupType::Gold:
                    cup->sprite = goldSprite;
                    break;
                // Any other cup type leaves the picture the image already had.
                default:
                    break;
            }
        }
        auto& rect = zn::UiRect::Of(cup->Owner());
        // The cup starts at height 1298 and drops to 421.
        rect.SetAnchoredPosition(zn::Vec2(424, 1298));
        UISound("UI_Cup");
        const zn::Ref<zn::SceneObject> cupObj = zn::Ref<zn::SceneObject>(&cup->Owner());
        // Once the cup's object is gone the getter reports the end height and the setter does
        // nothing.
        zn::Tween::To([cupObj] { return cupObj ? zn::UiRect::Of(*cupObj).AnchoredPosition().y : 421.f; },
                      [cupObj](float y) {
                          if (cupObj) zn::UiRect::Of(*cupObj).SetAnchoredPosition(zn::Vec2(424, y));
                      },
                      421, 0.3f)
            .SetUpdate(true)
            .OnComplete([this] { ShowAnyKey(); });
        return;
    }
    // Without a cup image there is no drop to wait for, so the sound and the continue button come
    // at once.
    UISound("UI_Cup");
    ShowAnyKey();
}

// A panel without its continue button goes straight on: play must not stay paused behind it.
void Control_BossBattleEnd::ShowAnyKey() {
    if (!AnyKey) {
        OnPlayedLicense();
        return;
    }
    SetShown(AnyKey.Get(), true);
    anyKeyShownFrame_ = zn::Time::FrameCount();
}

void Control_BossBattleEnd::OnPlayedLicense() {
    // Only the box goes when there is one; otherwise the whole panel is hidden.
    SetShown(BoxRectTransform ? BoxRectTransform.Get() : &Owner(), false);
    const auto effect = Effect::PlayEffectByViewPos("license_get", zn::Vec3(0.5f, 0.5f, -1.3f), nullptr, true, 0, 0);
    if (zn::SceneObject* e = effect.Get()) {
        // As a child of the gate's camera, the card keeps its place in the view when the camera
        // moves.
        if (zn::SceneObject* camera = Model::Logic::LWeather::GateCameraObj.Get()) e->SetParent(camera, true);
        const auto& row = RoleLicenseData;
        if (zn::SceneObject* lv = e->FindChild("ls_lv1"); lv && row) {
            auto* mesh = lv->GetComponent<zn::MeshRenderer>();
            const auto face = ZkrvResource::Load<zn::Texture>("License/ls_" + row->Face);
            // On the card's own copy of its material: the next card starts from the plain one.
            if (mesh && face) mesh->GetMaterial()->SetTexture("_MainTex", face);
        }
        if (zn::SceneObject* sprite = e->FindChild("ls_lv1/New Sprite"); sprite && RoleLicense)
            if (auto* r = sprite->GetComponent<zn::SpriteRenderer>())
                r->sprite = ZkrvResource::Load<zn::Sprite>("License/" + zn::EnumName(RoleLicense->CupType) + "Cup");
        // Labels missing from the effect are passed over, so a card with fewer texts still works.
        const auto label = [e](const char* path, const std::string& text) {
            if (zn::SceneObject* o = e->FindChild(path))
                if (auto* t = o->GetComponent<zn::TextLabel>()) t->text = text;
        };
        if (row) {
            label("ls_lv1/New Text (1)", Localised(row->Name));
            label("ls_lv1/New Text (2)", Localised(row->Introduction));
        }
        label("ls_lv1/New Text", Localised("ui_104"));
        label("ls_lv1/New Text (3)", Localised("ui_104"));
    }
    // Play stays paused while the card is on show; OnBeginStory lets it go.
    CallLater("OnBeginStory", 1.5f, [this] { OnBeginStory(); });
}

void Control_BossBattleEnd::OnBeginStory() {
    // Resumed ahead of the hub check, so play goes on even when there is no hub to tell a story.
    ResumeFrom(*this);
    if (SharedBattleCtr* hub = SharedBattleCtr::GetSharedBattleCtr()) {
        // BeginStory takes no argument, so the hub must hold the id before the call.
        hub->BeginStoryID = StoryID;
        hub->BeginStory();
    }
}

void Control_BossBattleEnd::Close() { Owner().SetActive(false); }

// ---- The challenge's wave banner ----

void Control_TiaoZhanBoChi::OnCreate() { SelfBg = zn::Ref<zn::Image>(GetComponent<zn::Image>()); }

void Control_TiaoZhanBoChi::Open(int num) {
    // Close leaves this number in place, and the challenge's end panel reads it from the closed
    // banner.
    CurrentNum = num;
    Owner().SetActive(true);
    if (BoChi) BoChi->text = Localised("ui_1635") + std::to_string(num);
    if (zn::Image* bg = SelfBg.Get()) {
        bg->SetColor(zn::Color(1, 1, 1, 0));
        zn::Fade(*bg, 1, 0.06f).SetUpdate(true);
    }
    // A wave is reported when its banner opens, not when it is won.
    RaiseBestWave(num);
}

void Control_TiaoZhanBoChi::Close() { Owner().SetActive(false); }

// ---- The challenge's end panel ----

void Control_TiaoZhanEnd::OnCreate() {
    if (Control_ListView* menu = Menu.Get())
        menu->OnItemClick = [this](zn::SceneObject& sender) { OnMenuItemClicked(sender); };
}

void Control_TiaoZhanEnd::Show(bool isVictory) {
    // Stays 0 when the battle page or its wave banner is absent.
    int current = 0;
    if (AppUI* ui = AppUI::Instance.Get())
        if (auto* page = ui->GetPage<Page_BattleUI>())
            if (Control_TiaoZhanBoChi* banner = page->TiaoZhanBoChi.Get()) {
                banner->Close();
                current = banner->CurrentNum;
            }
    // Winning reports the full 30 waves, the same number as Page_TiaoZhanArchive::kAllWaves, and
    // does so before the best is read below.
    if (isVictory) RaiseBestWave(30);
    if (Title) Title->sprite = isVictory ? VectorySprite : FaildSprite;
    SetShown(victoryText.Get(), isVictory);
    SetShown(historyText.Get(), !isVictory);
    SetShown(currentText.Get(), !isVictory);
    SetShown(reStartTiaoZhan.Get(), !isVictory);
    const int best = Others() ? Others()->MaxTiaoZhan : 0;
    if (historyText) historyText->text = zn::text::ReplaceAll(Localised("ui_1638"), "{0}", std::to_string(best));
    if (currentText) currentText->text = zn::text::ReplaceAll(Localised("ui_1639"), "{0}", std::to_string(current));
    PauseWith(*this);
    Owner().SetActive(true);
    GrowIn(BoxRectTransform ? *BoxRectTransform : Owner());
}

void Control_TiaoZhanEnd::Close() {
    ResumeFrom(*this);
    Owner().SetActive(false);
}

void Control_TiaoZhanEnd::OnMenuItemClicked(zn::SceneObject& sender) {
    // Play is resumed before any choice is carried out. An item with neither of the two names
    // below does nothing more than close the panel.
    Close();
    const std::string& name = sender.Name();
    if (name == "restart") {
        // The same three settings as in archivepages::PrepareToPlay, so a change to one belongs in
        // the other.
        zn::Audio::SetMasterVolume(1);
        Model::Logic::LMapStatus::WarpActionName("");
        Model::Logic::LMapStatus::IsGameFirstOpened = true;
        UIUtility::CloseWindow(true);
        Model::Logic::LMapStatus::EnterGate("Conference Room", zn::Vec3(130, 35, 0), LGame::CurrentTiaoZhanArchiveID,
                                            false, false, true);
    } else if (name == "backmenu") {
        Control_PressToMove::CanPressMove = true;
        zn::Audio::SetMasterVolume(1);
        // The gate is closed before the windows, and the title page is only shown once the
        // backdrop is back.
        Model::Logic::LGateShare::Instance().CloseGate();
        UIUtility::CloseWindow(true);
        if (AppUI* ui = AppUI::Instance.Get()) {
            if (zn::SceneObject* back = ui->UIBack.Get()) back->SetActive(true);
            // Set ahead of ShowPage, so the title page already carries the flag when it is shown.
            if (Page_Main* title = ui->GetPage<Page_Main>()) title->IsNewOpen = true;
        }
        FrontPageKit::ShowPage("Page_Main", true);
        ZkrvResource::LoadSceneAsync("main");
    }
}
