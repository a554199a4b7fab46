// The indicators over characters in a fight: damage numbers, the hanging HP bar and the row of status icons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharacterComponents.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderers.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Visual.h"
#include "support/ContentFolder.h"
#include "support/LogWatch.h"
#include "ui/AppUI.h"
#include "ui/MultiObjectManager.h"
#include "ui/controls/CharAttributeCtr.h"
#include "ui/controls/Control_BattlePanels.h"
#include "ui/controls/Control_MonstersBufferStrip.h"
#include "ui/controls/DamageNumberCtr.h"
#include "ui/pages/Page_BattleUI.h"

namespace {

// Shared ground for the tests of numbers, bars and rows. SetUp builds one small template for each
// pooled indicator in code and hands them to MultiObjectManager, so that Spawn can find them by
// name. The helpers then make a number or a monster and count what is still out of the pool. Tests
// move time on themselves through zn::Runtime, where 60 frames make one second.
class Indicators : public ::testing::Test {
protected:
    void SetUp() override {
        zn::RegisterEngineComponents();
        RegisterCharacterComponents();
        zn::ComponentType::Register<DamageNumberCtr>("DamageNumberCtr");
        zn::ComponentType::Register<Control_MonstersBloodStrip>("Control_MonstersBloodStrip");
        zn::ComponentType::Register<Control_MonstersBufferStrip>("Control_MonstersBufferStrip");
        // The names of the children matter more than their shape: "DamageNumber3D" is what
        // Number() spawns, and both names are the prefixes that Active() counts by.
        zn::SceneObject& templates = zn::SceneObject::Create("UiTemplates");
        zn::SceneObject& number = zn::SceneObject::Create("DamageNumber3D", &templates);
        auto& ctr = number.AddComponent<DamageNumberCtr>();
        // The label and the bar's fill are wired by hand here, because these templates are built
        // in code and nothing else sets the two pointers.
        ctr.damageObjText = &zn::SceneObject::Create("Text", &number).AddComponent<zn::TextLabel>();
        zn::SceneObject& bar = zn::SceneObject::Create("MonstersBloodBar", &templates);
        auto& strip = bar.AddComponent<Control_MonstersBloodStrip>();
        strip.SpriteRenderer = &zn::SceneObject::Create("Fill", &bar).AddComponent<zn::SpriteRenderer>();
        // Switched off before the pool loads it, so the templates themselves are not running
        // indicators in the scene while a test counts or times the spawned ones.
        templates.SetActive(false);
        MultiObjectManager::Load(&templates);
    }
    void TearDown() override { zn::Runtime::Quit(); }

    // Takes a number from the pool without a parent. The result is dereferenced unchecked, so it
    // relies on SetUp having loaded a template of that name with a DamageNumberCtr on it.
    static DamageNumberCtr& Number() {
        zn::SceneObject* o = MultiObjectManager::Spawn("DamageNumber3D", nullptr);
        return *o->GetComponent<DamageNumberCtr>();
    }
    // Makes a character standing at the origin unless a test moves it. Its box is 2 high, and the
    // heights expected of the status row are worked out from that, so a change of Size here means
    // new numbers there.
    static CharCtr& Monster() {
        zn::SceneObject& o = zn::SceneObject::Create("Monster");
        o.SetLayer(8);
        o.AddComponent<zn::BoxCollider>().Size = {1, 2, 1};
        o.AddComponent<CharInstanceModel>();
        return o.AddComponent<CharCtr>();
    }
    // Counts the pooled objects that have not been handed back and whose name begins with the
    // given one. Matching the start rather than the whole name lets a spawned copy carry a suffix;
    // empty entries in the list are skipped.
    static size_t Active(const char* name) {
        size_t n = 0;
        for (const auto& o : MultiObjectManager::UIMultiObjectManager.ListAllNotDespawnObject())
            n += o && o->Name().rfind(name, 0) == 0;
        return n;
    }
    // As a member it exists before SetUp and until after TearDown, so it spans both. Tests use
    // Expect to name the messages they provoke on purpose, and Lines to count them.
    zn::test::LogWatch log;
};

// Kinds 1 and 2 change to yellow when the player is the one hit, and a kind with no colour of its
// own, such as 9, is yellow too. The sign is never shown: -7 gives "7", and -120 of kind 2 gives
// "@120", with the mark in front.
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
    // One number serves all the cases, as a pooled one would, so each ShowNum has to replace both
    // the text and the colour left by the case before.
    DamageNumberCtr& n = Number();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        n.ShowNum(c.type, c.number, c.player);
        EXPECT_EQ(n.damageObjText->text, c.text);
        EXPECT_EQ(n.damageObjText->color, c.colour);
    }
}

