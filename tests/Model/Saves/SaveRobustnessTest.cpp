/*
 * Puts the save store under two kinds of stress: a writer process killed at random moments, and
 * stored files with random damage. Both tests start from a well filled archive saved under one
 * fixed id, so each further save replaces the same file and the same list entry. The generators
 * have fixed seeds. Where a kill lands still depends on the speed of the machine, so that test
 * measures one save first and spreads its delays over that time.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "Model/DAL/AchievementManager.h"
#include "Model/DAL/GameSettingManager.h"
#include "Model/DAL/OtherStatusManager.h"
#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMAchievement.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMGameTable.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Saves/SaveFixture.h"
#include "engine/core/Log.h"

using namespace Model::InstanceModel;
using Model::DAL::StatusManager;
using Model::DAL::StoredRecord;
using Quarn::Security::CryptoHelper;

namespace {

// A game status with a bit of everything in it, `roles` role records large.
std::shared_ptr<IMGame> BusyStatus(int roles, int mark) {
    auto g = std::make_shared<IMGame>();
    g->ID = "SaveGameStatus_20200703150510";
    // The mark ends up in the archive text, so two statuses with different marks give different
    // files.
    g->KilledTotalNum = mark;
    g->WeatherStatus = std::make_shared<IMStageWeather>();
    for (int s = 0; s < 3; ++s) {
        auto stage = std::make_shared<IMStage>();
        stage->Name = "gate" + std::to_string(s);
        auto door = std::make_shared<IMObjectBase>();
        door->Name = "door";
        door->SaveGlobalStatus = true;
        stage->ObjectStatusList.push_back(door);
        stage->DropPropsList.push_back(std::make_shared<IMStageProps>());
        stage->MapGridList.push_back(std::make_shared<IMMapGrid>());
        g->MapStatusList.push_back(stage);
    }
    for (int r = 0; r < roles; ++r) {
        auto role = std::make_shared<IMRole>();
        role->RoleID = 540 + r;
        role->NickName = "Kessra";
        // Twenty entries per list make the text long, which also makes a save take longer and
        // gives a kill more time to fall inside it.
        for (int i = 0; i < 20; ++i) {
            role->PropsList.push_back(std::make_shared<IMRoleProps>());
            role->SkillCastList->push_back(std::make_shared<IMRoleSkillCast>());
            role->PassiveSkillsList.push_back(i);
        }
        role->KilledCharRecord->GateList.push_back(std::make_shared<IMKilledCharGate>());
        g->RoleStatusList.push_back(role);
    }
    g->RandomLockList.push_back(std::make_shared<IMRandomLock>());
    g->GuideAlreadyList = {"a", "b"};
    return g;
}

class SaveRobustness : public zn::test::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        // Reads that fail write to the log, and the damaged files below cause a great many of
        // them.
        zn::Log::SetQuiet(true);
    }
    // Carries the same id as BusyStatus, so repeated saves update one entry instead of adding new
    // ones.
    std::shared_ptr<IMGameTable> Entry() const {
        auto e = std::make_shared<IMGameTable>();
        e->ID = "SaveGameStatus_20200703150510";
        return e;
    }
};

}  // namespace

// A save killed at any moment leaves the previous archive or the new one, never a mixture, and a list that reads.
TEST_F(SaveRobustness, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewArchive) {
    auto& store = StatusManager::Instance();
    store.GStatus = BusyStatus(8, 0);
    // Makes sure there is an old archive to fall back on before any writer is killed.
    ASSERT_TRUE(store.SaveAllStatus(Entry()));
    const std::string key = "SaveGameStatus_20200703150510_GStatus";
    std::string previous = Decoded(key);

    // How long one save takes, to spread the kills over it.
    const auto start = std::chrono::steady_clock::now();
    // The timed save replaces an existing file, just as the writers in the loop do.
    store.GStatus->KilledTotalNum = 1;
    ASSERT_TRUE(store.SaveAllStatus(Entry()));
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    previous = Decoded(key);

    std::mt19937 random(20200703);
    int sawOld = 0, sawNew = 0;
    for (int round = 0; round < 200; ++round) {
        // Starts at 2, since 0 and 1 are used up, and differs in each round. Equal texts would
        // make old and new impossible to tell apart.
        store.GStatus->KilledTotalNum = round + 2;
        // Taken before the fork, so the parent knows the exact text the child is about to write.
        const std::string next = store.Snapshot();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            store.SaveAllStatus(Entry());
            // Leaves the child at once, without exit handlers. Returning from the test body would
            // run TearDown in the child and remove the folder the parent still uses.
            _exit(0);
        }
        // Reaches half as far again as the measured time, plus 200 microseconds: a save of 1000
        // gives delays from 0 to 1700. Some children therefore finish before the signal arrives.
        std::uniform_int_distribution<int64_t> delay(0, took.count() * 3 / 2 + 200);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        kill(child, SIGKILL);
        int status = 0;
        // The signal does not wait for the child to end. Only after this call is it certain that
        // nothing is writing any more.
        waitpid(child, &status, 0);

        const std::string now = Decoded(key);
        ASSERT_TRUE(now == previous || now == next) << "round " << round << " left " << now.size() << " bytes";
        (now == next ? sawNew : sawOld)++;
        // Whatever survived is what the next writer replaces, so it becomes the old text of the
        // next round.
        previous = now;
        std::vector<std::string> ids;
        auto list = store.GetGameList();
        // The list must still read, with its single entry, wherever the kill fell.
        ASSERT_EQ(list.size(), 1u) << "round " << round;
        EXPECT_EQ(list[0]->ID, "SaveGameStatus_20200703150510");
    }
    // The kills fell both before and after the file was replaced.
    EXPECT_GT(sawOld, 0);
    // If either count stayed at zero, the delays would have missed one side of the replacement and
    // the rounds would prove little.
    EXPECT_GT(sawNew, 0);
}

// Damaged files read as nothing or as some record, never as a crash.
TEST_F(SaveRobustness, MutatedAndTruncatedFilesNeverBreakTheReader) {
    auto& store = StatusManager::Instance();
    store.GStatus = BusyStatus(2, 5);
    ASSERT_TRUE(store.SaveAllStatus(Entry()));
    auto achievements = std::make_shared<IMAchievementData>();
    achievements->AchievementList.push_back(std::make_shared<IMAchievement>());
    Model::DAL::AchievementManager::Instance().AchievementData = achievements;
    Model::DAL::AchievementManager::Instance().Save();
    Model::DAL::GameSettingManager::Instance().Save();
    const std::string key = "SaveGameStatus_20200703150510_GStatus";
    const std::string files[] = {key, "GameStatusTable", "Achievement", "GameSetting"};
    std::map<std::string, std::string> raw, text;
    // Undamaged copies of both forms. Each round damages one of these, so the damage does not pile
    // up.
    for (auto& f : files) raw[f] = Raw(f), text[f] = Decoded(f);

    std::mt19937 random(7);
    auto mutate = [&](std::string s) {
        std::uniform_int_distribution<int> kind(0, 3);
        const int k = kind(random);
        // For an empty text the upper bound below would wrap round to a huge number.
        if (s.empty()) return s;
        // The range is fixed by the original length. It stays valid during the loop because a
        // change either keeps the length or adds to it.
        std::uniform_int_distribution<size_t> at(0, s.size() - 1);
        if (k == 0) return s.substr(0, at(random));  // cut short
        const int flips = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < flips; ++i) {
            const size_t p = at(random);
            // Kind 1 flips a single bit, kind 2 puts in a character that has a meaning in JSON,
            // and kind 3 repeats a piece of up to 15 bytes.
            if (k == 1) s[p] = static_cast<char>(s[p] ^ (1 << (random() % 8)));
            // The literal has 17 characters, so the modulus must change together with it.
            if (k == 2) s[p] = "{}[]\":,0-9.enul\\"[random() % 17];
            if (k == 3) s.insert(p, s.substr(at(random) % s.size(), random() % 16));
        }
        return s;
    };
    for (int round = 0; round < 1500; ++round) {
        // Rounds 0 to 3 damage the stored bytes of the four files in turn, rounds 4 to 7 their
        // texts, and so on, so each file gets both kinds.
        const std::string& f = files[round % 4];
        // Half the damage is to the stored bytes, half to the record text inside them.
        if (round % 8 < 4)
            WriteRaw(f, mutate(raw[f]));
        else
            WriteRecordText(f, mutate(text[f]));
        auto before = store.GStatus;
        store.LoadAllStatus("SaveGameStatus_20200703150510");
        // Holds whether the load took a new status or kept the old one.
        ASSERT_NE(store.GStatus, nullptr);
        for (auto& e : store.GetGameList()) ASSERT_NE(e, nullptr);
        Model::DAL::AchievementManager::Instance().Read();
        ASSERT_NE(Model::DAL::AchievementManager::Instance().AchievementData, nullptr);
        Model::DAL::GameSettingManager::Instance().Read();
        ASSERT_NE(Model::DAL::GameSettingManager::Instance().GameSetting, nullptr);
        Model::DAL::OtherStatusManager::Instance().Read();
        // Whatever was read writes again.
        EXPECT_FALSE(StoredRecord::ToText(*store.GStatus).empty());
        // Puts the file back, so each round has exactly one damaged file.
        WriteRaw(f, raw[f]);
    }
}
