/*
 * Checks the figures, bars and icons shown during battle against the player's record. The fixture
 * builds the battle page, its header and a gate camera by hand, puts a game with one player into
 * StatusManager, and the tests then change that record, run frames and read the widgets. Values
 * meant for the first display are set before Open, later changes after it, since some parts follow
 * on the next frame and others only at certain frame counts. The gate, the drama flag, the
 * platform and the map flag are globals that the tests set directly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Model/DAL/GameSettingManager.h"
#include "Model/DAL/StatusManager.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Entity/PropsType.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/input/TouchManager.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Layout.h"
#include "platform/PlatformSdk.h"
#include "presentation/GamePlayCameraCtr.h"
#include "support/ContentFolder.h"
#include "ui/MultiObjectManager.h"
#include "ui/RegisterUi.h"
#include "ui/UiRootFixture.h"
#include "ui/controls/Control_TouchImageButton.h"
#include "ui/pages/Control_BattleHeader.h"
#include "ui/pages/Control_InstallChipShrinkItem.h"
#include "ui/pages/Page_BattleUI.h"
#include "ui/pages/Page_MaxMap.h"

using namespace zn;
using Model::InstanceModel::IMRole;
using Model::Logic::LGame;

namespace {

// Makes a named child with a Text on it. The name matters, because parts are found again by path,
// as TextOf and FillOf do.
Text& Label(SceneObject& parent, const std::string& name) {
    return SceneObject::Create(name, &parent).AddComponent<Text>();
}
Image& Picture(SceneObject& parent, const std::string& name) {
    return SceneObject::Create(name, &parent).AddComponent<Image>();
}

// The heroine's record in the loaded game, and the battle page with its header as the HUD scene lays them out.
class BattleHud : public uitest::UiRootTest {
protected:
    // The base set-up comes first, since the stack, the log and the page helpers belong to it.
    // Nothing is opened here: each test can still change the record or add widgets before it calls
    // Open.
    void SetUp() override {
        UiRootTest::SetUp();
        ::RegisterUiComponents();
        // Icons are pictures this test does not ship.
        log.Expect("cannot load Sprite");
        // One side weapon, prop 300, with three casts and a cool time of 10. The side weapon test
        // takes its expected fill and remaining time from these figures.
        content.Write("csv/Props.csv",
                      "ID,Name,Model,Icon,Type,EquippedPart,SignName,Level,CastCount,CastCoolTime\n"
                      "300,Dart,Gem,dart,OtherWeapon,Weapon,,0,3,10\n");
        auto game = std::make_shared<Model::InstanceModel::IMGame>();
        player = std::make_shared<IMRole>();
        player->RoleID = 540;
        // Life starts at its limit, so the life bar begins full and a test sees only the drop it
        // causes itself.
        player->CurHP = 500;
        player->CurMP = 40;
        player->Gold = 300;
        attr().LifeLimit = 500;
        attr().EnergyLimit = 100;
        game->RoleStatusList = {player};
        // The HUD reads the game from here. The fixture keeps its own pointer to the same player,
        // so a change through it is seen at the next update.
        Model::DAL::StatusManager::Instance().GStatus = game;
        // Her object: the side weapons' figures come through her statuses.
        SceneObject::Create(Model::Logic::LPlayerStatus::CurrentPlayer).AddComponent<CharInstanceModel>();

        page = &AddPage<Page_BattleUI>("Page_BattleUI");
        SceneObject& p = page->Owner();
        page->ImageMagic = Picture(p, "GoldIcon");
        page->TextMagic = Label(p, "Gold");
        // The resting places of the gold icon and its label. The bounce test measures from these
        // heights and expects both to come back to them.
        page->ImageMagic->Owner().SetLocalPosition({-800, 400, 0});
        page->TextMagic->Owner().SetLocalPosition({-700, 400, 0});
        SceneObject& bar = SceneObject::Create("ShortcutBar", &p);
        Picture(bar, "Image (4)");
        Label(Picture(bar, "Image").Owner(), "Text");
        page->ShortcutBarObj = bar;
        // Both side weapons get the same parts under the same names, so one set of paths serves
        // for either.
        for (int i = 1; i <= 2; ++i) {
            SceneObject& w = SceneObject::Create("OtherWeapon" + std::to_string(i), &p);
            Picture(w, "Image (2)");
            Label(Picture(w, "Image").Owner(), "Text");
            Picture(w, "Image (3)");
            Label(w, "Text (1)");
            (i == 1 ? page->OtherWeapon1 : page->OtherWeapon2) = w;
        }
        // Each count sits under a parent of its own, because it is the parent that is hidden when
        // there is nothing to count.
        for (auto* magic : {&page->RedMagicText, &page->GreenMagicText, &page->PuperMagicText})
            *magic = Label(SceneObject::Create("Magic", &p), "Count");

        header = &SceneObject::Create("Header", &p).AddComponent<Control_BattleHeader>();
        SceneObject& h = header->Owner();
        header->ImageBloodRed = Picture(h, "Red");
        header->ImageBloodGreen = Picture(h, "Green");
        header->ImageBloodLight = Picture(h, "Flash");
        // Hidden at the start, so a test that finds it shown knows that the header switched it on.
        header->ImageBloodLight->Owner().SetActive(false);
        header->ImageMagic = Picture(h, "Energy");
        header->TextBoold = Label(h, "Life");
        header->TextMagic = Label(h, "EnergyText");
        // The pattern for the energy dividers. It stays hidden and stands outside the Dividers
        // group, so counting the group's children does not include it.
        header->ImageMagicSplitTemplated = Picture(h, "Divider");
        header->ImageMagicSplitTemplated->Owner().SetActive(false);
        header->ImageMagicLimit = SceneObject::Create("Dividers", &h).AddComponent<HorizontalLayoutGroup>();
        header->KilledNum = Label(h, "Cores");
        header->KilledIcon = SceneObject::Create("CoreIcon", &h);

        // The gate camera with its red overlay.
        SceneObject& camera = SceneObject::Create("Main Camera");
        red = &SceneObject::Create("RedEffect", &camera);
        // The overlay starts hidden for the same reason as the flash: only low life may bring it
        // up.
        red->SetActive(false);
        camera.AddComponent<GamePlayCameraCtr>().RedEffect = *red;
        Model::Logic::LWeather::GateCameraObj = camera;
    }

    // Relies on a new IMRole bringing its own FightAttribute, as the set-up writes to it without
    // creating one.
    Model::InstanceModel::IMRoleAttribute& attr() { return *player->FightAttribute; }
    void Open() { Start("Page_BattleUI"); }
    // Runs frames up to the next multiple of n of the global frame count.
    void FramesToMultipleOf(int n) {
        // At least one frame runs even if the count is already a multiple: with n = 30 and a count
        // of 60 it stops at 90. A change made just before the call is therefore always followed by
        // an update. n must not be 0.
        do Runtime::Frame();
        while (Time::FrameCount() % n != 0);
    }
    // The path steps down through child names divided by slashes. The part and its component have
    // to exist, as neither is checked before use.
    std::string TextOf(const Ref<SceneObject>& o, const char* path) {
        return o->FindChild(path)->GetComponent<Text>()->text;
    }
    float FillOf(const Ref<SceneObject>& o, const char* path) {
        return o->FindChild(path)->GetComponent<Image>()->FillAmount();
    }
    int Dividers() { return header->ImageMagicLimit->Owner().ChildCount(); }

    test::ContentFolder content;
    std::shared_ptr<IMRole> player;
    // These point into objects that belong to the scene; the fixture never deletes them.
    Page_BattleUI* page = nullptr;
    Control_BattleHeader* header = nullptr;
    SceneObject* red = nullptr;
};

}  // namespace

// Life drops from 500 to 400. The green bar and the text follow at once, while PreHP, which the
// red bar shows, trails behind: the gap of 100 closes by 6 to 494, then by 5.64 to 488.36, and so
// on.
TEST_F(BattleHud, TheTrailingLifeBarClosesSixPercentAFrameAndSnapsBelowTen) {
    Open();
    EXPECT_EQ(header->TextBoold->text, "500/500");
    player->CurHP = 400;
    Runtime::Frame();
    EXPECT_FLOAT_EQ(header->ImageBloodGreen->FillAmount(), 0.8f);
    EXPECT_FLOAT_EQ(header->PreHP, 494);
    EXPECT_EQ(header->TextBoold->text, "400/500");
    float pre = header->PreHP;
    int frames = 1;
    // PreHP must reach exactly 400. Steps of six percent alone would never quite close the gap:
    // after 200 frames about 0.0004 would be left, so a final snap is needed. The limit of 200
    // keeps a bar that never arrives from hanging the test.
    while (header->PreHP != 400 && frames < 200) {
        Runtime::Frame();
        EXPECT_LT(header->PreHP, pre);
        pre = header->PreHP;
        ++frames;
    }
    EXPECT_EQ(header->PreHP, 400);
    // Only now does the red bar stand where the green one has stood since the first frame, at 400
    // of 500.
    EXPECT_FLOAT_EQ(header->ImageBloodRed->FillAmount(), 0.8f);
    // Once caught up the text is left alone.
    header->TextBoold->text = "kept";
    Runtime::Frame();
    EXPECT_EQ(header->TextBoold->text, "kept");
}

// The border lies at 30 percent of the life limit: 145 of 500 is 29 percent and gives the warning,
// 150 is exactly 30 percent and does not. A drama hides both signs although life is still low.
TEST_F(BattleHud, LowLifeFlashesAndReddensTheCameraOutsideDramas) {
    Open();
    player->CurHP = 145;
    Runtime::Frame();
    EXPECT_TRUE(header->ImageBloodLight->Owner().ActiveSelf());
    EXPECT_TRUE(red->ActiveSelf());
    LGame::InDrama = true;
    Runtime::Frame();
    EXPECT_FALSE(header->ImageBloodLight->Owner().ActiveSelf());
    EXPECT_FALSE(red->ActiveSelf());
    LGame::InDrama = false;
    // The drama is over here, so only the life value can keep the overlay hidden.
    player->CurHP = 150;
    Runtime::Frame();
    EXPECT_FALSE(red->ActiveSelf());
}

// One divider stands between each two full blocks of 60 energy: 120 has two blocks and one
// divider, 300 has five blocks and four. 100 holds a single full block and gets none.
TEST_F(BattleHud, EnergyDividersFollowTheLimit) {
    Open();
    struct Case {
        int limit, dividers, padding;
        float spacing;
    };
    // Spacing is written only from 180 on; below 60 the old dividers go and the layout stays.
    const Case cases[] = {{100, 0, 484, 0}, {120, 1, 239, 0}, {180, 2, 157, 157},
                          {300, 4, 92, 92}, {59, 0, 92, 92},  {0, 0, 92, 92}};
    // The order of the cases matters, since all run on the same header. 59 and 0 are expected to
    // keep the padding and spacing of 92 that the case of 300 left behind. The other paddings fit
    // (484 - 6 x dividers) / blocks, cut to a whole number: for 180 that is 472 / 3, or 157.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        attr().EnergyLimit = c.limit;
        Runtime::Frame();
        EXPECT_EQ(Dividers(), c.dividers);
        EXPECT_EQ(header->ImageMagicLimit->padding.left, c.padding);
        EXPECT_EQ(header->ImageMagicLimit->padding.right, c.padding);
        EXPECT_EQ(header->ImageMagicLimit->spacing, c.spacing);
        // The current energy is written as it is, even above the limit, so the last case reads
        // 40/0.
        EXPECT_EQ(header->TextMagic->text, "40/" + std::to_string(c.limit));
    }
}

// The first half checks what stands there right after opening, the second what follows a change of
// gold, potions and casts. It waits for a frame count divisible by 30, by which time all of these
// have been refreshed.
TEST_F(BattleHud, ShowsGoldPotionsAndSideWeapons) {
    auto potion = std::make_shared<Model::InstanceModel::IMRoleShortcutKey>();
    potion->Num = 3;
    player->ShortcutKeyList = {potion};
    auto dart = std::make_shared<Model::InstanceModel::IMRoleOtherWeapon>();
    dart->PropsID = 300;
    // One of three casts is left, so the weapon is still recharging and its cool time has to show.
    dart->CastCount = 1;
    dart->CurrentCastTime = 3.2f;
    // The second entry is an empty record without a weapon, and its place on the page has to be
    // hidden.
    player->OtherWeaponList = {dart, std::make_shared<Model::InstanceModel::IMRoleOtherWeapon>()};
    Open();
    EXPECT_EQ(TextOf(page->ShortcutBarObj, "Image/Text"), "3");
    // The potion picture is either full or empty: 1 while any potion is left, 0 when the last is
    // gone.
    EXPECT_EQ(FillOf(page->ShortcutBarObj, "Image (4)"), 1);
    EXPECT_TRUE(page->OtherWeapon1->ActiveSelf());
    EXPECT_FALSE(page->OtherWeapon2->ActiveSelf());
    EXPECT_EQ(TextOf(page->OtherWeapon1, "Image/Text"), "1");
    // 3.2 of the cool time of 10 have passed, so 1 - 0.32 = 0.68 is still covered, and the 6.8
    // left are shown as 7.
    EXPECT_NEAR(FillOf(page->OtherWeapon1, "Image (3)"), 0.68f, 1e-5f);
    EXPECT_EQ(TextOf(page->OtherWeapon1, "Text (1)"), "7");
    EXPECT_EQ(page->TextMagic->text, "300");

    // Changes show on their cadences.
    player->Gold = 1250;
    potion->Num = 0;
    dart->CastCount = 3;
    FramesToMultipleOf(30);
    EXPECT_EQ(page->TextMagic->text, "1250");
    EXPECT_EQ(TextOf(page->ShortcutBarObj, "Image/Text"), "0");
    EXPECT_EQ(FillOf(page->ShortcutBarObj, "Image (4)"), 0);
    // With all three casts back there is nothing to wait for, so the cover and the remaining time
    // both disappear.
    EXPECT_FALSE(page->OtherWeapon1->FindChild("Image (3)")->ActiveSelf());
    EXPECT_FALSE(page->OtherWeapon1->FindChild("Text (1)")->ActiveSelf());
    // The page also keeps the count of the first weapon in a static member, which has to follow
    // the record.
    EXPECT_EQ(Page_BattleUI::OtherWeapon1CastCount, 3);
}

// The same prop can lie in the list more than once, and the counts are added up: 2 + 1 = 3. A kind
// that she does not carry hides its whole parent instead of showing a zero.
TEST_F(BattleHud, MagicCountsShowOnlyFromOne) {
    auto red1 = std::make_shared<Model::InstanceModel::IMRoleProps>();
    red1->PropID = 401;
    red1->Num = 2;
    auto red2 = std::make_shared<Model::InstanceModel::IMRoleProps>();
    red2->PropID = 401;
    red2->Num = 1;
    player->PropsList = {red1, red2};
    Open();
    EXPECT_EQ(page->RedMagicText->text, "3");
    EXPECT_TRUE(page->RedMagicText->Owner().Parent()->ActiveSelf());
    EXPECT_FALSE(page->GreenMagicText->Owner().Parent()->ActiveSelf());
    EXPECT_FALSE(page->PuperMagicText->Owner().Parent()->ActiveSelf());
}

// Cores count only if they were found in the current gate. Of the three entries two belong to gate
// 41, 2 + 1 = 3 of the 5 needed; the 4 from gate 12 would make it 7 if they were counted by
// mistake.
TEST_F(BattleHud, MagicCoresCountOnlyTheCurrentZintelGate) {
    auto gate = std::make_shared<Model::Entity::EGate>();
    gate->ID = 41;
    gate->IsMagicZintel = true;
    gate->NeedMagicCore = 5;
    Model::Logic::LMapStatus::CurrentGate = gate;
    for (auto [gateId, num] : {std::pair{41, 2}, {41, 1}, {12, 4}}) {
        auto core = std::make_shared<Model::InstanceModel::IMRoleProps>();
        core->Type = Model::Entity::PropsType::MagicCore;
        core->GateID = gateId;
        core->Num = num;
        player->PropsList.push_back(core);
    }
    Open();
    EXPECT_TRUE(header->KilledIcon->ActiveSelf());
    EXPECT_EQ(header->KilledNum->text, "3/5");
    // CurrentGate shares this object, so the header sees the change at its next frame. On such a
    // gate the cores are not shown, though the gate still asks for them.
    gate->IsBoosGate = true;
    Runtime::Frame();
    EXPECT_FALSE(header->KilledIcon->ActiveSelf());
    EXPECT_FALSE(header->KilledNum->Owner().ActiveSelf());
}

// An empty role list must neither crash the page nor write anything; the labels keep the empty
// text they were created with.
TEST_F(BattleHud, WithoutAPlayerNothingIsWritten) {
    Model::DAL::StatusManager::Instance().GStatus->RoleStatusList.clear();
    Open();
    // Any 31 frames in a row contain a multiple of 30, so the updates that run on that cadence are
    // covered too.
    Runtime::Frames(31);
    EXPECT_EQ(header->TextBoold->text, "");
    EXPECT_EQ(page->TextMagic->text, "");
}

// The panel is filled by a direct call, so neither Open nor a frame is needed. A share is shown as
// a whole percent, rounded up, but a tiny excess from the multiplication must not count: 0.07 x
// 100 gives 7.000000000000001 in double precision and a plain rounding up would show 8%.
TEST_F(BattleHud, AttributePercentsRoundUpWithoutBinaryNoise) {
    auto& panel = SceneObject::Create("Attr", &page->Owner()).AddComponent<Control_PlayerAttr>();
    panel.ARPValue = Label(panel.Owner(), "ARP");
    panel.CritValue = Label(panel.Owner(), "Crit");
    panel.CHDValue = Label(panel.Owner(), "CHD");
    struct Case {
        double value;
        const char* shown;
    };
    // 0.15 x 100 is a hair above 15 in binary and must stay 15%; any real part above a whole percent rounds up.
    const Case cases[] = {{0, "0%"},      {0.15, "15%"}, {0.155, "16%"}, {0.07, "7%"},
                          {0.151, "16%"}, {0.29, "29%"}, {1, "100%"},    {0.0001, "1%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        attr().PenetrateScale = c.value;
        attr().CriticalStrikeOdds = c.value;
        // This one is a factor and not a share, so it is written with two decimals instead of a
        // percent sign.
        attr().Critical = 1.5;
        panel.UpdatePlayerAttr(player);
        EXPECT_EQ(panel.ARPValue->text, c.shown);
        EXPECT_EQ(panel.CritValue->text, c.shown);
        EXPECT_EQ(panel.CHDValue->text, "1.50");
    }
}

// Zero is also a value to be shown. A header that writes only on change and takes 0 as the last
// value shown would leave these labels empty, which is what this guards against. The limit of 0
// must also pass through the divider count without adding any.
TEST_F(BattleHud, ZeroEnergyAndZeroCoresAreWrittenAtTheFirstFrame) {
    auto gate = std::make_shared<Model::Entity::EGate>();
    gate->ID = 41;
    gate->IsMagicZintel = true;
    gate->NeedMagicCore = 0;
    Model::Logic::LMapStatus::CurrentGate = gate;
    player->CurMP = 0;
    attr().EnergyLimit = 0;
    Open();
    EXPECT_EQ(header->KilledNum->text, "0/0");
    EXPECT_EQ(header->TextMagic->text, "0/0");
    EXPECT_EQ(Dividers(), 0);
}

// The equipment list is a null pointer here and not just empty, so the page has to test for it
// before looking for the main weapon.
TEST_F(BattleHud, WithoutEquipmentTheMainWeaponIconHides) {
    SceneObject& weapon = SceneObject::Create("MainWeapon", &page->Owner());
    Picture(weapon, "Image (2)");
    page->MainWeapon = weapon;
    player->EquipmentList.reset();
    Open();
    EXPECT_FALSE(weapon.FindChild("Image (2)")->ActiveSelf());
}

// Each kind of chip gets one item, placed where the kind first appears in the equipment, with its
// number kept in InstallChipsNum. The test then changes only the order, and at last the number of
// kinds, to see the row laid out again.
TEST_F(BattleHud, InstalledChipsLayOutInTheOrderTheyAppear) {
    SceneObject& templates = SceneObject::Create("Templates");
    SceneObject& item = SceneObject::Create("InstallChipShrinkItem", &templates);
    UiRect::Of(item);
    item.AddComponent<Control_InstallChipShrinkItem>();
    // The items are made from this template, so it has to be loaded before the chips are first
    // updated.
    MultiObjectManager::Load(&templates);
    SceneObject& group = SceneObject::Create("Chips", &page->Owner());
    UiRect::Of(group);
    page->InstallChipsGroupObj = group;
    // Only equipment of type MChip belongs in the row; the ID tells the kinds apart.
    auto chip = [](int id) {
        auto e = std::make_shared<Model::InstanceModel::IMRoleEquipment>();
        e->Type = Model::Entity::EquipmentType::MChip;
        e->PropsID = id;
        return e;
    };
    // Puts a space after each name, the last one too, hence the space at the end of the expected
    // strings.
    auto names = [&] {
        std::string s;
        for (SceneObject* c : group.Children()) s += c->Name() + " ";
        return s;
    };
    *player->EquipmentList = {chip(7), chip(5), chip(7)};
    Open();
    page->UpdateInstallChips();
    // Three chips of two kinds: 7 comes first and is counted twice, 5 follows.
    EXPECT_EQ(names(), "7 5 ");
    EXPECT_EQ(page->InstallChipsNum.at(7), 2);
    // The same chips and counts in another order lay the row out again.
    *player->EquipmentList = {chip(5), chip(7), chip(7)};
    // The counts per kind are the same as before, two of 7 and one of 5. A page that compared only
    // those would keep the old row.
    page->UpdateInstallChips();
    EXPECT_EQ(names(), "5 7 ");

    // Nine kinds: the ninth starts the second row, which is shifted left.
    player->EquipmentList->clear();
    for (int id = 1; id <= 9; ++id) player->EquipmentList->push_back(chip(id));
    page->UpdateInstallChips();
    // Stops the test here if an item is lacking, because the children up to index 8 are read next.
    ASSERT_EQ(group.ChildCount(), 9);
    const Vec2 first = UiRect::Of(group.Child(0)).AnchoredPosition();
    const Vec2 eighth = UiRect::Of(group.Child(7)).AnchoredPosition();
    const Vec2 ninth = UiRect::Of(group.Child(8)).AnchoredPosition();
    EXPECT_NEAR(first.x, 85, 1e-4f);
    EXPECT_NEAR(first.y, -65.7f, 1e-4f);
    // Items stand 53 apart, so the eighth is at 85 + 371 = 456. The ninth starts 26.8 further left
    // than the first and 46.3 lower, at 58.2 and -112.
    EXPECT_NEAR(eighth.x, 85 + 53 * 7, 1e-3f);
    EXPECT_NEAR(ninth.x, 58.2f, 1e-4f);
    EXPECT_NEAR(ninth.y, -65.7f - 46.3f, 1e-4f);
}

// The head shows the cup of her highest licence as its star, or no star and no name without a licence.
TEST_F(BattleHud, TheHeadsStarIsTheCupOfTheHighestLicence) {
    // Two licences, of which number 2 is the higher one.
    content.Write("csv/License.csv",
                  "ID,Tag,Name,Type\n1,Trainee,license_1,TraineeVarnikLicense\n"
                  "2,Junior,license_2,JuniorVarnik\n");
    SceneObject& h = SceneObject::Create("Head", &page->Owner());
    // Switched off before the component is added, so the head does not refresh while its pictures
    // and labels are still unset.
    h.SetActive(false);
    auto& head = h.AddComponent<Control_PlayerHead>();
    head.ImageStar = Picture(h, "Star");
    head.TextLicenseName = Label(h, "Licence");
    head.PlayerName = Label(h, "Name");
    // Three separate empty sprites. They are told apart by identity alone, so no picture has to be
    // loaded.
    head.SpriteGoldStar = std::make_shared<Sprite>();
    head.SpriteSilverStar = std::make_shared<Sprite>();
    head.SpriteCopperStar = std::make_shared<Sprite>();
    Open();
    using Model::Entity::LicenseCupType;
    auto licence = [](int id, LicenseCupType cup) {
        auto l = std::make_shared<Model::InstanceModel::IMRoleLicense>();
        l->LicenseID = id;
        l->CupType = cup;
        return l;
    };
    // The third case is the telling one: the higher licence has only a copper cup and the lower a
    // gold one. The copper star has to show, as the licence decides and not the best cup.
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<Model::InstanceModel::IMRoleLicense>> licences;
        std::shared_ptr<Sprite> star;  // none: hidden
    } cases[] = {
        {"none", {}, nullptr},
        {"gold", {licence(1, LicenseCupType::Gold)}, head.SpriteGoldStar},
        {"the higher licence counts",
         {licence(2, LicenseCupType::Copper), licence(1, LicenseCupType::Gold)},
         head.SpriteCopperStar},
        {"silver", {licence(2, LicenseCupType::Silver)}, head.SpriteSilverStar},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->LicenseList = c.licences;
        player->NickName = "Kessra";
        // Off first, since switching on an object that is already on changes nothing and would not
        // refresh the head for the next case.
        h.SetActive(false);
        h.SetActive(true);  // the head refreshes when it is shown
        // The star and the licence name appear and disappear together, while the player's name is
        // written in every case.
        EXPECT_EQ(head.ImageStar->Owner().ActiveSelf(), c.star != nullptr);
        EXPECT_EQ(head.TextLicenseName->Owner().ActiveSelf(), c.star != nullptr);
        if (c.star) {
            EXPECT_EQ(head.ImageStar->sprite, c.star);
        }
        EXPECT_EQ(head.PlayerName->text, "Kessra");
    }
}

// A change of gold writes the new sum and bounces the label and its icon up by 10 and back, each way 0.2 s.
TEST_F(BattleHud, AGoldChangeBouncesTheCurrencyAndWritesTheSum) {
    Open();
    Runtime::Frames(3);
    EXPECT_EQ(page->TextMagic->text, "300");
    // A copy taken at rest; the position itself moves during the bounce.
    const Vec3 rest = page->ImageMagic->Owner().LocalPosition();
    player->Gold = 450;
    // A single frame has to be enough for the new sum; the bounce then goes on over the frames
    // that follow.
    Runtime::Frame();
    EXPECT_EQ(page->TextMagic->text, "450");
    float iconTop = rest.y, labelTop = 400;
    // At 60 frames a second this is half a second, which covers the 0.4 s of the bounce.
    for (int i = 0; i < 30; ++i) {  // 0.2 s up, 0.2 s back, and a little more
        Runtime::Frame();
        // The highest point is collected over all frames, so the test need not know in which frame
        // the turn comes.
        iconTop = std::max(iconTop, page->ImageMagic->Owner().LocalPosition().y);
        labelTop = std::max(labelTop, page->TextMagic->Owner().LocalPosition().y);
    }
    EXPECT_NEAR(iconTop, rest.y + 10, 0.01);
    EXPECT_NEAR(labelTop, 400 + 10, 0.01);
    EXPECT_NEAR(page->ImageMagic->Owner().LocalPosition().y, rest.y, 0.01);
    EXPECT_NEAR(page->TextMagic->Owner().LocalPosition().y, 400, 0.01);
    // The bounce goes straight up and down; the icon must not drift sideways.
    EXPECT_FLOAT_EQ(page->ImageMagic->Owner().LocalPosition().x, rest.x);
}

// A status line over a character stays while that character stands and hides once it is gone.
TEST_F(BattleHud, AStatusLineHidesOnceItsCharacterIsGone) {
    SceneObject& bat = SceneObject::Create("Bat_3");
    bat.AddComponent<CharInstanceModel>();
    SceneObject& line = SceneObject::Create("StatusLine");
    auto& view = line.AddComponent<ViewStatusInfo>();
    view.CharName = "Bat_3";
    view.lab = SceneObject::Create("Label", &line);
    Runtime::Frames(2);
    EXPECT_TRUE(view.lab->ActiveSelf());
    // Switching the character off is enough to count as gone; the object need not be destroyed.
    bat.SetActive(false);
    Runtime::Frame();
    EXPECT_FALSE(view.lab->ActiveSelf());
    // Without a name there is nothing to follow.
    view.lab->SetActive(true);
    // The label has just been switched on again by hand. Without that it would still be hidden
    // from the step before, and the check would prove nothing.
    view.CharName.clear();
    Runtime::Frame();
    EXPECT_FALSE(view.lab->ActiveSelf());
}

// The map key opens the world map over the battle page, but not during a drama nor while the map shows.
TEST_F(BattleHud, TheMapKeyOpensTheWorldMapOutsideDramas) {
    auto& map = AddPage("Page_MaxMap");
    Open();
    Runtime::Frames(2);
    ASSERT_EQ(stack->PageCount(), 1);
    // Sends the map key as a touch, gives one frame for it to be read and two more for a page to
    // open. The same wait is used where nothing may open, so a late opening would be noticed as
    // well.
    auto press = [] {
        Model::Logic::TouchManager::SetTouch(Model::Entity::InputCode::MiniMap, Model::Entity::KeyPressType::Down);
        Runtime::Frame();
        Runtime::Frames(2);
    };
    LGame::InDrama = true;
    press();
    EXPECT_EQ(map.inits, 0) << "during a drama";
    LGame::InDrama = false;
    // The drama is over, so only this flag can hold the key back now.
    Page_MaxMap::IsShow = true;
    press();
    EXPECT_EQ(map.inits, 0) << "while the map shows";
    Page_MaxMap::IsShow = false;
    press();
    // The count runs on over all three presses, so 1 means that only the last one opened the map.
    EXPECT_EQ(map.inits, 1);
    EXPECT_EQ(stack->PageCount(), 2) << "over the battle page";
}

// The gift button and the resurrection coins belong to one edition: there the gift shows until it is received and
// the coins show their count; elsewhere both stay hidden.
TEST_F(BattleHud, TheEditionsGiftAndCoinsShowOnlyInThatEdition) {
    SceneObject& p = page->Owner();
    // The set-up leaves these parts out, so they are added here before the first update touches
    // them.
    page->GitBtn = SceneObject::Create("Gift", &p).AddComponent<Control_TouchImageButton>();
    page->FuHuo = SceneObject::Create("Coins", &p);
    page->FuHuoBiNum = Label(*page->FuHuo, "Count");
    auto& setting = *Model::DAL::GameSettingManager::Instance().GameSetting;
    setting.ResurrectionCoinNum = 4;
    struct Case {
        Model::Entity::PlatformType platform;
        bool received, gift, coins;
    } cases[] = {{Model::Entity::PlatformType::brimlow, false, true, true},
                 {Model::Entity::PlatformType::brimlow, true, false, true},
                 {static_cast<Model::Entity::PlatformType>(0), false, false, false}};
    for (const Case& c : cases) {
        // Joins the platform and the received flag into one number, so a failure tells which case
        // it came from.
        SCOPED_TRACE(static_cast<int>(c.platform) * 10 + c.received);
        PlatformSdk::PlatformType = c.platform;
        setting.ReceivedGift = c.received;
        page->ChangeBrimlowUI();
        EXPECT_EQ(page->GitBtn->Owner().ActiveSelf(), c.gift);
        EXPECT_EQ(page->FuHuo->ActiveSelf(), c.coins);
        // A gift that shows must also react to a click, so its handler is checked only where the
        // button is visible.
        if (c.gift) {
            EXPECT_TRUE(static_cast<bool>(page->GitBtn->OnClicked));
        }
        // The count is compared only where the coins show. In the second case they do so although
        // the gift has been received, as the two do not depend on each other.
        if (c.coins) {
            EXPECT_EQ(page->FuHuoBiNum->text, "4");
        }
    }
}
