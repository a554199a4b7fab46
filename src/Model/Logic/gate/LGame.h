#pragma once
// The game's start-up and run state. This part holds the two logging switches that the data layer consults, the
// current language and whether a drama is running.
#include <string>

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
    // True while a menu or front-end page is open.
    static inline bool IsUIOpen = false;
    // A drama is running.
    static inline bool InDrama = false;

    // Stops the game (time scale 0, effects paused) and sets IsStop.
    static void Stop();
    // Undoes Stop.
    static void Run();

    // The language of the texts: the settings' language, or the configured one while the settings name none.
    static std::string CurrentLanguage();
    // True only for simplified Chinese.
    static bool CurrentLanguageIsChinese();
};

}  // namespace Model::Logic
