// The first gate's training dummy: its placeholder near the born point, its pool template with the parts of a
// character that can be hit, and the rows that make it a target that lasts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Model/DAL/DStorage.h"
#include "Model/Entity/CampType.h"
#include "Model/Entity/CharType.h"
#include "Model/Entity/GateObjectType.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharacterComponents.h"
#include "engine/core/Paths.h"
#include "engine/io/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Scene.h"
#include "presentation/RegisterPresentation.h"
#include "skills/CharActionCallBacks.h"
#include "skills/CharSkillCtr.h"
#include "support/LogWatch.h"
#include "world/RegisterWorld.h"
#include "world/SmallLevelObjects.h"

namespace {

using namespace Model::Entity;

// Checks the training dummy in the shipped content itself, not in a folder written by the test.
// The first test follows the table rows: from the role to its levels, and from the gate's object
// back to the role. The second loads the gate's scene and looks at the placeholder and the pool
// template. The role name Monster_TrainingDummy ties the two halves together, so a rename has to
// reach the tables, the template and its CharCtr alike.
const std::filesystem::path kContent = std::filesystem::path(ZN_SOURCE_DIR) / "content";

TEST(TrainingDummy, ItsRowsMakeAHittableEnemyWithALongLifeAndALowTolerance) {
    zn::test::LogWatch log;
    Model::DAL::DStorage::SetContentRoot(kContent);
    const auto role = Model::Logic::LObjectIndex::GetRoleByRoleName("Monster_TrainingDummy");
    ASSERT_TRUE(role);
    EXPECT_TRUE(role->MainBodyCanBeHit);
    EXPECT_EQ(role->Type, CharType::NPC) << "an NPC's health bar shows over it";
    // Neither the player's own side nor no side at all: a sling, for one, passes over both kinds
    // of target.
    EXPECT_NE(role->SideNum, CampType::Player);
    EXPECT_NE(role->SideNum, CampType::NonStandPoint);
    // The checks inside the loop would pass unseen if no row matched, so the matches are counted
    // and compared at the end. `mounted` does the same for the gate's row below.
    int levels = 0;
    for (const auto& row : Model::Logic::LBase::ListAll<ERoleLevel>())
        if (row.ModelName == role->LevelMode) {
            ++levels;
            EXPECT_GE(row.HPMax, 10000) << "it lasts a long practice";
            EXPECT_EQ(row.Tolerance, 20) << "the plain slashes hurt it without a stagger";
        }
    EXPECT_EQ(levels, 3) << "one row per difficulty";
    bool mounted = false;
    for (const auto& row : Model::Logic::LBase::ListAll<EGateObject>())
        if (row.Name == "TrainingDummy") {
            mounted = true;
            EXPECT_EQ(row.GateID, 1);
            EXPECT_EQ(row.Type, GateObjectType::NPC);
            // This parameter is the link from the gate's object to the character: it must repeat
            // the role name exactly.
            EXPECT_EQ(row.Paramet1, role->RoleName);
        }
    EXPECT_TRUE(mounted);
}

TEST(TrainingDummy, TheGateHoldsItsPlaceholderAndAPoolTemplateThatCanBeHit) {
    zn::test::LogWatch log;
    // The path, the empty cache and the registrations all come before the load: the scene must be
    // read from the shipped folder, and its components can be built only from registered types.
    zn::Paths::SetContent(kContent);
    zn::Assets::ClearCache();
    zn::RegisterEngineComponents();
    RegisterCharacterComponents();
    RegisterPresentationComponents();
    RegisterWorldComponents();
    ASSERT_TRUE(zn::Scene::LoadNow("Silent_Creek"));
    zn::SceneObject* gate = zn::Scene::Find("Gate_Silent_Creek");
    ASSERT_TRUE(gate);
    zn::SceneObject* placeholder = gate->FindChild("Silent_Creek/TrainingDummy");
    ASSERT_TRUE(placeholder);
    const zn::Vec3 at = placeholder->Position();
    EXPECT_GT(at.x, 6) << "past the signpost";
    EXPECT_LT(at.x, 14) << "on the flat west bank";
    EXPECT_FLOAT_EQ(at.y, 0);

    // The template sits in the pool under the role's name, apart from the placeholder, which only
    // marks the place.
    zn::SceneObject* dummy = gate->FindChild("CharResourcePool/Monster_TrainingDummy");
    ASSERT_TRUE(dummy);
    EXPECT_EQ(dummy->Layer(), 8);
    EXPECT_EQ(dummy->Tag(), "NPC");
    EXPECT_TRUE(dummy->GetComponent<zn::BoxCollider>() && dummy->GetComponent<zn::Rigidbody>());
    ASSERT_TRUE(dummy->GetComponent<CharCtr>());
    EXPECT_EQ(dummy->GetComponent<CharCtr>()->m_RoleName, "Monster_TrainingDummy");
    EXPECT_TRUE(dummy->GetComponent<CharInstanceModel>() && dummy->GetComponent<CharSkillCtr>() &&
                dummy->GetComponent<CharActionCallBacks>());
    EXPECT_FALSE(dummy->GetComponent<TeachMonsterObj>()) << "a tutorial monster takes no damage";
    // Blows must not drive it off the bank: it drives no moves and its body does not slide.
    EXPECT_TRUE(dummy->GetComponent<CharCtr>()->IsStatic);
    // Tests the one bit for movement along x; the template may freeze other axes as well.
    EXPECT_TRUE(dummy->GetComponent<zn::Rigidbody>()->Constraints & zn::RigidbodyConstraints::FreezePositionX);
}

}  // namespace
