/*
 * Runs the scripted events that tell the story: drama tips, story starts, captions, actor moves,
 * turning to a listener and closing a book. Handlers read their parameters by position from the
 * OneEvent, then pass the work to the scene, the interface or the battle hub. Tips end in
 * ShowDramaTip and story starts in StartStory; the random variants first draw one id from a list
 * and then take the same path. State is shared through LGame and through the hub's BeginStoryID,
 * which has to be set before BeginStory runs.
 */
#include <string>
#include <vector>

#include "Model/Entity/EventRecords.h"
#include "Model/Entity/MoveType.h"
#include "Model/Entity/StoryRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/events/ConditionsManager.h"
#include "Model/Logic/events/EventProcessor.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "npc/AIContorller.h"
#include "presentation/Sound.h"
#include "ui/AppUI.h"
#include "ui/pages/SpeakBoxWindow.h"
#include "ui/pages/StoryBoxWindow.h"
#include "utility/Utility.h"
#include "world/SharedBattleCtr.h"
#include "world/StoryObj.h"

namespace Model::Logic {

namespace {

// One id of a "|" list, drawn at random; an empty list is one empty id, which fails like any text that is not a
// number.
int RandomId(const std::string& list) {
    // The index relies on Range leaving out its upper bound: "12|15|20" splits into three texts,
    // so the draw must stay within 0 to 2. An id written twice fills two places in the draw.
    const std::vector<std::string> ids = zn::text::Split(list, '|');
    return Utility::ToInt(ids[static_cast<size_t>(zn::Random::Range(0, static_cast<int>(ids.size())))]);
}

// The player becomes the current target before anything is checked, so the target stays changed
// even when the drama is not found or its conditions refuse it.
void ShowDramaTip(int dramaID) {
    LGame::CurrentTargetObj = LPlayerStatus::GetCurrentPlayer();
    const auto drama = LBase::Get<Entity::EDrama>(dramaID);
    if (!drama) {
        if (LGame::ShowLogInfo) zn::Log::Info("TipsEventSay DramaID {} is not find!", dramaID);
        return;
    }
    const auto& rows = drama->Conditions();
    // A refused condition ends the tip silently; only an unknown drama id is logged.
    if (!ConditionsManager::AllConditionsAgreedEx({rows.begin(), rows.end()}, {})) return;
    if (SpeakBoxWindow* box = AppUI::Instance ? AppUI::Instance->GetWindow<SpeakBoxWindow>() : nullptr)
        box->Show(drama);
}

// The hub starts the story now, or once after the delay in game time; it reads the id when it starts.
void StartStory(int storyID, float delay) {
    // BeginStory takes no argument, so the id travels through the hub and is stored ahead of both
    // branches. There is one slot: a later start overwrites the id that a delayed one is still
    // waiting to read.
    SharedBattleCtr& hub = zn::Deref(SharedBattleCtr::GetSharedBattleCtr(), "gate hub");
    hub.BeginStoryID = storyID;
    if (delay != 0)
        hub.CallLater("BeginStory", delay, [&hub] { hub.BeginStory(); });
    else
        hub.BeginStory();
}

// The size is tested first, so a row holding only the story id starts at once instead of asking
// for a cell it does not have.
float DelayParam(const OneEvent& e) { return e.Params.size() < 2 ? 0.f : e.GetParamsValue<float>(1); }

}  // namespace

void EventProcessor::TipsEventSay(const Event& oneEvent) {
    ShowDramaTip(zn::Deref(oneEvent.get(), "event").GetParamsValue<int>(0));
}

// Parameters: 0 is the actor's object name, 1 and 2 are texts passed on as they are, 3 is the move
// type, 4 a flag, 5 the return to standing. The event's ID goes along with the action.
void EventProcessor::StoryAction(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const std::string name = e.GetParamsValue<std::string>(0);
    zn::SceneObject* obj = zn::Scene::Find(name);
    if (!obj) {
        if (LGame::ShowLogInfo) zn::Log::Info("StoryAction Can not find Obj {}", name);
        return;
    }
    const std::string moveName = e.GetParamsValue<std::string>(3);
    Entity::MoveType moveType = Entity::MoveType::None;
    // An empty cell keeps None, while a filled cell that matches no move type is an error, so a
    // misspelt name does not pass as None.
    if (!moveName.empty() && !zn::ParseEnumName(moveName, moveType)) zn::Fail("no move type is named \"{}\"", moveName);
    // Unless the row says false, the actor goes back to standing afterwards.
    const bool toStandby = e.GetParamsValue<bool>(5, true);
    AIContorller::ObjAction(*obj, e.GetParamsValue<std::string>(1), e.GetParamsValue<std::string>(2), moveType, e.ID,
                            e.GetParamsValue<bool>(4), toStandby, nullptr);
}

// Each event creates its own caption object, and SayObj points back at that object. The speaker is
// passed only as a name in SayObjName and is not looked up here.
void EventProcessor::StorySay(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    zn::SceneObject& caption = zn::SceneObject::Create("TextStory");
    TextStory& story = caption.AddComponent<TextStory>();
    story.SayObj = zn::Ref<zn::SceneObject>(&caption);
    story.SayContent = e.GetParamsValue<std::string>(0);
    story.SaySound = e.GetParamsValue<std::string>(1);
    story.SayObjName = e.GetParamsValue<std::string>(2);
    story.OneEventID = e.ID;
}

// The game resumes in either case; the parameter decides only whether drama mode ends too. No
// parameters or "true" leaves the drama, "false" resumes and stays in it.
void EventProcessor::EscPlot(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    // Only an event without parameters leaves the drama by default; an empty cell of a row reads false.
    const bool leave = e.Params.empty() || e.GetParamsValue<bool>(0);
    LGame::Resume({}, true, true);
    if (leave) LGame::SetDrama(false);
}

void EventProcessor::BeginStory(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    StartStory(e.GetParamsValue<int>(0), DelayParam(e));
}

// Has no effect.
void EventProcessor::BeginStoryAfterMove(const Event&) {}

void EventProcessor::ErrorTips(const Event& oneEvent) {
    LPlayerStatus::ShowErrorTip(zn::Deref(oneEvent.get(), "event").GetParamsValue<std::string>(0));
}

// Both objects are looked up before anything happens, so a missing one leaves the scene unchanged.
// Only the talker needs a CharCtr; the listener may be any scene object.
void EventProcessor::LookAtSomeOneTalk(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const std::string talkerName = e.GetParamsValue<std::string>(0);
    const std::string listenerName = e.GetParamsValue<std::string>(1);
    zn::SceneObject* talker = zn::Scene::Find(talkerName);
    if (!talker) {
        if (LGame::ShowLogInfo) zn::Log::Info("LookAtSomeOneTalk事件，没找到onePerson:{}", talkerName);
        return;
    }
    zn::SceneObject* listener = zn::Scene::Find(listenerName);
    if (!listener) {
        if (LGame::ShowLogInfo) zn::Log::Info("LookAtSomeOneTalk事件，没找到targetPerson:{}", listenerName);
        return;
    }
    CharCtr* ctr = talker->GetComponent<CharCtr>();
    if (!ctr) {
        if (LGame::ShowLogInfo) zn::Log::Info("LookAtSomeOneTalk事件，onePerson不是角色:{}", talkerName);
        return;
    }
    ctr->LookAtSomeOneTalk(zn::Ref<zn::SceneObject>(listener), e.GetParamsValue<bool>(2));
}

// Has no effect.
void EventProcessor::NpcSay(const Event&) {}

// Has no effect.
void EventProcessor::OpenBook(const Event&) {}

// The book is found by its object name. If none is in the scene, the handler stops before
// LGame::Run, so a stray event does not set a paused game running.
void EventProcessor::CloseBook(const Event&) {
    zn::SceneObject* book = zn::Scene::Find("BookByEventOpen");
    if (!book) return;
    zn::SceneObject::Destroy(*book);
    LGame::Run();
    // The sound is placed 9 units along z from the gate camera. Without a camera only the sound is
    // dropped, as the game already runs by then.
    if (const zn::SceneObject* camera = LWeather::GateCameraObj.Get())
        Sound::PlaySoundEffect("OpenCloseBook", camera->Position() + zn::Vec3(0, 0, 9), true,
                               "SoundClips/UISoundClips/", 1, 0, -1);
}

// Has no effect.
void EventProcessor::ShowPrompt(const Event&) {}

// Has no effect.
void EventProcessor::ShowImageBox(const Event&) {}

// Has no effect.
void EventProcessor::ShowGifBox(const Event&) {}

// Has no effect.
void EventProcessor::HideImageBox(const Event&) {}

// Has no effect.
void EventProcessor::HideGifBox(const Event&) {}

// The picture's name is read and not used.
void EventProcessor::AddPicture(const Event& oneEvent) {
    (void)zn::Deref(oneEvent.get(), "event").GetParamsValue<std::string>(0);
}

// Has no effect.
void EventProcessor::ShowCommunication(const Event&) {}

// The story id is handed over right after the component is added; the new object carries the
// sequence from there.
void EventProcessor::BeginEvents(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    zn::SceneObject::Create("EventsObj").AddComponent<EventsObj>().SetStory(e.GetParamsValue<int>(0));
}

// The id is drawn when the event runs, not when the delay ends: "4|9" with a second parameter of
// 1.5 may store 9 now and start it 1.5 later.
void EventProcessor::BeginRandomStory(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    StartStory(RandomId(e.GetParamsValue<std::string>(0)), DelayParam(e));
}

// The draw comes before the conditions are checked. If the drawn drama is refused, no tip appears
// and no other id is tried.
void EventProcessor::RandomTipsEventSay(const Event& oneEvent) {
    ShowDramaTip(RandomId(zn::Deref(oneEvent.get(), "event").GetParamsValue<std::string>(0)));
}

}  // namespace Model::Logic
