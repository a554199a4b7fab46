// The heroine's per-frame duties and the secondary weapons: charges, energy, attributes on HP changes, and the
// quick-use healing button.
#include <gtest/gtest.h>

#include "Model/DAL/GameSettingManager.h"
#include "Model/DAL/StatusManager.h"
#include "Model/Entity/EquipmentSlot.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/gate/LGame.h"
#include "StatusRecord.h"
#include "characters/CharacterFixture.h"
#include "characters/InputPad.h"
#include "characters/PlayerController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Visual.h"
#include "skills/CharSkillCtr.h"
#include "ui/AppUI.h"
#include "ui/Windows/HintBoxWindow.h"
#include "ui/pages/PropInfoBoxWindow.h"
#include "ui/pages/TipsBoxWindow.h"
#include "world/PropsTrigger.h"

using namespace zn;
using namespace zn::test;
using inputtest::InputCode;
using Model::InstanceModel::IMRoleOtherWeapon;
using Model::InstanceModel::IMRoleShortcutKey;

namespace {

// Builds one heroine whose status object is shared by her character model and by the running game,
// then lets each test call a single PlayerController duty by hand and check what it did to that
// status. Input comes from the pad and time from Runtime::Frame(), so a test decides exactly how
// many frames pass between two calls. SetUp writes the item and skill rows first; the weapons
// added by Pistol() refer to those rows by number.
class Duties : public CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        // The item row gives the pistol a cap of 2 charges and a cool time of 2; the skill row
        // below prices a cast of skill 9001 at 30 energy. The expected numbers in the weapon tests
        // follow from these two rows.
        WriteTable("Props", "ID,Name,CastCount,CastCoolTime\n401,Pistol,2,2\n");
        WriteTable("Skills", "ID,SkillCode,EnergyValue,ClipName\n7,9001,30,CS_Pistol_9001\n");
        Floor(-20, 20);
        c = &MakeChar(kHeroine, {0, 0, 0});
        heroine = c->model->RoleStatus;
        auto game = std::make_shared<Model::InstanceModel::IMGame>();
        // The list gets the same pointer that the character model holds, so a change made through
        // heroine is seen both by code that goes through StatusManager and by code that goes
        // through the character.
        game->RoleStatusList.push_back(heroine);
        Model::DAL::StatusManager::Instance().GStatus = game;
        c->Owner().AddComponent<CharSkillCtr>();
        pc = &c->Owner().AddComponent<PlayerController>();
        // One frame runs with the controller still enabled, before it is switched off below.
        Runtime::Frame();
        // The duties are called by hand here, not by the frame update.
        pc->SetEnabled(false);
    }
    void TearDown() override {
        // Every test here also fails on an unexpected log line, even if its own checks pass. The
        // log is read before the runtime quits, so lines written while shutting down are not
        // counted.
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        Runtime::Quit();
        CharacterFixture::TearDown();
    }
    // Adds a weapon that matches both table rows and is fired with Skill1. The pointer returned is
    // the one in the heroine's list, so a test can change charges or skill code between casts and
    // read the result back.
    std::shared_ptr<IMRoleOtherWeapon> Pistol(int charges) {
        auto w = std::make_shared<IMRoleOtherWeapon>();
        w->PropsID = 401;
        w->SkillCode = 9001;
        w->KeyCode = InputCode::Skill1;
        w->CastCount = charges;
        heroine->OtherWeaponList.push_back(w);
        return w;
    }

    // Plain pointers to objects of the scene that SetUp fills; they are not to be used once
    // TearDown has called Runtime::Quit().
    CharCtr* c = nullptr;
    PlayerController* pc = nullptr;
    std::shared_ptr<Model::InstanceModel::IMRole> heroine;
    // As a member it exists before SetUp runs and is destroyed after TearDown, so input is under
    // the test's control for the whole test.
    inputtest::InputPad pad;
};

}  // namespace

