#pragma once
// The game's start-up and run state. This part holds the two logging switches that the data layer consults.
namespace Model::Logic {

class LGame {
public:
    // While on, information messages are written: unreadable tables, properties a record lacks, the typed
    // parameter reader's failures. Nothing in the game turns it off.
    static inline bool ShowLogInfo = true;
    // While on, error messages are written: table cells that fail to convert, index keys that do not read.
    static inline bool ShowLogError = true;
};

}  // namespace Model::Logic
