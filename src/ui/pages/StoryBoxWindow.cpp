/*
 * Shows one narration line in a fading box and times it. A TextStory opens the window on its first
 * frame, copies its display time, counts that in unscaled time, then hides the window and destroys
 * its own object. Show and Hide fade the same canvas group, so each kills the fade before it.
 */
#include "ui/pages/StoryBoxWindow.h"

#include "Model/Logic/data/LLanguageInfo.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "npc/AIContorller.h"
#include "ui/AppUI.h"

namespace {

constexpr float kFade = 0.5f;
// A line shorter than this stays a second.
constexpr float kShortestLine = 0.8f;

// A caption or speaker written as a text tag shows in the player's language; any other text shows as written.
std::string Shown(const std::string& text) {
    if (text.empty()) return text;
    return Model::Logic::LLanguageInfo::GetValue(text).value_or(text);
}

StoryBoxWindow* Box() {
    AppUI* root = AppUI::Instance.Get();
    return root ? root->GetWindow<StoryBoxWindow>() : nullptr;
}

}  // namespace

void StoryBoxWindow::Show(const std::string& name, const std::string& content, const std::string&) {
    if (zn::Text* label = LbMsg.Get()) label->text = name.empty() ? Shown(content) : Shown(name) + ":" + Shown(content);
    zn::CanvasGroup* group = _CanvasGroup.Get();
    if (group) {
        zn::Tween::KillTarget(zn::Ref<zn::Object>(group));
        // A fade-out left running here would end by deactivating the box under the new line.
        group->SetAlpha(0);
    }
    Owner().SetActive(true);
    ExcuteInit(true);
    if (group) zn::Fade(*group, 1, kFade).SetUpdate(true);
}

void StoryBoxWindow::Hide() {
    zn::CanvasGroup* group = _CanvasGroup.Get();
    // Without a canvas group there is nothing to fade, so the box is freed and hidden at once.
    if (!group) {
        ExcuteFree();
        Owner().SetActive(false);
        return;
    }
    zn::Tween::KillTarget(zn::Ref<zn::Object>(group));
    group->SetAlpha(1);
    zn::Ref<StoryBoxWindow> self(this);
    // The box may be destroyed before the fade ends, so the callback holds a reference and checks
    // it.
    zn::Fade(*group, 0, kFade).SetUpdate(true).OnComplete([self] {
        if (StoryBoxWindow* box = self.Get()) {
            box->ExcuteFree();
            box->Owner().SetActive(false);
        }
    });
}

void TextStory::OnFirstFrame() {
    StoryBoxWindow* box = Box();
    if (box) box->Show(SayObjName, SayContent, SaySound);
    CurrentPlayTime = 0;
    SaySoundLength = box ? box->SoundLength : 0;
    // A window time of 0.5 becomes 1, while 0.9 stays 0.9. Without a window the time is 0 and also
    // becomes 1, so this object still removes itself.
    if (SaySoundLength < kShortestLine) SaySoundLength = 1;
}

void TextStory::OnFrame() {
    CurrentPlayTime += zn::Time::UnscaledDelta();
    if (CurrentPlayTime <= SaySoundLength) return;
    CurrentPlayTime = 0;
    if (zn::SceneObject* speaker = SayObj.Get())
        if (auto* ai = speaker->GetComponent<AIContorller>(); ai && ai->imNPC) ai->imNPC->SetTalk(true);
    if (StoryBoxWindow* box = Box()) box->Hide();
    zn::SceneObject::Destroy(Owner());
}
