/*
 * Checks that a seeded world replays exactly. RunWorld builds a scene of falling boxes, random
 * pushes and a moving platform, runs it and folds the result into one 64-bit digest; RunInChild
 * does that in a forked process and sends the digest back through a pipe, with 0 standing for
 * failure. Forces, sizes and delays draw from the one shared Random, so a change in update order
 * changes the later draws and with them the digest.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

using namespace zn;

namespace {

// Pushes its body about with seeded forces and now and then drops a new box from a routine.
struct Stirrer : Component {
    void OnStep() override {
        auto* body = GetComponent<Rigidbody>();
        body->AddForce({Random::Range(-50.f, 50.f), Random::Range(0.f, 30.f), 0});
    }
    void OnFirstFrame() override { StartRoutine(Spawn()); }
    Routine Spawn() {
        for (int i = 0; i < 20; ++i) {
            // The delay is drawn when the routine resumes, so the moment of resuming is part of
            // the sequence being checked.
            co_await WaitSeconds(Random::Range(0.2f, 1.5f));
            auto& box = SceneObject::Create("Dropped");
            box.SetPosition({Random::Range(-10.f, 10.f), 8.f, 0});
            box.AddComponent<BoxCollider>();
            box.AddComponent<Rigidbody>().Mass = Random::Range(0.5f, 5.f);
        }
    }
};

// The multiplication after each step makes the order of the values count, not only their set.
uint64_t Mix(uint64_t h, uint64_t v) { return (h ^ v) * 1099511628211ull; }
// Hashes the float's bits, so even a difference in the last bit shows.
uint64_t Mix(uint64_t h, float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return Mix(h, static_cast<uint64_t>(bits));
}

// Builds a small busy world from one seed, runs it and digests every pose and the random state.
uint64_t RunWorld(uint32_t seed, int frames) {
    Random::Seed(seed);
    for (int i = 0; i < 30; ++i) {
        auto& floor = SceneObject::Create("Floor");
        floor.SetPosition({i - 15.f, -0.5f, 0});
        floor.AddComponent<BoxCollider>();
    }
    for (int i = 0; i < 20; ++i) {
        auto& o = SceneObject::Create("Body");
        o.SetPosition({Random::Range(-12.f, 12.f), Random::Range(1.f, 6.f), 0});
        o.AddComponent<BoxCollider>().Size = Vec3(Random::Range(0.3f, 1.2f));
        o.AddComponent<Rigidbody>().Mass = Random::Range(1.f, 10.f);
        // Bodies 0, 4, 8, 12 and 16 get one.
        if (i % 4 == 0) o.AddComponent<Stirrer>();
    }
    auto& platform = SceneObject::Create("Platform");
    platform.SetPosition({0, 3, 0});
    platform.AddComponent<BoxCollider>().Size = {4, 0.3f, 1};
    platform.AddComponent<Rigidbody>().IsKinematic = true;
    Tween::MoveX(platform, 6, 2).SetLoops(-1, LoopType::Yoyo).SetUpdate(false);

    for (int f = 0; f < frames; ++f) Runtime::Frame();

    uint64_t h = 1469598103934665603ull;
    Scene::ForEachActive([&](SceneObject& o) {
        Vec3 p = o.Position();
        h = Mix(Mix(Mix(h, p.x), p.y), p.z);
    });
    auto s = Random::GetState();
    // The random state reveals an extra or missing draw even where all positions agree.
    return Mix(Mix(h, static_cast<uint64_t>(s.x)), static_cast<uint64_t>(s.w));
}

// Runs the world in a fresh process, so that no class-level state of one run reaches the other.
uint64_t RunInChild(uint32_t seed, int frames) {
    int fds[2];
    if (pipe(fds) != 0) return 0;
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        uint64_t h = RunWorld(seed, frames);
        if (write(fds[1], &h, sizeof h) != sizeof h) _exit(2);
        // Unlike exit, _exit skips the exit handlers and static destructors that the child
        // inherited from the test program.
        _exit(0);
    }
    // While the parent held its own write end open, read would never see the end of the pipe if
    // the child died without writing.
    close(fds[1]);
    uint64_t h = 0;
    if (read(fds[0], &h, sizeof h) != sizeof h) h = 0;
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? h : 0;
}

}  // namespace

TEST(Determinism, TheSameSeedGivesTheSameWorldAfterTenThousandFrames) {
    uint64_t a = RunInChild(7, 10000);
    uint64_t b = RunInChild(7, 10000);
    // Two failed runs would both give 0 and so compare equal.
    ASSERT_NE(a, 0u);
    EXPECT_EQ(a, b);
    // And the digest does tell worlds apart.
    EXPECT_NE(RunInChild(7, 600), RunInChild(8, 600));
}
