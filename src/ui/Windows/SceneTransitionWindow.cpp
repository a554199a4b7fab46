/*
 * Show builds a tween that brings the image up and then calls the begin action, and sets a timer
 * that ends in Hide. Hide lets the Zintel view finish, then switches the curtain off, restores the
 * volume and calls the end action. Both actions are members read at the moment they are due, so a
 * second Show replaces them.
 */
#include "ui/Windows/SceneTransitionWindow.h"

#include "Model/Entity/GateRecords.h"
#include "Model/Logic/data/LBase.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "ui/Windows/Control_ZintelView.h"

// Parts are trimmed before parsing, so "255 * 128 * 0" gives about (1, 0.5, 0).
zn::Color SceneTransitionWindow::ParseColorCode(const std::string& colorCode) {
    const std::vector<std::string> parts = zn::text::Split(colorCode, '*');
    if (parts.size() != 3) return zn::Color(0, 0, 0, 1);
    float rgb[3];
    for (int i = 0; i < 3; ++i)
        if (!zn::text::ParseFloat(zn::text::Trim(parts[static_cast<size_t>(i)]), rgb[i])) {
            // A fault of the event table; the curtain still has to come down over the change.
            zn::Log::Error("bad colour code \"{}\": \"{}\" is not a number", colorCode, parts[static_cast<size_t>(i)]);
            return zn::Color(0, 0, 0, 1);
        }
    return zn::Color(rgb[0] / 255.f, rgb[1] / 255.f, rgb[2] / 255.f, 1);
}

void SceneTransitionWindow::Show(float transitionTime, Action beginEvent, Action endEvent, bool closeMusic,
                                 const std::string& colorCode) {
    if (Control_ZintelView* view = ZintelView.Get()) view->Owner().SetActive(false);
    TextProcess->text = "Loading...";
    BeginEvent = std::move(beginEvent);
    EndEvent = std::move(endEvent);
    ExcuteInit(true);
    if (zn::Animator* a = animator.Get()) a->Play("DataLoading");

    zn::Color color = ParseColorCode(colorCode);
    const bool shown = Owner().ActiveSelf();
    // A showing still fading in is replaced: its fade would fight the new colour and its callback would run the
    // new begin action a second time.
    curtain_.Kill();
    zn::Tween curtain = zn::Tween::Sequence();
    if (shown) {
        // Already up: it stays up in the new colour, and its pending lift is put off.
        if (CloseMusic) zn::Audio::SetMasterVolume(1);
        CloseMusic = false;
        CancelInvoke("Hide");
        ImageBody->SetColor(color);
    } else {
        // Starts transparent in the final colour, so the fade has just the alpha to move.
        color.a = 0;
        ImageBody->SetColor(color);
        Owner().SetActive(true);
        curtain.Append(zn::Fade(*ImageBody, 1, 0.5f));
    }
    const zn::Ref<SceneTransitionWindow> self(this);
    // When the curtain was already up, this callback is all the sequence holds, so the begin
    // action does not wait for a fade.
    curtain.AppendCallback([self] {
        if (!self) return;
        // The copy lets the action call Show, which assigns BeginEvent, without destroying the
        // function being run.
        const Action begin = self->BeginEvent;
        if (begin) begin();
    });
    curtain.SetUpdate(true);
    curtain_ = curtain;

    // The extra 0.5 is the length of the fade: a transitionTime of 2 sets the lift 2.5 s after
    // Show.
    CallLater("Hide", transitionTime + 0.5f, [self] {
        if (self) self->Hide();
    });
    CloseMusic = closeMusic;
    if (closeMusic) zn::Audio::SetMasterVolume(0);
}

// Has to follow Show, which switches the view off. The first gate with the name decides; an
// unknown name or an ordinary gate changes nothing.
void SceneTransitionWindow::ShowZintel(const std::string& gatename) {
    for (const auto& gate : Model::Logic::LBase::ListAll<Model::Entity::EGate>()) {
        if (gate.Name != gatename) continue;
        if (gate.IsMagicZintel) {
            ZintelView->Owner().SetActive(true);
            ZintelView->Begin(gate.ID);
        }
        return;
    }
}

void SceneTransitionWindow::Hide() {
    ExcuteFree();
    // Hide can come before the timer does, which would otherwise fire later and run the end action
    // again.
    CancelInvoke("Hide");
    const zn::Ref<SceneTransitionWindow> self(this);
    // The end action comes last, so one that calls Show finds the curtain down and keeps its own
    // mute, which the lines before it would otherwise undo.
    auto lifted = [self] {
        if (!self) return;
        self->Owner().SetActive(false);
        if (self->CloseMusic) zn::Audio::SetMasterVolume(1);
        self->CloseMusic = false;
        const Action end = self->EndEvent;
        if (end) end();
    };
    if (Control_ZintelView* view = ZintelView.Get())
        view->Complated(lifted);
    else
        lifted();
}
