#pragma once
// The summary of a run that the end-of-run page shows: where the heroine fell, how long she played, what she
// killed and what the death cost her.
#include <string>

#include "Model/Entity/LicenseCupType.h"

class GameOverData {
public:
    std::string ArrivalsAddress;  // the gate's description and the map block, "Gate(2)"
    std::string UseTime;          // hours:minutes:seconds, no leading zeros
    int KilledNum = 0;
    int CurrentGold = 0;
    Model::Entity::LicenseCupType LicenseCupType = Model::Entity::LicenseCupType::None;
    std::string LicenseName;
    int LoseGold = 0;
    int LoseChip = 0;
};
