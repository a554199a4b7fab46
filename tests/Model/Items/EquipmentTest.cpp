// Putting pieces on and taking them off, the figure's model parts, side weapons, upgrade entries, the losses of a
// run reset, and the equipment operations of the inventory.
#include <gtest/gtest.h>

#include <algorithm>

#include "Model/Entity/PropsRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Items/ItemsFixture.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/player/LPlayerPropsStatus.h"
#include "engine/render/Renderers.h"

namespace zn::test {
namespace {

using Model::Entity::EquipmentSlot;
using Model::Entity::EquipmentType;
using Model::Entity::QualityType;
using Model::InstanceModel::IMIntensifyMaterial;
using Model::Logic::LPlayerPropsStatus;
using Model::Logic::LPlayerStatus;

// Moves items between the bag and the worn list and checks both sides, since a piece changes its
// object on the way but keeps its attribute set and logs. Wear starts from a freshly owned item;
// Part builds named objects under the player, whose names decide what the figure shows. The later
// tests reach the same record through the inventory operations, which put on, swap and upgrade by
// item number. Tables are rewritten before the call that reads them.
class EquipmentTest : public ItemsFixture {
protected:
    // The item has to be in the bag first, because ChangeEquipment finds it by its record ID. The
    // result is null when the slot refuses the item.
    LPlayerStatus::EquipmentPtr Wear(int id, EquipmentSlot slot) {
        return LPlayerStatus::ChangeEquipment(Own(id)->ID, slot);
    }
    SceneObject& Part(const std::string& name, SceneObject* parent = nullptr) {
        return SceneObject::Create(name, parent ? parent : player);
    }
};

// The piece replaced is the one that goes back to the bag, whatever is worn after it; HP stays as it was.
TEST_F(EquipmentTest, ASwapTakesOffTheReplacedPieceAndKeepsTheOthersAndTheHP) {
    const auto plate = Wear(kPlate, EquipmentSlot::Body);
    const auto chip = Wear(kChip, EquipmentSlot::MChip);
    ASSERT_NE(plate, nullptr);
    ASSERT_NE(chip, nullptr);
    // Set after the first two pieces, so that just the swap could disturb it. The check at the end
    // allows for a lower life limit: with a limit of 30, HP would be 30.
    record->CurHP = 40;
    const auto mail = Wear(kMail, EquipmentSlot::Body);
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(WornIn(EquipmentSlot::Body), mail);
    EXPECT_EQ(WornIn(EquipmentSlot::MChip), chip);
    EXPECT_EQ(record->EquipmentList->size(), 2u);
    ASSERT_EQ(record->PropsList.size(), 1u);
    EXPECT_EQ(record->PropsList[0]->PropID, kPlate);
    // Compares pointers: the piece returns with the very set it was worn with, not with a new
    // draw.
    EXPECT_EQ(record->PropsList[0]->Attribute, plate->Attribute);
    EXPECT_EQ(record->CurHP, std::min(40, record->FightAttribute->LifeLimit));
}

TEST_F(EquipmentTest, ASecondChipJoinsTheFirstAndASecondArmourSendsTheFirstBack) {
    const auto chip1 = Wear(kChip, EquipmentSlot::MChip);
    const auto chip2 = Wear(kChip, EquipmentSlot::MChip);
    ASSERT_NE(chip1, nullptr);
    ASSERT_NE(chip2, nullptr);
    // The chip slot holds several pieces, unlike Body, so the first chip stays on beside the
    // second.
    EXPECT_EQ(record->EquipmentList->size(), 2u);

    const auto plate = Wear(kPlate, EquipmentSlot::Body);
    const auto mail = Wear(kMail, EquipmentSlot::Body);
    EXPECT_EQ(WornIn(EquipmentSlot::Body), mail);
    ASSERT_FALSE(record->PropsList.empty());
    // A piece taken off goes to the front of the bag and is not marked as new.
    EXPECT_EQ(record->PropsList[0]->PropID, kPlate);
    EXPECT_EQ(record->PropsList[0]->Attribute, plate->Attribute);
    EXPECT_FALSE(record->PropsList[0]->IsNew);
    // Two chips and the mail.
    EXPECT_EQ(record->EquipmentList->size(), 3u);
}

// A refusal gives null and leaves the item where it was. The three cases are an item that is no
// equipment, a part that does not match the slot, and an ID that no record has.
TEST_F(EquipmentTest, PutOnRefusesWhatIsNotEquipmentOrDoesNotFit) {
    const auto potion = Own(kPotion);
    EXPECT_EQ(LPlayerStatus::ChangeEquipment(potion->ID, EquipmentSlot::None), nullptr);
    const auto sword = Own(kSword);
    EXPECT_EQ(LPlayerStatus::ChangeEquipment(sword->ID, EquipmentSlot::Body), nullptr);
    EXPECT_EQ(LPlayerStatus::ChangeEquipment("missing", EquipmentSlot::Body), nullptr);
    EXPECT_EQ(Owned(kSword), 1);
    EXPECT_TRUE(record->EquipmentList->empty());
}

TEST_F(EquipmentTest, AWeaponEnablesTheCastsOfItsModelOnly) {
    using Model::InstanceModel::IMRoleSkillCast;
    const char* names[] = {"GP02", "GP03", ""};
    for (const char* n : names) {
        auto cast = std::make_shared<IMRoleSkillCast>();
        cast->WeaponName = n;
        // The GP02 cast starts off and the GP03 cast starts on, so each must flip when the sword,
        // whose model is GP02, is worn. The third is switched off below, and being left alone
        // means it stays off.
        cast->IsEnable = std::string(n) != "GP02";
        record->SkillCastList->push_back(cast);
    }
    (*record->SkillCastList)[2]->IsEnable = false;
    Wear(kSword, EquipmentSlot::Weapon);
    EXPECT_TRUE((*record->SkillCastList)[0]->IsEnable);
    EXPECT_FALSE((*record->SkillCastList)[1]->IsEnable);
    EXPECT_FALSE((*record->SkillCastList)[2]->IsEnable);  // unbound: left alone
}

TEST_F(EquipmentTest, StrengtheningLogsTravelWithThePieceBothWays) {
    const auto owned = Own(kPlate);
    owned->Level = 1;
    owned->IntensifyMaterialLog.push_back(std::make_shared<IMIntensifyMaterial>());
    owned->IntensifyLevelMaterialLog = {"Tolerance"};
    const auto worn = LPlayerStatus::ChangeEquipment(owned->ID, EquipmentSlot::Body);
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->Level, 1);
    // Vectors of pointers are compared, so the worn piece must hold the same log entries, not
    // copies of them.
    EXPECT_EQ(worn->IntensifyMaterialLog, owned->IntensifyMaterialLog);
    EXPECT_EQ(worn->IntensifyLevelMaterialLog, std::vector<std::string>{"Tolerance"});