// Two clocks are at work: growing and rising follow real time, while the lifetime follows scaled
// time. Were both on one clock, either the number would not be fully grown after 60 frames or it
// would already be gone.
TEST_F(Indicators, ANumberInSlowMotionRisesInRealTimeButStaysItsGameTime) {
    DamageNumberCtr& n = Number();
    // A label left at another size is drawn at its font's own size again.
    n.damageObjText->fontSize = 80;
    // The number starts at height 1 and at scale 0, from which it grows to maxScale while it
    // climbs by upHeight.
    n.Init(1, 2, 1, 0, -50, false);
    EXPECT_EQ(n.damageObjText->fontSize, 0);
    EXPECT_FLOAT_EQ(n.Owner().LocalScale().x, 0);
    zn::Time::SetScale(0.5f);
    for (int i = 0; i < 60; ++i) zn::Runtime::Frame();
    // 1 s of real time: grown and risen, but only 0.5 s of its 0.8 s of life have passed.
    EXPECT_NEAR(n.Owner().LocalScale().x, n.maxScale, 1e-5f);
    EXPECT_NEAR(n.Owner().Position().y, 1 + n.upHeight, 1e-4f);
    EXPECT_EQ(Active("DamageNumber3D"), 1u);
    // At half speed the 0.8 s of life take 1.6 s, or 96 frames. The 60 frames above plus these 40
    // make 100, just past the end, so the number must be back in the pool.
    for (int i = 0; i < 40; ++i) zn::Runtime::Frame();
    EXPECT_EQ(Active("DamageNumber3D"), 0u);
}

// The frames are chosen around the two-second limit. The second hit comes at frame 90; at frame
// 180 the bar is 3 s old but only 1.5 s past that hit, so it stays. Another 31 frames make 121
// since the hit, one more than the 120 of two seconds, and it goes.
TEST_F(Indicators, TheBarHangsTwoSecondsAfterTheLastHitAndTurnsWithItsMonster) {
    CharCtr& monster = Monster();
    Control_MonstersBloodStrip::CreateBloodStripByMonster(monster.OwnerRef(), 50, 100);
    Control_MonstersBloodStrip* bar = monster.monstersBloodStrip.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Owner().Parent(), &monster.Owner());
    // The height is local to the monster, as the bar is its child and so moves along with it.
    EXPECT_NEAR(bar->Owner().LocalPosition().y, 2.32f, 1e-5f);
    zn::Runtime::Frames(90);
    // A hit 1.5 s later keeps the bar and restarts its time.
    Control_MonstersBloodStrip::CreateBloodStripByMonster(monster.OwnerRef(), 40, 100);
    EXPECT_EQ(monster.monstersBloodStrip.Get(), bar);
    // Facing the other way must show as a half turn of the bar about its upright axis, in local
    // angles, since the bar hangs under the monster.
    monster.m_CharStatesParams->IsCharForword = false;
    zn::Runtime::Frames(90);
    EXPECT_EQ(monster.monstersBloodStrip.Get(), bar);
    EXPECT_TRUE(zn::NearlyEqual(bar->Owner().LocalEuler(), zn::Vec3(0, 180, 0)));
    zn::Runtime::Frames(31);
    // The monster's reference has to be empty as well as the pool's count zero; a reference left
    // behind would point to a bar that may by then belong to another monster.
    EXPECT_FALSE(monster.monstersBloodStrip);
    EXPECT_EQ(Active("MonstersBloodBar"), 0u);
}

