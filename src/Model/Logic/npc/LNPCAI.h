#pragma once
// The NPC chooser: once a frame, for every NPC, it updates all of its actions, picks the fight step that the
// NPC's life calls for, and runs, breaks, resumes or switches the current action. An able action of a higher
// level breaks the running one in one frame and is chosen in the next; the broken one resumes when its breaker
// ends. Guide mode instead runs the actions a text names, one after the other.
#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/NPCActionExcuteLevel.h"

class IMNPC;
class NPCAction;

namespace Model::Logic {

class LNPCAI {
public:
    using ActionPtr = std::shared_ptr<NPCAction>;

    // Scratch lists shared by every NPC's search; a search finishes before the next begins.
    static inline std::vector<ActionPtr> orderActionList;
    static inline std::vector<ActionPtr> canActionList;

    // One frame of normal operation.
    static void ActionExcute(IMNPC& npcModel);
    // One frame of guide mode; the guide text comes back shortened when an action of it has been switched to.
    static void ActionExcute(IMNPC& npcModel, std::string& actionGuide);
    // Replaces the fight action when the NPC's life has entered another fight step (not while in a skill).
    static void ChooseFightStep(IMNPC& npcModel);
    static void FindAndSwitchAction(IMNPC& npcModel);
    static void FindAndSwitchAction(IMNPC& npcModel, std::string& actionGuide);
    // Every able candidate of the highest level above `level` that has one, drawn at random; currentAction only
    // when nothing else is able.
    static ActionPtr FindCanActionByUpLevel(const std::vector<ActionPtr>& list, Entity::NPCActionExcuteLevel level,
                                            const ActionPtr& currentAction);
    static void SwitchAction(IMNPC& npcModel, const ActionPtr& action, bool init);
    // A uniformly random element; the actions' weights take no part.
    static ActionPtr ChooseWithWeight(const std::vector<ActionPtr>& list);
};

}  // namespace Model::Logic
