// The story and event players, the plot's choice buttons, key prompts and saved level animations.
#include <cmath>

#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"
#include "Model/Entity/StoryRecords.h"
#include "Model/InstanceModel/IMObjectBase.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/input/InputManager.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharAttachRecords.h"
#include "characters/CharCtr.h"
#include "characters/CharStatesParams.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "ui/AppUI.h"
#include "ui/WindowBase.h"
#include "utility/Utility.h"
#include "world/StoryObj.h"

using Model::Logic::LGame;
using Model::Logic::LMapStatus;
using Model::Logic::LPlayerStatus;

namespace {

constexpr int kStatusEffect = 2;

// Length in seconds: a row with a MaxLiftFrame of 120 at 1/60 s a frame gives 2 s. An id without a
// row gives 0.
float StoryLength(int storyid) {
    const auto row = Model::Logic::LBase::Get<Model::Entity::EStory>(storyid);
    return row ? static_cast<float>(row->MaxLiftFrame) * Utility::GetStandardFrameTime() : 0.f;
}

// The shared way from a clock to its events for both players. A frame for which the story has no
// rows ends here without reaching the event manager.
void RunStoryFrame(int storyid, int frame, zn::SceneObject& sender) {
    const auto& rows = Model::Logic::LObjectIndex::ListStoryEventByOwnerIDAndFrame(storyid, frame);
    if (rows.empty()) return;
    Model::Logic::EventManager::ExcuteAllEvent(rows, zn::Ref<zn::SceneObject>(&sender), {});
}

// Runs every story frame that the clock has passed, each once, in order.
template <class Player>
void CatchUp(Player& p) {
    // Both players call this from OnFrame. The clock is raised first, so the frames that this very
    // step has passed are included in the loop below.
    p.CurrentLifeTime += zn::Time::Delta();
    // The 1e-3 is counted in story frames. A clock that float rounding leaves at 2.9995 frames
    // becomes 3.0005 and still counts as frame 3, instead of running that frame one step late.
    const int upTo = static_cast<int>(std::floor(p.CurrentLifeTime / Utility::GetStandardFrameTime() + 1e-3f));
    // LastFrameExcuted begins at 0, so the first frame run is 1; frame 0 is left for OnDestroy. A
    // slow first step of 0.05 s runs frames 1, 2 and 3 in one go.
    for (int f = p.LastFrameExcuted + 1; f <= upTo; ++f) {
        // Raised before the events run, so the frame already counts as done while its events are
        // at work.
        p.LastFrameExcuted = f;
        p.ExcuteEvent(f);
    }
}

// The speech box stands: a drama that the story started goes on after it.
bool SpeechBoxShown() {
    // Without an interface there can be no box, and the caller then treats the drama as over.
    AppUI* root = AppUI::Instance.Get();
    if (!root) return false;
    for (const auto& w : root->WindowsList)
        if (w && w->IsActiveAndEnabled() && w->Type().Name() == "SpeakBoxWindow") return true;
    return false;
}

}  // namespace

// ---- Story player ----

void StoryObj::SetStory(int storyid) {
    m_StoryID = storyid;
    // An id without a row leaves MaxLiftTime as it was. On a fresh player that is 0, so the object
    // is destroyed on the first frame whose clock stands above 0.
    if (Model::Logic::LBase::Get<Model::Entity::EStory>(storyid)) MaxLiftTime = StoryLength(storyid);
    if (const zn::Ref<CharCtr> player = LPlayerStatus::GetCurrentPlayerCharCtr()) {
        player->CancelForceMove(true, true);
        if (player->m_CharStatesParams) player->m_CharStatesParams->m_GravityLastTime = 0;
    }
}

void StoryObj::OnFirstFrame() {
    LGame::InStory = true;
    if (const zn::Ref<CharCtr> player = LPlayerStatus::GetCurrentPlayerCharCtr()) {
        // Clears the speed she had when the story began, so that it does not carry her on.
        if (auto* body = player->GetComponent<zn::Rigidbody>()) body->SetVelocity({0, 0, 0});
        for (const auto& effect : player->GetEffectList(kStatusEffect)) {
            if (!effect || !effect->effObj) continue;
            effect->effObj->SetActive(false);
            // Kept so that OnDestroy can show the effects that were hidden here again.
            hiddenEffects_.push_back(effect);
        }
    }
    // Copied once, so the story id has to be set before the first frame for LGame to see it.
    LGame::StoryID = m_StoryID;
    // Left-over dialogue objects are destroyed at once, ahead of the first OnFrame, so the story's
    // own events do not start beside an old box.
    for (const char* name : {"DialogCrt(Clone)", "DialogBox(Clone)"})
        if (zn::SceneObject* old = zn::Scene::Find(name)) zn::SceneObject::DestroyNow(*old);
}

