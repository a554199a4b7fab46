// The indicators over characters in a fight: damage numbers, the hanging HP bar and the row of status icons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/StatusRecords.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharacterComponents.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderers.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Visual.h"
#include "support/LogWatch.h"
#include "ui/MultiObjectManager.h"
#include "ui/controls/Control_BattlePanels.h"
#include "ui/controls/Control_MonstersBufferStrip.h"
#include "ui/controls/DamageNumberCtr.h"

namespace {

class Indicators : public ::testing::Test {
protected:
    void SetUp() override {
        log.Expect("not built yet");
        zn::RegisterEngineComponents();
        RegisterCharacterComponents();
        zn::ComponentType::Register<DamageNumberCtr>("DamageNumberCtr");
        zn::ComponentType::Register<Control_MonstersBloodStrip>("Control_MonstersBloodStrip");
        zn::ComponentType::Register<Control_MonstersBufferStrip>("Control_MonstersBufferStrip");
        zn::SceneObject& templates = zn::SceneObject::Create("UiTemplates");
        zn::SceneObject& number = zn::SceneObject::Create("DamageNumber3D", &templates);
        auto& ctr = number.AddComponent<DamageNumberCtr>();
        ctr.damageObjText = &zn::SceneObject::Create("Text", &number).AddComponent<zn::TextLabel>();
        zn::SceneObject& bar = zn::SceneObject::Create("MonstersBloodBar", &templates);
        auto& strip = bar.AddComponent<Control_MonstersBloodStrip>();
        strip.SpriteRenderer = &zn::SceneObject::Create("Fill", &bar).AddComponent<zn::SpriteRenderer>();
        templates.SetActive(false);
        MultiObjectManager::Load(&templates);
    }
    void TearDown() override { zn::Runtime::Quit(); }

    static DamageNumberCtr& Number() {
        zn::SceneObject* o = MultiObjectManager::Spawn("DamageNumber3D", nullptr);
        return *o->GetComponent<DamageNumberCtr>();
    }
    static CharCtr& Monster() {
        zn::SceneObject& o = zn::SceneObject::Create("Monster");
        o.SetLayer(8);
        o.AddComponent<zn::BoxCollider>().Size = {1, 2, 1};
        o.AddComponent<CharInstanceModel>();
        return o.AddComponent<CharCtr>();
    }
    static size_t Active(const char* name) {
        size_t n = 0;
        for (const auto& o : MultiObjectManager::UIMultiObjectManager.ListAllNotDespawnObject())
            n += o && o->Name().rfind(name, 0) == 0;
        return n;
    }
    zn::test::LogWatch log;
};

TEST_F(Indicators, ANumberIsColouredByItsKindAndWhomItHits) {
    struct Case {
        int type;
        int number;
        bool player;
        const char* text;
        zn::Color colour;
    };
    const zn::Color yellow{1, 0.88f, 0.2f, 1};
    const Case cases[] = {
        {3, 35, false, "35", {0, 1, 0.03137255f, 1}},
        {2, -120, false, "@120", {1, 0.28627452f, 0, 1}},
        {2, -120, true, "@120", yellow},
        {1, -7, false, "7", {1, 0.9490196f, 0.5137255f, 1}},
        {1, -7, true, "7", yellow},
        {4, -3, true, "3", {1, 0, 0.9254902f, 1}},
        {5, -3, false, "3", {1, 0.42352942f, 0, 1}},
        {9, -3, false, "3", yellow},
    };
    DamageNumberCtr& n = Number();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        n.ShowNum(c.type, c.number, c.player);
        EXPECT_EQ(n.damageObjText->text, c.text);
        EXPECT_EQ(n.damageObjText->color, c.colour);
    }
}

TEST_F(Indicators, ANumberInSlowMotionRisesInRealTimeButStaysItsGameTime) {
    DamageNumberCtr& n = Number();
    n.Init(1, 2, 1, 0, -50, false);
    EXPECT_FLOAT_EQ(n.Owner().LocalScale().x, 0);
    zn::Time::SetScale(0.5f);
    for (int i = 0; i < 60; ++i) zn::Runtime::Frame();
    // 1 s of real time: grown and risen, but only 0.5 s of its 0.8 s of life have passed.
    EXPECT_NEAR(n.Owner().LocalScale().x, n.maxScale, 1e-5f);
    EXPECT_NEAR(n.Owner().Position().y, 1 + n.upHeight, 1e-4f);
    EXPECT_EQ(Active("DamageNumber3D"), 1u);
    for (int i = 0; i < 40; ++i) zn::Runtime::Frame();
    EXPECT_EQ(Active("DamageNumber3D"), 0u);
}

