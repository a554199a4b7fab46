#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>
#include "ArchiveStage.h"
#include "Model/DAL/OtherStatusManager.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"

#include "engine/audio/Audio.h"
#include "engine/io/Video.h"
#include "engine/scene/Scene.h"

using namespace archivetest;
using Model::DAL::StatusManager;
using Model::InstanceModel::DifficultType;

namespace {

zn::SceneObject& Item(const Page_SelectDifficult& page, int grade) {
    return *page.MenuObj->Content->FindChild("x_" + std::to_string(grade));
}
const zn::Text& ItemText(const Page_SelectDifficult& page, int grade) {
    return *Item(page, grade).FindChild("Text")->GetComponent<zn::Text>();
}
bool Shown(const zn::Ref<zn::Text>& line) { return line->Owner().ActiveSelf(); }

}  // namespace

TEST_F(ArchiveStage, TheDifficultyPageDescribesOnTheFirstTapAndEntersTheZintelOnTheSecond) {
    StatusManager::Instance().GStatus->DifficultWeeklyNum = {DifficultType::E, DifficultType::C};
    Start();
    stack->ShowPage("Page_SelectDifficult", false);
    zn::Runtime::Frame();
    auto& page = Page<Page_SelectDifficult>("Page_SelectDifficult");
    EXPECT_TRUE(page.UIStartEffectObj->ActiveSelf());
    EXPECT_TRUE(back->ActiveSelf());

    EXPECT_EQ(ItemText(page, 1).text, Text("ui_1624"));
    EXPECT_EQ(ItemText(page, 1).GetColor(), zn::Color(6 / 255.f, 245 / 255.f, 17 / 255.f, 1));
    EXPECT_EQ(ItemText(page, 2).text, Text("ui_1625"));
    EXPECT_EQ(ItemText(page, 2).GetColor(), zn::Color(136 / 255.f, 140 / 255.f, 136 / 255.f, 1));
    EXPECT_EQ(ItemText(page, 3).text, Text("ui_1624"));
    EXPECT_FALSE(page.SSItem->ActiveSelf());

    // Opening chooses the first grade and describes it.
    EXPECT_TRUE(Item(page, 1).GetComponent<Control_ListViewItem>()->IsSelected());
    EXPECT_EQ(page.Info1->text, archivepages::Format(Text("ui_1620"), "1.0"));
    EXPECT_FALSE(Shown(page.Info2));

    Tap(Item(page, 5));
    EXPECT_TRUE(Item(page, 5).GetComponent<Control_ListViewItem>()->IsSelected());
    EXPECT_EQ(page.Info1->text, archivepages::Format(Text("ui_1620"), "6.0"));
    EXPECT_TRUE(Shown(page.Info1) && Shown(page.Info2) && Shown(page.Info3));
    EXPECT_FALSE(Shown(page.Info4));
    EXPECT_EQ(page.Info3->text, Text("ui_1622"));
    // The panel fades in anew.
    const zn::Image& panel = *page.Info1->Owner().Parent()->GetComponent<zn::Image>();
    EXPECT_LT(panel.Alpha(), 1);
    zn::Runtime::Frames(6);
    EXPECT_FLOAT_EQ(panel.Alpha(), 1);
    EXPECT_EQ(TopPage(), "Page_SelectDifficult");
    EXPECT_EQ(StatusManager::Instance().GStatus->NewDifficultyType, DifficultType::E);

    Tap(Item(page, 5));
    EXPECT_EQ(TopPage(), "Page_Main");
    EXPECT_EQ(StatusManager::Instance().GStatus->NewDifficultyType, DifficultType::A);
    EXPECT_EQ(Model::Logic::LMapStatus::WarpActionName(), "Transmit");
    EXPECT_FALSE(page.UIStartEffectObj->ActiveSelf());
}

TEST_F(ArchiveStage, TheTopGradeOpensOnlyAfterAFinishedRunOnSAndHidesWhatItDoes) {
    StatusManager::Instance().GStatus->DifficultWeeklyNum = {DifficultType::S};
    Start();
    stack->ShowPage("Page_SelectDifficult", false);
    zn::Runtime::Frame();
    auto& page = Page<Page_SelectDifficult>("Page_SelectDifficult");
    ASSERT_TRUE(page.SSItem->ActiveSelf());
    Tap(*page.SSItem);
    for (const auto& line : {page.Info1, page.Info2, page.Info3, page.Info4}) {
        EXPECT_TRUE(Shown(line));
        EXPECT_EQ(line->text, "???");
    }
    EXPECT_EQ(Page_SelectDifficult::DifficultyOf(*page.SSItem), DifficultType::SS);
}

