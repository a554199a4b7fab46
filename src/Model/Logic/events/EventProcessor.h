#pragma once
// The handlers of the scripted events, one per event type and named after it, grouped by what they act on. Each
// reads its parameters by position through OneEvent::GetParamsValue, which never fails; a handler that misses its
// object says so in the log while LGame::ShowLogInfo is on and does nothing more.
#include <memory>
#include <string>
#include <string_view>

#include "Model/Entity/GateObjectType.h"
#include "Model/Entity/QualityType.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace zn {
class SceneObject;
}

namespace Model::Entity {
class EProps;
}

namespace Model::Logic {

class OneEvent;

class EventProcessor {
public:
    using Event = std::shared_ptr<OneEvent>;

    // Shows `name` with the item's icon in the top or bottom notification box; `quality` is not used.
    static void ShowPickPropTag(std::string_view name, const std::shared_ptr<Entity::EProps>& props,
                                Entity::QualityType quality);

    // Dialogue, stories and on-screen texts.
    static void TipsEventSay(const Event& oneEvent);
    static void StoryAction(const Event& oneEvent);
    static void StorySay(const Event& oneEvent);
    static void EscPlot(const Event& oneEvent);
    static void BeginStory(const Event& oneEvent);
    static void BeginStoryAfterMove(const Event& oneEvent);  // has no effect
    static void ErrorTips(const Event& oneEvent);
    static void LookAtSomeOneTalk(const Event& oneEvent);
    static void NpcSay(const Event& oneEvent);    // has no effect
    static void OpenBook(const Event& oneEvent);  // has no effect
    static void CloseBook(const Event& oneEvent);
    static void ShowPrompt(const Event& oneEvent);    // has no effect
    static void ShowImageBox(const Event& oneEvent);  // has no effect
    static void ShowGifBox(const Event& oneEvent);    // has no effect
    static void HideImageBox(const Event& oneEvent);  // has no effect
    static void HideGifBox(const Event& oneEvent);    // has no effect
    static void AddPicture(const Event& oneEvent);
    static void ShowCommunication(const Event& oneEvent);  // has no effect
    static void BeginEvents(const Event& oneEvent);
    static void BeginRandomStory(const Event& oneEvent);
    static void RandomTipsEventSay(const Event& oneEvent);

    // Tasks, items, gold and drops.
    static void ReceiveTasks(const Event& oneEvent);
    static void PickProps(const Event& oneEvent);
    static void GetProps(const Event& oneEvent);
    static void GetGold(const Event& oneEvent);
    static void DeductionProps(const Event& oneEvent);
    static void HandoverTask(const Event& oneEvent);
    static void TasksFailed(const Event& oneEvent);
    static void FinishTask(const Event& oneEvent);
    static void OpenStore(const Event& oneEvent);  // has no effect
    static void TreasureBox(const Event& oneEvent);
    static void BuyBuffer(const Event& oneEvent);
    static void OpenFormulaStore(const Event& oneEvent);  // has no effect
    static void BuyItem(const Event& oneEvent);
    static void KillCharStatusTrigger(const Event& oneEvent);
    static void FilledWithBloodBottles(const Event& oneEvent);
    static void DropProps(const Event& oneEvent);
    // The kill-streak reward: the count starts again and the drop model, when named, spills at the heroine.
    static void TriggerKillCharStatus(const std::string& dropModel);

