// The combo recogniser: a symbol per frame from the input table, matched against the command table in time.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "Model/DAL/OtherStatusManager.h"
#include "Model/DAL/StatusManager.h"
#include "Model/Entity/EquipmentSlot.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMOtherStatus.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/input/InputManager.h"
#include "Model/Logic/input/SkillKeyInputSystem.h"
#include "Model/Logic/input/TouchManager.h"
#include "Model/TableFixture.h"
#include "characters/InputPad.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"

using inputtest::InputCode;
using Model::Logic::SkillInputCode;
using Model::Logic::SkillKeyInputSystem;

namespace {

using Held = std::set<InputCode>;
constexpr InputCode D = InputCode::Down, U = InputCode::Up, L = InputCode::Left, R = InputCode::Right,
                    A1 = InputCode::Attack1, A2 = InputCode::Attack2;

// Down, then nothing until `frames` frames after it, when `last` is pressed.
std::vector<Held> After(int frames, InputCode last) {
    std::vector<Held> f{{D}};
    for (int i = 1; i < frames; ++i) f.push_back({});
    f.push_back({last});
    return f;
}

class Combo : public zn::test::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        auto game = std::make_shared<Model::InstanceModel::IMGame>();
        heroine = std::make_shared<Model::InstanceModel::IMRole>();
        heroine->RoleID = 540;
        game->RoleStatusList.push_back(heroine);
        Model::DAL::StatusManager::Instance().GStatus = game;
        ArmWeapon();
        sys.Init();
        // Well past the first frames, where any side press counts as the end of a quarter circle.
        for (int i = 0; i < 40; ++i) zn::Runtime::Frame();
    }
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        zn::Runtime::Quit();
        TableFixture::TearDown();
    }
    void ArmWeapon() {
        auto sword = std::make_shared<Model::InstanceModel::IMRoleEquipment>();
        sword->Slot = Model::Entity::EquipmentSlot::Weapon;
        heroine->EquipmentList->push_back(sword);
    }
    // One frame with these inputs held: the recogniser's step, then the table ages. The commands of the frame.
    std::vector<int> Frame(const Held& held) {
        pad.Hold(held);
        sys.Update();
        std::vector<int> got;
        for (const auto& c : sys.GetCurrentCommandItems()) got.push_back(c->Command);
        Model::Logic::TouchManager::UpdateTouchState();
        zn::Runtime::Frame();
        return got;
    }
    // Frames in turn; the commands of the last.
    std::vector<int> Run(const std::vector<Held>& frames) {
        std::vector<int> last;
        for (const auto& f : frames) last = Frame(f);
        return last;
    }

    std::shared_ptr<Model::InstanceModel::IMRole> heroine;
    SkillKeyInputSystem sys;
    inputtest::InputPad pad;
};

}  // namespace

TEST_F(Combo, TheTableIsCheckedLongestFirstKeepingTheOrderOfEqualLengths) {
    std::vector<int> order;
    for (const auto& t : sys.inputTemplateItems) order.push_back(t->Command);
    EXPECT_EQ(order, (std::vector<int>{201, 202, 203, 204, 105, 106, 102, 1, 2}));
    EXPECT_EQ(SkillKeyInputSystem::CompareSkillInputCommandItemByInputCodesNum(sys.inputTemplateItems[0], nullptr), 0);
}

TEST_F(Combo, SequencesGiveTheirCommandInTheFrameOfTheirLastInput) {
    const struct {
        const char* name;
        std::vector<Held> frames;
        std::vector<int> last;
    } cases[] = {
        {"Attack1 alone", {{}, {A1}}, {1}},
        {"Attack2 alone", {{}, {A2}}, {2}},
        {"Down then Attack1", {{D}, {D}, {D}, {D, A1}}, {105}},
        {"Down then Attack2", {{D}, {D, A2}}, {106}},
        {"Up then Attack2", {{U}, {U, A2}}, {102}},
        {"quarter circle, Attack1", {{D}, {D, R}, {R}, {R, A1}}, {201}},
        {"quarter circle, Attack2", {{D}, {D, R}, {R}, {R, A2}}, {202}},
        {"Down, Up, Attack2", {{D}, {U}, {U, A2}}, {203}},
        {"Up, Down, Attack2", {{U}, {D}, {D, A2}}, {204}},
        {"a stray symbol keeps the attempt", {{D}, {L}, {A1}}, {105}},
        {"too slow: 31 frames after the Down", After(31, A1), {1}},
        {"in time: 30 frames after the Down", After(30, A1), {105}},
    };
    for (const auto& k : cases) {
        SkillKeyInputSystem fresh;
        fresh.Init();
        sys = fresh;
        Run({{}, {}});
        EXPECT_EQ(Run(k.frames), k.last) << k.name;
        EXPECT_EQ(Frame({}), std::vector<int>{}) << k.name << ": a command lives one frame";
    }
}

