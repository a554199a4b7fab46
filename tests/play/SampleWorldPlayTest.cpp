// The sample world as shipped: the sample archives a debug build copies on its first run, each of which the save
// slots load into its place on the journey, and the ferry into the magic Zintel, which from the second journey on
// asks for the difficulty first.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "platform/BuildSettings.h"
#include "platform/PlatformSdk.h"
#include "support/PlayFixture.h"
#include "ui/AppUI.h"
#include "ui/Front/Page_Main.h"
#include "ui/PagesWindow.h"
#include "ui/pages/ArchiveSlots.h"

namespace zn::test {
namespace {

using Model::Logic::LGame;
using Model::Logic::LMapStatus;
using Model::Logic::LPlayerStatus;

// One sample: its archive id, the gate it opens in, and her gold there.
struct Sample {
    const char* stamp;
    const char* gate;
    double gold;
    float x;  // where she stands in it
    int journeysDone;
    bool newJourney;  // the play-through has ended: the slot begins the next one
};

const Sample kSamples[] = {
    {"20200703150510", "Silent_Creek", 100, 10, 0, false},
    {"20200703153221", "Silent_Creek", 480, 59.75f, 0, false},
    {"20200703154301", "StarRiver town", 720, -40, 0, false},
    {"20200703155627", "StarRiver town", 960, -43.5f, 0, false},
    {"20200703161021", "Zintel_01", 960, 2, 0, false},
    // A new journey wakes on the town's west quay.
    {"20210222163220", "StarRiver town", 1400, -42, 1, true},
    {"20210226163323", "StarRiver town", 1400, -40, 1, false},
};

class SampleWorld : public PlayFixture {
protected:
    static Model::InstanceModel::IMGame& Game() { return *Model::DAL::StatusManager::Instance().GStatus; }
    static bool In(const std::string& gate) {
        return Scene::CurrentName() == gate && LPlayerStatus::GetCurrentPlayer() && !LGame::IsUIOpen &&
               !LMapStatus::InGateChange;
    }

    // A first run of a debug build: the title, with the samples copied into the user folder.
    void FirstRunWithSamples() {
        UseShippedContent();
        BuildSettings::Load();
        BuildSettings::Current().isDebug = true;
        PlatformSdk::IsDebug = true;
        ASSERT_TRUE(LoadShippedMainScene());
        const auto list = user.Path() / "PlayerPrefs" / "GameStatusTable.prefs";
        ASSERT_TRUE(RunUntil([&] { return Page_Main::PageState == 1 && TopPage() == "Page_Main"; }, 900)) << TopPage();
        EXPECT_TRUE(std::filesystem::exists(list)) << "the samples are there when the title asks for a login";
        for (const Sample& s : kSamples) {
            const auto file =
                user.Path() / "PlayerPrefs" / ("SaveGameStatus_" + std::string(s.stamp) + "_GStatus.prefs");
            ASSERT_TRUE(RunUntil([&] { return std::filesystem::exists(file); }, 120)) << s.stamp;
        }
    }

