// The boss fight's result panel grades the time and the cores against the licence's goals; the boss's bar drops a
// chip for each loss; the challenge's wave banner and end panel keep the best wave.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Model/DAL/GameSettingManager.h"
#include "Model/DAL/OtherStatusManager.h"
#include "Model/DAL/StatusManager.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Entity/ProgressionRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMOtherStatus.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/TableFixture.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Visual.h"
#include "ui/controls/Control_TouchTextButton.h"
#include "ui/pages/BattlePanels.h"

namespace zn::test {
namespace {

using Model::Entity::LicenseCupType;
using Model::InstanceModel::IMRoleLicense;

// The interface sounds asked for, read from the pool's info line (no sound is pooled here).
struct SoundsAsked {
    // The sink keeps a pointer to this object, so an instance must stay where it was built; a copy
    // or a move would leave the sink writing to the old one.
    SoundsAsked() {
        Model::Logic::LGame::ShowLogInfo = true;
        sink = Log::AddSink([this](LogLevel, std::string_view line) {
            // The prefix is exactly 44 characters long, its double space included, so substr(at +
            // 44) leaves the bare clip name such as "UI_right". If the wording changes, the number
            // must change with it.
            const auto at = line.find("audio not  in pool :SoundClips/UISoundClips/");
            if (at != std::string_view::npos) names.emplace_back(line.substr(at + 44));
        });
    }
    ~SoundsAsked() {
        // The sink goes first, before names is destroyed, so that no later log line can reach a
        // dead vector. ShowLogInfo is then set to false, not to the value it had before.
        Log::RemoveSink(sink);
        Model::Logic::LGame::ShowLogInfo = false;
    }
    int sink;
    std::vector<std::string> names;
};

// The managers and LMapStatus::CurrentGate are static and outlive a test. Each test therefore
// starts with a new game, gate and other status, so that a best wave or a boss fight from one test
// cannot reach the next.
class Panels : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        log.Expect("license_get");
        // Picks the "en" column of the LanguageInfo tables that the tests write.
        Model::DAL::GameSettingManager::Instance().GameSetting->Language = "en";
        Model::DAL::StatusManager::Instance().GStatus = std::make_shared<Model::InstanceModel::IMGame>();
        auto gate = std::make_shared<Model::Entity::EGate>();
        // Five cores are needed, while the panels here are shown with 0 as the last argument, so
        // the core mark comes up as the wrong one.
        gate->NeedMagicCore = 5;
        Model::Logic::LMapStatus::CurrentGate = gate;
        // A reference, because the next line must replace the pointer held by the singleton; a
        // plain auto would change only a local copy.
        auto& others = Model::DAL::OtherStatusManager::Instance().OtherStatus;
        others = std::make_shared<Model::InstanceModel::IMOtherStatus>();
    }
    template <class T>
    T& Ui(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject& o = SceneObject::Create(name, parent);
        o.AddComponent<UiRect>();
        return o.AddComponent<T>();
    }
    // Each call makes a new empty sprite, so the tests tell the pictures apart by which object
    // they are, with no image loaded.
    static std::shared_ptr<Sprite> Art() { return std::make_shared<Sprite>(); }
};

