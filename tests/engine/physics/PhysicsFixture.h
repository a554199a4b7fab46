#pragma once
// Small scenes for the physics tests: boxes, bodies, a character driver and a contact recorder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/LogWatch.h"

namespace zn::test {

inline SceneObject& MakeBox(const char* name, Vec3 position, Vec3 size, bool trigger = false,
                            SceneObject* parent = nullptr) {
    SceneObject& o = SceneObject::Create(name, parent);
    if (parent)
        o.SetLocalPosition(position);
    else
        o.SetPosition(position);
    auto& box = o.AddComponent<BoxCollider>();
    box.Size = size;
    box.IsTrigger = trigger;
    return o;
}

// A floor of `count` boxes of width 1 side by side, their tops at y = 0, starting at x = 0.
inline void MakeFloor(int count, float width = 1) {
    for (int i = 0; i < count; ++i) MakeBox("Floor", {(static_cast<float>(i) + 0.5f) * width, -0.5f, 0}, {width, 1, 2});
}

// Drives a body the way the game drives its characters: the velocity is overwritten every step and gravity is a
// force of the body's own.
struct CharacterDriver : Component {
    float runSpeed = 0;
    float gravity = -37;
    float maxFall = -14;
    void OnStep() override {
        auto* rb = GetComponent<Rigidbody>();
        Vec3 v = rb->Velocity();
        rb->SetVelocity({runSpeed, std::max(v.y, maxFall), 0});
        rb->AddForce({0, rb->Mass * gravity, 0});
    }
};

// A frictionless box of mass 100 standing with its bottom at `feet`.
inline SceneObject& MakeCharacter(Vec3 feet, Vec3 size = {0.6f, 1.6f, 0.6f}) {
    SceneObject& o = SceneObject::Create("Character");
    o.SetPosition(feet + Vec3(0, size.y * 0.5f, 0));
    auto& rb = o.AddComponent<Rigidbody>();
    rb.Mass = 100;
    rb.UseGravity = false;
    rb.Constraints = RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotation;
    auto& box = o.AddComponent<BoxCollider>();
    box.Size = size;
    box.Material.StaticFriction = box.Material.DynamicFriction = 0;
    box.Material.FrictionCombine = PhysicsCombine::Minimum;
    o.AddComponent<CharacterDriver>();
    return o;
}

struct Report {
    std::string kind;
    std::string other;
    int64_t frame;
    bool operator==(const Report&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Report& r) {
    return os << r.kind << ":" << r.other << "@" << r.frame;
}

// Records every contact report that reaches its object.
struct ContactRecorder : Component {
    std::vector<Report> reports;
    std::vector<Contact> contacts;
    void Add(const char* kind, const Contact& c) {
        reports.push_back({kind, c.other ? c.other->Name() : "?", Time::FrameCount()});
        contacts.push_back(c);
    }
    void OnTriggerEnter(const Contact& c) override { Add("trigger enter", c); }
    void OnTriggerStay(const Contact& c) override { Add("trigger stay", c); }
    void OnTriggerExit(const Contact& c) override { Add("trigger exit", c); }
    void OnContactEnter(const Contact& c) override { Add("enter", c); }
    void OnContactStay(const Contact& c) override { Add("stay", c); }
    void OnContactExit(const Contact& c) override { Add("exit", c); }
    int Count(const std::string& kind) const {
        int n = 0;
        for (auto& r : reports) n += r.kind == kind;
        return n;
    }
    std::vector<std::string> Kinds() const {
        std::vector<std::string> out;
        for (auto& r : reports) out.push_back(r.kind);
        return out;
    }
};

}  // namespace zn::test
