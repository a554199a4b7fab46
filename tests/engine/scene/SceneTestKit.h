#pragma once
// Small components and a scratch content folder shared by the scene tests.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Check.h"
#include "engine/core/Paths.h"
#include "engine/io/Assets.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/ContentFolder.h"
#include "support/LogWatch.h"

namespace zn::test {

// Every callback appends "<object>:<event>" to one shared journal.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

struct Probe : Component {
    int value = 0;
    Ref<SceneObject> target;
    Ref<Component> other;
    std::function<void(Probe&, const char*)> hook;  // run after each callback is written down

    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("value", &Probe::value)("target", &Probe::target)("other", &Probe::other);
    }
    void Note(const char* what) {
        Journal().push_back(Owner().Name() + ":" + what);
        if (hook) {
            auto h = hook;
            h(*this, what);
        }
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note(fmt::format("first{}", value).c_str()); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Ping() { Note("ping"); }
    void Add(int n) { value += n; }
    void Bump() { ++value; }
};

// A second type, with a reference to a probe.
struct Holder : Component {
    Ref<Probe> probe;
    std::string label;
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("probe", &Holder::probe)("label", &Holder::label);
    }
    void Ping() { Journal().push_back(Owner().Name() + ":holder ping"); }
};

// Writes down, when created, what its reference shows: the referenced probe's value, or "none".
struct RefCheck : Component {
    Ref<Probe> probe;
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("probe", &RefCheck::probe);
    }
    void OnCreate() override {
        Journal().push_back(Owner().Name() + ":sees " + (probe ? std::to_string(probe->value) : "none"));
    }
};

inline void RegisterTestComponents() {
    ComponentType::Register<RefCheck>("RefCheck");
    ComponentType::Register<Probe>("Probe")
        .Operation("Ping", &Probe::Ping)
        .Operation("Add", &Probe::Add)
        .Operation("Bump", &Probe::Bump);
    ComponentType::Register<Holder>("Holder").Operation("Ping", &Holder::Ping);
}

}  // namespace zn::test
