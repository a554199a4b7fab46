#pragma once
// The tutorial gate: when it begins, the heroine's record is swapped for a boosted copy (masteries of one tier
// opened, chosen skills bound, a tutorial task, life and energy held full), marked IsTeachCopy; when it ends the
// real record is put back and the player goes on to the gate after the tutorial. Also the one flag of the current
// gate that a condition reads: whether a weapon was picked up.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Model::InstanceModel {
class IMRole;
}

namespace Model::Logic {

class LTeachGate {
public:
    static LTeachGate& Instance();

    // Readies the tutorial: the stage to load becomes "Teach01" and the next tutorial index is chosen from the
    // one the game last reached.
    void OpenTeachGate(std::string& stageName, int afterTeachToGate, const std::optional<std::string>& statusid);
    // The boosted copy stands in for her record: every mastery of tier xi of her role opened, the skills of
    // skillIds ("id*InputCode" pairs joined by "|") bound, task taskId given, life and energy held full.
    void TeachBegin(int xi, const std::string& skillIds, int taskId);
    // Her real record comes back and she goes on to the gate after the tutorial, when there is one.
    void TeachEnd();

    bool InTeach() const { return _InTeach; }
    int CurrentTeachIndex() const { return _CurrentTeachIndex; }
    const std::optional<std::string>& StatusID() const { return _StatusID; }

    int AfterTeachToGate = 0;
    // The heroine's own record while the boosted copy stands in for it.
    std::shared_ptr<InstanceModel::IMRole> BeforeEnterTeach;

    bool _InTeach = false;
    int _CurrentTeachIndex = 0;
    std::vector<int> _IndexList;
    int _TaskID = 0;
    std::optional<std::string> _StatusID;

private:
    LTeachGate();
};

class TeachSystem {
public:
    static TeachSystem& Instance();
    bool IsPickedUpWeapon = false;
};

}  // namespace Model::Logic
