#include "Model/Logic/events/EventProcessor.h"

#include "Model/Logic/events/OneEvent.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

void EventProcessor::OpenSaveGame(const Event&) { NotBuilt("EventProcessor::OpenSaveGame"); }

void EventProcessor::PlayerTeachData(const Event&) { NotBuilt("EventProcessor::PlayerTeachData"); }

void EventProcessor::PlayerBeforeTeachData(const Event&) { NotBuilt("EventProcessor::PlayerBeforeTeachData"); }

void EventProcessor::AutoSaveGame(const Event&) { NotBuilt("EventProcessor::AutoSaveGame"); }

void EventProcessor::HideUI(const Event&) { NotBuilt("EventProcessor::HideUI"); }

void EventProcessor::StopHideUI(const Event&) { NotBuilt("EventProcessor::StopHideUI"); }

// Has no effect.
void EventProcessor::OpenStrengthenUI(const Event&) {}

// Has no effect.
void EventProcessor::ShowCharAttribute(const Event&) {}

// Has no effect.
void EventProcessor::ShowCharDropInfo(const Event&) {}

// Has no effect.
void EventProcessor::OpenBlackMiniMap(const Event&) {}

// Has no effect.
void EventProcessor::CloseBlackMiniMap(const Event&) {}

void EventProcessor::GameEndScene(const Event&) { NotBuilt("EventProcessor::GameEndScene"); }

void EventProcessor::GamePause(const Event&) { NotBuilt("EventProcessor::GamePause"); }

void EventProcessor::GameResume(const Event&) { NotBuilt("EventProcessor::GameResume"); }

// Has no effect.
void EventProcessor::DLCGameEnd(const Event&) {}

// Has no effect.
void EventProcessor::SetDLCTime(const Event&) {}

// Has no effect.
void EventProcessor::OpenDismantleUI(const Event&) {}

void EventProcessor::ShowUI(const Event&) { NotBuilt("EventProcessor::ShowUI"); }

void EventProcessor::OpenPage(const Event&) { NotBuilt("EventProcessor::OpenPage"); }

void EventProcessor::OpenMchipSelect(const Event&) { NotBuilt("EventProcessor::OpenMchipSelect"); }

void EventProcessor::OpenStrengthenPage(const Event&) { NotBuilt("EventProcessor::OpenStrengthenPage"); }

void EventProcessor::EnableAutoSave(const Event&) { NotBuilt("EventProcessor::EnableAutoSave"); }

void EventProcessor::OpenRestMenu(const Event&) { NotBuilt("EventProcessor::OpenRestMenu"); }

void EventProcessor::SaveStoryGame(const Event&) { NotBuilt("EventProcessor::SaveStoryGame"); }

void EventProcessor::GameOver(const Event&) { NotBuilt("EventProcessor::GameOver"); }

void EventProcessor::OpenTeachUI(const Event&) { NotBuilt("EventProcessor::OpenTeachUI"); }

void EventProcessor::CloseTeachUI(const Event&) { NotBuilt("EventProcessor::CloseTeachUI"); }

}  // namespace Model::Logic