    const auto back = LPlayerStatus::DemountEquipment(worn, true);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->IntensifyLevelMaterialLog, std::vector<std::string>{"Tolerance"});
    EXPECT_EQ(back->IntensifyMaterialLog, worn->IntensifyMaterialLog);
    EXPECT_EQ(back->Attribute, worn->Attribute);
    EXPECT_EQ(record->PropsList[0], back);
    EXPECT_TRUE(record->EquipmentList->empty());
    // No piece to take off gives null instead of failing.
    EXPECT_EQ(LPlayerStatus::DemountEquipment(nullptr, true), nullptr);
}

TEST_F(EquipmentTest, TheFigureShowsTheWornModel) {
    // The names differ in letter case from each other and from the arguments, since mounting
    // matches them without regard to case.
    auto& gp01 = Part("Zirireve_weapon_GP01");
    auto& gp02 = Part("Zirireve_Weapon_gp02");
    // The blade lies below the weapon part and has its own active flag, which mounting must set as
    // well.
    auto& gp02Blade = Part("zirireve_weapon_gp02_blade", &gp02);
    auto& hair = Part("Zirireve_Hair_1");
    gp02.SetActive(false);
    gp02Blade.SetActive(false);
    LPlayerStatus::MountEquipmentPosition(player, "zirireve", EquipmentType::Weapon, "GP02");
    EXPECT_FALSE(gp01.ActiveSelf());
    EXPECT_TRUE(gp02.ActiveSelf());
    EXPECT_TRUE(gp02Blade.ActiveSelf());
    EXPECT_TRUE(hair.ActiveSelf());

    // A weapon without a model shows the first one.
    LPlayerStatus::MountEquipmentPosition(player, "zirireve", EquipmentType::Weapon, "");
    EXPECT_TRUE(gp01.ActiveSelf());
    EXPECT_FALSE(gp02.ActiveSelf());

    // Closing compares the names with their letter case.
    auto& upper = Part("ZIRIREVE_WEAPON_GP09");
    LPlayerStatus::CloseAllFashionOrHairOrWeapon(player);
    EXPECT_FALSE(gp01.ActiveSelf());
    EXPECT_FALSE(hair.ActiveSelf());
    EXPECT_TRUE(upper.ActiveSelf());
}

