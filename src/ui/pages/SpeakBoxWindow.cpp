/*
 * Runs the speech box: it types out a line of drama, offers its choices, follows the speaker on
 * the screen and goes on to the next line. Show pauses the game and fills the box; OnFrame turns a
 * confirm into SpeakBoxComplated, which finishes the typing, takes a choice, goes on or closes the
 * box. Typewriter does the typing on a timer and reports its end through OnFinished. The line on
 * show is dramaData, which Hide clears, so code that needs the line after Hide must keep its own
 * pointer.
 */
#include "ui/pages/SpeakBoxWindow.h"

#include <algorithm>

#include "Model/Entity/EventRecords.h"
#include "Model/Entity/GateModelType.h"
#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"
#include "Model/Entity/StoryRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/events/ConditionsManager.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/input/InputManager.h"
#include "Model/Logic/input/TouchManager.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Window.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"
#include "presentation/Sound.h"
#include "utility/Utility.h"
#include "utility/ZkrvResource.h"

using Model::Entity::GateModelType;
using Model::Logic::LGame;

namespace {

constexpr float kReferenceWidth = 1920, kReferenceHeight = 1080;
// The bubble keeps this far from either side of the screen, in pixels.
constexpr float kEdgeMargin = 400;

// A key without a translation gives an empty text here, not the key.
std::string TextOf(const std::string& key) { return Model::Logic::LLanguageInfo::GetValue(key).value_or(""); }

void SetShown(zn::Component* c, bool shown) {
    if (c) c->Owner().SetActive(shown);
}

// A vector of derived pointers does not convert to a vector of base pointers, so a new one is
// built; its elements share ownership of the same rows.
std::vector<std::shared_ptr<Model::Entity::EGameCondition>> AsConditions(
    const std::vector<std::shared_ptr<Model::Entity::EGateGameCondition>>& rows) {
    return {rows.begin(), rows.end()};
}

const std::vector<std::shared_ptr<Model::Entity::EGateGameEvent>>& GateEvents(GateModelType type, int owner) {
    return Model::Logic::LObjectIndex::ListGateGameEventByTypeAndOwnerID(type, owner);
}

}  // namespace

// ---- Typewriter ----

void Typewriter::ReStart() {
    isFinished = false;
    if (!Showtext) Showtext = GetRef<zn::Text>();
    Begin();
}

// Takes the text out of the label, empties the label and starts the timer that puts the text back
// piece by piece. The label must therefore hold the full text when this is called.
void Typewriter::Begin() {
    // A timer still running from the text before would type along with the new one.
    CancelInvoke("Step");
    begun_ = true;
    // A text given from outside is typed anew: it is not finished until it is all shown.
    isFinished = false;
    curPos = 0;
    zn::Text* label = Showtext.Get();
    sContent = label ? label->text : "";
    // Split into code points, so that a character of several UTF-8 bytes is added whole in one
    // step.
    content_ = zn::text::ToCodePoints(sContent);
    if (label) label->text.clear();
    // fSpeed is a time between characters, so a smaller value types faster. At 0.1 Chinese gets a
    // character every 0.1 seconds, other languages one every 0.05.
    const float rate = LGame::CurrentLanguageIsChinese() ? fSpeed : fSpeed * 0.5f;
    CallLater(
        "Step", rate, [this] { Step(); }, rate);
}

// Adds one character per timer call. For a text of three, calls 0 and 1 add a character, and call
// 2 finishes first and then adds the last one, so OnFinished runs while the label is one character
// short. An empty text finishes on the first call.
void Typewriter::Step() {
    zn::Text* label = Showtext.Get();
    if (content_.empty()) {
        Finish();
        return;
    }
    const size_t pos = static_cast<size_t>(curPos);
    if (pos + 1 == content_.size()) Finish();
    if (label && pos < content_.size()) zn::text::AppendUtf8(label->text, content_[pos]);
    ++curPos;
}