TEST_F(Panels, TheResultGradesTimeAndCoresAndShowsTheCupWon) {
    // The goals are in minutes: silver within 2, gold within 1. The 1:40 shown below is 100 s,
    // under 120 but over 60, so it earns silver and misses gold.
    WriteTable("License",
               "ID,Tag,Name,Type,Face,Introduction,SilverSlayTime,GoldSlayTime\n"
               "1,t,n,TraineeVarnikLicense,f,i,2,1\n");
    // The text of ui_1591 ends in a space, since the time is put straight after it: "Time " and
    // "1:40" give "Time 1:40".
    WriteTable("LanguageInfo", "ID,Tag,en\n1,ui_1594,within 2 min\n2,ui_1595,within 1 min\n3,ui_1591,Time \n");
    auto& end = Ui<Control_BossBattleEnd>("BossBattleEnd");
    auto& box = Ui<Image>("Box", &end.Owner());
    end.BoxRectTransform = Ref<SceneObject>(&box.Owner());
    end.TrueSprite = Art();
    end.FalseSprite = Art();
    end.copperSprite = Art();
    end.sliverSprite = Art();
    end.goldSprite = Art();
    Image* marks[4];
    const char* names[4] = {"Copper", "Silver", "Gold", "Core"};
    for (int i = 0; i < 4; ++i) marks[i] = &Ui<Image>(names[i], &box.Owner());
    end.CopperInfo = Ref<Image>(marks[0]);
    end.SilverInfo = Ref<Image>(marks[1]);
    end.GoldInfo = Ref<Image>(marks[2]);
    end.MagicCoreInfo = Ref<Image>(marks[3]);
    end.CupObj = Ref<Image>(&Ui<Image>("Cup", &box.Owner()));
    end.TimeInfo = Ref<Text>(&Ui<Text>("Time", &box.Owner()));
    end.SilverText = Ref<Text>(&Ui<Text>("SilverGoal", &box.Owner()));
    end.GoldText = Ref<Text>(&Ui<Text>("GoldGoal", &box.Owner()));
    Runtime::Frame();

    auto license = std::make_shared<IMRoleLicense>();
    license->LicenseID = 1;
    license->CupType = LicenseCupType::Silver;
    // Must exist before Show, or the opening sound could be missed.
    SoundsAsked sounds;
    end.Show(license, 1, 40, 0);
    // No frame has run since Show: the goal texts are set at once, while the box is still hidden
    // and the marks are shrunk to nothing in x and y.
    EXPECT_FALSE(box.Owner().ActiveSelf());
    EXPECT_EQ(end.SilverText->text, "within 2 min");
    EXPECT_EQ(marks[0]->Owner().LocalScale(), Vec3(0, 0, 1));
    // At 60 frames a second this is about 2.17 s, just past the 2 s wait before the box opens.
    Runtime::Frames(60 * 2 + 10);
    EXPECT_TRUE(box.Owner().ActiveSelf());
    EXPECT_EQ(end.TimeInfo->text, "Time 1:40");
    // Three more seconds cover the rest of the sequence: 0.3 s to grow, four marks of 0.35 s and
    // 0.3 s for the cup, 2 s in all.
    Runtime::Frames(60 * 3);
    EXPECT_EQ(marks[0]->sprite, end.TrueSprite);
    EXPECT_EQ(marks[1]->sprite, end.TrueSprite);
    EXPECT_EQ(marks[2]->sprite, end.FalseSprite);
    EXPECT_EQ(marks[3]->sprite, end.FalseSprite);
    for (Image* m : marks) EXPECT_EQ(m->Owner().LocalScale(), Vec3(1));
    EXPECT_EQ(end.CupObj->sprite, end.sliverSprite);
    // Where the cup rests once its slide is over.
    EXPECT_EQ(UiRect::Of(end.CupObj->Owner()).AnchoredPosition(), Vec2(424, 421));
    EXPECT_EQ(sounds.names,
              (std::vector<std::string>{"UI_BossEnd_open", "UI_right", "UI_right", "UI_wrong", "UI_wrong", "UI_Cup"}));
}

// After the cup the continue button waits for the player; the licence then plays and play goes on 1.5 s later.
// A panel without the button goes on by itself rather than keep play paused for good.
TEST_F(Panels, TheResultHandsPlayBackAfterTheContinueButtonOrWithoutOne) {
    WriteTable("License",
               "ID,Tag,Name,Type,Face,Introduction,SilverSlayTime,GoldSlayTime\n"
               "1,t,n,TraineeVarnikLicense,f,i,2,1\n");
    // The button is pressed by a touch, or by the enter key; a panel without one goes on by itself.
    enum class Continue { Touch, EnterKey, NoButton };
    // Each pass builds its own panel and destroys it at the end, so the three ways of going on do
    // not share state. Play must be running again before the next pass, which the check after Show
    // relies on.
    for (const Continue how : {Continue::Touch, Continue::EnterKey, Continue::NoButton}) {
        const bool withButton = how != Continue::NoButton;
        auto& end = Ui<Control_BossBattleEnd>("BossBattleEnd");
        // As in the page, the panel is wired before it first shows.
        end.Owner().SetActive(false);
        // Only the cup, and the button in two passes, are wired; the box, texts and marks stay
        // empty, and the sequence must still run to its end.
        end.CupObj = Ref<Image>(&Ui<Image>("Cup", &end.Owner()));
        if (withButton) end.AnyKey = Ref<Control_TouchTextButton>(&Ui<Control_TouchTextButton>("AnyKey", &end.Owner()));
        Runtime::Frame();
        auto license = std::make_shared<IMRoleLicense>();
        license->LicenseID = 1;
        end.Show(license, 0, 55, 0);
        EXPECT_FALSE(Model::Logic::LGame::IsPaused);
        // Open after 2 s, grow 0.3 s, four marks of 0.35 s, the cup's slide of 0.3 s.
        Runtime::Frames(60 * 5);
        if (withButton) {
            EXPECT_TRUE(Model::Logic::LGame::IsPaused);
            ASSERT_TRUE(end.AnyKey->Owner().ActiveSelf());
            // Three idle seconds, twice the 1.5 s hand-over, show that no timer presses the
            // button.
            Runtime::Frames(60 * 3);
            EXPECT_TRUE(Model::Logic::LGame::IsPaused) << "the button waits for the player";
            if (how == Continue::Touch) {
                // Calls the handler directly, so this covers what a press does and not how a touch
                // finds the button.
                end.AnyKey->OnClicked(end.AnyKey->Owner());
            } else {
                // The frame between press and release lets the panel see the key down. The release
                // keeps the key from being held into later passes and tests.
                Input::InjectKey(Key::Return, true);
                Runtime::Frame();
                Input::InjectKey(Key::Return, false);
            }
            EXPECT_FALSE(end.AnyKey->Owner().ActiveSelf());
        }
        // Two seconds outlast the 1.5 s after a press. Without a button the sequence ends about 4
        // s in and play resumes near 5.5 s, inside the 7 s run by now.
        Runtime::Frames(60 * 2);
        EXPECT_FALSE(Model::Logic::LGame::IsPaused) << withButton;
        EXPECT_FALSE(end.Owner().ActiveSelf()) << withButton;
        SceneObject::DestroyNow(end.Owner());
    }
}