void StoryObj::OnFrame() {
    // The clock stands still during a drama: a drama begun by frame 30 holds back the frames after
    // it until InDrama falls.
    if (LGame::IsStop || LGame::InDrama) return;
    // Asked for again on each frame that gets this far, so a resume from elsewhere does not end
    // the hold for the rest of the story.
    LGame::Pause(zn::Ref<zn::SceneObject>(&Owner()), true, false);
    CatchUp(*this);
    // Checked after the catch-up, so the events of the last frames still run before the object
    // goes.
    if (CurrentLifeTime > MaxLiftTime) zn::SceneObject::Destroy(Owner());
}

void StoryObj::ExcuteEvent(int frame) { RunStoryFrame(m_StoryID, frame, Owner()); }

void StoryObj::OnDestroy() {
    // Without the gate camera the whole closing is skipped: no resume and no frame-0 events, and
    // InStory and StoryID keep their values.
    if (!Model::Logic::LWeather::GateCameraObj) return;
    const zn::Ref<zn::SceneObject> self(&Owner());
    // Makes sure that the Resume below meets a paused game, even if the hold was lifted before the
    // story ended.
    if (!LGame::IsPaused) LGame::Pause(self, true, false);
    if (!SpeechBoxShown()) LGame::InDrama = false;
    LGame::Resume(self, true, false);
    if (const zn::Ref<CharCtr> player = LPlayerStatus::GetCurrentPlayerCharCtr()) player->CancelLookAtSomeOne();
    for (const auto& effect : hiddenEffects_)
        if (effect && effect->effObj) effect->effObj->SetActive(true);
    hiddenEffects_.clear();
    // Comes after Resume, so the closing events start in a resumed game, and before InStory falls,
    // so they still count as part of the story.
    ExcuteEvent(0);
    LGame::InStory = false;
    // During a gate change the id is kept, so it outlives this player.
    if (!LMapStatus::InGateChange) LGame::StoryID = 0;
}

// ---- Event player ----

void EventsObj::SetStory(int storyid) {
    m_StoryID = storyid;
    if (Model::Logic::LBase::Get<Model::Entity::EStory>(storyid)) MaxLiftTime = StoryLength(storyid);
}

void EventsObj::OnFrame() {
    CatchUp(*this);
    if (CurrentLifeTime > MaxLiftTime) zn::SceneObject::Destroy(Owner());
}

void EventsObj::ExcuteEvent(int frame) { RunStoryFrame(m_StoryID, frame, Owner()); }

// Tied to destruction and not to the clock, so the closing events also run when something else
// removes the object early.
void EventsObj::OnDestroy() { ExcuteEvent(0); }

// ---- Plot choices ----

std::vector<std::string> EventsChoise::EventParamsAnalysis(const std::string& text) {
    m_EventString = zn::text::Split(text, '_');
    return m_EventString;
}

std::vector<std::string> EventsChoise::ParamsAnalysis(const std::string& text) {
    m_Params = zn::text::Split(text, ';');
    return m_Params;
}

zn::SceneObject* EventsChoise::PlotRoot() const {
    zn::SceneObject* at = &Owner();
    // The depth is fixed, so moving the button to another level of the window changes what counts
    // as the root. With fewer than five ancestors the result is null.
    for (int i = 0; i < 5 && at; ++i) at = at->Parent();
    return at;
}

void EventsChoise::OnFrame() {
    // A choice made while the game is stopped is not lost: textbool stays set and the choice runs
    // on the first frame after the stop.
    if (LGame::IsStop || !textbool) return;
    // Cleared first: a button with a bad name fails once, not at every frame after.
    textbool = false;
    Executeevent();
}

