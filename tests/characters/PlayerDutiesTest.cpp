// The heroine's per-frame duties and the secondary weapons: charges, energy, attributes on HP changes, and the
// quick-use healing button.
#include <gtest/gtest.h>

#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/gate/LGame.h"
#include "characters/CharacterFixture.h"
#include "characters/InputPad.h"
#include "characters/PlayerController.h"
#include "skills/CharSkillCtr.h"

using namespace zn;
using namespace zn::test;
using inputtest::InputCode;
using Model::InstanceModel::IMRoleOtherWeapon;
using Model::InstanceModel::IMRoleShortcutKey;

namespace {

class Duties : public CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        WriteTable("Props", "ID,Name,CastCount,CastCoolTime\n401,Pistol,2,2\n");
        WriteTable("Skills", "ID,SkillCode,EnergyValue,ClipName\n7,9001,30,CS_Pistol_9001\n");
        Floor(-20, 20);
        c = &MakeChar(kHeroine, {0, 0, 0});
        heroine = c->model->RoleStatus;
        auto game = std::make_shared<Model::InstanceModel::IMGame>();
        game->RoleStatusList.push_back(heroine);
        Model::DAL::StatusManager::Instance().GStatus = game;
        c->Owner().AddComponent<CharSkillCtr>();
        pc = &c->Owner().AddComponent<PlayerController>();
        Runtime::Frame();
        // The duties are called by hand here, not by the frame update.
        pc->SetEnabled(false);
    }
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        Runtime::Quit();
        CharacterFixture::TearDown();
    }
    std::shared_ptr<IMRoleOtherWeapon> Pistol(int charges) {
        auto w = std::make_shared<IMRoleOtherWeapon>();
        w->PropsID = 401;
        w->SkillCode = 9001;
        w->KeyCode = InputCode::Skill1;
        w->CastCount = charges;
        heroine->OtherWeaponList.push_back(w);
        return w;
    }

    CharCtr* c = nullptr;
    PlayerController* pc = nullptr;
    std::shared_ptr<Model::InstanceModel::IMRole> heroine;
    inputtest::InputPad pad;
};

}  // namespace

TEST_F(Duties, ASecondaryWeaponRechargesOneChargePerCoolTimeUpToItsCap) {
    auto w = Pistol(0);
    auto broken = std::make_shared<IMRoleOtherWeapon>();
    broken->PropsID = 999;  // no item row: skipped
    heroine->OtherWeaponList.push_back(broken);
    const struct { int frames, charges; } cases[] = {{110, 0}, {15, 1}, {120, 2}, {600, 2}};
    for (const auto& k : cases) {
        for (int i = 0; i < k.frames; ++i) {
            Runtime::Frame();
            pc->UpdateOtherWeaponCastTime();
        }
        EXPECT_EQ(w->CastCount, k.charges);
    }
    EXPECT_FLOAT_EQ(broken->CurrentCastTime, 0);
    // Nothing runs while a menu is open.
    const float t = w->CurrentCastTime;
    Model::Logic::LGame::IsUIOpen = true;
    Runtime::Frame();
    pc->UpdateOtherWeaponCastTime();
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
    for (const auto& k : cases) {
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
    w->SkillCode = 1234;
    pc->UseOtherWeapon(InputCode::Skill1);
    EXPECT_DOUBLE_EQ(heroine->CurMP, 100);
    EXPECT_EQ(w->CastCount, 2);
}

TEST_F(Duties, TheAttributesAreWorkedOutAgainOnlyWhenHPChanged) {
    pc->HPChangeFightAttr();
    EXPECT_EQ(pc->preHP, 100);
    const auto first = heroine->FightAttribute;
    pc->HPChangeFightAttr();
    EXPECT_EQ(heroine->FightAttribute, first) << "same HP: kept";
    heroine->CurHP = 60;
    pc->HPChangeFightAttr();
    EXPECT_EQ(pc->preHP, 60);
    EXPECT_NE(heroine->FightAttribute, first);
}

TEST_F(Duties, TheQuickUseButtonHealsOncePerPressAndOnlyWhenThereIsSomethingToHeal) {
    CharStatesParams& s = *pc->m_CharStatesParams;
    const auto press = [&] {
        pad.Hold({InputCode::ShortcutUsed});
        pc->HPRecoverUpdate();
        const bool healing = s.m_HpRestore;
        Model::Logic::TouchManager::UpdateTouchState();
        Runtime::Frame();
        return healing;
    };
    const auto release = [&] {
        pad.Hold({});
        pc->HPRecoverUpdate();
        Model::Logic::TouchManager::UpdateTouchState();
        Runtime::Frame();
    };
    // Full HP: no healing.
    EXPECT_FALSE(press());
    EXPECT_FALSE(pc->UseKeyUp);
    release();
    EXPECT_TRUE(pc->UseKeyUp);
    // Hurt, with an empty first slot: none either.
    heroine->CurHP = 50;
    auto slot = std::make_shared<IMRoleShortcutKey>();
    slot->Num = 0;
    heroine->ShortcutKeyList.push_back(slot);
    EXPECT_FALSE(press());
    release();
    // Hurt, with potions: healing for as long as the button is held.
    slot->Num = 2;
    EXPECT_TRUE(press());
    EXPECT_FLOAT_EQ(pc->TipLastTime, 1);
    EXPECT_TRUE(press()) << "held: still healing";
    release();
    EXPECT_FALSE(s.m_HpRestore) << "released: stopped";
    // An empty hot bar still heals.
    heroine->ShortcutKeyList.clear();
    EXPECT_TRUE(press());
}
