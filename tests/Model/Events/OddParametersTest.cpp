// Every camera, life, page and character event with missing, wrong or absurd parameters, with and without the
// object that raised it: at worst the run logs a failure and goes on; nothing crashes or waits for ever.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/GameEventType.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/events/OneEvent.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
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
    GameEventType::ResetPlayerStatus};

TEST(OddParameters, NoEventCrashesOrHangsOnMissingOrAbsurdParameters) {
    zn::test::LogWatch log;
    log.Expect("");  // the failures are the point here: each may be logged
    zn::SceneObject& bystander = zn::SceneObject::Create("Bystander");
    const std::vector<std::vector<std::string>> paramSets = {
        {},
        std::vector<std::string>(20, ""),
        std::vector<std::string>(20, "x"),
        std::vector<std::string>(20, "nan"),
        std::vector<std::string>(20, "1e40"),
        std::vector<std::string>(20, "-1*-1*-1"),
        std::vector<std::string>(20, "Bystander"),
        {"Bystander", "*", "**", "true", "-999999999"},
    };
    for (const bool withSender : {false, true})
        for (const auto& params : paramSets)
            for (const GameEventType type : kTypes) {
                auto e = std::make_shared<OneEvent>();
                e->Name = type;
                e->Params = params;
                if (withSender) {
                    e->Sender = bystander;
                    e->MasterID = 7;
                    e->OtherPars = {std::any(3), std::any(zn::Ref<zn::SceneObject>(&bystander))};
                }
                EventManager::ExcuteEvent(e);
            }
    // The delayed ones run out too.
    zn::Runtime::Frames(5);
    SUCCEED();
    zn::Runtime::Quit();
}

}  // namespace