TEST_F(EquipmentTest, TheNinthFashionIsWornOverTheEighth) {
    auto& nineMobile = Part("Zirireve_Fashion_9_mobile");
    auto& nine = Part("Zirireve_Fashion_9_coat");
    auto& eight = Part("Zirireve_Fashion_8_coat");
    auto& eightMobile = Part("Zirireve_Fashion_8_mobile");
    auto& seven = Part("Zirireve_Fashion_7");
    // Each of the five parts starts in the state opposite to the expected one, so all have to be
    // switched. Fashion 9 shows its own mobile part together with the eighth's ordinary part, and
    // hides the eighth's mobile one.
    nineMobile.SetActive(false);
    eight.SetActive(false);
    LPlayerStatus::MountEquipmentPosition(player, "zirireve", EquipmentType::Fashion, "9");
    EXPECT_TRUE(nineMobile.ActiveSelf());
    EXPECT_FALSE(nine.ActiveSelf());
    EXPECT_TRUE(eight.ActiveSelf());
    EXPECT_FALSE(eightMobile.ActiveSelf());
    EXPECT_FALSE(seven.ActiveSelf());
}

TEST_F(EquipmentTest, PuttingOnAFashionPieceSwitchesTheFigure) {
    auto& nine = Part("Zirireve_Fashion_9_mobile");
    auto& other = Part("Zirireve_Fashion_1");
    nine.SetActive(false);
    Wear(kDress, EquipmentSlot::Fashion);
    EXPECT_TRUE(nine.ActiveSelf());
    EXPECT_FALSE(other.ActiveSelf());
}

TEST_F(EquipmentTest, RefreshingTheFigureRemountsWhatIsWorn) {
    auto& gp02 = Part("Zirireve_weapon_GP02");
    auto& dress = Part("Zirireve_Fashion_9_mobile");
    Wear(kSword, EquipmentSlot::Weapon);
    Wear(kDress, EquipmentSlot::Fashion);
    LPlayerStatus::CloseAllFashionOrHairOrWeapon(player);
    // Makes sure the weapon part is off, so that the refresh alone can have switched it on from
    // the worn list.
    ASSERT_FALSE(gp02.ActiveSelf());
    LPlayerStatus::RefreshPlayerFigure(player);
    EXPECT_TRUE(gp02.ActiveSelf());
    EXPECT_TRUE(dress.ActiveSelf());
}

TEST_F(EquipmentTest, ASideWeaponGoesToAFreeSlotOrDisplacesTheFirst) {
    for (int i = 0; i < 2; ++i)
        record->OtherWeaponList.push_back(std::make_shared<Model::InstanceModel::IMRoleOtherWeapon>());
    // A slot is free when its PropsID is 0, so with 50 in the first, the dagger goes to the
    // second.
    record->OtherWeaponList[0]->PropsID = 50;
    record->OtherWeaponList[0]->CastCount = 3;
    LPlayerStatus::EquipmentOtherWeapon(record, kDagger, 0);
    EXPECT_EQ(record->OtherWeaponList[1]->PropsID, kDagger);
    EXPECT_EQ(record->OtherWeaponList[0]->PropsID, 50);
    LPlayerStatus::EquipmentOtherWeapon(record, kDagger, 0);  // both full: the first is replaced
    EXPECT_EQ(record->OtherWeaponList[0]->PropsID, kDagger);
    EXPECT_EQ(record->OtherWeaponList[0]->CastCount, 0);
    // 3 lies beyond the two slots and throws, whereas 0 lets the call pick the slot.
    EXPECT_THROW(LPlayerStatus::EquipmentOtherWeapon(record, kDagger, 3), Error);

    // Without a previous record nothing is kept. The slots stay in the list and are just emptied.
    LPlayerStatus::UninstallAllOtherWeapon(record, nullptr);
    EXPECT_EQ(record->OtherWeaponList[0]->PropsID, 0);
    EXPECT_EQ(record->OtherWeaponList[1]->PropsID, 0);
}