// The bar is a child of the monster, so it must be released at death, before it can be lost
// together with its parent.
TEST_F(Indicators, ADeathHandsTheBarBackToThePool) {
    CharCtr& monster = Monster();
    Control_MonstersBloodStrip::CreateBloodStripByMonster(monster.OwnerRef(), 50, 100);
    ASSERT_TRUE(monster.monstersBloodStrip);
    // Taken before the death, because the monster's own reference is cleared by it. A Ref turns
    // false once its object is destroyed, which is how the check below tells a returned bar from a
    // destroyed one.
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

// The two states are separate flags on different objects, and either one alone must be enough to
// refuse a bar. Without this, a hit landing during or after the death would hang a new bar on the
// body.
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

// Lists the row's icons by name, in child order; an icon is named after its status id. The
// template is left out because it is a child of the same row, and destroyed children are left out
// because they can still be listed for a while after their destruction.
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
    // Kept because rowObject is a plain reference, which says nothing about whether the object
    // still lives. The last check of the test asks this Ref instead.
    const zn::Ref<zn::SceneObject> rowRef(&rowObject);
    auto& row = rowObject.AddComponent<Control_MonstersBufferStrip>();
    zn::SceneObject& templ = zn::SceneObject::Create("Templated", &rowObject);
    row.Templated = &templ.AddComponent<zn::Image>();
    // The template stays a switched-off child of the row and is only the pattern for the icons, so
    // it must not show as one itself.
    templ.SetActive(false);
    auto& statuses = monster.model->m_CharStatusResList;
    // Of these three, the middle one has no icon, so the row ends up with two entries, both named
    // "210". No frame is run before the first check: SetData fills the row by itself.
    statuses.push_back(Status(210, "Stun"));
    statuses.push_back(Status(211, ""));
    statuses.push_back(Status(210, "Stun"));
    row.SetData(monster.OwnerRef());
    // Two statuses of one template found in the same refresh give two icons, which then stay.
    EXPECT_EQ(Icons(row), (std::vector<std::string>{"210", "210"}));
    zn::Runtime::Frame();
    EXPECT_EQ(Icons(row), (std::vector<std::string>{"210", "210"}));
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

// ---- Rows and labels made on the UI root ----

// The row template as the content ships it, without its layout.
constexpr const char* kRowTemplate = R"({"name": "MonstersBufferStrip", "components": [
    {"component": "UiRect", "sizeDelta": [240, 40]},
    {"component": "Control_MonstersBufferStrip", "Templated": {"ref": "Templated", "component": "Image"}},
], "children": [
    {"name": "Templated", "active": false, "components": [{"component": "UiRect"}, {"component": "Image"}]},
]})";

// Adds a UI root with a canvas, the AppUI and a battle page, for the indicators that are drawn on
// the UI instead of in the world. Row templates are not set up here: each test writes the content
// it needs, so that one test can start without any.
class OnTheUi : public Indicators {
protected:
    void SetUp() override {
        Indicators::SetUp();
        zn::ComponentType::Register<CharAttributeCtr>("CharAttributeCtr");
        // The battle page asks for the player's record every frame.
        Model::DAL::StatusManager::Instance().GStatus = std::make_shared<Model::InstanceModel::IMGame>();
        uiRoot = &zn::SceneObject::Create("UI Root");
        zn::UiRect::Of(*uiRoot);
        uiRoot->AddComponent<zn::Canvas>();
        ui = &uiRoot->AddComponent<AppUI>();
        zn::SceneObject& pageObject = zn::SceneObject::Create("Page_BattleUI", uiRoot);
        page = &pageObject.AddComponent<Page_BattleUI>();
        // Being a child of the root is not all: the page is also entered in the AppUI's list of
        // pages.
        ui->PageList.emplace_back(page);
    }
    // Finds a character's row in the static list of rows, or gives null if it has none. Entries
    // that no longer point to a row are passed over.
    static Control_MonstersBufferStrip* RowOf(const CharCtr& c) {
        for (const auto& row : Control_MonstersBufferStrip::BufferStripManage)
            if (row && row->monster.Get() == &c.Owner()) return row.Get();
        return nullptr;
    }
    zn::test::ContentFolder content;
    // Plain pointers set by SetUp; they must not be used once TearDown has quit the runtime.
    zn::SceneObject* uiRoot = nullptr;
    AppUI* ui = nullptr;
    Page_BattleUI* page = nullptr;
};

