#include "Model/Logic/events/EventProcessor.h"

#include "Model/Logic/events/OneEvent.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

void EventProcessor::TipsEventSay(const Event&) { NotBuilt("EventProcessor::TipsEventSay"); }

void EventProcessor::StoryAction(const Event&) { NotBuilt("EventProcessor::StoryAction"); }

void EventProcessor::StorySay(const Event&) { NotBuilt("EventProcessor::StorySay"); }

void EventProcessor::EscPlot(const Event&) { NotBuilt("EventProcessor::EscPlot"); }

void EventProcessor::BeginStory(const Event&) { NotBuilt("EventProcessor::BeginStory"); }

// Has no effect.
void EventProcessor::BeginStoryAfterMove(const Event&) {}

void EventProcessor::ErrorTips(const Event&) { NotBuilt("EventProcessor::ErrorTips"); }

void EventProcessor::LookAtSomeOneTalk(const Event&) { NotBuilt("EventProcessor::LookAtSomeOneTalk"); }

// Has no effect.
void EventProcessor::NpcSay(const Event&) {}

// Has no effect.
void EventProcessor::OpenBook(const Event&) {}

void EventProcessor::CloseBook(const Event&) { NotBuilt("EventProcessor::CloseBook"); }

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

void EventProcessor::AddPicture(const Event&) { NotBuilt("EventProcessor::AddPicture"); }

// Has no effect.
void EventProcessor::ShowCommunication(const Event&) {}

void EventProcessor::BeginEvents(const Event&) { NotBuilt("EventProcessor::BeginEvents"); }

void EventProcessor::BeginRandomStory(const Event&) { NotBuilt("EventProcessor::BeginRandomStory"); }

void EventProcessor::RandomTipsEventSay(const Event&) { NotBuilt("EventProcessor::RandomTipsEventSay"); }

}  // namespace Model::Logic
