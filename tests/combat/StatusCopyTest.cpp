// The status copier of an attack area: whom it gives the caster's statuses to, at how many layers, and that a
// pooled area forgets the last cast.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "Model/Entity/StatusRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/CopyStatusBaseAreaCtr.h"
#include "combat/StandingCharacters.h"

namespace {

using zn::SceneObject;
using zn::Vec3;

class StatusCopy : public zn::test::StandingCharacters {
protected:
    void SetUp() override {
        StandingCharacters::SetUp();
        WriteTable("CharStatusModel",
                   "ID,Name,LastTime,SuccessScale,AddSuccessScale,isBuff,IsOverlying,MaxTriggerLayer\n"
                   "1,Burn,8,100,100,false,true,5\n2,Mark,8,100,100,false,true,5\n");
        WriteTable("FightRoleAttribute", "ID,Type,OwnerID,ArmorType\n1,Role,540,Body\n2,Role,541,Body\n");
        caster = Stand(kHeroine, 0, "Zirireve_Player");
        // Of the heroine's role, whose level rows the status engine finds; the copier asks for no side.
        for (const char* name : {"Foe_A", "Foe_B", "Foe_C"})
            foes.push_back(Stand(kHeroine, 1.f + static_cast<float>(foes.size()), name));
        zn::Runtime::Frames(1);
        SceneObject& o = SceneObject::Create("Slash_Front_Area");
        area = &o.AddComponent<AreaDetectionCtr>();
        area->Init(caster, false);
        copier = &o.AddComponent<CopyStatusBaseAreaCtr>();
    }

    static std::shared_ptr<Model::Logic::CharStatusRes> StatusOf(const ObjRef& obj, int id) {
        for (const auto& res : Statuses(obj))
            if (res && res->MoldeID == id && res->m_CurLastTime > 0) return res;
        return nullptr;
    }
    static std::shared_ptr<Model::Logic::CharStatusRes> Give(const ObjRef& o, int id, int layers, float left) {
        auto res = std::make_shared<Model::Logic::CharStatusRes>();
        res->MoldeID = id;
        res->m_AddBufferCount = layers;
        res->MaxTriggerLayer = 5;
        res->m_CurLastTime = left;
        res->resModel = Model::Logic::LBase::Get<Model::Entity::ECharStatusModel>(id);
        Statuses(o).push_back(res);
        return res;
    }
    static int Layers(const ObjRef& o, int id) {
        const auto res = StatusOf(o, id);
        return res ? res->m_AddBufferCount : 0;
    }
    static int Count(const ObjRef& o, int id) {
        int n = 0;
        for (const auto& res : Statuses(o))
            if (res && res->MoldeID == id) ++n;
        return n;
    }
    void Copy(const ObjList& targets, std::map<int, int> layers, std::vector<int> ids) {
        copier->CopyStatusToObj(targets, layers, ids, caster, 1001);
    }

    ObjRef caster;
    ObjList foes;
    AreaDetectionCtr* area = nullptr;
    CopyStatusBaseAreaCtr* copier = nullptr;
};

TEST_F(StatusCopy, EachTargetGetsTheStatusesOnceAtTheHighestLayerCount) {
    const auto weak = Give(foes[1], 1, 1, 2);    // fewer layers than the caster marked
    const auto strong = Give(foes[2], 1, 4, 2);  // as many or more
    Copy({foes[0], foes[1], foes[2]}, {{1, 3}}, {1});
    EXPECT_EQ(Layers(foes[0], 1), 3) << "an absent status is added and raised";
    EXPECT_EQ(Layers(foes[1], 1), 3) << "a weaker one is raised";
    EXPECT_FLOAT_EQ(weak->m_CurLastTime, 8) << "and lasts its full time again";
    EXPECT_EQ(Layers(foes[2], 1), 5) << "a stronger one gets an ordinary add: one layer more";
    EXPECT_FLOAT_EQ(strong->m_CurLastTime, 8) << "and its full time";
    EXPECT_EQ(copier->CopyedObj, (ObjList{foes[0], foes[1], foes[2]}));

    // The area runs its events twice more: nobody gets them again, however the layers grew.
    const int before = Layers(foes[0], 1);
    Copy({foes[0], foes[1]}, {{1, 5}, {2, 2}}, {1, 2});
    Copy({foes[0]}, {{1, 2}}, {1});
    EXPECT_EQ(Layers(foes[0], 1), before);
    EXPECT_EQ(Layers(foes[0], 2), 0);
    EXPECT_EQ(copier->sIDs, (std::vector<int>{1, 2})) << "a new status joins in order";
    EXPECT_EQ(copier->CopyedStatusID, (std::map<int, int>{{1, 5}, {2, 2}})) << "each count keeps its highest";
    EXPECT_EQ(copier->CopyedObj.size(), 3u);
}

TEST_F(StatusCopy, WithoutAStatusNobodyIsMarkedAsServed) {
    Copy({foes[0]}, {}, {});
    EXPECT_TRUE(copier->CopyedObj.empty());
    Copy({foes[0]}, {{2, 2}}, {2});
    EXPECT_EQ(Layers(foes[0], 2), 2) << "a later pass with a status still reaches it";
    EXPECT_EQ(Count(foes[0], 2), 1);
}

// The area pool hands the same area object to the next cast: it must reach the characters the last cast reached
// and spread only its own statuses.
TEST_F(StatusCopy, APooledAreaForgetsWhomItReachedAndWhatItSpread) {
    Copy({foes[0]}, {{1, 4}}, {1});
    ASSERT_EQ(Layers(foes[0], 1), 4);
    area->Init(caster, false);
    EXPECT_TRUE(copier->CopyedObj.empty());
    EXPECT_TRUE(copier->CopyedStatusID.empty());
    EXPECT_TRUE(copier->sIDs.empty());

    Copy({foes[0], foes[1]}, {{2, 1}}, {2});
    EXPECT_EQ(Layers(foes[0], 2), 1) << "reached again by the new cast";
    EXPECT_EQ(Layers(foes[1], 2), 1);
    EXPECT_EQ(Layers(foes[1], 1), 0) << "the last cast's status stays with the last cast";
}

}  // namespace
