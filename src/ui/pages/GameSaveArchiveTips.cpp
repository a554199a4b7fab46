// The saved-game notice: shown once a save has reached the files.
#include "ui/pages/GameSaveArchiveTips.h"

#include <algorithm>
#include <optional>
#include <string>

#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "engine/core/Check.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/Routine.h"
#include "engine/ui/UiRect.h"
#include "ui/AppUI.h"
#include "world/SharedBattleCtr.h"

namespace {

constexpr float kNoticeTime = 3;
// In seconds, like the notice time; the alpha itself changes by 1 per second, so a full fade takes
// about one second of this window.
constexpr float kNoticeFade = 1.2f;
constexpr float kNoticeWidthPerChar = 60;

// A key without a translation is shown as the key itself.
std::string Text(const char* key) { return Model::Logic::LLanguageInfo::GetValue(key).value_or(key); }

void ShowSavedNotice() {
    if (AppUI* ui = AppUI::Instance.Get())
        if (auto* notice = ui->GetWindow<GameSaveArchiveTips>()) notice->Show();
}

// Takes the ID by value, because the routine runs on after the caller's string may be gone. The
// loop waits for an answer, not for success: a stored false ends it too, without a notice.
zn::Routine NoticeWhenStored(std::string archiveID) {
    std::optional<bool> stored;
    while (!(stored = Model::Logic::LMapStatus::ArchiveSaveStored(archiveID))) co_await zn::WaitFrame();
    if (*stored) ShowSavedNotice();
}

}  // namespace

void GameSaveArchiveTips::Show() {
    ExcuteInit(true);
    const std::string text = Text("ui_1498");
    if (zn::Text* msg = LbMsg.Get()) msg->text = text;
    _ShowLastTime = _MaxLastTime = kNoticeTime;
    if (zn::CanvasGroup* group = _CanvasGroup.Get()) group->SetAlpha(0);
    Owner().SetActive(true);
    zn::UiRect& rect = zn::UiRect::Of(Owner());
    // The width follows the number of characters, not bytes: 10 characters give 600. The height
    // stays.
    rect.SetSizeDelta({kNoticeWidthPerChar * static_cast<float>(zn::text::CharCount(text)), rect.SizeDelta().y});
}

void GameSaveArchiveTips::ShowWhenStored(const std::string& archiveID, zn::Component* waiter) {
    // No value means the save is still being stored. An answer that is already there is handled at
    // once, without a routine and so without a waiter.
    if (const std::optional<bool> stored = Model::Logic::LMapStatus::ArchiveSaveStored(archiveID)) {
        if (*stored) ShowSavedNotice();
        return;
    }
    if (SharedBattleCtr* hub = SharedBattleCtr::GetSharedBattleCtr()) waiter = hub;
    zn::Deref(waiter, "gate hub").StartRoutine(NoticeWhenStored(archiveID));
}

void GameSaveArchiveTips::Hide() {
    Owner().SetActive(false);
    _ShowLastTime = _MaxLastTime = 0;
}

void GameSaveArchiveTips::OnFrame() {
    // Unscaled time, so the notice does not depend on the game's time scale.
    const float t = zn::Time::UnscaledDelta();
    _ShowLastTime -= t;
    if (_ShowLastTime <= 0) {
        Owner().SetActive(false);
        return;
    }
    zn::CanvasGroup* group = _CanvasGroup.Get();
    // With 3 seconds in all, alpha rises while more than 1.8 seconds are left and falls once fewer
    // than 1.2 are left; between them it stays put.
    if (group && _ShowLastTime > _MaxLastTime - kNoticeFade) group->SetAlpha(std::min(1.f, group->Alpha() + t));
    if (group && _ShowLastTime < kNoticeFade) group->SetAlpha(std::max(0.f, group->Alpha() - t));
    if (_ShowLastTime < 1)
        if (zn::Text* msg = LbMsg.Get()) msg->text = Text("ui_1499");
}