// The second call for the same character must not add a row, hence 2 rows after three calls. A new
// row goes in at index 0 and pushes the older ones back, which leaves the second character's row
// at 0 and the first's at 1.
TEST_F(OnTheUi, EachCharacterGetsOneStatusRowFirstUnderTheRootAndRefreshedAtOnce) {
    log.Expect("no Sprite asset at address \"BufferIcon/Stun\"");
    content.Write("UI/MonstersBufferStrip.object", kRowTemplate);
    CharCtr& first = Monster();
    first.model->m_CharStatusResList.push_back(Status(210, "Stun"));
    CharCtr& second = Monster();
    Control_MonstersBufferStrip::CreateBufferStripByMonster(first.OwnerRef());
    Control_MonstersBufferStrip::CreateBufferStripByMonster(first.OwnerRef());
    Control_MonstersBufferStrip::CreateBufferStripByMonster(second.OwnerRef());
    ASSERT_EQ(Control_MonstersBufferStrip::BufferStripManage.size(), 2u);
    Control_MonstersBufferStrip* row = RowOf(first);
    ASSERT_NE(row, nullptr);
    // Without a gate camera the row stays where it was made: the newest row first under the root.
    EXPECT_EQ(row->Owner().Parent(), uiRoot);
    ASSERT_NE(RowOf(second), nullptr);
    EXPECT_EQ(RowOf(second)->Owner().SiblingIndex(), 0);
    EXPECT_EQ(row->Owner().SiblingIndex(), 1);
    // No frame has run since the row was made, so the icon can only come from a refresh during
    // creation.
    EXPECT_EQ(Icons(*row), std::vector<std::string>{"210"});
    // A row that goes with its character leaves the list.
    second.Owner().SetActive(false);
    zn::Runtime::Frame();
    zn::Runtime::Frame();
    EXPECT_EQ(Control_MonstersBufferStrip::BufferStripManage.size(), 1u);
    EXPECT_EQ(RowOf(second), nullptr);
}

// The report is held back after the first failure, but the search is not: each call looks for the
// template again, so content that arrives later is still picked up.
TEST_F(OnTheUi, AMissingRowTemplateIsReportedOnceAndTriedAgainForTheNextCharacter) {
    log.Expect("the status rows have no template");
    CharCtr& early = Monster();
    CharCtr& later = Monster();
    Control_MonstersBufferStrip::CreateBufferStripByMonster(early.OwnerRef());
    Control_MonstersBufferStrip::CreateBufferStripByMonster(later.OwnerRef());
    EXPECT_TRUE(Control_MonstersBufferStrip::BufferStripManage.empty());
    int reports = 0;
    // Each matching line adds 1, since the comparison gives a bool. Counting is needed because an
    // expected message could otherwise appear any number of times unnoticed.
    for (const std::string& line : log.Lines())
        reports += line.find("the status rows have no template") != std::string::npos;
    EXPECT_EQ(reports, 1);
    // The content is there now: the next character gets its row.
    content.Write("UI/MonstersBufferStrip.object", kRowTemplate);
    Control_MonstersBufferStrip::CreateBufferStripByMonster(later.OwnerRef());
    EXPECT_NE(RowOf(later), nullptr);
}

