// The shipped battle page in the main scene, drawn in a hidden window: what a player sees over a gate.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/PropsType.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/gate/LWeather.h"
#include "app/SceneFlow.h"
#include "characters/CharacterComponents.h"
#include "engine/core/Paths.h"
#include "engine/io/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "platform/PlatformKit.h"
#include "presentation/GamePlayCameraCtr.h"
#include "presentation/RegisterPresentation.h"
#include "support/GraphicsTestEnvironment.h"
#include "support/LogWatch.h"
#include "support/TestWindow.h"
#include "ui/AppUI.h"
#include "ui/Front/RegisterFrontPages.h"
#include "ui/MultiObjectManager.h"
#include "ui/PagesWindow.h"
#include "ui/RegisterUi.h"
#include "ui/Windows/RegisterWindows.h"
#include "ui/pages/Control_BattleHeader.h"
#include "ui/pages/Control_InstallChipShrinkItem.h"
#include "ui/pages/Page_BattleUI.h"

using namespace zn;

TEST(BattlePageScene, ShowsLifeEnergyGoldPotionsAndSideWeaponsOverTheGate) {
    test::LogWatch log;
    test::PlatformKit kit;
    ASSERT_TRUE(test::OpenTestWindow(1280, 720));
    Paths::SetContent(std::string(ZN_SOURCE_DIR) + "/content");
    zn::Assets::ClearCache();
    ::RegisterUiComponents();
    RegisterWindowComponents();
    RegisterFrontPageComponents();
    RegisterPresentationComponents();
    RegisterCharacterComponents();
    RegisterAppComponents();
    ASSERT_TRUE(Scene::LoadNow("GateLoading"));
    Runtime::Frames(2);

    auto game = std::make_shared<Model::InstanceModel::IMGame>();
    auto player = std::make_shared<Model::InstanceModel::IMRole>();
    player->RoleID = 540;
    player->CurHP = 420;
    player->CurMP = 75;
    player->Gold = 1280;
    player->FightAttribute->LifeLimit = 500;
    player->FightAttribute->EnergyLimit = 180;
    auto potion = std::make_shared<Model::InstanceModel::IMRoleShortcutKey>();
    potion->Num = 3;
    player->ShortcutKeyList = {potion};
    auto dart = std::make_shared<Model::InstanceModel::IMRoleOtherWeapon>();
    dart->PropsID = 150;
    dart->CastCount = 2;
    player->OtherWeaponList = {dart, std::make_shared<Model::InstanceModel::IMRoleOtherWeapon>()};
    auto key = std::make_shared<Model::InstanceModel::IMRoleProps>();
    key->PropID = 600;
    key->Num = 2;
    key->Type = Model::Entity::PropsType::Key;
    player->PropsList = {key};
    game->RoleStatusList = {player};
    Model::DAL::StatusManager::Instance().GStatus = game;

    AppUI& ui = AppUI::Instance.Checked();
    ui.GetWindow<PagesWindow>()->ShowPage("Page_BattleUI", true);
    Runtime::Frames(31, true);

    auto* page = ui.GetPage<Page_BattleUI>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Owner().ActiveInHierarchy());
    auto* header = page->Owner().GetComponentInChildren<Control_BattleHeader>();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->TextBoold->text, "420/500");
    EXPECT_EQ(header->TextMagic->text, "75/180");
    EXPECT_EQ(header->ImageMagicLimit->Owner().ChildCount(), 2);
    EXPECT_EQ(page->TextMagic->text, "1280");
    EXPECT_EQ(page->ShortcutBarObj->FindChild("Image/Text")->GetComponent<Text>()->text, "3");
    EXPECT_TRUE(page->OtherWeapon1->ActiveSelf());
    EXPECT_FALSE(page->OtherWeapon2->ActiveSelf());
    // The key carried shows in the key list with its count.
    SceneObject& keys = page->KeyList->Owner();
    ASSERT_EQ(keys.ChildCount(), 1);
    EXPECT_EQ(keys.Child(0).FindChild("Text")->GetComponent<Text>()->text, "2");
    // A change of the keys carried binds the list again with the new count.
    key->Num = 5;
    Runtime::Frames(30);
    ASSERT_EQ(keys.ChildCount(), 1);
    EXPECT_EQ(keys.Child(0).FindChild("Text")->GetComponent<Text>()->text, "5");
    // Every button of the touch set is wired, and the gate camera holds the page's red edge.
    Control_TouchOperating& touch = page->TouchOperating.Checked();
    for (auto* b : {&touch.Attack1, &touch.Attack2, &touch.Jump, &touch.Sprint, &touch.AddLife, &touch.OpenUI,
                    &touch.OpenMap, &touch.FWQ1, &touch.FWQ2})
        EXPECT_TRUE(static_cast<bool>(*b));
    EXPECT_TRUE(touch.PickUp && touch.Signal && touch.RightSignal);
    auto* camera = Model::Logic::LWeather::GateCameraObj
                       ? Model::Logic::LWeather::GateCameraObj->GetComponent<GamePlayCameraCtr>()
                       : Scene::Find("Main Camera")->GetComponent<GamePlayCameraCtr>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->RedEffect.Get(), page->Owner().FindChild("RedEffect"));
    // Each gate brings its own sky, so the gate camera clears to it.
    EXPECT_EQ(camera->GetComponent<Camera>()->clearMode, CameraClear::Sky);
    // The chip rows' pooled item stands among the pool's templates, as the key list's does.
    SceneObject* chip = MultiObjectManager::Spawn("InstallChipShrinkItem", page->InstallChipsGroupObj.Get());
    ASSERT_NE(chip, nullptr);
    EXPECT_NE(chip->GetComponent<Control_InstallChipShrinkItem>(), nullptr);
    MultiObjectManager::Despawn(*chip);

    // A picture to look at: set ZN_SHOT_DIR to keep it.
    EXPECT_TRUE(test::KeepShot("battle_hud.png"));
    EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
    Window::Close();
}