TEST_F(Panels, TheBannerPausesForASecondThenItsClockCountsTheFight) {
    auto& begin = Ui<Control_BossBattleBegin>("BossBattleBegin");
    SceneObject& banner = SceneObject::Create("Banner", &begin.Owner());
    SceneObject& clock = Ui<Image>("Clock", &begin.Owner()).Owner();
    begin.BeginTransform = Ref<SceneObject>(&banner);
    begin.TimePanelRectTransform = Ref<SceneObject>(&clock);
    begin.TimeMText = Ref<Text>(&Ui<Text>("M", &clock));
    begin.TimeSText = Ref<Text>(&Ui<Text>("S", &clock));
    auto& game = *Model::DAL::StatusManager::Instance().GStatus;
    game.InBoosBattle = true;
    // 3725 s is 1 h 2 min 5 s. The clock below reads "2" and "5": whole hours are dropped and the
    // seconds are not padded with a zero.
    game.BossBattleTime = 3600 + 125;
    begin.Play();
    EXPECT_TRUE(Model::Logic::LGame::IsPaused);
    EXPECT_TRUE(banner.ActiveSelf());
    EXPECT_FALSE(clock.ActiveSelf());
    // 50 frames are about 0.83 s, still inside the banner's second, so play is paused and the
    // clock has no text yet.
    Runtime::Frames(50);
    EXPECT_TRUE(Model::Logic::LGame::IsPaused);
    EXPECT_EQ(begin.TimeMText->text, "");
    // 120 frames in all, two seconds after Play, so the pause is over and the clock has been
    // started.
    Runtime::Frames(70);
    EXPECT_FALSE(Model::Logic::LGame::IsPaused);
    EXPECT_TRUE(begin.isBeginTrunTime);
    // One frame over a second, enough for the clock to have written its text and taken the
    // banner's place.
    Runtime::Frames(61);
    EXPECT_EQ(begin.TimeMText->text, "2");
    EXPECT_EQ(begin.TimeSText->text, "5");
    EXPECT_FALSE(banner.ActiveSelf());
    EXPECT_TRUE(clock.ActiveSelf());
    begin.Close();
    EXPECT_FALSE(begin.Owner().ActiveSelf());
}

TEST_F(Panels, TheGoalTextsTakeTheLicencesMinutes) {
    // The goals differ from the numbers in the texts below, so a text left as the table has it
    // would fail.
    WriteTable("License",
               "ID,Tag,Name,Type,Face,Introduction,SilverSlayTime,GoldSlayTime\n"
               "1,t,n,TraineeVarnikLicense,f,i,3,2\n");
    // The silver text holds its number twice to show that both are replaced: a goal of 3 turns "2
    // min (2)" into "3 min (3)".
    WriteTable("LanguageInfo", "ID,Tag,en\n1,ui_1594,2 min (2)\n2,ui_1595,1 min\n");
    auto& end = Ui<Control_BossBattleEnd>("BossBattleEnd");
    end.SilverText = Ref<Text>(&Ui<Text>("SilverGoal", &end.Owner()));
    end.GoldText = Ref<Text>(&Ui<Text>("GoldGoal", &end.Owner()));
    auto license = std::make_shared<IMRoleLicense>();
    license->LicenseID = 1;
    end.Show(license, 2, 30, 0);
    EXPECT_EQ(end.SilverText->text, "3 min (3)");
    EXPECT_EQ(end.GoldText->text, "2 min");
}

