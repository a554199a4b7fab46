// Achievements advance by the rule of their kind and finish once.
#include "Model/DAL/AchievementManager.h"
#include "Model/Logic/player/LAchievement.h"
#include "ProgressFixture.h"
#include "platform/PlatformSdk.h"

using namespace zn;
using namespace zn::test;
using Model::Entity::AchievementType;
using Model::Entity::LicenseCupType;
using Model::Entity::LicenseType;
using Model::Logic::LAchievement;

namespace {

// Sends achievement reports through LAchievement and checks the entries kept in the list of the
// AchievementManager singleton. A test starts from an empty list and a table of six rows. A report
// updates the entry of its kind, and when that entry finishes, the rows that count finished
// achievements move with it and the list is written out. The tests look entries up by ID after
// each report to see how far they got.
class Achievements : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        // The manager outlives a test, so a fresh data object keeps entries finished by one test
        // out of the next.
        Model::DAL::AchievementManager::Instance().AchievementData =
            std::make_shared<Model::InstanceModel::IMAchievementData>();
        WriteTable("Achievement",
                   "ID,Name,Type,Value\n"
                   "1,Hunter,KillTheMonster,5\n"
                   "2,Junior,ObtainALicense,cj_j_y\n"
                   "3,Tried,NoviceTest,\n"
                   "4,Smith,Strengthen,+10\n"
                   "5,One,AchievementNum,1\n"
                   "6,Two,AchievementNum,2\n");
    }
    // Hands out the entry held by the list itself, so a pointer taken once also shows later
    // reports. The result is null while the list has no entry with that ID.
    static std::shared_ptr<Model::InstanceModel::IMAchievement> Entry(int id) {
        for (const auto& a : LAchievement::AchievementList())
            if (a->ID == id) return a;
        return nullptr;
    }
};

}  // namespace

TEST_F(Achievements, KillsAddUpToTheTargetAndAnUnreadableCountAddsNothing) {
    LAchievement::DoAchievement(AchievementType::KillTheMonster, "3", 0);
    const auto hunter = Entry(1);
    ASSERT_NE(hunter, nullptr);
    EXPECT_EQ(hunter->Value, "3");
    EXPECT_TRUE(hunter->IsNew);
    EXPECT_FALSE(hunter->IsFinished);
    // Text that is no number counts as 0, so the sum stays at 3.
    LAchievement::DoAchievement(AchievementType::KillTheMonster, "x", 0);
    EXPECT_EQ(hunter->Value, "3");
    // 3 + 3 = 6 passes the target of 5, and the stored value is then the target rather than the
    // sum.
    LAchievement::DoAchievement(AchievementType::KillTheMonster, "3", 0);
    EXPECT_TRUE(hunter->IsFinished);
    EXPECT_EQ(hunter->Value, "5");  // a finished achievement holds its target
    // The count of finished achievements moved with it, and its rows were created unseen.
    EXPECT_TRUE(Entry(5)->IsFinished);
    EXPECT_FALSE(Entry(5)->IsNew);
    EXPECT_EQ(Entry(6)->Value, "1");
    EXPECT_FALSE(Entry(6)->IsFinished);  // the pass that finished the first one does not count it
    LAchievement::DoAchievement(AchievementType::KillTheMonster, "3", 0);
    EXPECT_EQ(hunter->Value, "5");
}

