// The ballistic launcher: whom it aims at, how it turns towards them, and the end of its life.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Model/Entity/CampType.h"
#include "characters/CharacterFixture.h"
#include "combat/BallisticLauncher.h"
#include "combat/GameObjectBase.h"
#include "combat/MissilesPoolManager.h"
#include "engine/physics/Rigidbody.h"
#include "npc/AIContorller.h"
#include "skills/SkillEventAnalysisInfo.h"

namespace {

using Model::Entity::CampType;
using zn::SceneObject;
using zn::Vec3;
using ObjRef = zn::Ref<SceneObject>;

class Launcher : public zn::test::CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        zn::Time::SetScale(1);
        Floor(-200, 200);
    }
    ObjRef Fighter(int role, float x, CampType side, const char* name = nullptr, float y = 0) {
        CharCtr& c = MakeChar(role, Vec3(x, y, 0), 3000, name);
        c.model->RoleStatus->SideNum = side;
        return c.OwnerRef();
    }
    // A launcher on an object of its own at the caster's height, bound by the caster.
    BallisticLauncher& Bind(const ObjRef& caster, Vec3 at, bool look = true, float life = 5, float interval = 1) {
        SceneObject& o = SceneObject::Create("Turret");
        o.SetPosition(at);
        auto& l = o.AddComponent<BallisticLauncher>();
        l.SkillCaster = caster;
        l.IsLookAtEnemies = look;
        l.LifeTime = life;
        l.FireInterval = interval;
        l.EventInfo = std::make_shared<SkillEventAnalysisInfo>();
        l.EventInfo->EventName = "BindBallisticLauncher";
        l.EventInfo->EventParams = {"", "Dart", "1", "0", "0"};
        return l;
    }
    // A pooled dart that hangs where it is launched for ten seconds.
    void Pool() {
        WriteTable("GameObject", "ID,ObjectName,LifeFrame,MoveWay,MoveSpeed\n1,Dart,600,None,0\n");
        WriteTable("GameObjectEvent", "ID,ObjectID,Frame,Index,EventName\n");
        SceneObject& resources = SceneObject::Create("MissilesResourcePool");
        SceneObject& t = SceneObject::Create("Dart", &resources);
        t.SetActive(false);
        t.AddComponent<GameObjectBase>().MissileID = 1;
        t.AddComponent<zn::Rigidbody>().UseGravity = false;
        MissilesPoolManager::LoadToPool();
    }
    static int Flying() {
        int n = 0;
        for (const auto& obj : MissilesPoolManager::pool.ListAllNotDespawnObject())
            if (obj && !obj->IsDestroyed() && obj->GetComponent<GameObjectBase>()) ++n;
        return n;
    }
    static SceneObject& Wall(float x) {
        SceneObject& w = SceneObject::Create("Wall");
        w.SetLayer(15);
        w.SetPosition({x, 1, 0});
        w.SetLocalScale({0.5f, 4, 4});
        w.AddComponent<zn::BoxCollider>();
        return w;
    }
};

TEST_F(Launcher, AnotherSidesLauncherAimsAtThePlayerWhereverSheIs) {
    const ObjRef heroine = Fighter(kHeroine, 100, CampType::Player, "Zirireve_Player");
    const ObjRef boss = Fighter(kMonster, 0, CampType::Monster, "Boss");
    Fighter(kMonster, 2, CampType::Player, "Ally");
    zn::Runtime::Frames(1);
    EXPECT_EQ(Bind(boss, {0, 1, 0}).FindFirstTarget(), heroine);

    // A caster without a status holder, or none at all, finds nobody.
    SceneObject& bare = SceneObject::Create("Bare");
    EXPECT_FALSE(Bind(zn::Ref<SceneObject>(&bare), {0, 1, 0}).FindFirstTarget());
    EXPECT_FALSE(Bind({}, {0, 1, 0}).FindFirstTarget());
}

TEST_F(Launcher, APlayerSideLauncherTakesTheNearestEnemyInSightWithinTwenty) {
    const ObjRef heroine = Fighter(kHeroine, 0, CampType::Player, "Zirireve_Player");
    Fighter(kMonster, 20.5f, CampType::Monster, "Far");
    Fighter(kMonster, -15, CampType::Monster, "Walled");
    Fighter(kMonster, 3, CampType::NonStandPoint, "Bystander");
    Fighter(kMonster, 2, CampType::Player, "Friend");
    Wall(-10);
    zn::Runtime::Frames(1);
    BallisticLauncher& l = Bind(heroine, {0, 0, 0});
    EXPECT_FALSE(l.FindFirstTarget()) << "too far, behind a wall, of no side or of her own: "
                                      << (l.FindFirstTarget() ? l.FindFirstTarget()->Name() : "");

    const ObjRef first = Fighter(kMonster, 6, CampType::Monster, "First");
    Fighter(kMonster, -6, CampType::Monster, "Second");  // as far, the other way
    const ObjRef nearer = Fighter(kMonster, 8, CampType::ZYZX, "Other");
    zn::Runtime::Frames(1);
    EXPECT_EQ(l.FindFirstTarget(), first) << "of two as near, the first found";
    nearer->SetPosition({5, 0, 0});
    zn::Runtime::Frames(1);
    EXPECT_EQ(l.FindFirstTarget(), nearer) << "any side but hers";
}

