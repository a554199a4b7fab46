#pragma once
// The play state: the class-level flags that nearly every per-frame step of the game consults (stopped, paused,
// in a drama or a story, a menu open) and the operations that switch them. There are two ways of halting play:
// Stop and Run freeze the whole game through the gate hub's time scale; Pause and Resume switch off only the
// characters' controllers, and a pause belongs to the object that asked for it. Flags do not count: a second
// Stop does nothing more, and one Run undoes any number of them.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

class AIContorller;
class PlayerController;

namespace Model::Logic {

class LGame {
public:
    // While on, information messages are written: unreadable tables, properties a record lacks, the typed
    // parameter reader's failures. Nothing in the game turns it off.
    static inline bool ShowLogInfo = true;
    // While on, error messages are written: table cells that fail to convert, index keys that do not read.
    static inline bool ShowLogError = true;
    // While set the game stands still: pooled sounds pause, the camera only clears its shake.
    static inline bool IsStop = false;
    // The characters are paused; PauseSender owns the pause.
    static inline bool IsPaused = false;
    static inline zn::Ref<zn::SceneObject> PauseSender;
    // A dialogue drama runs; set through SetDrama.
    static inline bool InDrama = false;
    // A story runs; set and cleared by the story object, which keeps its number in StoryID.
    static inline bool InStory = false;
    static inline int StoryID = 0;
    // True while a menu or front-end page is open.
    static inline bool IsUIOpen = false;
    // The speaking party of the current tip or drama, and the party spoken to.
    static inline zn::Ref<zn::SceneObject> CurrentTipsObj;
    static inline zn::Ref<zn::SceneObject> CurrentTargetObj;
    // The challenge gate entered by event, and where to go back to when it is left.
    static inline bool InChallengeGate = false;
    static inline int EnterChallengeGateBeforeGateID = 0;
    static inline zn::Vec3 EnterChallengeGateBeforePlayerPosition{0};
    static inline std::string EnterChallengeGateTasks;
    // The characters that the current pause stopped, and the static NPCs it left running.
    static inline std::vector<zn::Ref<zn::SceneObject>> charList;
    static inline std::vector<zn::Ref<AIContorller>> staticNPC;
    // The gate hub may save automatically.
    static inline bool EnableAutoSave = true;
    // The archive of the challenge mode.
    static inline std::optional<std::string> CurrentTiaoZhanArchiveID;

    // Pauses the characters for `sender`; while a pause holds, a new one is dropped. effectFightUI also switches
    // off the fight UI's camera; static NPCs stop too with needStopStoryNPC, or when listed in stopObjs.
    static void Pause(const zn::Ref<zn::SceneObject>& sender, bool effectFightUI, bool needStopStoryNPC,
                      const std::vector<zn::Ref<zn::SceneObject>>* stopObjs = nullptr);
    // Ends the pause when `sender` owns it (a destroyed owner counts as none) or when forced.
    static void Resume(const zn::Ref<zn::SceneObject>& sender, bool effectFightUI, bool forceResume);
    // Gives a character her control back. While a pause holds, she joins the characters that it stopped, so its
    // Resume switches her on with them: a pause keeps only the controllers that were on when it was taken, and
    // one handed back during it would otherwise stay off for good.
    static void GiveControlBack(PlayerController& control);
    // Stops the game (time scale 0, effects paused) and sets IsStop.
    static void Stop();
    // Undoes Stop.
    static void Run();
    static void SetDrama(bool isDrama);
    // Starts the play-through again from the rest point of the town.
    static void ReStart();
    // Starts the game's common services, once, at application start.
    static void Start();

    // The language of the texts: the settings' language, or the configured one while the settings name none.
    static std::string CurrentLanguage();
    // True only for simplified Chinese.
    static bool CurrentLanguageIsChinese();
};

}  // namespace Model::Logic