TEST_F(Duties, ASecondaryWeaponRechargesOneChargePerCoolTimeUpToItsCap) {
    auto w = Pistol(0);
    auto broken = std::make_shared<IMRoleOtherWeapon>();
    broken->PropsID = 999;  // no item row: skipped
    heroine->OtherWeaponList.push_back(broken);
    // The frame counts add up across the cases: 110, 125, 245 and 845 calls in all. The first
    // charge must therefore arrive between call 111 and call 125 and the second by call 245, while
    // 600 further calls must not lift the count above the cap of 2.
    const struct { int frames, charges; } cases[] = {{110, 0}, {15, 1}, {120, 2}, {600, 2}};
    for (const auto& k : cases) {
        for (int i = 0; i < k.frames; ++i) {
            // The frame moves the clock on and the duty then uses that frame's time, so one pass
            // of the loop is one frame of recharging.
            Runtime::Frame();
            pc->UpdateOtherWeaponCastTime();
        }
        EXPECT_EQ(w->CastCount, k.charges);
    }
    // A weapon without an item row has no cool time to count towards, so its timer must not even
    // have started.
    EXPECT_FLOAT_EQ(broken->CurrentCastTime, 0);
    // Nothing runs while a menu is open.
    const float t = w->CurrentCastTime;
    Model::Logic::LGame::IsUIOpen = true;
    Runtime::Frame();
    pc->UpdateOtherWeaponCastTime();
    // The flag is static and would stay set beyond this test, so it goes back before the check.
    Model::Logic::LGame::IsUIOpen = false;
    EXPECT_FLOAT_EQ(w->CurrentCastTime, t);
}

TEST_F(Duties, ACastSpendsEnergyAndAChargeAndEqualEnergyIsEnough) {
    auto w = Pistol(2);
    const struct {
        double mp;
        int charges;
        double mpAfter;
        int chargesAfter;
    } cases[] = {{30, 2, 0, 1}, {29.5, 2, 29.5, 2}, {100, 0, 100, 0}, {100, 1, 70, 0}};
    // A cast costs 30. Energy of exactly 30 pays for it and leaves 0, 29.5 is refused, 100 with no
    // charge left is refused with the energy kept, and 100 with one charge leaves 70 and 0.
    for (const auto& k : cases) {
        // Both values are set afresh for each case, so no case depends on what the one before it
        // spent.
        heroine->CurMP = k.mp;
        w->CastCount = k.charges;
        pc->UseOtherWeapon(InputCode::Skill1);
        EXPECT_DOUBLE_EQ(heroine->CurMP, k.mpAfter) << k.mp << " " << k.charges;
        EXPECT_EQ(w->CastCount, k.chargesAfter) << k.mp << " " << k.charges;
    }
    // A code that no weapon is bound to, and a weapon whose skill has no row, do nothing.
    heroine->CurMP = 100;
    w->CastCount = 2;
    pc->UseOtherWeapon(InputCode::Skill2);
    // The weapon is still bound to Skill1, so it is found by its key and the cast stops at the
    // missing skill row, before energy or a charge is taken.
    w->SkillCode = 1234;
    pc->UseOtherWeapon(InputCode::Skill1);
    EXPECT_DOUBLE_EQ(heroine->CurMP, 100);
    EXPECT_EQ(w->CastCount, 2);
}

TEST_F(Duties, TheAttributesAreWorkedOutAgainOnlyWhenHPChanged) {
    pc->HPChangeFightAttr();
    // preHP keeps the HP that the attributes were last worked out for; the next call compares
    // against it to decide whether there is anything to do.
    EXPECT_EQ(pc->preHP, 100);
    const auto first = heroine->FightAttribute;
    pc->HPChangeFightAttr();
    EXPECT_EQ(heroine->FightAttribute, first) << "same HP: kept";
    heroine->CurHP = 60;
    pc->HPChangeFightAttr();
    EXPECT_EQ(pc->preHP, 60);
    // At 60 HP the result must differ from the one at 100, which shows that the attributes depend
    // on HP and that the second calculation really ran.
    EXPECT_NE(heroine->FightAttribute, first);
}