TEST_F(OnTheUi, TheRowHangsOverTheHeadOnTheBattlePage) {
    content.Write("UI/MonstersBufferStrip.object", kRowTemplate);
    zn::SceneObject& cameraObject = zn::SceneObject::Create("GateCamera");
    cameraObject.SetPosition({0, 1, -10});
    const zn::Camera& camera = cameraObject.AddComponent<zn::Camera>();
    // With a gate camera set, the row moves from the root to the battle page and takes its place
    // from the character's position.
    Model::Logic::LWeather::GateCameraObj = zn::Ref<zn::SceneObject>(&cameraObject);
    CharCtr& monster = Monster();
    monster.Owner().SetPosition({3, 1, 0});
    Control_MonstersBufferStrip::CreateBufferStripByMonster(monster.OwnerRef());
    Control_MonstersBufferStrip* row = RowOf(monster);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Owner().Parent(), &page->Owner());
    // 0.35 above the feet plus the box's height of 2, through the gate camera onto the root's canvas.
    const zn::Vec3 screen = camera.WorldToScreenPoint({3, 1 + 0.35f + 2, 0});
    // The expected point is worked out along the same path, from world to screen to the root's
    // local space. The monster stands at height 1, so the point is at 1 + 0.35 + 2 = 3.35.
    zn::Vec2 expected(0);
    ASSERT_TRUE(zn::UiRect::Of(*uiRoot).ScreenToLocal({screen.x, screen.y}, expected));
    const zn::Vec2 at = zn::UiRect::Of(row->Owner()).AnchoredPosition();
    EXPECT_NEAR(at.x, expected.x, 1e-3f);
    EXPECT_NEAR(at.y, expected.y, 1e-3f);
    // It follows the character.
    monster.Owner().SetPosition({3, 2, 0});
    zn::Runtime::Frame();
    EXPECT_GT(zn::UiRect::Of(row->Owner()).AnchoredPosition().y, at.y);
    // The reference is static and outlasts the test, while other tests here count on there being
    // no gate camera.
    Model::Logic::LWeather::GateCameraObj.Reset();
}

// Kind 1 keeps the template's x of 10, kind 2 is moved 500 to the right to 510, and y stays at 20
// for both. Without its character the label is only hidden; it is destroyed when the component's
// own object goes.
TEST_F(OnTheUi, TheFiguresLabelIsMadeOnceShiftedForItsKindHiddenWithoutItsCharacterAndGoesWithItsComponent) {
    content.Write("Prefabs/UI/UIStatusLable.object", R"({"name": "UIStatusLable", "position": [10, 20, 0],
        "components": [{"component": "UiRect"}], "children": [{"name": "Label", "components": [
        {"component": "UiRect"}, {"component": "Text"}]}]})");
    CharCtr& monster = Monster();
    struct Case {
        int showType;
        float x;
    };
    for (const Case c : {Case{1, 10}, Case{2, 510}}) {
        SCOPED_TRACE(c.showType);
        // Each case has its own holder, so the label of the case before cannot be mistaken for
        // this one.
        zn::SceneObject& holder = zn::SceneObject::Create("Inspector");
        auto& figures = holder.AddComponent<CharAttributeCtr>();
        figures.ShowType = c.showType;
        figures.charObj = monster.OwnerRef();
        zn::Runtime::Frame();
        const zn::Ref<zn::SceneObject> lab = figures.lab;
        ASSERT_TRUE(lab);
        EXPECT_EQ(lab->Parent(), uiRoot);
        EXPECT_FLOAT_EQ(lab->LocalPosition().x, c.x);
        EXPECT_FLOAT_EQ(lab->LocalPosition().y, 20);
        EXPECT_TRUE(zn::NearlyEqual(lab->LocalScale(), zn::Vec3(1)));
        // A second frame shows that the label is kept: the same object must still be there, not a
        // new one made per frame.
        zn::Runtime::Frame();
        EXPECT_EQ(figures.lab.Get(), lab.Get());
        monster.Owner().SetActive(false);
        zn::Runtime::Frame();
        EXPECT_FALSE(lab->ActiveSelf());
        // Switched on again for the next case, which shares this monster and needs its label
        // visible.
        monster.Owner().SetActive(true);
        zn::SceneObject::Destroy(holder);
        zn::Runtime::Frames(2);
        EXPECT_FALSE(lab);
    }
}

}  // namespace