TEST_F(ArchiveStage, ChallengeSlotsShowOnlyArchivesAndTheBestWave) {
    WriteArchives({Entry("SaveGameStatus_A", "Silent_Creek"), Entry("SaveGameStatus_B", "")});
    auto& other = Model::DAL::OtherStatusManager::Instance().OtherStatus;
    other = std::make_shared<Model::InstanceModel::IMOtherStatus>();
    Start();
    const struct {
        int best;
        std::string text;
        zn::Color color;
    } cases[] = {
        {29, archivepages::Format(Text("ui_1632"), "29"), zn::Color(1, 1, 1, 1)},
        {30, Text("ui_1633"), zn::Color(0, 1, 0, 1)},
    };
    auto& page = Page<Page_TiaoZhanArchive>("Page_TiaoZhanArchive");
    for (const auto& c : cases) {
        other->MaxTiaoZhan = c.best;
        stack->ShowPage("Page_TiaoZhanArchive", false, {std::string("SaveGameStatus_B")});
        EXPECT_EQ(page.ZhanJiInfo->text, c.text);
        EXPECT_EQ(page.ZhanJiInfo->GetColor(), c.color);
        stack->ClosePage();
    }
    stack->ShowPage("Page_TiaoZhanArchive", false, {std::string("SaveGameStatus_B")});
    zn::SceneObject& slots = *page.ArchiveList->Content;
    EXPECT_TRUE(slots.Child(0).ActiveSelf() && slots.Child(1).ActiveSelf());
    EXPECT_TRUE(slots.Child(1).GetComponent<Control_TiaoZhanArchiveItem>()->IsSelected());
    for (int i : {2, 3}) {
        EXPECT_FALSE(slots.Child(i).ActiveSelf());
        EXPECT_EQ(slots.Child(i).Name(), "item_new");
    }

    zn::Runtime::Frame();
    Tap(slots.Child(0));
    EXPECT_EQ(Model::Logic::LGame::CurrentTiaoZhanArchiveID, std::optional<std::string>("SaveGameStatus_A"));
    EXPECT_EQ(stack->PageCount(), 0);
    EXPECT_TRUE(Model::Logic::LMapStatus::IsGameFirstOpened);
}

TEST_F(ArchiveStage, TheOpeningHidesTheFrontEndAndASkipEndsItOnce) {
    Start();
    ZkrvResource::LoadScene("startop");
    zn::Runtime::Frames(3);
    ASSERT_EQ(zn::Scene::CurrentName(), "startop");
    EXPECT_FALSE(rootObject->ActiveSelf());
    EXPECT_FALSE(weather->ActiveSelf());
    zn::Ref<zn::VideoPlayer> film = zn::Scene::Find("Film")->GetComponent<zn::VideoPlayer>();
    EXPECT_FALSE(film->HasFailed()) << film->FailReason();
    EXPECT_TRUE(film->IsPlaying());
    zn::Ref<StartOPScene> opening = zn::Scene::FindComponent<StartOPScene>();
    ASSERT_TRUE(opening);
    EXPECT_TRUE(opening->IsInvoking("OnComplated"));

    // The skip ends the opening, and the first gate's entry may already have replaced its scene: what is left of
    // it must be stopped and hidden.
    zn::Ref<zn::SceneObject> skip = &opening->SkipTips->Owner();
    Tap(*skip->FindChild("Label"));
    EXPECT_TRUE(!opening || !opening->IsInvoking());
    EXPECT_TRUE(!skip || !skip->ActiveSelf());
    EXPECT_TRUE(rootObject->ActiveSelf());
    EXPECT_TRUE(weather->ActiveSelf());
    // Nothing of the film stays over the pages: neither its picture, nor its sound, nor a line.
    EXPECT_TRUE(!film || !film->Owner().ActiveInHierarchy());
    EXPECT_TRUE(!film || !film->IsPlaying());
    EXPECT_FALSE(zn::Scene::Find("Line1"));
}

// Without a touch screen the cancel or the enter input presses the skip button; the key that began the game,
// still down when the opening starts, does not.
class OpeningKeys : public ArchiveStage, public ::testing::WithParamInterface<zn::Key> {};