    // Switches, doors and world objects.
    // The loaded object of a gate-object row of that name and kind; none (logged) when there is no such row or the
    // loaded gate does not hold the name.
    static zn::Ref<zn::SceneObject> GetGeteObj(const std::string& objName, Entity::GateObjectType type);
    // Steps a loaded door; a door that is not loaded gets the step in its saved state. True when a door moved.
    static bool OpenDoor(const std::string& doorName, int step);
    static void OpenTheSwitch(const Event& oneEvent);
    static void PlayAnimator(const Event& oneEvent);
    static void OpenTheDoor(const Event& oneEvent);
    static void ObjectExplode(const Event& oneEvent);
    static void ObjectMove(const Event& oneEvent);
    static void ObjectPosition(const Event& oneEvent);
    static void OpenLock(const Event& oneEvent);  // has no effect
    static void ObstacleTrigger(const Event& oneEvent);
    static void QESwitch(const Event& oneEvent);
    static void OpenTheSwitchTo(const Event& oneEvent);
    static void DestroyObject(const Event& oneEvent);
    static void ChangeMoveBoxParent(const Event& oneEvent);
    static void OpenCodeLock(const Event& oneEvent);  // has no effect
    static void ObjectRotating(const Event& oneEvent);
    static void UseKey(const Event& oneEvent);
    static void ResetAllNPCBorn(const Event& oneEvent);

    // Camera, effects, sound and screen.
    static void CameraFocus(const Event& oneEvent);
    static void PlayEffectBindObj(const Event& oneEvent);
    static void PlaySoundEffect(const Event& oneEvent);
    static void CameraFocusObj(const Event& oneEvent);
    static void SetWeather(const Event& oneEvent);  // has no effect
    static void ScreenShake(const Event& oneEvent);
    static void RadialBlur(const Event& oneEvent);
    static void CameraPlay(const Event& oneEvent);
    static void PlayBackGroundMusic(const Event& oneEvent);
    static void CameraMiddleOffset(const Event& oneEvent);
    static void BlackScreen(const Event& oneEvent);
    static void PlayEffectOnPosition(const Event& oneEvent);
    static void TimeChange(const Event& oneEvent);
    static void ColorCorrectionEff(const Event& oneEvent);
    static void WeatherTrigger(const Event& oneEvent);
    static void CameraNotPlayerYSpeed(const Event& oneEvent);
    static void CancelCameraFocus(const Event& oneEvent);
    static void CancelCameraPlay(const Event& oneEvent);

    // Life, statuses and deaths.
    // Heals (with the character's reply bonus) or hurts by changeValue plus that share of the life limit, shows the
    // number and starts the death at 0 life; an invincible character is not touched and a boss never dies of it.
    static void ChangeHP(const zn::Ref<zn::SceneObject>& obj, const zn::Ref<zn::SceneObject>& sender, float changeValue,
                         float changePer, const std::string& attMaterialType, bool isDead);
    static void ChangeHP(const Event& oneEvent);
    static void SelfChangeHP(const Event& oneEvent);
    static void AddStatus(const Event& oneEvent);
    static void SelfChangeMP(const Event& oneEvent);
    static void ClearStatus(const Event& oneEvent);
    static void PlayerAddStatus(const Event& oneEvent);
    static void StatusHpChange(const Event& oneEvent);
    static void LockCharHP(const Event& oneEvent);
    static void TriggerCharDead(const Event& oneEvent);
    static void ClearDebufferStatus(const Event& oneEvent);
    static void CharDead(const Event& oneEvent);
    static void Knockback(const Event& oneEvent);

    // Pages, saving and game flow.
    static void OpenSaveGame(const Event& oneEvent);
    static void PlayerTeachData(const Event& oneEvent);
    static void PlayerBeforeTeachData(const Event& oneEvent);
    static void AutoSaveGame(const Event& oneEvent);
    static void HideUI(const Event& oneEvent);
    static void StopHideUI(const Event& oneEvent);
    static void OpenStrengthenUI(const Event& oneEvent);   // has no effect
    static void ShowCharAttribute(const Event& oneEvent);  // has no effect
    static void ShowCharDropInfo(const Event& oneEvent);   // has no effect
    static void OpenBlackMiniMap(const Event& oneEvent);   // has no effect
    static void CloseBlackMiniMap(const Event& oneEvent);  // has no effect
    static void GameEndScene(const Event& oneEvent);
    static void GamePause(const Event& oneEvent);
    static void GameResume(const Event& oneEvent);
    static void DLCGameEnd(const Event& oneEvent);       // has no effect
    static void SetDLCTime(const Event& oneEvent);       // has no effect
    static void OpenDismantleUI(const Event& oneEvent);  // has no effect
    static void ShowUI(const Event& oneEvent);
    static void OpenPage(const Event& oneEvent);
    static void OpenMchipSelect(const Event& oneEvent);
    static void OpenStrengthenPage(const Event& oneEvent);
    static void EnableAutoSave(const Event& oneEvent);
    static void OpenRestMenu(const Event& oneEvent);
    static void SaveStoryGame(const Event& oneEvent);
    static void GameOver(const Event& oneEvent);
    static void OpenTeachUI(const Event& oneEvent);
    static void CloseTeachUI(const Event& oneEvent);