TEST_F(EquipmentTest, ARunResetKeepsWhatThePreviousRecordHeld) {
    auto previous = std::make_shared<Model::InstanceModel::IMRole>();
    for (int i = 0; i < 2; ++i)
        record->OtherWeaponList.push_back(std::make_shared<Model::InstanceModel::IMRoleOtherWeapon>());
    // The earlier record knows one side weapon, the dagger; that one survives the reset, while 60
    // is not in it and is removed.
    previous->OtherWeaponList.push_back(std::make_shared<Model::InstanceModel::IMRoleOtherWeapon>());
    record->OtherWeaponList[0]->PropsID = kDagger;
    record->OtherWeaponList[1]->PropsID = 60;
    previous->OtherWeaponList[0]->PropsID = kDagger;
    LPlayerStatus::UninstallAllOtherWeapon(record, previous);
    EXPECT_EQ(record->OtherWeaponList[0]->PropsID, kDagger);
    EXPECT_EQ(record->OtherWeaponList[1]->PropsID, 0);

    std::vector<LPlayerStatus::EquipmentPtr> chips;
    for (int i = 0; i < 40; ++i) chips.push_back(Wear(kChip, EquipmentSlot::MChip));
    // The same piece object is put into both records. The other 39 chips have the same item number
    // and can still be lost, so it is the piece that is matched, not its kind.
    previous->EquipmentList->push_back(chips[0]);
    const int lost = LPlayerStatus::UninstallAllChip(record, previous);
    EXPECT_EQ(static_cast<int>(record->EquipmentList->size()), 40 - lost);
    // Which chips go is left to chance, so a wide band around half of 40 is checked: 9 to 31
    // losses pass.
    EXPECT_GT(lost, 8);
    EXPECT_LT(lost, 32);
    EXPECT_EQ((*record->EquipmentList)[0], chips[0]);
    EXPECT_EQ(Owned(kChip), 0);  // lost, not put back
}

TEST_F(EquipmentTest, UpgradeEntriesForFamiliesThatCanGrow) {
    // Chip gets a second level here and Lone has a single one, so a chip family needs more than
    // one level to get an entry.
    WriteTable("Props", std::string(kPropsHeader) + kProps +
                            "120,Chip2,Equipment,MChip,Ordinary,Chip,2,1,,,false,true,Others,0,0,0,10,0,0,false\n"
                            "121,Lone,Equipment,MChip,Ordinary,Lone,1,1,,,false,true,Others,0,0,0,10,0,0,false\n");
    // Weapons grow through this table instead: Sword and Dagger have rows and get entries, Axe has
    // none and gets no entry.
    WriteTable("WeaponUpgrade", "ID,PropsSignal,Level,AttackAddition\n1,Sword,2,0.5\n2,Dagger,2,0.2\n");
    LPlayerStatus::ResetEquipmentUpgrade(record);
    auto entryOf = [this](const std::string& sign) -> std::shared_ptr<Model::InstanceModel::IMRoleEquipmentUpgrade> {
        for (const auto& e : record->EquipmentUpgradeList)
            if (e->PropsSignal == sign) return e;
        return nullptr;
    };
    ASSERT_NE(entryOf("Sword"), nullptr);
    EXPECT_EQ(entryOf("Sword")->SubType, 1);
    EXPECT_EQ(entryOf("Sword")->Level, 1);
    ASSERT_NE(entryOf("Dagger"), nullptr);
    EXPECT_EQ(entryOf("Dagger")->Type, EquipmentType::Weapon);
    EXPECT_EQ(entryOf("Dagger")->SubType, 2);
    ASSERT_NE(entryOf("Chip"), nullptr);
    EXPECT_EQ(entryOf("Chip")->PropsID, kChip);
    EXPECT_EQ(entryOf("Lone"), nullptr);
    EXPECT_EQ(entryOf("Axe"), nullptr);

    // A raised level shows whether a second reset touches existing entries: it must keep the 4 and
    // add no duplicates.
    entryOf("Sword")->Level = 4;
    const size_t count = record->EquipmentUpgradeList.size();
    LPlayerStatus::ResetEquipmentUpgrade(record);
    EXPECT_EQ(record->EquipmentUpgradeList.size(), count);
    EXPECT_EQ(entryOf("Sword")->Level, 4);
}

