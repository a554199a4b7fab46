// One physics step of a busy gate: 1,000 static boxes, 50 moving bodies with 4 triggers each.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Systems.h"

namespace {

using namespace zn;

struct Driver : Component {
    float speed = 3;
    void OnStep() override {
        auto* rb = GetComponent<Rigidbody>();
        rb->SetVelocity({speed, rb->Velocity().y, 0});
        rb->AddForce({0, rb->Mass * -37, 0});
    }
};

void BuildGate() {
    // A floor of 500 boxes and 500 boxes of scenery and walls above and behind it.
    for (int i = 0; i < 1000; ++i) {
        SceneObject& o = SceneObject::Create("Static");
        const float x = static_cast<float>(i % 500);
        o.SetPosition(i < 500 ? Vec3(x + 0.5f, -0.5f, 0) : Vec3(x + 0.5f, 6.f + static_cast<float>(i % 7), 3));
        o.AddComponent<BoxCollider>();
    }
    for (int i = 0; i < 50; ++i) {
        SceneObject& c = SceneObject::Create("Character");
        c.SetPosition({5.f + 9.f * static_cast<float>(i), 0.8f, 0});
        auto& rb = c.AddComponent<Rigidbody>();
        rb.Mass = 100;
        rb.UseGravity = false;
        rb.Constraints = RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotation;
        auto& box = c.AddComponent<BoxCollider>();
        box.Size = {0.6f, 1.6f, 0.6f};
        box.Material.StaticFriction = box.Material.DynamicFriction = 0;
        box.Material.FrictionCombine = PhysicsCombine::Minimum;
        c.AddComponent<Driver>().speed = (i % 2) ? 3.f : -3.f;
        const Vec3 sensors[] = {{0, -0.8f, 0}, {0.35f, 0, 0}, {0, 0.85f, 0}, {0, 0, 0}};
        for (const Vec3& at : sensors) {
            SceneObject& s = SceneObject::Create("Sensor", &c);
            s.SetLocalPosition(at);
            auto& t = s.AddComponent<BoxCollider>();
            t.IsTrigger = true;
            t.Size = {0.4f, 0.2f, 0.4f};
        }
    }
}

// The step alone: the bodies are driven as their OnStep would, then synced, simulated and reported.
void BM_PhysicsStep(benchmark::State& state) {
    BuildGate();
    Runtime::Frames(30);
    std::vector<Driver*> drivers = Scene::FindComponents<Driver>();
    for (auto _ : state) {
        for (Driver* d : drivers) d->OnStep();
        systems::PhysicsBeforeSteps();
        systems::PhysicsSimulate(Time::Step());
        systems::PhysicsReportContacts();
    }
    Scene::Clear();
    Runtime::Frame();
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

// The same step with the characters' own callbacks, as the frame runs it.
void BM_PhysicsFrame(benchmark::State& state) {
    BuildGate();
    Runtime::Frames(30);
    for (auto _ : state) Runtime::Frame();
    Scene::Clear();
    Runtime::Frame();
}
BENCHMARK(BM_PhysicsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// A hundred downward probes over the gate, as the characters' terrain checks cast them.
void BM_PhysicsRays(benchmark::State& state) {
    BuildGate();
    Runtime::Frames(30);
    int hits = 0;
    for (auto _ : state)
        for (int i = 0; i < 100; ++i)
            hits += Physics::Raycast({static_cast<float>(i) * 4.9f, 0.1f, 0}, {0, -1, 0}, 0.3f, 8193) ? 1 : 0;
    benchmark::DoNotOptimize(hits);
    Scene::Clear();
    Runtime::Frame();
}
BENCHMARK(BM_PhysicsRays)->Unit(benchmark::kMicrosecond);

}  // namespace