// The launcher's x axis points at the middle of the target's box; only its turn about z is kept, in its
// parent's space.
TEST_F(Launcher, ItTurnsItsXAxisToTheMiddleOfTheTarget) {
    const ObjRef heroine = Fighter(kHeroine, 0, CampType::Player, "Zirireve_Player");
    const ObjRef level = Fighter(kMonster, 3, CampType::Monster, "Level", 0.2f);
    const ObjRef high = Fighter(kMonster, 3, CampType::Monster, "High", 3.2f);
    zn::Runtime::Frames(1);
    BallisticLauncher& l = Bind(heroine, {0, 1, 0});
    // The angle up to the middle of a target's box (half its height of 1.6 above its feet), from the launcher.
    auto upTo = [](const ObjRef& target, Vec3 from) {
        const Vec3 d = target->Position() + Vec3(0, 0.8f, 0) - from;
        return glm::degrees(std::atan2(d.y, d.x));
    };
    for (const ObjRef& target : {level, high}) {
        l.ChangeLookAtByTarget(target);
        const Vec3 e = l.Owner().LocalEuler();
        EXPECT_NEAR(e.x, 0, 1e-3);
        EXPECT_NEAR(e.y, 0, 1e-3);
        EXPECT_NEAR(std::remainder(e.z - upTo(target, {0, 1, 0}), 360.f), 0, 1e-2) << target->Name();
    }
    EXPECT_GT(upTo(high, {0, 1, 0}), 40);

    // On a holder that faces left, a target up to the left is aimed at through the holder's turn.
    SceneObject& holder = SceneObject::Create("Holder");
    holder.SetLocalEuler({0, 180, 0});
    holder.SetPosition({6, 1, 0});
    l.Owner().SetParent(&holder, false);
    l.Owner().SetLocalPosition({0, 0, 0});
    l.ChangeLookAtByTarget(high);  // up to the left
    const Vec3 x = l.Owner().Right();
    EXPECT_NEAR(glm::degrees(std::atan2(x.y, x.x)), upTo(high, {6, 1, 0}), 0.01f);
    EXPECT_GT(upTo(high, {6, 1, 0}), 130);
}

TEST_F(Launcher, ItFiresAtOnceWithATargetThenAtItsIntervalWhileItsCasterFights) {
    Pool();
    const ObjRef heroine = Fighter(kHeroine, 0, CampType::Player, "Zirireve_Player");
    const ObjRef foe = Fighter(kMonster, 5, CampType::Monster, "Foe");
    zn::Runtime::Frames(1);
    Bind(heroine, {0, 1, 0}, true, 2.1f, 0.5f);
    zn::Runtime::Frames(1);
    EXPECT_EQ(Flying(), 1) << "the first volley as it starts";
    zn::Runtime::Frames(27);
    EXPECT_EQ(Flying(), 1);
    zn::Runtime::Frames(4);
    EXPECT_EQ(Flying(), 2) << "half a second later";
    zn::Runtime::Frames(120);
    EXPECT_EQ(Flying(), 5) << "then every half second until its life of 2.1 seconds ends";

    // Without an enemy in sight it holds its fire; so does an NPC's launcher while its caster is not fighting.
    foe->SetPosition({40, 0, 0});
    Bind(heroine, {0, 1, 0}, true, 2, 0.5f);
    zn::Runtime::Frames(60);
    EXPECT_EQ(Flying(), 5);
    const ObjRef monster = Fighter(kMonster, -30, CampType::Monster, "Gunner");
    monster->AddComponent<AIContorller>().SetEnabled(false);
    zn::Runtime::Frames(1);
    BallisticLauncher& idle = Bind(monster, {-30, 1, 0}, true, 2, 0.5f);
    zn::Runtime::Frames(1);
    EXPECT_EQ(Flying(), 6) << "its first volley does not ask";
    zn::Runtime::Frames(60);
    EXPECT_EQ(Flying(), 6);
    EXPECT_GT(idle.CurrentInterval, 0.9f);
}

TEST_F(Launcher, OneThatDoesNotLookNeverFiresAndRemovesItselfAtTheEndOfItsLifeLeavingTheObject) {
    Pool();
    const ObjRef heroine = Fighter(kHeroine, 0, CampType::Player, "Zirireve_Player");
    Fighter(kMonster, 4, CampType::Monster, "Spore");
    zn::Runtime::Frames(1);
    BallisticLauncher& l = Bind(heroine, {0, 1, 0}, false, 0.5f, 0.1f);
    ASSERT_TRUE(l.FindFirstTarget()) << "an enemy in sight";
    const zn::Ref<BallisticLauncher> held(&l);
    const ObjRef turret = l.OwnerRef();
    zn::Runtime::Frames(20);
    EXPECT_TRUE(held);
    EXPECT_GT(l.CurrentInterval, 0.25f);
    zn::Runtime::Frames(12);
    EXPECT_FALSE(held);
    EXPECT_TRUE(turret);
    EXPECT_EQ(Flying(), 0) << "not a shot in its whole life";
}

}  // namespace