void EventsChoise::Executeevent() {
    const auto parts = EventParamsAnalysis(Owner().Name());
    // A name such as "Choice_12" splits into two parts and picks drama item 12. A name without "_"
    // gives one part and fails here.
    if (parts.size() < 2) zn::Fail("choice button \"{}\" names no drama item", Owner().Name());
    const auto item = Model::Logic::LBase::Get<Model::Entity::EDramaItem>(Utility::ToInt(parts[1]));
    if (!item) return;
    zn::SceneObject* root = PlotRoot();
    // The sender is the plot's root, not the button.
    Model::Logic::EventManager::ExcuteAllEvent(item->Events(), zn::Ref<zn::SceneObject>(root));
}

void EventsChoise::EscPlot() {
    zn::SceneObject* root = PlotRoot();
    zn::SceneObject* uiRoot = zn::Scene::Find("UI Root");
    if (!uiRoot && LGame::ShowLogInfo) zn::Log::Info("Can not find Uiroot");
    zn::SceneObject* gateCamera = Model::Logic::LWeather::GateCameraObj.Get();
    if (!gateCamera && LGame::ShowLogInfo) zn::Log::Info("Can not find MainCamera");
    if (gateCamera)
        if (auto* camera = gateCamera->GetComponent<zn::Camera>()) camera->effects.blur = false;
    if (uiRoot)
        if (const auto uiCameras = uiRoot->GetComponentsInChildren<zn::Camera>(true); !uiCameras.empty())
            uiCameras.front()->SetEnabled(true);
    // Done last, because the button sits below this root and goes with it.
    if (root) zn::SceneObject::Destroy(*root);
}

// ---- Key prompts ----

void PromptObjCtr::OnFirstFrame() {
    // A row given beforehand wins over PromptID. An id of 0 means that no row is named, which
    // passes without a warning and leaves KeyDown idle.
    if (PromptEntity || PromptID == 0) return;
    PromptEntity = Model::Logic::LBase::Get<Model::Entity::EPrompt>(PromptID);
    if (!PromptEntity) zn::Log::Warn("key prompt {}: no prompt row {}", Owner().Name(), PromptID);
}

void PromptObjCtr::KeyDown() {
    if (!PromptEntity) return;
    const int id = PromptEntity->ID;
    const auto held = [](Model::Entity::InputCode code) {
        return Model::Logic::InputManager::HaveInput(code, Model::Entity::KeyPressType::Press, true);
    };
    for (const auto& key : Model::Logic::LBase::Query<Model::Entity::EPromptKey>(
             [id](const Model::Entity::EPromptKey& k) { return k.PromptID == id; })) {
        // Nothing remembers the frame before, so a combination that is still held runs its events
        // again on the next frame.
        if (!key->IsHeld(held)) continue;
        const int keyID = key->ID;
        const auto events = Model::Logic::LBase::Query<Model::Entity::EPromptKeyEvent>(
            [keyID](const Model::Entity::EPromptKeyEvent& e) { return e.OwnerID == keyID; });
        Model::Logic::EventManager::ExcuteAllEvent(events, zn::Ref<zn::SceneObject>(&Owner()), {});
        // The first held key in query order wins, so one frame runs the events of one key at most.
        return;
    }
}

// ---- Saved animations ----

void AnimatorObj::OnFirstFrame() {
    if (!LMapStatus::IsHaveObjectStatus(Owner().Name(), SaveStatus)) return;
    const auto saved = LMapStatus::FindObjectStatus<Model::InstanceModel::IMObjectBase>(Owner().Name(), "");
    if (!saved || saved->Value.empty()) return;
    // Starting at 1 shows the state at its end instead of replaying it; Play below starts at 0.
    if (auto* animator = GetComponent<zn::Animator>()) animator->Play(saved->Value, 1.f);
}

void AnimatorObj::Play(const std::string& name) {
    if (auto* animator = GetComponent<zn::Animator>()) animator->Play(name, 0.f);
    // Recorded when the animation starts, not when it ends, so a load after leaving halfway shows
    // the finished state.
    auto state = std::make_shared<Model::InstanceModel::IMObjectBase>();
    state->Name = Owner().Name();
    state->Value = name;
    Model::Logic::LMapStatus::ChangeObjectStatus(state, SaveStatus, "");
}
