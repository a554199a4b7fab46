#pragma once
// The common ground of the tests that play the shipped game: a user folder and a log watch of the test's own,
// pictures of what the test saw (set ZN_SHOT_DIR to keep them), entering a gate as a new game, and the heroine
// and the creatures met there.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/LogWatch.h"
#include "support/ShippedGame.h"

class CharCtr;
class GameObjectBase;
namespace Model::InstanceModel {
class IMRole;
}

namespace zn::test {

class PlayFixture : public ::testing::Test {
protected:
    // Opens the picture window when pictures are asked for and accepts the not-yet-built lines of a gate run.
    void SetUp() override;
    // Fails on unexpected log lines and closes the picture window.
    void TearDown() override;

    // The loading scene stepped `mainFrames` frames, then a new game in `gate`.
    static bool Enter(const std::string& gate, int mainFrames = 2);
    // Draws one frame and keeps it as `name`.png when pictures are asked for.
    void Shot(const std::string& name) const;

    static CharCtr& Heroine();
    static Model::InstanceModel::IMRole& RoleOf(zn::SceneObject& character);
    static int Life(const CharCtr& c);
    // Kessra at `at`, facing right or left.
    static void Put(zn::Vec3 at, bool facingRight);
    static void KeepHerAlive();
    // The character whose object is named `name`, if it is in the game.
    static CharCtr* Creature(const std::string& name);
    // A blade blow of `amount` from `by` on `target`, as a skill would deal it.
    static void Blow(zn::SceneObject& by, zn::SceneObject& target, int amount);
    // The missiles in flight whose object name holds `name`.
    static std::vector<GameObjectBase*> Flying(const std::string& name);

    // Her own record.
    static Model::InstanceModel::IMRole& Record();
    // The page object on top of the stack.
    static zn::SceneObject& Top();
    // The object at `path` under `root`; a missing one fails the test.
    static zn::SceneObject& Child(zn::SceneObject& root, const std::string& path);

    // The first component of the kind on an object in play.
    template <class T>
    static T* Find() {
        for (T* t : zn::Scene::FindComponents<T>())
            if (t->Owner().ActiveInHierarchy()) return t;
        return nullptr;
    }
    template <class T>
    static size_t Count() {
        return zn::Scene::FindComponents<T>().size();
    }

    const char* shots = nullptr;
    // Ends the game's run before the picture window closes.
    bool quitRuntime = false;
    UserFolder user;
    LogWatch log;
};

}  // namespace zn::test
