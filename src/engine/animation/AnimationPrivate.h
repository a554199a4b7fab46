#pragma once
// Private to the animation module: a clip bound to one object, and the event walk shared by the animator and the
// clip player.
#include <cmath>
#include <memory>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace zn::detail {

// A clip's curves resolved against one object: the children found by path and the fields found by name, kept
// between samples. Curves whose child or field is missing are skipped. Transform channels of one child are
// gathered so that each child's transform is written once per sample.
class ClipBinding {
public:
    // `keep` holds the clip while the binding points into it, when the caller does not.
    void Bind(const AnimationClip& clip, SceneObject& root, std::shared_ptr<const AnimationClip> keep = nullptr);
    bool IsBoundTo(const AnimationClip* clip, const SceneObject* root) const { return clip == clip_ && root == root_; }
    void Sample(float seconds);

private:
    struct Target {
        Ref<SceneObject> object;
        bool position = false, rotation = false, scale = false;
        int rotationAxes = 0;  // how many of x, y, z are keyed
        // The rotation written last and its Euler angles: reading angles back from a rotation is dear, and nobody
        // else touches most bones between two samples.
        bool wrote = false;
        Quat written{1, 0, 0, 0};
        Vec3 writtenEuler{0};
    };
    struct Entry {
        const ClipCurve* curve;
        int target;                // into targets_
        Ref<Component> component;  // Field channel
        const Field* field = nullptr;
    };
    const AnimationClip* clip_ = nullptr;
    std::shared_ptr<const AnimationClip> keep_;
    const SceneObject* root_ = nullptr;
    std::vector<Target> targets_;
    std::vector<Entry> entries_;
    // Scratch poses, one per target, reused between samples.
    std::vector<Vec3> position_, euler_, scale_;
};

// The clip time, in seconds, that a normalised time shows: looping clips wrap, others hold their ends.
float ClipTimeAt(const AnimationClip& clip, bool loop, double normalizedTime);

// Fires the events passed when the unwrapped clip time went from `from` (excluded) to `to` (included), in order,
// wrapping for looping clips. Each goes to every component of `object` that takes the operation. Stops early and
// answers false when `stillValid` turns false after a call (an event destroyed the animator or changed its state).
template <class Valid>
bool FireClipEvents(const AnimationClip& clip, bool loop, double from, double to, SceneObject& object,
                    Valid stillValid);

// Sends an operation to every live component of an object that takes it. False when none did.
bool SendToComponents(SceneObject& object, const std::string& operation, const MessageArg& arg);

template <class Valid>
bool FireClipEvents(const AnimationClip& clip, bool loop, double from, double to, SceneObject& object,
                    Valid stillValid) {
    const auto& events = clip.Events();
    if (events.empty() || !(to > from)) return true;
    const double length = clip.Length();
    if (!loop || length <= 0) {
        for (auto& e : events) {
            if (e.time > from && e.time <= to) {
                SendToComponents(object, e.operation, e.arg);
                if (!stillValid()) return false;
            }
        }
        return true;
    }
    // A very long step fires each event of a few cycles at most, not thousands of times.
    constexpr double kMaxCycles = 8;
    double firstCycle = std::floor(from / length);
    double lastCycle = std::floor(to / length);
    if (lastCycle - firstCycle > kMaxCycles) firstCycle = lastCycle - kMaxCycles;
    for (double cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        for (auto& e : events) {
            double at = cycle * length + e.time;
            if (at > from && at <= to) {
                SendToComponents(object, e.operation, e.arg);
                if (!stillValid()) return false;
            }
        }
    }
    return true;
}

}  // namespace zn::detail