TEST_P(OpeningKeys, TheCancelOrEnterKeySkipsTheOpening) {
    const zn::Key key = GetParam();
    auto& other = Model::DAL::OtherStatusManager::Instance().OtherStatus;
    other = std::make_shared<Model::InstanceModel::IMOtherStatus>();
    other->InitMapping();
    other->SetHandlePlan(0);
    Start();
    zn::Input::InjectKey(key, true);
    ZkrvResource::LoadScene("startop");
    zn::Runtime::Frames(3);
    zn::Input::InjectKey(key, false);
    zn::Runtime::Frames(2);
    ASSERT_EQ(zn::Scene::CurrentName(), "startop");
    zn::Ref<StartOPScene> opening = zn::Scene::FindComponent<StartOPScene>();
    ASSERT_TRUE(opening);
    EXPECT_TRUE(opening->IsInvoking("OnComplated"));
    EXPECT_FALSE(rootObject->ActiveSelf());

    PressKey(key);
    // Ended, or already gone with its scene when the first gate's entry replaced it.
    EXPECT_TRUE(!opening || (!opening->IsInvoking() && !opening->Owner().ActiveSelf()));
    EXPECT_TRUE(rootObject->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(CancelAndEnter, OpeningKeys, ::testing::Values(zn::Key::Escape, zn::Key::Return));

TEST_F(ArchiveStage, WithoutASkipTheOpeningEndsAfterThirtySeconds) {
    ASSERT_TRUE(zn::Audio::OpenLoopback(44100));
    // This stage lacks parts of the game's hub that the first gate's set-up uses, the battle page among them; the
    // stage says so and goes on.
    log.Expect("gate Silent_Creek: stage");
    log.Expect("no page \"Page_BattleUI\" to open");
    Start();
    ZkrvResource::LoadScene("startop");
    zn::Runtime::Frames(3);
    ASSERT_EQ(zn::Scene::CurrentName(), "startop");
    // The film's score is heard: its drone swells from the start. The film runs in real time.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    zn::Runtime::Frames(2);
    float peak = 0;
    for (int i = 0; i < 8; ++i)
        for (float v : zn::Audio::Render(4096)) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.005f);

    const zn::Ref<StartOPScene> opening(zn::Scene::FindComponent<StartOPScene>());
    ASSERT_TRUE(opening);
    zn::Runtime::Frames(29 * 60);
    EXPECT_FALSE(rootObject->ActiveSelf());
    zn::Runtime::Frames(2 * 60);
    EXPECT_TRUE(rootObject->ActiveSelf());
    EXPECT_TRUE(weather->ActiveSelf());
    // The opening ended once: the first gate's scene has replaced the film's.
    EXPECT_FALSE(opening);
    EXPECT_EQ(zn::Scene::CurrentName(), "Silent_Creek");
}

// At the reference size (and so at every 16:9 size) the back button at the lower left covers none of a page's
// slots, modes, grades or texts.
TEST_F(ArchiveStage, TheBackButtonCoversNothingOnTheSlotModeAndDifficultyPages) {
    auto overlap = [](const zn::Rect& a, const zn::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    Start();
    const struct {
        const char* page;
        std::vector<std::string> parts;
    } pages[] = {
        {"Page_Archive", {"ArchiveList"}},
        {"Page_TiaoZhanArchive", {"ArchiveList", "ZhanJiInfo"}},
        {"Page_SelectModel", {"MenuObj", "ModelInfo"}},
        {"Page_SelectDifficult", {"MenuObj", "InfoPanel"}},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        stack->ShowPage(p.page, false);
        zn::Runtime::Frame();
        zn::SceneObject& page = stack->_PageList.back()->Owner();
        const zn::Rect back = zn::UiRect::Of(*page.FindChild("BtnBack")).ScreenRect();
        for (const std::string& name : p.parts) {
            zn::SceneObject& part = *page.FindChild(name);
            std::vector<zn::SceneObject*> boxes = part.Children();
            if (boxes.empty() || name == "ModelInfo" || name == "ZhanJiInfo" || name == "InfoPanel") boxes = {&part};
            for (zn::SceneObject* box : boxes) {
                // Hidden grades count too: the top grade shows once it is earned.
                EXPECT_FALSE(overlap(back, zn::UiRect::Of(*box).ScreenRect())) << name << "/" << box->Name();
            }
        }
        stack->ClosePage();
    }
}
