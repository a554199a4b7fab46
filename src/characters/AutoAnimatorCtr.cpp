// Timed animation and effect cues of a short-lived object.
#include "characters/AutoAnimatorCtr.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Check.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "utility/Utility.h"
#include "utility/ZkrvResource.h"

namespace {

constexpr int kPlayState = 1;
constexpr int kAttachEffect = 2;

struct Cue {
    int start = 0;
    int kind = 0;
    std::string name;
};

// The text is "start frame,kind,name": "30,2,Spark" attaches the effect Spark at frame 30.
Cue Parse(const std::string& text) {
    const auto parts = zn::text::Split(text, ',');
    return {Utility::ToInt(zn::At(parts, 0)), Utility::ToInt(zn::At(parts, 1)), zn::At(parts, 2)};
}

}  // namespace

void AutoAnimatorCtr::OnFrame() {
    currentTime += zn::Time::Delta();
    // Destruction waits for the frame's end, so this frame's cues still run.
    if (TotalFrame > 0 && currentTime > static_cast<float>(TotalFrame) * Utility::GetStandardFrameTime())
        zn::SceneObject::Destroy(Owner());
    if (animationList.empty()) return;
    const int frames = zn::ToInt(std::floor(currentTime * 60.f));
    // Frames passed over by a slow update are played one by one, because an effect starts only on
    // its exact frame. With 12 played last and 0.26 s on the clock, 13, 14 and 15 follow.
    for (int f = LastFrameExcuted + 1; f <= frames; ++f) {
        LastFrameExcuted = f;
        PlayMation(f);
    }
}

void AutoAnimatorCtr::OnDestroy() {
    // The copy keeps the callback alive while it runs, even if it changes the member.
    if (auto done = OnCompleated) done();
}

// The last cue in list order that has started wins, not the one with the latest start, so the list
// should be in order of time. With "0,1,Idle" and "30,2,Spark", Idle is played on each frame up to
// 29, Spark is attached at 30, and later frames do nothing.
void AutoAnimatorCtr::PlayMation(int currentFrame) {
    Cue current;
    bool effectStartsNow = false;
    for (const auto& text : animationList) {
        const Cue cue = Parse(text);
        if (cue.start > currentFrame) continue;
        current = cue;
        if (cue.kind == kAttachEffect && cue.start == currentFrame) effectStartsNow = true;
    }
    if (current.kind == kPlayState) {
        if (auto* animator = Owner().GetComponent<zn::Animator>()) animator->Play(current.name);
    } else if (current.kind == kAttachEffect && effectStartsNow) {
        if (Owner().ChildCount() == 0) return;
        zn::SceneObject& holder = Owner().Child(0);
        // The old effects are gathered first so that the child list is not walked while children
        // are being destroyed. Any child whose name contains the cue's name is taken.
        std::vector<zn::Ref<zn::SceneObject>> old;
        for (zn::SceneObject* child : holder.Children())
            if (child->Name().find(current.name) != std::string::npos) old.emplace_back(child);
        for (const auto& o : old) Utility::Destroy(o);
        const auto effect = ZkrvResource::Load("Prefabs/Effects/" + current.name);
        if (!effect) return;
        zn::SceneObject& copy = zn::SceneObject::Clone(*effect, &holder);
        // Rotation and position come from the template, relative to the holder, but the scale is
        // set to 1 whatever the template has.
        copy.SetLocalEuler(effect->LocalEuler());
        copy.SetLocalPosition(effect->LocalPosition());
        copy.SetLocalScale(zn::Vec3(1));
    }
}