TEST_F(Indicators, TheBarHangsTwoSecondsAfterTheLastHitAndTurnsWithItsMonster) {
    CharCtr& monster = Monster();
    Control_MonstersBloodStrip::CreateBloodStripByMonster(monster.OwnerRef(), 50, 100);
    Control_MonstersBloodStrip* bar = monster.monstersBloodStrip.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Owner().Parent(), &monster.Owner());
    EXPECT_NEAR(bar->Owner().LocalPosition().y, 2.32f, 1e-5f);
    zn::Runtime::Frames(90);
    // A hit 1.5 s later keeps the bar and restarts its time.
    Control_MonstersBloodStrip::CreateBloodStripByMonster(monster.OwnerRef(), 40, 100);
    EXPECT_EQ(monster.monstersBloodStrip.Get(), bar);
    monster.m_CharStatesParams->IsCharForword = false;
    zn::Runtime::Frames(90);
    EXPECT_EQ(monster.monstersBloodStrip.Get(), bar);
    EXPECT_TRUE(zn::NearlyEqual(bar->Owner().LocalEuler(), zn::Vec3(0, 180, 0)));
    zn::Runtime::Frames(31);
    EXPECT_FALSE(monster.monstersBloodStrip);
    EXPECT_EQ(Active("MonstersBloodBar"), 0u);
}

TEST_F(Indicators, ADeathHandsTheBarBackToThePool) {
    CharCtr& monster = Monster();
    Control_MonstersBloodStrip::CreateBloodStripByMonster(monster.OwnerRef(), 50, 100);
    ASSERT_TRUE(monster.monstersBloodStrip);
    const zn::Ref<zn::SceneObject> bar = monster.monstersBloodStrip->OwnerRef();
    monster.CharDead({}, zn::Vec3(0), 0, true);
    EXPECT_FALSE(monster.monstersBloodStrip);
    ASSERT_TRUE(bar) << "the bar was destroyed instead of handed back";
    EXPECT_EQ(Active("MonstersBloodBar"), 0u);
    // The pool gives the same bar to the next monster.
    CharCtr& next = Monster();
    Control_MonstersBloodStrip::CreateBloodStripByMonster(next.OwnerRef(), 50, 100);
    ASSERT_TRUE(next.monstersBloodStrip);
    EXPECT_EQ(&next.monstersBloodStrip->Owner(), bar.Get());
}

TEST_F(Indicators, NoBarForADyingOrDeadCharacter) {
    CharCtr& dying = Monster();
    dying.IsInDeading = true;
    CharCtr& dead = Monster();
    dead.m_CharStatesParams->m_IsDead = true;
    Control_MonstersBloodStrip::CreateBloodStripByMonster(dying.OwnerRef(), 50, 100);
    Control_MonstersBloodStrip::CreateBloodStripByMonster(dead.OwnerRef(), 50, 100);
    EXPECT_EQ(Active("MonstersBloodBar"), 0u);
}

// ---- Status rows ----

std::shared_ptr<Model::Logic::CharStatusRes> Status(int id, const std::string& icon) {
    auto res = std::make_shared<Model::Logic::CharStatusRes>();
    res->MoldeID = id;
    res->m_CurLastTime = 10;
    res->resModel = std::make_shared<Model::Entity::ECharStatusModel>();
    res->resModel->ID = id;
    res->resModel->Icon = icon;
    return res;
}

std::vector<std::string> Icons(const Control_MonstersBufferStrip& row) {
    std::vector<std::string> out;
    for (const zn::SceneObject* c : row.Owner().Children())
        if (c != &row.Templated->Owner() && !c->IsDestroyed()) out.push_back(c->Name());
    return out;
}

TEST_F(Indicators, AStatusRowShowsOneIconPerActiveStatusWithAnIcon) {
    // The icons' pictures are the content's; this test has none.
    log.Expect("no Sprite asset at address \"BufferIcon/");
    CharCtr& monster = Monster();
    zn::SceneObject& rowObject = zn::SceneObject::Create("MonstersBufferStrip");
    const zn::Ref<zn::SceneObject> rowRef(&rowObject);
    auto& row = rowObject.AddComponent<Control_MonstersBufferStrip>();
    zn::SceneObject& templ = zn::SceneObject::Create("Templated", &rowObject);
    row.Templated = &templ.AddComponent<zn::Image>();
    templ.SetActive(false);
    auto& statuses = monster.model->m_CharStatusResList;
    statuses.push_back(Status(210, "Stun"));
    statuses.push_back(Status(211, ""));
    row.SetData(monster.OwnerRef());
    EXPECT_EQ(Icons(row), std::vector<std::string>{"210"});
    // Gone from the character: gone from the row at the next refresh, while the row stays.
    statuses.clear();
    statuses.push_back(Status(212, "Bleed"));
    zn::Runtime::Frame();
    zn::Runtime::Frame();
    EXPECT_EQ(Icons(row), std::vector<std::string>{"212"});
    EXPECT_FALSE(rowObject.IsDestroyed());
    // The character gone inactive takes the row with it.
    monster.Owner().SetActive(false);
    zn::Runtime::Frame();
    zn::Runtime::Frame();
    EXPECT_FALSE(rowRef);
}

}  // namespace