void Typewriter::Finish() {
    CancelInvoke("Step");
    isFinished = true;
    if (OnFinished) {
        // A copy is called, so the callback may assign a new OnFinished without destroying the
        // function that is running.
        const auto fn = OnFinished;
        fn();
    }
}

// Shows the whole text at once. Finish stops the timer, so no later step adds to it, and
// OnFinished runs just as after normal typing.
void Typewriter::SetFinished() {
    if (zn::Text* label = Showtext.Get()) label->text = sContent;
    Finish();
}

void Typewriter::OnFrame() {
    const zn::Text* label = Showtext.Get();
    // A text put into the label from outside starts the typing again.
    if (label && sContent.find(label->text) == std::string::npos) Begin();
}

// ---- Speech box ----

void SpeakBoxWindow::Show(const std::shared_ptr<Model::Entity::EDrama>& drama) {
    LGame::Pause(OwnerRef(), true, true);
    LGame::SetDrama(true);
    dramaData = drama;
    Owner().SetActive(true);
    ExcuteInit(true);
    // This sets the speaker that UpdatePosition follows, so the two calls must stay in this order.
    UpdateByData();
    UpdatePosition();
    PlayOpen();
}

void SpeakBoxWindow::ShowNext(bool show) { SetShown(ImageBtnNext.Get(), show); }

// Fills the box from dramaData: face, name, text, choices and speaker. Parts the line does not use
// are hidden, since they may still show the line before.
void SpeakBoxWindow::UpdateByData() {
    if (!dramaData) return;
    const Model::Entity::EDrama& d = *dramaData;

    if (zn::Image* face = ImageSpeakerFace.Get()) {
        // The face is hidden both when the line names none and when its picture cannot be loaded.
        const auto sprite = d.TalkMan.empty() ? nullptr : ZkrvResource::Load<zn::Sprite>("CharFace/" + d.TalkMan);
        face->Owner().SetActive(sprite != nullptr);
        if (sprite) face->sprite = sprite;
    }
    if (zn::Text* name = TextSpeakName.Get()) {
        // Hides the name's parent along with the name, so no empty frame is left; a name without a
        // parent is hidden alone.
        zn::SceneObject* holder = name->Owner().Parent() ? name->Owner().Parent() : &name->Owner();
        holder->SetActive(!d.TalkNickName.empty());
        if (!d.TalkNickName.empty()) name->text = TextOf("say_" + d.TalkNickName);
    }
    // Holds for a line without text. A line with text overrides it below and shows the arrow once
    // it is typed.
    ShowNext(d.NextID != 0);

    if (zn::Text* content = TextSpeakContent.Get()) {
        content->Owner().SetActive(!d.Content.empty());
        if (!d.Content.empty()) {
            // The text must be in the label before ReStart, which reads it from there.
            content->text = TextOf(d.Content);
            if (Typewriter* typing = typeWriter.Get()) {
                typing->ReStart();
            } else {
                typeWriter = zn::Ref<Typewriter>(&content->Owner().AddComponent<Typewriter>());
                typeWriter->Showtext = zn::Ref<zn::Text>(content);
                // Typing starts now: a confirm before its first frame completes this line, not an empty one.
                typeWriter->ReStart();
            }
            ShowNext(false);
            // The arrow shows that the line is typed out; with choices, a tap still waits for one of them.
            zn::Ref<SpeakBoxWindow> self(this);
            // Set again for each line with text. The arrow comes up even when no line follows, so
            // SpeakBoxComplated also checks NextID.
            typeWriter->OnFinished = [self] {
                if (SpeakBoxWindow* box = self.Get()) box->ShowNext(true);
            };
        }
    }

    const auto& items = d.DramaItems();
    zn::VerticalLayoutGroup* list = SelectItems.Get();
    if (!items.empty()) {
        if (zn::Text* content = TextSpeakContent.Get()) content->alignment = zn::TextAlign::UpperLeft;
        ShowNext(false);
        if (list) {
            list->Owner().SetActive(true);
            const auto& slots = list->Owner().Children();
            // The slots are fixed children of the list: surplus slots are hidden, and choices
            // beyond the last slot are not shown.
            for (size_t i = 0; i < slots.size(); ++i) {
                zn::SceneObject& slot = *slots[i];
                zn::Ref<SpeakBoxWindow> self(this);
                zn::EventListener::Get(slot).onClick = [self](zn::SceneObject& s, zn::PointerEvent& e) {
                    if (SpeakBoxWindow* box = self.Get()) box->OnItemClicked(s, e);
                };
                if (i >= items.size()) {
                    slot.SetActive(false);
                    continue;
                }
                const Model::Entity::EDramaItem& item = *items[i];
                slot.SetActive(true);
                // The slot's name carries the choice's ID; SpeakBoxComplated turns it back into a
                // number.
                slot.SetName(std::to_string(item.ID));
                // An active "Bg" marks the selected slot, so each line starts with none selected.
                if (zn::SceneObject* bg = slot.FindChild("Bg")) bg->SetActive(false);
                if (zn::SceneObject* textObj = slot.FindChild("Text"))
                    if (auto* text = textObj->GetComponent<zn::Text>()) text->text = TextOf(item.Content);
                if (zn::SceneObject* imageObj = slot.FindChild("Image")) {
                    imageObj->SetActive(!item.Icon.empty());
                    if (auto* image = imageObj->GetComponent<zn::Image>(); image && !item.Icon.empty())
                        image->sprite = ZkrvResource::Load<zn::Sprite>("PropsIcon/" + item.Icon);
                }
            }
        }
    } else {
        if (zn::Text* content = TextSpeakContent.Get()) content->alignment = zn::TextAlign::MiddleLeft;
        // SpeakBoxComplated takes a hidden list to mean that the line has no choices.
        if (list) list->Owner().SetActive(false);
    }

    // A line without a speaker, or with one not found in the scene, leaves the target empty;
    // UpdatePosition then keeps the box where it was.
    zn::SceneObject* speaker = d.TalkName.empty() ? nullptr : zn::Scene::Find(d.TalkName);
    targetObj = zn::Ref<zn::SceneObject>(speaker);
}