TEST_F(Panels, TheBossBarDropsAChipForALossAndNoneForAHeal) {
    auto& bar = Ui<Control_BossHP>("BossHP");
    auto& value = Ui<Image>("Value", &bar.Owner());
    bar.HPValueImage = Ref<Image>(&value);
    auto& chip = Ui<Image>("Chip", &bar.Owner());
    chip.Owner().SetActive(false);
    bar.LostHPTemplate = Ref<SceneObject>(&chip.Owner());
    SceneObject& bossObj = SceneObject::Create("Boss");
    auto& boss = bossObj.AddComponent<CharCtr>();
    auto& model = bossObj.AddComponent<CharInstanceModel>();
    model.RoleStatus = std::make_shared<Model::InstanceModel::IMRole>();
    model.RoleStatus->FightAttribute->LifeLimit = 1000;
    model.RoleStatus->CurHP = 1000;
    boss.model = Ref<CharInstanceModel>(&model);
    bar.Show(boss);
    Runtime::Frame();
    // Dropped chips are found as children of the bar whose names start with "Chip". The hidden
    // template has that name too, so it is left out by address.
    const auto chips = [&] {
        std::vector<SceneObject*> found;
        for (SceneObject* c : bar.Owner().Children())
            if (c != &chip.Owner() && c->Name().starts_with("Chip")) found.push_back(c);
        return found;
    };
    // Full life is 790 wide, and the widths below are shares of it: 900 of 1000 gives 711, and the
    // 100 lost gives a chip of 79.
    EXPECT_FLOAT_EQ(UiRect::Of(value.Owner()).SizeDelta().x, 790);

    model.RoleStatus->CurHP = 900;
    Runtime::Frame();
    EXPECT_FLOAT_EQ(UiRect::Of(value.Owner()).SizeDelta().x, 711);
    ASSERT_EQ(chips().size(), 1u);
    EXPECT_FLOAT_EQ(UiRect::Of(*chips()[0]).SizeDelta().x, 79);
    // The count stays at 1 because the chip from the loss is still there and the heal adds none.
    model.RoleStatus->CurHP = 950;
    Runtime::Frame();
    EXPECT_EQ(chips().size(), 1u);
    Runtime::Frames(60);
    EXPECT_TRUE(chips().empty());

    // A boss that goes inactive makes the bar hide itself and let go of its reference on the next
    // frame.
    bossObj.SetActive(false);
    Runtime::Frame();
    EXPECT_FALSE(bar.Owner().ActiveSelf());
    EXPECT_FALSE(bar.BossCtr);
}

TEST_F(Panels, TheWaveBannerKeepsTheBestWaveAndTheDefeatPanelShowsBoth) {
    WriteTable("LanguageInfo", "ID,Tag,en\n1,ui_1635,Wave \n2,ui_1638,Best {0}\n3,ui_1639,Now {0}\n");
    auto& banner = Ui<Control_TiaoZhanBoChi>("TiaoZhanBoChi");
    banner.BoChi = Ref<Text>(&Ui<Text>("Text", &banner.Owner()));
    // A best of 15 lies between the two waves opened: 12 must leave it alone and 16 must raise it.
    Model::DAL::OtherStatusManager::Instance().OtherStatus->MaxTiaoZhan = 15;
    banner.Open(12);
    EXPECT_EQ(banner.BoChi->text, "Wave 12");
    EXPECT_EQ(Model::DAL::OtherStatusManager::Instance().OtherStatus->MaxTiaoZhan, 15);
    banner.Open(16);
    EXPECT_EQ(Model::DAL::OtherStatusManager::Instance().OtherStatus->MaxTiaoZhan, 16);
    banner.Close();
    EXPECT_FALSE(banner.Owner().ActiveSelf());

    auto& end = Ui<Control_TiaoZhanEnd>("TiaoZhanEnd");
    // Shows that the banner left play running, so the pause checked below comes from the end
    // panel.
    EXPECT_FALSE(Model::Logic::LGame::IsPaused);
    end.historyText = Ref<Text>(&Ui<Text>("History", &end.Owner()));
    end.currentText = Ref<Text>(&Ui<Text>("Current", &end.Owner()));
    end.victoryText = Ref<Text>(&Ui<Text>("Victory", &end.Owner()));
    // A victory raises the best wave from 16 to 30 and shows the victory text in place of the
    // history.
    end.Show(true);
    EXPECT_EQ(Model::DAL::OtherStatusManager::Instance().OtherStatus->MaxTiaoZhan, 30);
    EXPECT_TRUE(end.victoryText->Owner().ActiveSelf());
    EXPECT_FALSE(end.historyText->Owner().ActiveSelf());
    EXPECT_TRUE(Model::Logic::LGame::IsPaused);
    end.Close();
    EXPECT_FALSE(Model::Logic::LGame::IsPaused);
    // The same panel is shown again after Close, so the texts hidden by the victory must come
    // back. The best of 30 is the one that victory stored.
    end.Show(false);
    EXPECT_EQ(end.historyText->text, "Best 30");
    EXPECT_TRUE(end.historyText->Owner().ActiveSelf());
    EXPECT_FALSE(end.victoryText->Owner().ActiveSelf());
}

}  // namespace
}  // namespace zn::test
