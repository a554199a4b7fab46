// Damaged answers of the publishers' services, through the local host: the China edition's messages to its receiver
// and the global edition's typed answers, each cut short, flipped or of the wrong type, many times over. Every
// answer ends in one reply to the waiting page; a login that fails for a damaged or refused answer says so, in
// the log or in a message box with words in it; nothing the player has stored changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Model/InstanceModel/IMGameSetting.h"
#include "PlatformKit.h"
#include "engine/core/Files.h"
#include "engine/core/Records.h"
#include "platform/LAntiAddictionSystem.h"
#include "platform/PlatformRecords.h"
#include "platform/PlatformSdk.h"
#include "platform/TorvaneSdk.h"
#include "support/Damage.h"

namespace {

using zn::test::Damage;
using zn::test::LogWatch;
using zn::test::PlatformKit;

// The player's records, stored before any answer comes.
void StoreRecords() {
    PlatformSdk::SaveFile("GameSetting", zn::ToJsonText(Model::InstanceModel::IMGameSetting{}), false);
    PlatformSdk::SaveFile("SaveGameStatus_1_GStatus", R"({"ID":"SaveGameStatus_1"})", false);
}

// The replies a login gets: whether it succeeded, and how many came.
struct Replies {
    int count = 0;
    bool ok = false;
    PlatformSdk::LoginBack Back() {
        return [this](bool success, const std::optional<std::string>&) {
            ++count;
            ok = success;
        };
    }
};

// A message the player sees: the log's words for a damaged answer, or a message box with words in it.
bool SaidWhy(const LogWatch& log, size_t from) {
    for (size_t i = from; i < log.Lines().size(); ++i) {
        const std::string& line = log.Lines()[i];
        if (line.find("does not read") != std::string::npos) return true;
        const std::string box = "no message box to show: ";
        if (const auto at = line.find(box); at != std::string::npos && line.size() > at + box.size()) return true;
    }
    return false;
}

TEST(DamagedAnswers, ChinaEditionLoginAnswersAnswerOnceAndSayWhyTheyFail) {
    LogWatch log;
    log.Expect("does not read");
    log.Expect("no message box to show");
    PlatformKit kit(4);
    StoreRecords();
    Replies first;
    PlatformSdk::Login(true, first.Back());
    kit.Frames(2);
    ASSERT_GE(first.count, 1);
    ASSERT_TRUE(first.ok);
    // The host's own answer, the pattern of the damage.
    LoginBackData good;
    good.status = "1";
    good.age = "30";
    good.userId = "player1";
    good.memo = "ok";
    const std::string answer = zn::ToJsonText(good);
    const auto before = kit.PlayerFiles();

    Damage damage(17);
    int failed = 0;
    for (int round = 0; round < 300; ++round) {
        // The slot as a login leaves it, waiting for this answer alone.
        Replies replies;
        TorvaneSdk::Instance().loginEvent = [&replies](const std::string& text) {
            PlatformSdk::TorvaneLoginAnswer(text, replies.Back());
        };
        const std::string spoilt = damage.Apply(answer);
        const size_t lines = log.Lines().size();
        LAntiAddictionSystem::LoginState = nullptr;
        kit.Sdk().SendHostMessage("LoginCallBack", spoilt);
        kit.Frames(1);
        ASSERT_EQ(replies.count, 1) << "round " << round << ": " << spoilt;
        if (!replies.ok) {
            ++failed;
            EXPECT_TRUE(SaidWhy(log, lines)) << "round " << round << ": a failed login without a word: " << spoilt;
            EXPECT_FALSE(LAntiAddictionSystem::LoginState) << "round " << round;
        } else {
            EXPECT_TRUE(LAntiAddictionSystem::LoginState) << "round " << round;
        }
    }
    EXPECT_GT(failed, 0);
    EXPECT_EQ(kit.PlayerFiles(), before);
}

// The receiver's other messages, damaged or not, with and without a page waiting: at worst a line in the log.
TEST(DamagedAnswers, EveryHostMessageOfAnyShapeIsTakenWithoutHarm) {
    LogWatch log;
    log.Expect("object is null");
    PlatformKit kit(4);
    StoreRecords();
    const auto before = kit.PlayerFiles();
    int answered = 0;
    auto& bridge = TorvaneSdk::Instance();
    const std::vector<std::string> methods = {
        "PayCallBack",           "QuitCallBack",   "BindIdCallBack",    "DisMisGMContractCallBack",
        "DidLocateUserCallBack", "RedeemCallBack", "GetChannelExtInfo", "EventReportCallBack",
        "StartCallBack"};
    Damage damage(23);
    for (int round = 0; round < 360; ++round) {
        const std::string& method = methods[static_cast<size_t>(round) % methods.size()];
        // Half the messages find a page waiting for them.
        const bool waited = round % 2 == 0;
        const TorvaneAnswerSlot slot =
            waited ? TorvaneAnswerSlot([&](const std::string&) { ++answered; }) : TorvaneAnswerSlot();
        for (TorvaneAnswerSlot* s : {&bridge.payEvent, &bridge.quitEvent, &bridge.bindIdcardEvent,
                                     &bridge.dismissGMContractEvent, &bridge.locateEvent, &bridge.redeemEvent})
            *s = slot;
        kit.Sdk().SendHostMessage(method, damage.Apply(R"({"status":"1","msg":"ok","data":{"id":7}})"));
        kit.Frames(1);
    }
    EXPECT_GT(answered, 0);
    EXPECT_EQ(kit.PlayerFiles(), before);
}

TEST(DamagedAnswers, GlobalEditionAnswersAnswerOnceAndSayWhyTheyFail) {
    LogWatch log;
    log.Expect("does not read");
    log.Expect("no message box to show");
    log.Expect("cloud download failed");
    log.Expect("the product details do not read");
    PlatformKit kit(5);
    StoreRecords();
    const auto before = kit.PlayerFiles();
    Damage damage(31);
    BrmLoginBackData good;
    good.Code = 200;
    good.UserId = "player1";
    good.Msg = "";
    const std::string login = zn::ToJsonText(good);
    BrimlowSkuDetail product;
    product.productId = "gold";
    product.price = "1.99";
    const std::string products = "[" + zn::ToJsonText(product) + "]";
    BrmLoadGameBackData download;
    download.Code = 200;
    download.Data = "5";
    const std::string downloaded = zn::ToJsonText(download);

    int failedLogins = 0;
    for (int round = 0; round < 300; ++round) {
        const std::string what = "round " + std::to_string(round);
        // A login answer.
        Replies replies;
        PlatformSdk::OnLoginBackEvent = replies.Back();
        const size_t lines = log.Lines().size();
        const std::string spoilt = damage.Apply(login);
        kit.Sdk().Answers.GameLogin(spoilt);
        ASSERT_EQ(replies.count, 1) << what << ": " << spoilt;
        if (!replies.ok) {
            ++failedLogins;
            EXPECT_TRUE(SaidWhy(log, lines)) << what << ": a failed login without a word: " << spoilt;
        }
        // A price answer: the page gets one reply, a price or none.
        int priced = 0;
        PlatformSdk::OnQueryGoodsBackEvent = [&](const std::string&) { ++priced; };
        kit.Sdk().Answers.SkuDetail(damage.Apply(products));
        EXPECT_EQ(priced, 1) << what;
        // A download answer in the middle of a sync: it ends the sync once, or the sync goes on.
        int ended = 0;
        PlatformSdk::SyncCloudFailedEvent = [&] { ++ended; };
        PlatformSdk::OnLoadGameBackEvent = [](const BrmLoadGameBackData&) {};
        kit.Sdk().Answers.ReadStatus(damage.Apply(downloaded));
        EXPECT_LE(ended, 1) << what;
        // The rest are words only.
        kit.Sdk().Answers.PayResult(damage.Apply("1"));
        kit.Sdk().Answers.ShareComplete(damage.Apply("1"));
        kit.Sdk().Answers.SaveGame(damage.Apply("saved GameSetting"));
        kit.Sdk().Answers.UserLoginResponses(damage.Apply(R"({"Code":200})"));
    }
    EXPECT_GT(failedLogins, 0);
    EXPECT_EQ(kit.PlayerFiles(), before);
}

}  // namespace