TEST_F(Duties, TheQuickUseButtonHealsOncePerPressAndOnlyWhenThereIsSomethingToHeal) {
    CharStatesParams& s = *pc->m_CharStatesParams;
    // Plays one frame with the button down and returns whether healing was on straight after the
    // duty ran. The touch state and the frame are moved on after that reading, so calling press()
    // again without release() counts as a button still held, not as a new press.
    const auto press = [&] {
        pad.Hold({InputCode::ShortcutUsed});
        pc->HPRecoverUpdate();
        const bool healing = s.m_HpRestore;
        Model::Logic::TouchManager::UpdateTouchState();
        Runtime::Frame();
        return healing;
    };
    // Runs the duty once with nothing held, which is how the controller notices that the button
    // came up.
    const auto release = [&] {
        pad.Hold({});
        pc->HPRecoverUpdate();
        Model::Logic::TouchManager::UpdateTouchState();
        Runtime::Frame();
    };
    // Full HP: no healing.
    EXPECT_FALSE(press());
    // The press is used up even though nothing was healed: UseKeyUp stays false until a release
    // sets it again.
    EXPECT_FALSE(pc->UseKeyUp);
    release();
    EXPECT_TRUE(pc->UseKeyUp);
    // Hurt, with an empty first slot: none either.
    heroine->CurHP = 50;
    auto slot = std::make_shared<IMRoleShortcutKey>();
    // A slot that exists but holds 0 items blocks the healing. This differs from a list with no
    // slots at all, which is tried at the end.
    slot->Num = 0;
    heroine->ShortcutKeyList.push_back(slot);
    EXPECT_FALSE(press());
    release();
    // Hurt, with potions: healing for as long as the button is held.
    slot->Num = 2;
    EXPECT_TRUE(press());
    // Starting a healing sets TipLastTime to 1 and it runs down from there. A second start during
    // the same press would put it back to 1, so the value below 1 after the next press shows that
    // there was none.
    EXPECT_FLOAT_EQ(pc->TipLastTime, 1);
    EXPECT_TRUE(press()) << "held: still healing";
    EXPECT_LT(pc->TipLastTime, 1) << "held: no second healing starts";
    release();
    EXPECT_FALSE(s.m_HpRestore) << "released: stopped";
    // An empty hot bar still heals.
    heroine->ShortcutKeyList.clear();
    EXPECT_TRUE(press());
}

// Under the overcharge status, the first main-weapon attack after more than 300 frames without one owes three
// critical hits; arming again sets three, it does not add; a held button keeps the stamp fresh.
TEST_F(Duties, APauseOfMoreThan300FramesUnderOverchargeArmsThreeCriticalHits) {
    const auto res = chartest::OneRowStatus(Model::Entity::StatusFuncType::OverPotentialEnergy, 141, 1000);
    c->model->m_CharStatusResList.push_back(res);
    // Attack inputs count only with a weapon in hand.
    auto sword = std::make_shared<Model::InstanceModel::IMRoleEquipment>();
    sword->Slot = Model::Entity::EquipmentSlot::Weapon;
    sword->Attribute = std::make_shared<Model::InstanceModel::IMRoleAttribute>();
    heroine->EquipmentList->push_back(sword);

    // Lets the given number of frames pass, then offers one input to the duty in the last of them.
    // Clearing the pad and updating the touch state afterwards makes the next call start with a
    // new press.
    const auto attackAfter = [&](int frames, InputCode code) {
        for (int i = 0; i < frames; ++i) Runtime::Frame();
        pad.Hold({code});
        pc->UpdateCheckUseMainWeapon();
        pad.Hold({});
        Model::Logic::TouchManager::UpdateTouchState();
    };
    // The stamp starts at the current frame, and only attackAfter() moves frames on, so the pause
    // measured in the first case is exactly 300.
    pc->LastUseMainWeaponFramesNum = static_cast<int>(Time::FrameCount());
    const struct {
        int frames;
        InputCode code;
        int owedBefore, owed;
    } cases[] = {{300, InputCode::Attack1, 0, 0},
                 {301, InputCode::Attack2, 0, 3},
                 {301, InputCode::Attack1, 1, 3},
                 {301, InputCode::Jump, 0, 0}};
    // A pause of 300 is not yet enough and 301 is. With one critical hit still owed, arming gives
    // 3 and not 4. Jump is no attack, so it neither arms anything nor moves the stamp.
    for (const auto& k : cases) {
        pc->OtherCritNumber = k.owedBefore;
        const int stamp = pc->LastUseMainWeaponFramesNum;
        attackAfter(k.frames, k.code);
        EXPECT_EQ(pc->OtherCritNumber, k.owed) << k.frames << " " << static_cast<int>(k.code);
        const bool attack = k.code != InputCode::Jump;
        // An attack stamps the frame it happens in, whether or not it armed anything; the next
        // pause is counted from there.
        EXPECT_EQ(pc->LastUseMainWeaponFramesNum, attack ? stamp + k.frames : stamp);
    }
    // Without the status a pause arms nothing.
    c->model->m_CharStatusResList.clear();
    pc->OtherCritNumber = 0;
    // The jump case left the stamp alone, so the pause here is 301 + 400 = 701 frames, far over
    // the limit. Only the missing status can keep the count at 0.
    attackAfter(400, InputCode::Attack1);
    EXPECT_EQ(pc->OtherCritNumber, 0);
}