    // Opens the save slots and taps the slot of the archive. The page has four slots for the seven samples: the
    // later ones come up as the first are deleted.
    void TapSlot(const std::string& archive) {
        int at = 0;
        while (at < static_cast<int>(std::size(kSamples)) &&
               archive != "SaveGameStatus_" + std::string(kSamples[at].stamp))
            ++at;
        for (int i = 0; i + 4 <= at; ++i)
            Model::DAL::StatusManager::Instance().DeleteGameSave("SaveGameStatus_" + std::string(kSamples[i].stamp));
        Page_Main& title = *AppUI::Instance.Checked().GetPage<Page_Main>("Page_Main");
        TapObject(*title.LoginBtn);
        ASSERT_TRUE(RunUntil([] { return Page_Main::PageState == 2; }, 300));
        SceneObject* start = title.MenuObj->FindChild("start");
        for (int i = 0; !start && i < title.MenuObj->ChildCount(); ++i)
            start = title.MenuObj->Child(i).FindChild("start");
        ASSERT_NE(start, nullptr);
        Runtime::Frames(20);
        TapObject(*start);
        ASSERT_TRUE(RunUntil([] { return TopPage() == "Page_Archive"; }, 120)) << TopPage();
        Runtime::Frames(10);
        Shot("sample-slots");
        Control_ArchiveItem* slot = nullptr;
        for (Control_ArchiveItem* item : Scene::FindComponents<Control_ArchiveItem>())
            if (item->ArchiveID == archive) slot = item;
        ASSERT_NE(slot, nullptr) << "no slot shows " << archive;
        TapObject(slot->Owner());
    }
};

class EachSample : public SampleWorld, public ::testing::WithParamInterface<Sample> {};

// Each sample's slot takes her to its gate with her gold; an ended play-through's slot begins the next journey,
// which wakes in the town.
TEST_P(EachSample, ItsSlotTakesHerToItsPlaceOnTheJourney) {
    const Sample& s = GetParam();
    FirstRunWithSamples();
    const std::string archive = "SaveGameStatus_" + std::string(s.stamp);
    TapSlot(archive);
    ASSERT_TRUE(RunUntil([&] { return In(s.gate); }, 6000)) << "still in " << Scene::CurrentName() << " " << TopPage();
    Runtime::Frames(30);
    EXPECT_EQ(Game().ID, archive);
    EXPECT_DOUBLE_EQ(Record().Gold, s.gold);
    EXPECT_EQ(Game().WeeklyNum, s.journeysDone);
    EXPECT_NEAR(Heroine().Owner().Position().x, s.x, 1.5f);
    if (s.newJourney) {
        EXPECT_LE(Game().MapStatusList.size(), 1u) << "the journey begins anew";
    }
    Shot(std::string("sample-") + s.stamp);
}

INSTANTIATE_TEST_SUITE_P(Shipped, EachSample, ::testing::ValuesIn(kSamples),
                         [](const auto& info) { return std::string("Archive") + info.param.stamp; });

// On a second journey the ferry at the quay's west end asks for the difficulty; a grade chosen by keys takes her
// down the river to the Zintel's road with that grade.
TEST_F(SampleWorld, TheFerryAsksTheDifficultyOnASecondJourney) {
    FirstRunWithSamples();
    TapSlot("SaveGameStatus_20210226163323");
    ASSERT_TRUE(RunUntil([] { return In("StarRiver town"); }, 3000));
    Runtime::Frames(30);
    // Past the fisherman, whose tale would hold her.
    Put({-57.6f, -0.8f, 0}, false);
    const Key left = Input::KeyFromName("A");
    Input::InjectKey(left, true);
    const bool asked = RunUntil([] { return TopPage() == "Page_SelectDifficult"; }, 240);
    Input::InjectKey(left, false);
    Shot("ferry-walk");
    ASSERT_TRUE(asked) << "the ferry never asked; top page " << TopPage() << " at " << Heroine().Owner().Position().x;
    EXPECT_FALSE(LMapStatus::InGateChange) << "nothing moves before a grade is chosen";
    Shot("ferry-difficulty");
    // The easiest grade stands selected: one tap on it is the choice.
    auto& page = *AppUI::Instance.Checked().GetPage<Page_SelectDifficult>("Page_SelectDifficult");
    SceneObject& easiest = page.MenuObj->Content->Child(0);
    EXPECT_EQ(Page_SelectDifficult::DifficultyOf(easiest), Model::InstanceModel::DifficultType::E);
    TapObject(easiest);
    ASSERT_TRUE(RunUntil([] { return In("Zintel_01"); }, 1500)) << Scene::CurrentName() << " " << TopPage();
    EXPECT_EQ(Game().NewDifficultyType, Model::InstanceModel::DifficultType::E);
    Shot("ferry-road");
}

// A slip between the ford's stepping stones lands her in its shallows, on the bed, and she gets out onto the meadow
// by herself: no fall without end.
TEST_F(SampleWorld, ASlipIntoTheFordLandsInTheShallowsAndSheClimbsOut) {
    ASSERT_TRUE(Enter("Silent_Creek"));
    for (float gap : {71.f, 75.f, 79.f}) {
        SCOPED_TRACE(gap);
        Put({gap, 0.5f, 0}, true);
        Runtime::Frames(90);
        const Vec3 landed = Heroine().Owner().Position();
        EXPECT_NEAR(landed.y, -2.6f, 0.4f) << "at " << landed.x;
        EXPECT_GT(landed.x, 69.5f);
        EXPECT_LT(landed.x, 80.5f);
    }
    Shot("ford-shallows");
    const Key right = Input::KeyFromName("D");
    const Key jump = Input::KeyFromName("Space");
    Input::InjectKey(right, true);
    const bool out = RunUntil(
        [&] {
            Input::InjectKey(jump, Time::FrameCount() % 40 < 20);
            const Vec3 at = Heroine().Owner().Position();
            return at.x > 81 && at.y > -0.3f;
        },
        600);
    Input::InjectKey(right, false);
    Input::InjectKey(jump, false);
    EXPECT_TRUE(out) << "still at " << Heroine().Owner().Position().x << ", " << Heroine().Owner().Position().y;
    Shot("ford-out");
}

// The old oak's ladder stands free on the bank: walking east she passes it, and a jump into it takes her up into
// the crown.
TEST_F(SampleWorld, SheWalksPastTheOakLadderAndAJumpTakesHerUpIt) {
    ASSERT_TRUE(Enter("Silent_Creek"));
    Put({57.5f, 0.1f, 0}, true);
    Runtime::Frames(30);
    const Key right = Input::KeyFromName("D");
    Input::InjectKey(right, true);
    bool held = false;
    const bool past = RunUntil(
        [&] {
            held = held || Heroine().GetCharStateParams()->m_ClimbingPara != 0;
            return Heroine().Owner().Position().x > 62.5f;
        },
        300);
    Input::InjectKey(right, false);
    EXPECT_TRUE(past) << "held at " << Heroine().Owner().Position().x;
    EXPECT_FALSE(held) << "the ladder took hold of her as she walked by";

    // Back at its foot, a jump into it and the up key.
    Put({59.6f, 0.1f, 0}, true);
    Runtime::Frames(30);
    const Key jump = Input::KeyFromName("Space");
    const Key up = Input::KeyFromName("W");
    Input::InjectKey(jump, true);
    const bool caught = RunUntil([] { return Heroine().GetCharStateParams()->m_ClimbingPara != 0; }, 60);
    Input::InjectKey(jump, false);
    ASSERT_TRUE(caught) << "the jump missed the ladder";
    Input::InjectKey(up, true);
    const bool crown = RunUntil([] { return Heroine().Owner().Position().y > 5.9f; }, 600);
    Input::InjectKey(up, false);
    EXPECT_TRUE(crown) << "she stopped at " << Heroine().Owner().Position().y;
    Runtime::Frames(60);
    EXPECT_GT(Heroine().Owner().Position().y, 5.9f) << "she stands on the shelf in the crown";
    Shot("oak-ladder-top");
}

}  // namespace
}  // namespace zn::test