// Runs for each line, not just the first: it plays the sound, lets bubble and arrow grow from 0 to
// full size in 0.2 seconds, and runs the line's opening events if all their conditions hold.
void SpeakBoxWindow::PlayOpen() {
    Sound::PlayUISoundClip("UI_talk", 0, "SoundClips/UISoundClips/", false);
    for (zn::SceneObject* obj : {BoxObj.Get(), Arrow.Get()}) {
        if (!obj) continue;
        obj->SetLocalScale(zn::Vec3(0));
        zn::Tween::Scale(*obj, 1.f, 0.2f).SetEase(zn::Ease::InQuad).SetUpdate(true);
    }
    if (!dramaData) return;
    const int id = dramaData->ID;
    const auto& rows = Model::Logic::LObjectIndex::ListGateGameConditionByTypeAndOwnerID(GateModelType::DramaBegin, id);
    if (Model::Logic::ConditionsManager::AllConditionsAgreedEx(AsConditions({rows.begin(), rows.end()}), OwnerRef()))
        Model::Logic::EventManager::ExcuteAllEvent(GateEvents(GateModelType::DramaBegin, id), OwnerRef());
}

void SpeakBoxWindow::OnFrame() {
    if (!dramaData) return;
    UpdatePosition();
    // A box without a typewriter counts as typed out.
    const bool typed = !typeWriter || typeWriter->GetIsFinished();
    if (Model::Logic::InputManager::HaveInput(Model::Entity::InputCode::UIEnter, Model::Entity::KeyPressType::Down,
                                              typed))
        SpeakBoxComplated();
    if (zn::Image* next = ImageBtnNext.Get()) {
        zn::SceneObject& arrow = next->Owner();
        const zn::Vec3 e = zn::ToEuler(arrow.LocalRotation());
        // One full turn per second, 90 degrees in a quarter of a second. It uses unscaled time
        // because the game is paused while someone speaks.
        arrow.SetLocalEuler({e.x, e.y, e.z - 360.f * zn::Time::UnscaledDelta()});
    }
    // Renews the pause while the box is open outside a story. The active test matters because the
    // confirm above may have closed the box in this same frame, and pausing again would undo the
    // resume in Hide.
    if (!LGame::InStory && Owner().ActiveInHierarchy()) LGame::Pause(OwnerRef(), true, true);
}