// The item box points at the nearest item within 0.6 that is not picked up by walking over it; an item that is
// hides the box instead.
TEST_F(Duties, TheItemBoxShowsTheNearestItemWithinReachUnlessItIsPickedUpByWalkingOverIt) {
    // Replaces the table from SetUp with one that has the IsAutoPickup column: the pistol has to
    // be picked up by hand, the coin is taken by walking over it.
    WriteTable("Props", "ID,Name,CastCount,CastCoolTime,IsAutoPickup\n401,Pistol,2,2,false\n402,Coin,0,0,true\n");
    zn::SceneObject& ui = SceneObject::Create("UI");
    ui.AddComponent<AppUI>();
    SceneObject::Create("PropInfoBox", &ui).AddComponent<PropInfoBoxWindow>();
    auto& tips = SceneObject::Create("TipsBox", &ui).AddComponent<TipsBoxWindow>();
    Runtime::Frame();
    ASSERT_NE(AppUI::PropInfoBoxWindow(), nullptr);
    // Makes an item and enters it by hand in the static list AllPropsTrigger.
    const auto item = [](const char* name, int props, float x) {
        auto& t = SceneObject::Create(name).AddComponent<PropsTrigger>();
        t.PropsID = props;
        t.Owner().SetPosition({x, 0, 0});
        PropsTrigger::AllPropsTrigger.emplace_back(&t);
        return &t;
    };
    const zn::Vec3 at = c->Owner().Position();
    PropsTrigger* coin = item("Coin", 402, at.x + 0.59f);
    tips.Show(&coin->Owner(), Model::Entity::TipsType::PickUp, "Pick up", zn::Color(1, 1, 1, 1), std::nullopt, "");
    ASSERT_TRUE(tips.Owner().ActiveSelf());
    PropInfoBoxWindow& box = *AppUI::PropInfoBoxWindow();
    // The box is opened first, so that finding it closed afterwards is the work of
    // CheckRecentProps().
    box.Owner().SetActive(true);
    pc->CheckRecentProps();
    EXPECT_FALSE(box.Owner().ActiveSelf()) << "walked over: the box hides";
    EXPECT_FALSE(tips.Owner().ActiveSelf()) << "and so does the coin's tip";
    // The coin remains in the list but is switched off, so the following checks turn on the pistol
    // alone.
    coin->Owner().SetActive(false);
    PropsTrigger* pistol = item("Pistol", 401, at.x + 0.6f);
    pc->CheckRecentProps();
    // The limit itself is excluded: 0.6 does not count as within reach, 0.59 does.
    EXPECT_FALSE(box.TargetObj) << "0.6 away is out of reach";
    pistol->Owner().SetPosition({at.x + 0.59f, at.y, at.z});
    pc->CheckRecentProps();
    EXPECT_EQ(box.TargetObj.Get(), &pistol->Owner());
    EXPECT_TRUE(box.Owner().ActiveSelf());
    // The list is static, so it is emptied here; its entries refer to objects of this test's
    // scene.
    PropsTrigger::AllPropsTrigger.clear();
}

// A secondary-weapon cast with too little energy shows the short-energy hint and spends nothing.
TEST_F(Duties, ACastWithTooLittleEnergyShowsTheShortEnergyHint) {
    // The language picks the column and the tag ui_1170 the row, which together give the text
    // expected in the label.
    Model::DAL::GameSettingManager::Instance().GameSetting->Language = "en";
    WriteTable("LanguageInfo", "ID,Tag,en\n1,ui_1170,Not enough energy\n");
    SceneObject& ui = SceneObject::Create("UI");
    ui.AddComponent<AppUI>();
    SceneObject& box = SceneObject::Create("HintBox", &ui);
    box.AddComponent<UiRect>();
    // The box starts closed, so that finding it open later shows that the refused cast opened it.
    box.SetActive(false);
    auto& hint = box.AddComponent<HintBoxWindow>();
    SceneObject& label = SceneObject::Create("Label", &box);
    label.AddComponent<UiRect>();
    // The window's label and canvas group are linked by hand, since the window is put together in
    // code here.
    hint.LbMsg = Ref<Text>(&label.AddComponent<Text>());
    hint._CanvasGroup = Ref<CanvasGroup>(&box.AddComponent<CanvasGroup>());
    Runtime::Frame();  // the root takes in its windows
    auto w = Pistol(2);
    // Half a point below the cost of 30, with charges to spare, so energy is the only reason to
    // refuse.
    heroine->CurMP = 29.5;
    pc->UseOtherWeapon(InputCode::Skill1);
    EXPECT_TRUE(box.ActiveSelf());
    EXPECT_EQ(hint.LbMsg->text, "Not enough energy");
    EXPECT_EQ(w->CastCount, 2);
    EXPECT_DOUBLE_EQ(heroine->CurMP, 29.5);
}
