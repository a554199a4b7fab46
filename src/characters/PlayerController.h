#pragma once
// The heroine's own controller, beside her character controller, status holder and skill controller. Each frame
// it reads the input codes and the combo recogniser, writes the shared state record, calls the character
// controller's jump, facing, velocity and forced-move operations, and hands skill commands and breaks to the skill
// controller. It also runs the ledge grab in the physics step and a few player-only duties: the attribute refresh
// on an HP change, the nearby-item box, the secondary weapons' charges, guaranteed critical hits and quick-use
// healing. While it is switched off the heroine ignores the input codes.
#include <memory>
#include <vector>

#include "Model/Entity/InputCode.h"
#include "Model/Logic/input/SkillKeyInputSystem.h"
#include "characters/CharStatesParams.h"
#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class CharCtr;
class CharInstanceModel;
class CharSkillCtr;

class PlayerController : public zn::Component {
public:
    // The record the controller works on: its own at first, the character controller's from the first frame in
    // which the heroine is neither disabled nor feared.
    std::shared_ptr<CharStatesParams> m_CharStatesParams = std::make_shared<CharStatesParams>();
    // Facing changes by the direction inputs are allowed; a scene may switch them off.
    bool changForwad = true;
    zn::Ref<zn::Animator> animator;
    // The robot-ball companion; set by a scene, may be empty.
    zn::Ref<zn::SceneObject> robatBall;
    zn::Ref<CharCtr> TheCharCtr;
    zn::Ref<CharInstanceModel> charModel;
    zn::Ref<CharSkillCtr> TheSkillCtr;
    float EnableFrame = 0;    // the frame the component was last enabled
    int LastStoryFrame = 0;   // the last frame that ran during a drama or a story
    int OtherCritNumber = 0;  // guaranteed critical hits still owed; the damage formula spends them
    int LastUseMainWeaponFramesNum = 0;
    int preHP = 0;  // the HP for which the attributes were last worked out
    // True while the player stands in a rest point; the gate hub does not count play time meanwhile.
    bool InRestPoint = false;
    std::shared_ptr<Model::Logic::SkillKeyInputSystem> skillKeyInputSystem =
        std::make_shared<Model::Logic::SkillKeyInputSystem>();
    bool attackBreakExcuted = false;  // an attack break started a skill in this frame
    float TipLastTime = 0;
    bool UseKeyUp = true;  // the quick-use button was released since it last started a healing
    std::vector<zn::Ref<zn::SceneObject>> MirrorWallObjList;
    float inStandbyAndInSkillLastTime = 0;
    float ClimbingTargetY = 0;
    float climbingEndMoveFrameCount = 0;
    zn::Color CurrentClothesColor{0, 0, 0, 0};

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("changForwad", &PlayerController::changForwad)("robatBall", &PlayerController::robatBall);
        f("InRestPoint", &PlayerController::InRestPoint);
    }

    // ---- Input to moves ----

    // Builds the combo recogniser's table.
    void OnCreate() override;
    // Fetches the sibling components.
    void OnFirstFrame() override;
    // Stamps EnableFrame.
    void OnEnable() override;
    // The frame update: guards, the duties, crouch, jumps, boxes, facing and running, climbing, dodge, attack
    // breaks, secondary weapons, drop-through, healing and the queued command.
    void OnFrame() override;
    // The skill controller reports the command of a skill that a break started.
    void SetCurrentKeyCode(int keyCode);
    void AddControlDisable(float time);
    zn::Ref<zn::SceneObject> GetRobotBall() const { return robatBall; }
    // Entry points of the robot-ball events, the bridge trigger and the gate loader; they change nothing.
    void ActiveRobotBall(bool isActive, const zn::Ref<zn::SceneObject>& ball);
    void EnterBridge();
    void ExitBridge();
    // Changes nothing; nothing calls it.
    void TestKeyDown(CharInstanceModel* charModel);
    // The jump while disabled or feared, from the ground only.
    void JumpFromLanding();
    // The dodge.
    void ExcuteQE();
    // An attack input cuts a skill short and starts another; item is the command recognised in this frame.
    void AttackBreak(const std::shared_ptr<Model::Logic::SkillCommandItem>& item);
    // Casts the secondary weapon bound to Skill1 or Skill2.
    void UseOtherWeapon(Model::Entity::InputCode keyCode);
    // Drops through a pass-through platform.
    void DealDownJump(bool IsDownJump);
    // Warps the heroine back into the gate after she fell out of it.
    void FallOutWarp();
    void CheckMirrorWallGuide();

    // ---- Ledge grab ----

    // The physics step: the grab test, then the climb step.
    void OnStep() override;
    void ClimbingStartUpdate();
    void ClimbingDoingUpdate();

    // ---- Player duties ----

    void HPChangeFightAttr();
    void CheckRecentProps();
    void InStandbyAndInSkillCheck();
    void UpdateOtherWeaponCastTime();
    void UpdateCheckUseMainWeapon();
    void HPRecoverUpdate();
    // Tints the glow of the heroine's clothes with the holder's ClothesColor.
    void GenieDressup(CharInstanceModel* charModel);
};

// Kinds of a status given through PlayerCtr; the game names none.
enum class CharStatusType : int { None = 0 };

// A plain class kept for scene events; its operation changes nothing.
class PlayerCtr {
public:
    PlayerCtr() = default;
    void AddStatusToChar(const zn::Ref<zn::SceneObject>& Launcher, const zn::Ref<zn::SceneObject>& Receiver,
                         int StatusID, CharStatusType Type);
};