// A touch on the box is passed on as the confirm input, so OnFrame handles touch and keys in the
// same way.
void SpeakBoxWindow::OnPointerDown(zn::PointerEvent&) {
    Model::Logic::TouchManager::SetTouch(Model::Entity::InputCode::UIEnter, Model::Entity::KeyPressType::Down);
}

void SpeakBoxWindow::OnPointerUp(zn::PointerEvent&) {
    Model::Logic::TouchManager::SetTouch(Model::Entity::InputCode::UIEnter, Model::Entity::KeyPressType::Up);
}

void SpeakBoxWindow::SpeakBoxComplated() {
    if (!dramaData) return;
    // The first confirm only completes the text; it takes another one to choose, go on or close.
    if (Typewriter* typing = typeWriter.Get(); typing && !typing->GetIsFinished()) {
        typing->SetFinished();
        return;
    }
    const zn::VerticalLayoutGroup* list = SelectItems.Get();
    if (list && list->Owner().ActiveSelf()) {
        zn::SceneObject* selected = FindSelectedItem();
        // With choices on show and none selected, a confirm does nothing and the box stays open.
        if (!selected) return;
        const std::string name = selected->Name();
        // The box is closed before the choice's events run, so an event that opens it again is not
        // undone by this Hide.
        Hide();
        int id = 0;
        if (!Utility::TryToInt(name, id)) return;
        const auto item = Model::Logic::LBase::Get<Model::Entity::EDramaItem>(id);
        if (!item) return;
        Model::Logic::EventManager::ExcuteAllEvent(item->Events(), OwnerRef());
        return;
    }
    const auto line = dramaData;
    const zn::Image* next = ImageBtnNext.Get();
    if (next && next->Owner().ActiveSelf() && line->NextID != 0) {
        // The line's own events run before the next line is loaded and shown.
        Model::Logic::EventManager::ExcuteAllEvent(line->Events(), OwnerRef());
        dramaData = Model::Logic::LBase::Get<Model::Entity::EDrama>(line->NextID);
        if (!dramaData) {
            // A chain that names a missing line ends where it stands.
            dramaData = line;
            Hide();
            return;
        }
        UpdateByData();
        UpdatePosition();
        PlayOpen();
        return;
    }
    // Closed first here too. The events come from the local copy, since Hide has cleared dramaData
    // by then.
    Hide();
    Model::Logic::EventManager::ExcuteAllEvent(line->Events(), OwnerRef());
}

void SpeakBoxWindow::Hide() {
    // With NotEndDrama the pause is left in force and only InDrama is cleared; otherwise the game
    // resumes and the drama state ends. The flag has to be read before dramaData is cleared.
    if (dramaData && dramaData->NotEndDrama) {
        LGame::InDrama = false;
    } else {
        LGame::Resume(OwnerRef(), true, false);
        LGame::SetDrama(false);
    }
    dramaData = nullptr;
    ExcuteFree();
    Owner().SetActive(false);
}

