/*
 * Exercises the scene helpers of Utility: finding children, switching, destroying, copying
 * flights, collision pairs, effects, teleport counts and local pictures. Objects are built
 * directly in the scene, the helper is called, and Runtime::Frame is run where the result comes
 * later, as with destruction, tweens and coroutines. Ref handles show whether an object still
 * exists without keeping it alive. The teleport test also sets the global gate controller and game
 * status that the helper reads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Model/DAL/StatusManager.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Scratch.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Texture.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "presentation/Delay.h"
#include "support/LogWatch.h"
#include "utility/Utility.h"
#include "world/DoorObj.h"
#include "world/GateController.h"
#include "world/TransmissionPointObj.h"

using namespace zn;

namespace {

std::vector<std::string> Names(const std::vector<SceneObject*>& objects) {
    std::vector<std::string> out;
    for (const SceneObject* o : objects) out.push_back(o->Name());
    return out;
}

// root ─ Arm(inactive) ─ hand
//      ├ HAND
//      └ Hat ─ hand_2
struct Figure {
    SceneObject& root = SceneObject::Create("Hero");
    SceneObject& arm = SceneObject::Create("Arm", &root);
    SceneObject& hand = SceneObject::Create("hand", &arm);
    SceneObject& bigHand = SceneObject::Create("HAND", &root);
    SceneObject& hat = SceneObject::Create("Hat", &root);
    SceneObject& hand2 = SceneObject::Create("hand_2", &hat);
    Figure() { arm.SetActive(false); }
};

// A component with no fields of its own, used where a test needs something to enable, destroy or
// start a coroutine on.
struct Behaviour : Component {
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {}
};

}  // namespace

TEST(ObjectHelpers, ChildFindsIgnoreLetterCaseSeeInactiveOnesAndSkipTheParent) {
    test::LogWatch watch;
    Figure f;
    EXPECT_EQ(Utility::FindChild(&f.root, "HAND"), &f.hand);  // depth first: the inactive arm's hand comes first
    EXPECT_EQ(Utility::FindChild(&f.root, "hero"), nullptr);
    EXPECT_EQ(Utility::FindChild(&f.root, "Nope"), nullptr);
    EXPECT_EQ(Utility::FindChild(nullptr, "hand"), nullptr);
    // The whole name must match apart from letter case, so hand_2 is left out.
    EXPECT_EQ(Names(Utility::FindAllChild(&f.root, "Hand")), (std::vector<std::string>{"hand", "HAND"}));
    EXPECT_TRUE(Utility::FindAllChild(&f.root, "hero").empty());
    // Prefix finds count letter case and see only objects active in the scene.
    EXPECT_EQ(Names(Utility::FindAllChildStartName(&f.root, "hand")), (std::vector<std::string>{"hand_2"}));
    EXPECT_EQ(Names(Utility::FindAllChildStartName(&f.root, "H")), (std::vector<std::string>{"HAND", "Hat"}));
    f.root.SetActive(false);
    EXPECT_TRUE(Utility::FindAllChildStartName(&f.root, "H").empty());
}

TEST(ObjectHelpers, EnableObjectSwitchesBehavioursAndAnimatorsBelowButNotColliders) {
    test::LogWatch watch;
    Figure f;
    auto& top = f.root.AddComponent<Behaviour>();
    // This one sits under the inactive Arm, so its change shows that the switch reaches inactive
    // children too.
    auto& deep = f.hand.AddComponent<Behaviour>();
    auto& animator = f.hat.AddComponent<Animator>();
    auto& box = f.hat.AddComponent<BoxCollider>();
    Utility::EnableObject(&f.root, false);
    // Switching off disables the components but leaves the object active, whereas switching on
    // also activates the object.
    EXPECT_TRUE(f.root.ActiveSelf());
    EXPECT_FALSE(top.Enabled());
    EXPECT_FALSE(deep.Enabled());
    EXPECT_FALSE(animator.Enabled());
    EXPECT_TRUE(box.Enabled());
    f.root.SetActive(false);
    Utility::EnableObject(&f.root, true);
    EXPECT_TRUE(f.root.ActiveSelf());
    EXPECT_FALSE(f.arm.ActiveSelf());  // only obj itself is activated
    EXPECT_TRUE(top.Enabled() && deep.Enabled() && animator.Enabled());
    Utility::EnableObject(nullptr, true);
}

TEST(ObjectHelpers, DestroyIsHarmlessForNullAndForTheAlreadyDestroyed) {
    test::LogWatch watch;
    SceneObject& o = SceneObject::Create("Crate");
    auto& c = o.AddComponent<Behaviour>();
    Ref<SceneObject> ref(o);
    Ref<Component> comp(c);
    Utility::Destroy(comp);
    Utility::Destroy(Ref<SceneObject>());
    // Destruction takes effect with the frame. Only the component goes; the object that held it
    // stays until it is destroyed itself.
    Runtime::Frame();
    EXPECT_FALSE(comp);
    EXPECT_TRUE(ref);
    Utility::Destroy(ref);
    // Asked for twice before the frame runs, which must do no more than asking once.
    Utility::Destroy(ref);
    Runtime::Frame();
    EXPECT_FALSE(ref);
    Utility::Destroy(ref);
    Utility::Destroy(comp);
}

TEST(ObjectHelpers, TheStateNameIsTheClipWhoseNameHashesToTheState) {
    test::LogWatch watch;
    auto controller =
        AnimatorController::FromText(R"({"states": [{"name": "Idle"}, {"name": "Combo2", "clip": "Attack"}],
        "clips": {"Idle": {"length": 1}, "Attack": {"length": 1}}})",
                                     "hero");
    SceneObject& o = SceneObject::Create("Hero");
    auto& animator = o.AddComponent<Animator>();
    animator.SetController(controller);
    Runtime::Frame();
    EXPECT_EQ(Utility::GetAnimatorCurrentStateName(&animator, animator.GetCurrentStateInfo()), "Idle");
    AnimatorStateInfo attack;
    attack.nameHash = Animator::StringToHash("Attack");
    EXPECT_EQ(Utility::GetAnimatorCurrentStateName(&animator, attack), "Attack");
    AnimatorStateInfo combo;
    combo.nameHash = Animator::StringToHash("Combo2");
    EXPECT_EQ(Utility::GetAnimatorCurrentStateName(&animator, combo), "");
    EXPECT_EQ(Utility::GetAnimatorCurrentStateName(nullptr, attack), "");
    animator.Controller = nullptr;
    EXPECT_EQ(Utility::GetAnimatorCurrentStateName(&animator, attack), "");
}

TEST(ObjectHelpers, AFlightHidesTheObjectMovesACopyInUnscaledTimeAndShowsItAgain) {
    test::LogWatch watch;
    SceneObject& shelf = SceneObject::Create("Shelf");
    SceneObject& coin = SceneObject::Create("Coin", &shelf);
    coin.SetPosition({1, 1, 0});
    int done = 0;
    // With the game clock stopped, the flight can only advance on unscaled time.
    Time::SetScale(0);
    Utility::GameObjectFlyTo(
        &coin, {5, 1, 0}, [&] { ++done; }, 0.5f);
    EXPECT_FALSE(coin.ActiveSelf());
    ASSERT_EQ(shelf.ChildCount(), 2);
    // The copy is added beside the coin, as the second child of the shelf. The coin itself keeps
    // its place and is merely hidden.
    Ref<SceneObject> copy(shelf.Child(1));
    EXPECT_TRUE(NearlyEqual(copy->Position(), {1, 1, 0}));
    Runtime::Frames(15);
    EXPECT_GT(copy->Position().x, 1.f);
    EXPECT_EQ(done, 0);
    // 15 + 20 frames are about 0.58 s, just past the flight's 0.5 s.
    Runtime::Frames(20);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(coin.ActiveSelf());
    EXPECT_TRUE(NearlyEqual(coin.Position(), {1, 1, 0}));
    EXPECT_FALSE(copy);

    // Its owner may land it early: the copy goes, the object shows and the callback runs at once.
    Tween flight = Utility::GameObjectFlyTo(
        &coin, {5, 1, 0}, [&] { ++done; }, 0.5f);
    Ref<SceneObject> second(shelf.Child(1));
    ASSERT_TRUE(second);
    // Kill(true) completes the tween, so the callback runs inside the call; the copy is gone after
    // the next frame, and the count stays at 2 because the callback does not run again.
    flight.Kill(true);
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(coin.ActiveSelf());
    Runtime::Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(Utility::GameObjectFlyTo(nullptr, {5, 1, 0}, nullptr, 0.5f).IsActive()) << "nothing to fly";
    // The time scale is global, so it is put back for the tests that follow.
    Time::SetScale(1);
}

TEST(ObjectHelpers, IgnoringCollisionCoversEveryPairOfColliders) {
    test::LogWatch watch;
    SceneObject& a = SceneObject::Create("A");
    SceneObject& b = SceneObject::Create("B");
    auto& a1 = a.AddComponent<BoxCollider>();
    auto& a2 = a.AddComponent<SphereCollider>();
    auto& b1 = b.AddComponent<BoxCollider>();
    Utility::PhysicsIgnoreCollosion(&a, &b, true);
    EXPECT_TRUE(Physics::IsIgnoringCollision(a1, b1));
    EXPECT_TRUE(Physics::IsIgnoringCollision(a2, b1));
    // Only pairs across the two objects are affected; colliders of the same object keep their
    // setting.
    EXPECT_FALSE(Physics::IsIgnoringCollision(a1, a2));
    // The arguments are swapped here, which shows that the order of the two objects does not
    // matter.
    Utility::PhysicsIgnoreCollosion(&b, &a, false);
    EXPECT_FALSE(Physics::IsIgnoringCollision(a1, b1));
    EXPECT_FALSE(Physics::IsIgnoringCollision(a2, b1));
}

TEST(ObjectHelpers, AnEffectMarksTheDelaysOfItsActivePartsOnly) {
    test::LogWatch watch;
    SceneObject& effect = SceneObject::Create("Hit");
    SceneObject& shown = SceneObject::Create("Spark", &effect);
    SceneObject& hidden = SceneObject::Create("Smoke", &effect);
    auto& rootDelay = shown.AddComponent<Delay>();
    // A root piece is marked and then deactivated by EffectBegin.
    rootDelay.IsRoot = true;
    auto& hiddenDelay = hidden.AddComponent<Delay>();
    hidden.SetActive(false);
    Utility::EffectBegin(&effect, true);
    EXPECT_TRUE(rootDelay.IsPlayerEffect);
    EXPECT_FALSE(hiddenDelay.IsPlayerEffect);
    EXPECT_FALSE(shown.ActiveSelf()) << "a root piece waits for its delay";
    // Needed because EffectBegin passes over inactive parts: without it, the second call would not
    // reach this delay and its mark would stay true.
    shown.SetActive(true);
    Utility::EffectBegin(&effect, false);
    EXPECT_FALSE(rootDelay.IsPlayerEffect);
    Utility::EffectBegin(nullptr, true);
}

TEST(ObjectHelpers, TeleportPointsCountWhenTheirDoorIsOpen) {
    test::LogWatch watch;
    EXPECT_EQ(Utility::GetAllTransmissionPointCount(), 0);  // outside a gate
    SceneObject& gateObj = SceneObject::Create("Gate");
    auto& gate = gateObj.AddComponent<GateController>();
    Model::Logic::LMapStatus::GateObjController = &gate;
    // P1 and P4 stand under doors past step 0 and count; P2's door is at step 0 and P3 has no
    // door. P4 is in another block, which makes no difference in a story game, so the total is 2.
    const struct {
        const char* name;
        int doorStep;  // -1: no door above
        const char* block;
    } points[] = {{"P1", 1, "B1"}, {"P2", 0, "B1"}, {"P3", -1, "B1"}, {"P4", 1, "B2"}};
    for (const auto& p : points) {
        SceneObject& holder = SceneObject::Create(std::string("Door_") + p.name);
        // The door goes on the parent, so the helper has to look above the point to find it.
        if (p.doorStep >= 0) holder.AddComponent<DoorObj>().CurrentStep = p.doorStep;
        SceneObject& point = SceneObject::Create(p.name, &holder);
        point.AddComponent<TransmissionPointObj>().BlockName = p.block;
        gate.allObjList.emplace_back(p.name, Ref<SceneObject>(point));
    }
    // An object without a TransmissionPointObj may be in the list and is passed over.
    gate.allObjList.emplace_back("Plain", Ref<SceneObject>(SceneObject::Create("Plain")));
    auto status = std::make_shared<Model::InstanceModel::IMGame>();
    Model::DAL::StatusManager::Instance().GStatus = status;
    status->GameModel = Model::Entity::GameModelType::Story;
    EXPECT_EQ(Utility::GetAllTransmissionPointCount(), 2);
    // In a roguelike run only the player's block counts; with no block known, none does.
    status->GameModel = Model::Entity::GameModelType::Roguelike;
    EXPECT_EQ(Utility::GetAllTransmissionPointCount(), 0);
}

TEST(ObjectHelpers, ALocalPictureIsHandedOnWithItsSenderAndOnlyTheGamesOwnFilesRead) {
    toolbox::ContentFolder content;
    content.Write("Shots/one.png", "not really a picture");
    test::LogWatch watch;
    watch.Expect("does not decode");
    watch.Expect("only the game's own files");
    SceneObject& host = SceneObject::Create("Page");
    auto& behaviour = host.AddComponent<Behaviour>();
    SceneObject& sender = SceneObject::Create("Slot");
    std::vector<std::string> answers;
    auto note = [&](std::shared_ptr<Texture> texture, Ref<SceneObject> from) {
        // Notes both the sender and whether a picture came, so one string shows that the callback
        // got the right object.
        answers.push_back((from ? from->Name() : std::string("none")) + (texture ? ":picture" : ":null"));
    };
    // The path is given with links resolved, so a temporary folder reached through a symbolic link
    // still goes by its real name.
    const auto inside = std::filesystem::weakly_canonical(content.Dir() / "Shots/one.png").string();
    behaviour.StartRoutine(Utility::LoadTextureFromLocal(inside, Ref<SceneObject>(sender), note));
    behaviour.StartRoutine(Utility::LoadTextureFromLocal("/etc/hostname", Ref<SceneObject>(sender), note));
    // The answers come from coroutines, so frames run until both are in, with ten as the limit in
    // case one never comes.
    for (int i = 0; i < 10 && answers.size() < 2; ++i) Runtime::Frame();
    // Headless, nothing decodes; the answer still comes, once per request.
    EXPECT_EQ(answers, (std::vector<std::string>{"Slot:null", "Slot:null"}));
    EXPECT_TRUE(watch.Saw("does not decode"));
    EXPECT_TRUE(watch.Saw("only the game's own files"));
}