TEST_F(EquipmentTest, InitialEquipmentAndSideWeaponSlots) {
    // The equipment list is split at the bars, and the empty item between two of them is skipped.
    // Each number is then routed by its kind: sword worn, chip left in the bag, dagger put in a
    // side slot.
    WriteTable("Role",
               "ID,RoleName,Type,SideNum,DramaCamp,LevelMode,InitEquipment,InitBuffs,InitGold\n"
               "540,Zirireve,Player,Player,Player,Player,101|105||111,,0\n");
    LPlayerStatus::InitEquipment(record, Model::Logic::LBase::Get<Model::Entity::ERole>(540));
    ASSERT_EQ(record->OtherWeaponList.size(), 2u);
    EXPECT_EQ(record->OtherWeaponList[0]->KeyCode, Model::Entity::InputCode::Skill1);
    EXPECT_EQ(record->OtherWeaponList[1]->KeyCode, Model::Entity::InputCode::Skill2);
    ASSERT_NE(WornIn(EquipmentSlot::Weapon), nullptr);
    EXPECT_EQ(WornIn(EquipmentSlot::Weapon)->PropsID, kSword);
    EXPECT_EQ(Owned(kChip), 1);  // chips are not put on
    EXPECT_EQ(record->OtherWeaponList[0]->PropsID, kDagger);
}

// ---- From the inventory's side ----

TEST_F(EquipmentTest, PickingUpAWeaponReplacesTheWornOne) {
    Wear(kSword, EquipmentSlot::Weapon);
    LPlayerPropsStatus::PickWeapon(kAxe);
    ASSERT_NE(WornIn(EquipmentSlot::Weapon), nullptr);
    EXPECT_EQ(WornIn(EquipmentSlot::Weapon)->PropsID, kAxe);
    EXPECT_EQ(Owned(kSword), 1);
    EXPECT_EQ(Owned(kAxe), 0);
}

TEST_F(EquipmentTest, PickEquipmentNamesItsQuality) {
    // Quality is accepted by name or by number, 3 being Legend. New records go to the front, so
    // the Rare sword, picked first, is at index 1.
    LPlayerPropsStatus::PickEquipment(kSword, "Rare", 1);
    LPlayerPropsStatus::PickEquipment(kSword, "3", 1);
    ASSERT_EQ(record->PropsList.size(), 2u);
    EXPECT_EQ(record->PropsList[1]->quality, QualityType::Rare);
    EXPECT_EQ(record->PropsList[0]->quality, QualityType::Legend);
    // Unknown names and numbers throw before anything is added, so the bag still holds two
    // records.
    EXPECT_THROW(LPlayerPropsStatus::PickEquipment(kSword, "Shiny", 1), Error);
    EXPECT_THROW(LPlayerPropsStatus::PickEquipment(kSword, "9", 1), Error);
    EXPECT_EQ(record->PropsList.size(), 2u);
}

TEST_F(EquipmentTest, TheWardrobeIsGrantedOnceAndWorn) {
    std::string wardrobe = std::string(kPropsHeader) + kProps;
    for (const auto& [id, part] : std::vector<std::pair<int, const char*>>{{400, "Fashion"},
                                                                           {399, "Fashion"},
                                                                           {396, "Fashion"},
                                                                           {394, "Hair"},
                                                                           {395, "Hair"},
                                                                           {393, "Fashion"},
                                                                           {397, "Fashion"}})
        wardrobe += std::to_string(id) + ",W,Equipment," + part + ",Ordinary,W" + std::to_string(id) +
                    ",1,1,,,false,true,Others,0,0,0,1,0,0,false\n";
    WriteTable("Props", wardrobe);
    auto old = std::make_shared<Model::InstanceModel::IMRoleEquipment>();
    old->PropsID = 397;
    old->Slot = EquipmentSlot::Fashion;
    record->EquipmentList->push_back(old);

    LPlayerPropsStatus::InitFashion();
    ASSERT_NE(WornIn(EquipmentSlot::Hair), nullptr);
    ASSERT_NE(WornIn(EquipmentSlot::Fashion), nullptr);
    EXPECT_EQ(WornIn(EquipmentSlot::Hair)->PropsID, 394);
    EXPECT_EQ(WornIn(EquipmentSlot::Fashion)->PropsID, 393);
    EXPECT_EQ(record->EquipmentList->size(), 2u);
    EXPECT_EQ(record->PropsList.size(), 4u);

    // A second call finds the pieces owned or worn and grants none again.
    LPlayerPropsStatus::InitFashion();
    EXPECT_EQ(record->PropsList.size(), 4u);
    EXPECT_EQ(record->EquipmentList->size(), 2u);

    LPlayerPropsStatus::DressUp(400);
    EXPECT_EQ(WornIn(EquipmentSlot::Fashion)->PropsID, 400);
    EXPECT_EQ(Owned(393), 1);
    LPlayerPropsStatus::DressUp(12345);  // not owned: nothing
    EXPECT_EQ(WornIn(EquipmentSlot::Fashion)->PropsID, 400);
}

