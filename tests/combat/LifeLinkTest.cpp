// The life link: its lines travel out, the linked characters' life is pooled into shares once all have arrived,
// and the lines fade before the link removes itself with its nodes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "combat/LifeConnectionCtr.h"
#include "combat/StandingCharacters.h"
#include "engine/core/Paths.h"
#include "engine/io/Assets.h"
#include "engine/scene/Scene.h"
#include "presentation/LinkLineEffect.h"
#include "presentation/RegisterPresentation.h"

namespace {

using zn::SceneObject;
using zn::Vec3;

// Builds characters with a known life and a bone for the lines to hold on to, then links them
// through the component on the owner. Frames move the lines, so the number of frames run decides
// which phase a check sees.
class LifeLink : public zn::test::StandingCharacters {
protected:
    void SetUp() override {
        StandingCharacters::SetUp();
        RegisterPresentationComponents();
        zn::Paths::SetContent(root);
        // Drops prefabs cached by earlier tests, so that the node written below is the one loaded.
        zn::Assets::ClearCache();
        const auto node = root / "Prefabs/Effects/Bone point/Node.object";
        std::filesystem::create_directories(node.parent_path());
        std::ofstream(node) << R"({"components": [{"component": "LineRenderer"},
                                 {"component": "LinkLineEffect", "LineScale": 1}]})";
        // The time scale is set by a static call and not kept per test; a value left at 0
        // elsewhere could keep the lines from travelling.
        zn::Time::SetScale(1);
    }

    // A character with `life` HP and a bone point up its body.
    ObjRef Char(float x, int life, const char* name) {
        const ObjRef c = Stand(kMonster, x, name);
        c->GetComponent<CharInstanceModel>()->RoleStatus->CurHP = life;
        // The link looks this bone up by name: the owner's origin node hangs on it and the lines
        // head for it on the linked characters.
        SceneObject& bone = SceneObject::Create("Bip001 Spine2", c.Get());
        bone.SetLocalPosition({0, 1.2f, 0});
        return c;
    }
    // The link removes itself when done, so the returned reference may dangle after some frames.
    // Tests that outlast it keep a zn::Ref and check that instead.
    static LifeConnectionCtr& Link(const ObjRef& owner, const ObjList& linked, float time = 0) {
        auto& link = owner->AddComponent<LifeConnectionCtr>();
        link.Init(owner, linked, "", time);
        return link;
    }
    // Counts the line ends by their name prefix among the scene's roots. Destroyed ones are
    // skipped, as they may still be listed.
    static int Nodes() {
        int n = 0;
        for (SceneObject* root : zn::Scene::Roots())
            if (root->Name().rfind("end", 0) == 0 && !root->IsDestroyed()) ++n;
        return n;
    }
};

TEST_F(LifeLink, TheLinesArriveThenTheLinkedAreLevelledToOneShareAndTheOwnerGainsOne) {
    const ObjRef queen = Char(0, 40, "Queen");
    const ObjRef a = Char(3, 30, "SporeA");
    const ObjRef b = Char(-4, 50, "SporeB");
    zn::Runtime::Frames(1);
    LifeConnectionCtr& link = Link(queen, {a, b});
    const zn::Ref<LifeConnectionCtr> held(&link);
    ASSERT_EQ(link.m_ConnNode.size(), 2u);
    // Nodes are numbered from 0 in the order of the linked list, so index 1 belongs to the second
    // target.
    EXPECT_EQ(link.m_ConnNode[1]->Name(), "end1");
    EXPECT_EQ(link.OriginNode->Parent()->Name(), "Bip001 Spine2");
    EXPECT_FLOAT_EQ(link.DeltBack, 1.f / (3 * 60)) << "a time of 0 keeps the fade at 3 seconds";

    zn::Runtime::Frames(15);
    EXPECT_EQ(HP(a), 30) << "nothing is shared while the lines travel";
    EXPECT_FALSE(link.isBack);
    const float half = glm::length(link.m_ConnNode[0]->Position() - a->FindChild("Bip001 Spine2")->Position());
    EXPECT_GT(half, 0.5f);

    zn::Runtime::Frames(20);
    ASSERT_TRUE(link.isBack);
    // Only the linked characters' life is pooled: 30 + 50 = 80. It is divided by three, the two
    // linked and the owner. The linked are set to the share, the owner adds it to its 40, and the
    // remainder of 2 is lost.
    EXPECT_EQ(HP(queen), 40 + 26) << "80 / 3 is 26 in whole points";
    EXPECT_EQ(HP(a), 26);
    EXPECT_EQ(HP(b), 26);

    // The lines thin out over the fade; the link then goes, and its nodes with it.
    zn::Runtime::Frames(60);
    ASSERT_TRUE(held);
    // The scale starts at 1 and loses 1/180 a frame, so 60 frames bring it to about 0.67 at most.
    EXPECT_LT(link.m_ConnNode[0]->GetComponent<LinkLineEffect>()->LineScale, 0.7f);
    zn::Runtime::Frames(3 * 60);
    EXPECT_FALSE(held);
    EXPECT_EQ(Nodes(), 0);
    EXPECT_FALSE(queen->FindChild("OriginNode"));
    EXPECT_EQ(HP(queen), 66) << "shared once";
}

