#pragma once
// What every small character stage shares: a content folder of its own with the role rows the test writes, the
// engine's and the characters' components registered, the not-built notes expected, and the helpers that play a
// state, read the state record and run frames.
#include <memory>
#include <string>
#include <vector>

#include "Model/TableFixture.h"
#include "characters/CharCtr.h"
#include "characters/CharStatesParams.h"
#include "characters/CharacterComponents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace stagetest {

// The states and clips of a state machine text: one state a name, each playing a clip of its own name.
inline std::string StatesAndClips(const std::vector<std::string>& names, const std::string& clip) {
    std::string states, clips;
    for (const auto& n : names) {
        states += "{\"name\":\"" + n + "\"},";
        clips += "\"" + n + "\":" + clip + ",";
    }
    if (!names.empty()) {
        states.pop_back();
        clips.pop_back();
    }
    return "\"states\":[" + states + "],\"clips\":{" + clips + "}";
}

class Base : public zn::test::TableFixture {
protected:
    // Registers the components and writes the role rows (`roles`: the header line and its rows).
    void Prepare(const std::string& roles) {
        TableFixture::SetUp();
        zn::RegisterEngineComponents();
        RegisterCharacterComponents();
        WriteTable("Role", roles);
    }

    // A character's object on the characters' layer at `at`: a state machine and a body of mass 100 without
    // engine gravity; the caller adds its box and controller.
    static zn::SceneObject& Figure(const std::string& name, const std::string& tag,
                                   const std::shared_ptr<zn::AnimatorController>& states, zn::Vec3 at = {0, 0, 0}) {
        zn::SceneObject& o = zn::SceneObject::Create(name);
        o.SetTag(tag);
        o.SetLayer(8);
        o.SetPosition(at);
        o.AddComponent<zn::Animator>().SetController(states);
        auto& b = o.AddComponent<zn::Rigidbody>();
        b.UseGravity = false;
        b.Mass = 100;
        return o;
    }

    // Plays a state and lets it show.
    static void Show(CharCtr& c, int state) {
        c.ani->Play(state);
        c.ani->Evaluate();
    }
    static CharStatesParams& S(CharCtr& c) { return *c.m_CharStatesParams; }
    static int StateOf(const CharCtr& c) { return c.ani->GetCurrentStateInfo().nameHash; }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) zn::Runtime::Frame();
    }
};

}  // namespace stagetest
