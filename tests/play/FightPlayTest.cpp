// The heroine fights the training dummy in the first gate of the shipped content, driven by the attack key only:
// three taps walk the chain, a pause, three more; the dummy's bar and the numbers show. A thousand attacks later
// the scene holds as many objects as before: effects, areas, numbers and bars all went back to their pools.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "skills/CharSkillCtr.h"
#include "support/LogWatch.h"
#include "support/ShippedGame.h"
#include "ui/MultiObjectManager.h"
#include "ui/controls/Control_BattlePanels.h"
#include "ui/controls/DamageNumberCtr.h"

namespace {

using Model::Logic::LPlayerStatus;

constexpr const char* kGate = "Silent_Creek";
constexpr const char* kDummyRole = "Monster_TrainingDummy";
constexpr const char* kDummyName = "TrainingDummy";

size_t CountUnder(const zn::SceneObject& o) {
    size_t n = 1;
    for (const zn::SceneObject* c : o.Children()) n += CountUnder(*c);
    return n;
}

// Every object of the scene, the parked and inactive ones too.
size_t ObjectCount() {
    size_t n = 0;
    for (const zn::SceneObject* root : zn::Scene::Roots()) n += CountUnder(*root);
    return n;
}

std::vector<zn::SceneObject*> NumbersShown() {
    std::vector<zn::SceneObject*> out;
    for (const auto& o : MultiObjectManager::UIMultiObjectManager.ListAllNotDespawnObject())
        if (o && o->GetComponent<DamageNumberCtr>()) out.push_back(o.Get());
    return out;
}

// The state the character's animator plays on its first layer.
std::string StateName(const CharCtr& c) {
    const zn::Animator* ani = c.ani.Get();
    if (!ani || !ani->Controller) return {};
    const int index = ani->Controller->FindState(ani->GetCurrentStateInfo().nameHash);
    return index >= 0 ? ani->Controller->States()[static_cast<size_t>(index)].name : std::string();
}

class FightPlay : public ::testing::Test {
protected:
    void SetUp() override {
        zn::Window::RequestResolution(1280, 720, false);
        // The shipped content's known gap.
        log.Expect("Materials/");
    }
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        zn::Runtime::Quit();
    }

    // The main scene, then a new game entering the first gate, as the opening does.
    static bool EnterFirstGate() { return zn::test::LoadShippedMainScene(0) && zn::test::EnterGateAsNewGame(kGate); }

    static void Tap(zn::Key key, int framesAfter) { zn::test::Tap(key, framesAfter); }

    // The dummy by the signpost: the gate's character of the training dummy's role.
    static CharCtr* Dummy() {
        CharCtr* byName = nullptr;
        for (const auto& c : CharCtr::GameAllChar) {
            if (!c || !c->Owner().ActiveInHierarchy() || !c->Owner().GetComponent<CharInstanceModel>()) continue;
            if (c->m_RoleName == kDummyRole) return c.Get();
            if (!byName && c->Owner().Name() == kDummyName) byName = c.Get();
        }
        return byName;
    }

    // The heroine just left of the dummy, facing it.
    static void StandBeside(CharCtr& heroine, const CharCtr& dummy) {
        heroine.Owner().SetPosition(dummy.Owner().Position() - zn::Vec3(1.0f, 0, 0));
        heroine.SetCharForword(true, true, true, false);
    }

    zn::test::UserFolder user;
    zn::test::LogWatch log;
};

TEST_F(FightPlay, TheChainHitsTheDummyAndAThousandAttacksLeaveTheSceneLevel) {
    ASSERT_TRUE(EnterFirstGate()) << "the first gate did not open with the heroine in it";
    CharCtr* dummy = Dummy();
    ASSERT_NE(dummy, nullptr) << "the first gate has its training dummy";
    const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer();
    CharCtr* heroine = player->GetComponent<CharCtr>();
    ASSERT_NE(heroine, nullptr);
    StandBeside(*heroine, *dummy);
    zn::Runtime::Frames(20);

    const auto* dummyHolder = dummy->Owner().GetComponent<CharInstanceModel>();
    const auto* dummyRole = dummyHolder ? dummyHolder->RoleStatus.get() : nullptr;
    ASSERT_NE(dummyRole, nullptr);
    const int lifeBefore = dummyRole->CurHP;

    // What the fight shows, frame by frame: the casts in the order they start, the bar, and how far each number
    // over the dummy has risen since it appeared.
    std::vector<std::string> casts;
    bool barShown = false;
    float highestRise = 0;
    std::map<zn::SceneObject*, zn::Vec3> numberStarts;
    auto look = [&] {
        const std::string clip = StateName(*heroine);
        if (clip.starts_with("CS_") && !clip.ends_with("_End") && (casts.empty() || casts.back() != clip))
            casts.push_back(clip);
        barShown = barShown || dummy->monstersBloodStrip;
        const std::vector<zn::SceneObject*> shown = NumbersShown();
        std::erase_if(numberStarts, [&](const auto& entry) {
            return std::find(shown.begin(), shown.end(), entry.first) == shown.end();
        });
        const zn::Vec3 feet = dummy->Owner().Position();
        for (zn::SceneObject* number : shown) {
            const zn::Vec3 at = number->Position();
            if (std::abs(at.x - feet.x) > 1.5f || at.y < feet.y) continue;
            const zn::Vec3 start = numberStarts.try_emplace(number, at).first->second;
            highestRise = std::max(highestRise, at.y - start.y);
        }
    };
    auto watch = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            zn::Runtime::Frame();
            look();
        }
    };
    const auto attack = zn::Input::KeyFromName("J");
    auto tap = [&] {
        zn::Input::InjectKey(attack, true);
        zn::Runtime::Frame();
        look();
        zn::Input::InjectKey(attack, false);
    };

    // Three taps walk the chain; after a pause that lets it end, three more walk it again from its first cast.
    tap();
    watch(2);
    ASSERT_TRUE(player->GetComponent<CharSkillCtr>() && heroine->m_CharStatesParams->m_InSkill)
        << "the attack key starts a skill";
    watch(16);
    for (int round = 0; round < 2; ++round) {
        if (round == 1) {
            tap();
            watch(18);
        }
        tap();
        watch(18);
        tap();
        watch(90);
    }
    const std::vector<std::string> chain{"CS_Slash_1001", "CS_Slash_1002", "CS_Slash_1007"};
    std::vector<std::string> twice = chain;
    twice.insert(twice.end(), chain.begin(), chain.end());
    EXPECT_EQ(casts, twice);
    EXPECT_TRUE(barShown) << "no bar over the dummy";
    // A number grows 1.8 over its life; most of that shows within the frames it is watched.
    EXPECT_GT(highestRise, 1.0f) << "no number rose over the dummy";
    EXPECT_LT(dummyRole->CurHP, lifeBefore) << "the dummy lost no life";

    // Let everything of the first round end, then count, attack a thousand times and count again.
    zn::Runtime::Frames(300);
    const size_t before = ObjectCount();
    for (int i = 0; i < 1000; ++i) {
        if (i % 10 == 0) StandBeside(*heroine, *dummy);
        Tap(attack, 11);
    }
    zn::Runtime::Frames(600);
    EXPECT_EQ(ObjectCount(), before);
}

}  // namespace
