#pragma once
// The summary of a run that the end-of-run page shows: where the heroine fell, how long she played, what she
// killed and what the death cost her.
#include <string>

#include "Model/Entity/LicenseCupType.h"
#include "engine/core/Fields.h"

class GameOverData {
public:
    std::string ArrivalsAddress;  // the gate's description and the map block, "Gate(2)"
    std::string UseTime;          // hours:minutes:seconds, no leading zeros
    int KilledNum = 0;
    int CurrentGold = 0;
    std::string LicenseName;
    Model::Entity::LicenseCupType LicenseCupType = Model::Entity::LicenseCupType::None;
    int LoseGold = 0;
    int LoseChip = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using T = GameOverData;
        f("ArrivalsAddress", &T::ArrivalsAddress)("UseTime", &T::UseTime)("KilledNum", &T::KilledNum);
        f("CurrentGold", &T::CurrentGold)("LicenseName", &T::LicenseName)("LicenseCupType", &T::LicenseCupType);
        f("LoseGold", &T::LoseGold)("LoseChip", &T::LoseChip);
    }
};