    // Character control, creation and skills.
    static void ChangeSide(const Event& oneEvent);
    static void ForcePlayMotion(const Event& oneEvent);
    static void PlayerBack(const Event& oneEvent);
    static void LaunchMissile(const Event& oneEvent);
    static void ChangePlayerMoveType(const Event& oneEvent);
    static void CancelAllHandControl(const Event& oneEvent);
    static void SkillEventTrigger(const Event& oneEvent);
    static void PlayRobotBallAnimation(const Event& oneEvent);
    static void ShowRobot(const Event& oneEvent);
    static void CloseRobot(const Event& oneEvent);
    static void SetInteractionCooling(const Event& oneEvent);
    static void ClearSkillCoolingTime(const Event& oneEvent);
    static void CreateChar(const Event& oneEvent);
    static void CancelForcePlayMotion(const Event& oneEvent);
    static void ChangeNPCActionModel(const Event& oneEvent);
    static void CharStop(const Event& oneEvent);
    static void EnablePlayerController(const Event& oneEvent);
    static void ChangePlayerForword(const Event& oneEvent);
    static void ExcuteOneOtherSkill(const Event& oneEvent);
    static void ResetPlayerStatus(const Event& oneEvent);
    // Waits lazyTime seconds of game time, then puts obj at the local position; ends early with its controller.
    static zn::Routine PlayerBackTo(zn::Ref<zn::SceneObject> obj, zn::Vec3 position, float lazyTime);

    // Skill unlocks, mastery and licences.
    static void TurnOnLight(const Event& oneEvent);
    static void TurnOffLight(const Event& oneEvent);
    static void ChangeMastery(const Event& oneEvent);
    static void OpenSkill(const Event& oneEvent);
    static void AddPassiveSkill(const Event& oneEvent);
    static void AddPlayerExp(const Event& oneEvent);  // has no effect
    static void ReclaimAllMastery(const Event& oneEvent);
    static void ReclaimOneMastery(const Event& oneEvent);
    static void ObtainALicense(const Event& oneEvent);
    static void FinishAchievement(const Event& oneEvent);  // has no effect

    // Gate travel, challenge gates and boss battles.
    static void WarpGate(const Event& oneEvent);
    static void EnterChallengeGate(const Event& oneEvent);
    static void ExitChallengeGate(const Event& oneEvent);
    static void ShowChallengeGateResult(const Event& oneEvent);  // has no effect
    static void GamePassAllGate(const Event& oneEvent);          // has no effect
    static void ShowBoss(const Event& oneEvent);                 // has no effect
    static void BossBattleStart(const Event& oneEvent);
    static void BossBattleEnd(const Event& oneEvent);
    static void EnterMagicZintel(const Event& oneEvent);
    static void FightLastBoss(const Event& oneEvent);
    static void ShowTiaoZhanBoCi(const Event& oneEvent);
    static void ShowTiaoZhanEnd(const Event& oneEvent);
    static void ChangeDifficultyType(const Event& oneEvent);
    static void BossBattleTimeEnd(const Event& oneEvent);
};

}  // namespace Model::Logic
