#pragma once
// The tutorial gate: when it begins, the heroine's record is swapped for a boosted copy (masteries of one tier
// opened, chosen skills bound, a tutorial task, life and energy held full), marked IsTeachCopy; when it ends the
// real record is put back and the player goes on to the gate after the tutorial. Also the one flag of the current
// gate that a condition reads: whether a weapon was picked up.
#include <memory>

namespace Model::InstanceModel {
class IMRole;
}

namespace Model::Logic {

class LTeachGate {
public:
    // The heroine's own record while the boosted copy stands in for it.
    static inline std::shared_ptr<InstanceModel::IMRole> BeforeTeachPlayerStatus;

    static void PlayerTeachData();
    static void PlayerBeforeTeachData();
};

class TeachSystem {
public:
    static TeachSystem& Instance();
    bool IsPickedUpWeapon = false;
};

}  // namespace Model::Logic