TEST_F(Achievements, ALicenceFinishesWithTheCupOrABetterOne) {
    // The cup endings nest: gold is _j, silver _j_y and copper _j_y_t, so the text of a better cup
    // is the start of the text of a worse one. An unknown licence type leaves the front part
    // empty.
    EXPECT_EQ(LAchievement::GetObtainALicenseValue(LicenseType::JuniorVarnik, LicenseCupType::Copper), "cj_j_y_t");
    EXPECT_EQ(LAchievement::GetObtainALicenseValue(LicenseType::VarnikGod, LicenseCupType::Gold), "bj_j");
    EXPECT_EQ(LAchievement::GetObtainALicenseValue(LicenseType::SuperVarnik, LicenseCupType::None), "wj");
    EXPECT_EQ(LAchievement::GetObtainALicenseValue(static_cast<LicenseType>(9), LicenseCupType::Silver), "_j_y");

    // The target cj_j_y means silver. Copper gives the longer cj_j_y_t and falls short, while gold
    // gives cj_j, with which the target begins, and finishes the entry.
    LAchievement::DoAchievement(AchievementType::ObtainALicense,
                                LAchievement::GetObtainALicenseValue(LicenseType::JuniorVarnik, LicenseCupType::Copper),
                                0);
    EXPECT_FALSE(Entry(2)->IsFinished);
    LAchievement::DoAchievement(AchievementType::ObtainALicense,
                                LAchievement::GetObtainALicenseValue(LicenseType::JuniorVarnik, LicenseCupType::Gold),
                                0);
    EXPECT_TRUE(Entry(2)->IsFinished);
    // The entry ends up with the target of its row, not with the reported cj_j.
    EXPECT_EQ(Entry(2)->Value, "cj_j_y");
}

TEST_F(Achievements, TextKindsTakeTheReportedTextAndClearingSparesFinishedOnes) {
    LAchievement::DoAchievement(AchievementType::Strengthen, "+9", 0);
    EXPECT_EQ(Entry(4)->Value, "+9");
    LAchievement::DoAchievement(AchievementType::NoviceTest, "", 0);
    EXPECT_TRUE(Entry(3)->IsFinished);

    // Set by hand so that clearing can be seen to blank this field along with Value.
    Entry(4)->StringValue = "kept?";
    LAchievement::ClearAchievement(AchievementType::Strengthen);
    EXPECT_EQ(Entry(4)->Value, "");
    EXPECT_EQ(Entry(4)->StringValue, "");
    LAchievement::DoAchievement(AchievementType::Strengthen, "+10", 0);
    EXPECT_TRUE(Entry(4)->IsFinished);
    // The entry is finished now, so a second clearing leaves +10 in place.
    LAchievement::ClearAchievement(AchievementType::Strengthen);
    EXPECT_EQ(Entry(4)->Value, "+10");
    EXPECT_EQ(LAchievement::StringToInt("12"), 12);
    EXPECT_EQ(LAchievement::StringToInt("1.5"), 0);
}

TEST_F(Achievements, TwoCountRowsFinishOneAtATime) {
    // This report finishes row 3, and the count that follows finds 1. That finishes row 5, while
    // row 6 stores 1 of its 2.
    LAchievement::DoAchievement(AchievementType::NoviceTest, "", 0);
    EXPECT_TRUE(Entry(5)->IsFinished);
    EXPECT_EQ(Entry(6)->Value, "1");
    // A new count finds rows 3 and 5 finished, which makes the 2 that row 6 asks for.
    LAchievement::AchievementNum();
    EXPECT_TRUE(Entry(6)->IsFinished);
    EXPECT_EQ(Entry(6)->Value, "2");
}

TEST_F(Achievements, FinishingWritesTheListSoThatItReadsBackFinished) {
    // The path has to be set before the first report, because finishing an entry writes the list
    // there.
    PlatformSdk::WriteAblePath = (root / "user").string() + "/";
    LAchievement::DoAchievement(AchievementType::KillTheMonster, "2", 0);
    auto& manager = Model::DAL::AchievementManager::Instance();
    // Replacing the data in memory makes Read show only what reached the disk.
    manager.AchievementData = std::make_shared<Model::InstanceModel::IMAchievementData>();
    manager.Read();
    EXPECT_TRUE(LAchievement::AchievementList().empty());  // nothing finished, nothing written

    LAchievement::DoAchievement(AchievementType::NoviceTest, "", 0);
    manager.AchievementData = std::make_shared<Model::InstanceModel::IMAchievementData>();
    manager.Read();
    ASSERT_NE(Entry(3), nullptr);
    EXPECT_TRUE(Entry(3)->IsFinished);
    // The count row that finished through the same report is in the written list too.
    EXPECT_TRUE(Entry(5)->IsFinished);
}