TEST_F(LifeLink, TheLinkNeverKillsALinkedCharacter) {
    const ObjRef queen = Char(0, 40, "Queen");
    const ObjRef a = Char(2, 1, "SporeA");
    zn::Runtime::Frames(1);
    Link(queen, {a}, 1);
    zn::Runtime::Frames(40);
    // A share of 0 is not handed out at all: the linked character keeps its 1 point and the owner
    // gains nothing.
    EXPECT_EQ(HP(a), 1) << "a share of 1 / 2 is 0, which would kill it";
    EXPECT_FALSE(a->GetComponent<CharCtr>()->IsInDeading);
    EXPECT_EQ(HP(queen), 40);
}

TEST_F(LifeLink, AVanishedTargetLosesItsLineAndTakesNoPart) {
    const ObjRef queen = Char(0, 40, "Queen");
    const ObjRef a = Char(3, 30, "SporeA");
    const ObjRef b = Char(-3, 60, "SporeB");
    zn::Runtime::Frames(1);
    LifeConnectionCtr& link = Link(queen, {a, b}, 1);
    const zn::Ref<LifeConnectionCtr> held(&link);
    zn::Runtime::Frames(5);
    b->SetActive(false);
    zn::Runtime::Frames(40);
    // The slot stays in the list with an empty ref, so the other nodes keep their index.
    EXPECT_FALSE(link.m_ConnNode[1]) << "its node is gone";
    // The vanished target counts neither in the pool nor in the divisor: 30 is split between one
    // linked character and the owner, who ends at 40 + 15 = 55.
    EXPECT_EQ(HP(a), 15) << "30 / 2";
    EXPECT_EQ(HP(queen), 55);
    EXPECT_EQ(HP(b), 60);
    zn::Runtime::Frames(70);
    EXPECT_FALSE(held) << "1 second of fade";

    // A link whose only target went away before arriving ends of itself.
    const ObjRef c = Char(4, 20, "SporeC");
    zn::Runtime::Frames(1);
    const zn::Ref<LifeConnectionCtr> lone(&Link(queen, {c}));
    zn::SceneObject::Destroy(*c);
    // Three frames are far fewer than the default fade of 3 seconds, so a link with no target left
    // skips the fade.
    zn::Runtime::Frames(3);
    EXPECT_FALSE(lone);
    EXPECT_EQ(Nodes(), 0);
}

TEST_F(LifeLink, AnInactiveOwnerEndsTheLinkAtOnce) {
    const ObjRef queen = Char(0, 40, "Queen");
    const ObjRef a = Char(3, 30, "SporeA");
    zn::Runtime::Frames(1);
    const zn::Ref<LifeConnectionCtr> link(&Link(queen, {a}));
    zn::Runtime::Frames(2);
    queen->SetActive(false);
    zn::Runtime::Frames(2);
    EXPECT_FALSE(link);
    // The end nodes are roots and not children of the owner, so they do not vanish with it; the
    // link has to remove them.
    EXPECT_EQ(Nodes(), 0);
    // Four frames are too few for a line to cover 3 units, so the link ended before anything was
    // shared.
    EXPECT_EQ(HP(a), 30);
}

}  // namespace