TEST_F(EquipmentTest, HairColourIsSetOnTheHairMeshes) {
    auto& hair = Part("Zirireve_Hair_1");
    auto& mesh = hair.AddComponent<MeshRenderer>();
    // Each mesh gets a material of its own; with a shared one, the hair colour would show on the
    // coat too.
    mesh.SetSharedMaterial(Material::Create());
    auto& coat = Part("Zirireve_Fashion_1");
    auto& coatMesh = coat.AddComponent<MeshRenderer>();
    coatMesh.SetSharedMaterial(Material::Create());

    record->HairColor = Model::InstanceModel::HairColor::Red;
    LPlayerPropsStatus::DressUpForHairColor();
    const Color main = mesh.SharedMaterial()->GetColor("_MainColor");
    EXPECT_NEAR(main.r, 139 / 255.0f, 1e-6);
    EXPECT_NEAR(main.g, 17 / 255.0f, 1e-6);
    EXPECT_NEAR(mesh.SharedMaterial()->GetColor("_SelfLitColor").r, 210 / 255.0f, 1e-6);
    EXPECT_FALSE(coatMesh.SharedMaterial()->HasColor("_MainColor"));

    // Black serves as a marker: the value 6 has no colours to apply, so it must still be there
    // afterwards.
    mesh.SharedMaterial()->SetColor("_MainColor", Color::Black());
    record->HairColor = static_cast<Model::InstanceModel::HairColor>(6);
    LPlayerPropsStatus::DressUpForHairColor();
    EXPECT_EQ(mesh.SharedMaterial()->GetColor("_MainColor"), Color::Black());
}

TEST_F(EquipmentTest, UpgradingReplacesEveryWornPieceOfTheFamily) {
    WriteTable("Props", std::string(kPropsHeader) + kProps +
                            "120,Chip2,Equipment,MChip,Ordinary,Chip,2,1,,,false,true,Others,0,0,0,10,0,0,false\n");
    Wear(kChip, EquipmentSlot::MChip);
    Wear(kChip, EquipmentSlot::MChip);
    const auto sword = Wear(kSword, EquipmentSlot::Weapon);
    // The entry names the kind to replace, and afterwards it points to the new row, so a further
    // upgrade starts from 120.
    auto source = std::make_shared<Model::InstanceModel::IMRoleEquipmentUpgrade>();
    source->PropsID = kChip;
    LPlayerPropsStatus::UpgradeEquipment(source, Model::Logic::LBase::Get<Model::Entity::EProps>(120));
    EXPECT_EQ(source->PropsID, 120);
    int upgraded = 0;
    // A match counts as 1, so both chips must carry the new number and still sit in their slot.
    for (const auto& piece : *record->EquipmentList)
        upgraded += piece->PropsID == 120 && piece->Slot == EquipmentSlot::MChip;
    EXPECT_EQ(upgraded, 2);
    EXPECT_EQ(record->EquipmentList->size(), 3u);
    EXPECT_EQ(WornIn(EquipmentSlot::Weapon), sword);
    EXPECT_EQ(Owned(kChip), 0);
    EXPECT_EQ(Owned(120), 0);
}

TEST_F(EquipmentTest, RandomListsKeepTheirElements) {
    const std::vector<int> pool = {4, 4, 9, 9, 9, 1};
    auto shuffled = LPlayerPropsStatus::GetRandomList(pool);
    // The order is random, so sorting makes the result comparable; the repeats show that no
    // element is lost or merged.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (std::vector<int>{1, 4, 4, 9, 9, 9}));
    EXPECT_TRUE(LPlayerPropsStatus::GetRandomList(std::vector<int>{}).empty());
}

}  // namespace
}  // namespace zn::test