TEST_F(Combo, NothingIsRecognisedFromTheAttacksWithoutAWeapon) {
    heroine->EquipmentList->clear();
    EXPECT_EQ(Run({{D}, {D, R}, {R}, {R, A1}}), std::vector<int>{});
    EXPECT_EQ(Run({{}, {A2}}), std::vector<int>{});
}

TEST_F(Combo, TheSymbolOfAFrame) {
    const struct {
        const char* name;
        std::vector<Held> frames;
        SkillInputCode last;
    } cases[] = {
        {"nothing", {{}}, SkillInputCode::None},
        {"Up held", {{U}}, SkillInputCode::Up},
        {"Down held", {{D}}, SkillInputCode::Down},
        {"Left held", {{L}}, SkillInputCode::LeftOrRight},
        {"Down and Right pressed together, no Down before", {{}, {D, R}}, SkillInputCode::LeftOrRight},
        {"Down held, Left pressed", {{}, {D}, {}, {D, L}}, SkillInputCode::RDOrLD},
        {"Right pressed soon after a Down", {{D}, {R}}, SkillInputCode::RDOrLD},
        {"an attack wins, Attack2 over Attack1", {{D}, {D, A1, A2}}, SkillInputCode::Attack2},
    };
    for (const auto& k : cases) {
        // Each case starts from rest, long after any Down.
        pad.Hold({});
        for (int i = 0; i < 35; ++i) {
            Model::Logic::TouchManager::UpdateTouchState();
            zn::Runtime::Frame();
        }
        sys.prePressKeyDownFrame = 0;
        SkillInputCode got = SkillInputCode::None;
        for (const auto& f : k.frames) {
            pad.Hold(f);
            got = sys.GetCurrentInput();
            Model::Logic::TouchManager::UpdateTouchState();
            zn::Runtime::Frame();
        }
        EXPECT_EQ(got, k.last) << k.name;
    }
}

TEST_F(Combo, AnAddedCommandIsSeenForTheRestOfItsFrameOnly) {
    Frame({});
    sys.AddCommandItem(204);
    ASSERT_EQ(sys.GetCurrentCommandItems().size(), 1u);
    EXPECT_EQ(sys.GetCurrentCommandItems()[0]->Command, 204);
    EXPECT_FALSE(sys.GetCurrentCommandItems()[0]->IsExcuted);
    zn::Runtime::Frame();
    sys.Update();
    EXPECT_TRUE(sys.GetCurrentCommandItems().empty());
}

TEST_F(Combo, HeldDownRestartsItsAttemptEvery31Frames) {
    // The Down of frame 0 starts 105; in frame 31 the attempt times out and the held Down restarts it.
    for (int i = 0; i <= 31; ++i) Frame({D});
    EXPECT_EQ(Frame({D, A1}), std::vector<int>{105});
}

TEST_F(Combo, AttackInTheFrameInWhichTheHeldDownTimesOutIsAPlainAttack) {
    for (int i = 0; i <= 30; ++i) Frame({D});
    // Frame 31: the attempt of frame 0 times out, and the frame's symbol is Attack1, which cannot restart it.
    EXPECT_EQ(Frame({D, A1}), std::vector<int>{1});
}

