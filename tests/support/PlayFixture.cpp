/*
 * Lets a test enter a gate of the shipped game, set up a situation and read the outcome straight
 * from the live characters, pages and missiles. Heroine, RoleOf and Record dereference what the
 * game hands them, so a gate has to be entered first. A window is opened and closed only when
 * ShotDir gives a folder.
 */
#include "support/PlayFixture.h"

#include <cstdlib>
#include <iterator>
#include <memory>

#include "Model/Entity/EventRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "combat/GameObjectBase.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "skills/SkillEventsAct.h"
#include "support/TestWindow.h"
#include "ui/AppUI.h"
#include "ui/PagesWindow.h"

namespace zn::test {

void PlayFixture::SetUp() {
    shots = zn::test::ShotDir();
    if (shots) {
        // ZN_SHOT_WIDTH widens the pictures, to see a layout on a longer screen at the same height.
        const char* width = std::getenv("ZN_SHOT_WIDTH");
        ASSERT_TRUE(OpenTestWindow(width ? std::atoi(width) : 1280, 720));
    }
}

void PlayFixture::TearDown() {
    // What the quit and the close below log comes after this check; the destructor of log still
    // reports it.
    EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
    if (quitRuntime) zn::Runtime::Quit();
    if (shots) zn::Window::Close();
}

// Runs a single event row without loading any table. Parameters fill the cells in order, so {"a",
// "b"} sets Paramet1 and Paramet2 and leaves the rest as they were built; a ninth fails the test
// before the event runs.
void PlayFixture::RunEvent(Model::Entity::GameEventType type, const std::vector<std::string>& params) {
    auto row = std::make_shared<Model::Entity::EGateGameEvent>();
    row->EventName = type;
    std::string* cells[] = {&row->Paramet1, &row->Paramet2, &row->Paramet3, &row->Paramet4,
                            &row->Paramet5, &row->Paramet6, &row->Paramet7, &row->Paramet8};
    ASSERT_LE(params.size(), std::size(cells));
    for (size_t i = 0; i < params.size(); ++i) *cells[i] = params[i];
    Model::Logic::EventManager::ExcuteAllEvent(std::vector{row}, zn::Ref<zn::SceneObject>{});
}

bool PlayFixture::Enter(const std::string& gate, int mainFrames) {
    // The gate is tried only when the main scene has loaded.
    return LoadShippedMainScene(mainFrames) && EnterGateAsNewGame(gate);
}

void PlayFixture::Shot(const std::string& name) const { EXPECT_TRUE(KeepShot(name + ".png")); }

CharCtr& PlayFixture::Heroine() { return *Model::Logic::LPlayerStatus::GetCurrentPlayerCharCtr().Get(); }

Model::InstanceModel::IMRole& PlayFixture::RoleOf(zn::SceneObject& character) {
    return *character.GetComponent<CharInstanceModel>()->RoleStatus;
}

// A character without a model reads as 0, the same as one with no life left.
int PlayFixture::Life(const CharCtr& c) { return c.model ? c.model->RoleStatus->CurHP : 0; }

void PlayFixture::Put(zn::Vec3 at, bool facingRight) {
    Heroine().Owner().SetPosition(at);
    Heroine().SetCharForword(facingRight, true, true, false);
}

void PlayFixture::KeepHerAlive() {
    auto& role = *Heroine().model->RoleStatus;
    // Refills her life once, up to her limit; later blows lower it again, so a long fight needs
    // repeated calls.
    role.CurHP = role.FightAttribute->LifeLimit;
}

CharCtr* PlayFixture::Creature(const std::string& name) {
    // The list can hold empty entries, which are skipped; the name must match in full, and the
    // first match wins.
    for (const auto& c : CharCtr::GameAllChar)
        if (c && c->Owner().Name() == name) return c.Get();
    return nullptr;
}

void PlayFixture::Blow(zn::SceneObject& by, zn::SceneObject& target, int amount) {
    SkillEventsAct::HPChange(by, target, amount, 0, 1, 1, "Blade", "Default#None", {}, nullptr, 0, 0, false, false, 0,
                             false, 0, false, {}, false);
}

std::vector<GameObjectBase*> PlayFixture::Flying(const std::string& name) {
    std::vector<GameObjectBase*> out;
    for (GameObjectBase* m : zn::Scene::FindComponents<GameObjectBase>())
        if (m->Owner().Name().find(name) != std::string::npos) out.push_back(m);
    return out;
}

Model::InstanceModel::IMRole& PlayFixture::Record() { return *Model::Logic::LPlayerStatus::GetCurrentPlayerStatus(); }

SceneObject& PlayFixture::Top() {
    SceneObject* page = AppUI::Instance->GetWindow<PagesWindow>()->Owner().FindChild(TopPage());
    EXPECT_NE(page, nullptr) << TopPage();
    return *page;
}

SceneObject& PlayFixture::Child(SceneObject& root, const std::string& path) {
    SceneObject* o = root.FindChild(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
}

}  // namespace zn::test