void SpeakBoxWindow::UpdatePosition() {
    zn::SceneObject* speaker = targetObj.Get();
    zn::SceneObject* cameraObj = Model::Logic::LWeather::GateCameraObj.Get();
    const zn::Camera* camera = cameraObj ? cameraObj->GetComponent<zn::Camera>() : nullptr;
    if (!speaker || !camera) return;
    // The box stands above the speaker's head: 2 units up by default, or 0.2 above the collider's
    // height. A height of 1.5 at scale 2 gives 3.2.
    float head = 2;
    if (const auto* box = speaker->GetComponent<zn::BoxCollider>()) head = box->Size.y * speaker->LocalScale().y + 0.2f;
    const zn::Vec3 screen = camera->WorldToScreenPoint(speaker->Position() + zn::Vec3(0, head, 0));
    const zn::IVec2 size = zn::Window::Size();
    if (size.x <= 0 || size.y <= 0) return;
    const float width = static_cast<float>(size.x), height = static_cast<float>(size.y);
    float x = screen.x;
    // The bubble is limited in window pixels and converted afterwards, while the arrow keeps
    // pointing at the speaker. In a window 1280 wide, a speaker at 100 puts the arrow at 150 and
    // the bubble at 600 on the reference layout.
    if (x - kEdgeMargin < 0) x = kEdgeMargin;
    if (x + kEdgeMargin > width) x = width - kEdgeMargin;
    const float y = screen.y * kReferenceHeight / height;
    if (zn::SceneObject* arrow = Arrow.Get())
        if (auto* rect = arrow->GetComponent<zn::UiRect>())
            rect->SetAnchoredPosition({screen.x * kReferenceWidth / width, y});
    if (zn::SceneObject* bubble = BoxObj.Get())
        if (auto* rect = bubble->GetComponent<zn::UiRect>())
            rect->SetAnchoredPosition({x * kReferenceWidth / width, y});
}

// The first click on a slot selects it, and a click on the selected slot confirms.
void SpeakBoxWindow::OnItemClicked(zn::SceneObject& sender, zn::PointerEvent&) {
    const zn::SceneObject* bg = sender.FindChild("Bg");
    if (bg && bg->ActiveSelf()) SpeakBoxComplated();
    SetSelectedItem(&sender);
}

// Leaves at most one "Bg" active, which is what FindSelectedItemIndex relies on. The chosen one
// grows in from 0 within 0.1 seconds.
void SpeakBoxWindow::SetSelectedItem(zn::SceneObject* slot) {
    const zn::VerticalLayoutGroup* list = SelectItems.Get();
    if (!list || !slot) return;
    for (zn::SceneObject* child : list->Owner().Children()) {
        zn::SceneObject* bg = child->FindChild("Bg");
        if (!bg) continue;
        if (child == slot) {
            bg->SetActive(true);
            bg->SetLocalScale({0, 0, 1});
            zn::Tween::Scale(*bg, 1.f, 0.1f).SetEase(zn::Ease::InQuad).SetUpdate(true);
        } else {
            bg->SetActive(false);
        }
    }
}

void SpeakBoxWindow::SetSelectedItemIndex(int index) {
    const zn::VerticalLayoutGroup* list = SelectItems.Get();
    if (!list || list->Owner().ChildCount() == 0) return;
    // An index out of range goes to the nearest end: with 4 slots, -1 selects slot 0 and 9 selects
    // slot 3.
    index = std::clamp(index, 0, list->Owner().ChildCount() - 1);
    SetSelectedItem(&list->Owner().Child(index));
}

zn::SceneObject* SpeakBoxWindow::FindSelectedItem() const {
    const int index = FindSelectedItemIndex();
    // An index of 0 or more proves that the list exists, so it is used without a further test.
    return index < 0 ? nullptr : &SelectItems->Owner().Child(index);
}

// Nothing stores the selection; it is read from the first slot whose "Bg" is active, and -1 means
// no list or no selected slot.
int SpeakBoxWindow::FindSelectedItemIndex() const {
    const zn::VerticalLayoutGroup* list = SelectItems.Get();
    if (!list) return -1;
    const auto& slots = list->Owner().Children();
    for (size_t i = 0; i < slots.size(); ++i) {
        const zn::SceneObject* bg = slots[i]->FindChild("Bg");
        if (bg && bg->ActiveSelf()) return static_cast<int>(i);
    }
    return -1;
}
