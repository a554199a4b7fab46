// Every camera, life, page, character, skill and travel event with missing, wrong or absurd parameters, with no object,
// a plain object or a monster as the one that raised it: at worst the run logs a failure and goes on; nothing crashes
// or waits for ever.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/GameEventType.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharacterComponents.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "npc/AIContorller.h"
#include "support/LogWatch.h"

using Model::Entity::GameEventType;
using Model::Logic::EventManager;
using Model::Logic::OneEvent;

namespace {

constexpr GameEventType kTypes[] = {
    // Camera, effects, sound and screen.
    GameEventType::CameraFocus, GameEventType::PlayEffectBindObj, GameEventType::PlaySoundEffect,
    GameEventType::CameraFocusObj, GameEventType::SetWeather, GameEventType::ScreenShake, GameEventType::RadialBlur,
    GameEventType::CameraPlay, GameEventType::PlayBackGroundMusic, GameEventType::CameraMiddleOffset,
    GameEventType::BlackScreen, GameEventType::PlayEffectOnPosition, GameEventType::TimeChange,
    GameEventType::ColorCorrectionEff, GameEventType::WeatherTrigger, GameEventType::CameraNotPlayerYSpeed,
    GameEventType::CancelCameraFocus, GameEventType::CancelCameraPlay,
    // Life, statuses and deaths.
    GameEventType::ChangeHP, GameEventType::SelfChangeHP, GameEventType::AddStatus, GameEventType::SelfChangeMP,
    GameEventType::ClearStatus, GameEventType::PlayerAddStatus, GameEventType::StatusHpChange,
    GameEventType::LockCharHP, GameEventType::TriggerCharDead, GameEventType::ClearDebufferStatus,
    GameEventType::CharDead, GameEventType::Knockback,
    // Pages, saving and game flow.
    GameEventType::OpenSaveGame, GameEventType::PlayerTeachData, GameEventType::PlayerBeforeTeachData,
    GameEventType::AutoSaveGame, GameEventType::HideUI, GameEventType::StopHideUI, GameEventType::OpenStrengthenUI,
    GameEventType::ShowCharAttribute, GameEventType::ShowCharDropInfo, GameEventType::OpenBlackMiniMap,
    GameEventType::CloseBlackMiniMap, GameEventType::GameEndScene, GameEventType::GamePause, GameEventType::GameResume,
    GameEventType::DLCGameEnd, GameEventType::SetDLCTime, GameEventType::OpenDismantleUI, GameEventType::ShowUI,
    GameEventType::OpenPage, GameEventType::OpenMchipSelect, GameEventType::OpenStrengthenPage,
    GameEventType::EnableAutoSave, GameEventType::OpenRestMenu, GameEventType::SaveStoryGame, GameEventType::GameOver,
    GameEventType::OpenTeachUI, GameEventType::CloseTeachUI,
    // Characters.
    GameEventType::ChangeSide, GameEventType::ForcePlayMotion, GameEventType::PlayerBack, GameEventType::LaunchMissile,
    GameEventType::ChangePlayerMoveType, GameEventType::CancelAllHandControl, GameEventType::SkillEventTrigger,
    GameEventType::PlayRobotBallAnimation, GameEventType::ShowRobot, GameEventType::CloseRobot,
    GameEventType::SetInteractionCooling, GameEventType::ClearSkillCoolingTime, GameEventType::CreateChar,
    GameEventType::CancelForcePlayMotion, GameEventType::ChangeNPCActionModel, GameEventType::CharStop,
    GameEventType::EnablePlayerController, GameEventType::ChangePlayerForword, GameEventType::ExcuteOneOtherSkill,
    GameEventType::ResetPlayerStatus,
    // Skills, mastery and licences.
    GameEventType::TurnOnLight, GameEventType::TurnOffLight, GameEventType::ChangeMastery, GameEventType::OpenSkill,
    GameEventType::AddPassiveSkill, GameEventType::AddPlayerExp, GameEventType::ReclaimAllMastery,
    GameEventType::ReclaimOneMastery, GameEventType::ObtainALicense, GameEventType::FinishAchievement,
    // Travel, challenges and boss fights.
    GameEventType::WarpGate, GameEventType::EnterChallengeGate, GameEventType::ExitChallengeGate,
    GameEventType::ShowChallengeGateResult, GameEventType::GamePassAllGate, GameEventType::ShowBoss,
    GameEventType::BossBattleStart, GameEventType::BossBattleEnd, GameEventType::EnterMagicZintel,
    GameEventType::FightLastBoss, GameEventType::ShowTiaoZhanBoCi, GameEventType::ShowTiaoZhanEnd,
    GameEventType::ChangeDifficultyType, GameEventType::BossBattleTimeEnd};

// A monster as the events' object: a status holder with its record, its controllers and status 7, so that the
// events that need a character reach their deeper steps too.
zn::SceneObject& Monster() {
    zn::SceneObject& slime = zn::SceneObject::Create("Slime");
    slime.SetLayer(8);
    slime.AddComponent<CharCtr>().m_RoleName = "Slime";
    auto& holder = slime.AddComponent<CharInstanceModel>();
    holder.RoleStatus = std::make_shared<Model::InstanceModel::IMRole>();
    holder.RoleStatus->Name = "Slime";
    holder.RoleStatus->CurHP = 50;
    holder.RoleStatus->FightAttribute->LifeLimit = 100;
    holder.RoleStatus->FightAttribute->EnergyLimit = 100;
    slime.AddComponent<AIContorller>();
    auto status = std::make_shared<Model::Logic::CharStatusRes>();
    status->MoldeID = 7;
    status->m_CurLastTime = 100;
    status->m_AddBufferCount = 3;
    status->InitDamage = 1;
    status->resModel = std::make_shared<Model::Entity::ECharStatusModel>();
    status->resModel->ID = 7;
    holder.m_CharStatusResList.push_back(status);
    return slime;
}

TEST(OddParameters, NoEventCrashesOrHangsOnMissingOrAbsurdParameters) {
    zn::test::LogWatch log;
    log.Expect("");  // the failures are the point here: each may be logged
    zn::RegisterEngineComponents();
    RegisterCharacterComponents();
    zn::SceneObject& bystander = zn::SceneObject::Create("Bystander");
    zn::SceneObject& monster = Monster();
    const std::vector<std::vector<std::string>> paramSets = {
        {},
        std::vector<std::string>(20, ""),
        std::vector<std::string>(20, "x"),
        std::vector<std::string>(20, "nan"),
        std::vector<std::string>(20, "1e40"),
        std::vector<std::string>(20, "-1*-1*-1"),
        std::vector<std::string>(20, "Bystander"),
        std::vector<std::string>(20, "Slime"),
        std::vector<std::string>(20, "-2147483648"),
        std::vector<std::string>(20, "2147483647"),
        {"Bystander", "*", "**", "true", "-999999999"},
        {"Slime", "1e30", "-1e30", "true", "true", "1e30"},
        // Amounts that fit an integer until the status's layers multiply them.
        {"1000000000", "1000000000", "false", "false", "1"},
        {"-2147483648", "0", "false", "false", "1"},
    };
    zn::SceneObject* senders[] = {nullptr, &bystander, &monster};
    for (zn::SceneObject* sender : senders)
        for (const auto& params : paramSets)
            for (const GameEventType type : kTypes) {
                auto e = std::make_shared<OneEvent>();
                e->Name = type;
                e->Params = params;
                if (sender) {
                    e->Sender = *sender;
                    e->MasterID = 7;
                    e->OtherPars = {std::any(3), std::any(zn::Ref<zn::SceneObject>(sender)),
                                    std::any(zn::Ref<CharCtr>(sender->GetComponent<CharCtr>()))};
                }
                EventManager::ExcuteEvent(e);
                // A monster that the last event killed or emptied comes back for the next one.
                if (monster.GetComponent<CharInstanceModel>()) {
                    auto& record = *monster.GetComponent<CharInstanceModel>()->RoleStatus;
                    record.CurHP = 50;
                    record.IsDead = false;
                }
            }
    // The delayed ones run out too.
    zn::Runtime::Frames(5);
    SUCCEED();
    zn::Runtime::Quit();
}

}  // namespace