TEST(InputBindings, TheCacheHoldsTheStoredListsThemselvesAndRefusesACodeBoundTwice) {
    using Model::InstanceModel::InputItemList;
    using Model::InstanceModel::KeyMapping;
    using Model::Logic::InputManager;
    auto settings = std::make_shared<Model::InstanceModel::IMOtherStatus>();
    auto jump = std::make_shared<InputItemList>();
    auto dodge = std::make_shared<InputItemList>();
    settings->KeyCodeList = {std::make_shared<KeyMapping>(InputCode::Jump, jump),
                             std::make_shared<KeyMapping>(InputCode::Dodge, dodge)};
    Model::DAL::OtherStatusManager::Instance().OtherStatus = settings;
    InputManager::RefreshKeyCodeCache();
    EXPECT_EQ(InputManager::GetInputItemByInputCode(InputCode::Jump), jump) << "the very list, not a copy";
    EXPECT_EQ(InputManager::GetInputItemByInputCode(InputCode::Dodge), dodge);
    EXPECT_EQ(InputManager::GetInputItemByInputCode(InputCode::Attack1), nullptr);

    // A replaced list shows only after the next refresh.
    auto other = std::make_shared<InputItemList>();
    settings->KeyCodeList[1]->InputList = other;
    EXPECT_EQ(InputManager::GetInputItemByInputCode(InputCode::Dodge), dodge);

    // A second mapping of a code ends the refresh; what came before it stays.
    settings->KeyCodeList = {std::make_shared<KeyMapping>(InputCode::Dodge, other),
                             std::make_shared<KeyMapping>(InputCode::Dodge, dodge),
                             std::make_shared<KeyMapping>(InputCode::Jump, jump)};
    EXPECT_ANY_THROW(InputManager::RefreshKeyCodeCache());
    EXPECT_EQ(InputManager::GetInputItemByInputCode(InputCode::Dodge), other);
    EXPECT_EQ(InputManager::GetInputItemByInputCode(InputCode::Jump), nullptr);
}

// A fresh press asked with sound plays the interface's sound of its code: the cursor move only while a menu is
// open, the click and the cancel always; other codes, codes past the tabs, holds and silent asks play nothing.
// A sound is seen as the audio pool's report of the clip it was asked for.
TEST_F(Combo, AFreshPressAskedWithSoundPlaysItsInterfaceSound) {
    using Model::Entity::KeyPressType;
    Model::Logic::LGame::ShowLogInfo = true;
    const auto heard = [this](const std::string& name) {
        return InfoLinesWith("audio not  in pool :SoundClips/UISoundClips/" + name);
    };
    const struct {
        InputCode code;
        KeyPressType state;
        bool menu, withSound;
        const char* sound;  // none: no sound at all
    } cases[] = {
        {InputCode::Left, KeyPressType::Down, false, true, nullptr},
        {InputCode::Up, KeyPressType::Down, true, true, "UI_Cursor_move"},
        {InputCode::TabRight, KeyPressType::Down, true, true, "UI_Cursor_move"},
        {InputCode::UIEnter, KeyPressType::Down, false, true, "UI_click"},
        {InputCode::UICancel, KeyPressType::Down, false, true, "UI_cancel"},
        {InputCode::UIEnter, KeyPressType::Down, true, false, nullptr},
        {InputCode::UIEnter, KeyPressType::Press, true, true, nullptr},
        {InputCode::CameraLeft, KeyPressType::Down, true, true, nullptr},
        {InputCode::Jump, KeyPressType::Down, true, true, nullptr},
    };
    for (const auto& k : cases) {
        Model::Logic::LGame::IsUIOpen = k.menu;
        Model::Logic::TouchManager::SetTouch(k.code, k.state);
        const int before = heard(""), named = k.sound ? heard(k.sound) : 0;
        EXPECT_TRUE(Model::Logic::InputManager::HaveInput(k.code, k.state, k.withSound));
        const auto label = testing::Message() << static_cast<int>(k.code) << " menu " << k.menu;
        EXPECT_EQ(heard("") - before, k.sound ? 1 : 0) << label;
        if (k.sound) {
            EXPECT_EQ(heard(k.sound) - named, 1) << label;
        }
        Model::Logic::TouchManager::SetTouch(k.code, KeyPressType::None);
    }
    Model::Logic::LGame::IsUIOpen = false;
}
