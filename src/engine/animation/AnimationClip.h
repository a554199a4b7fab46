#pragma once
// A clip: curves over a length of time that pose the animated object and its named children (bones are plain
// children), and events that call an operation by name at given times. Curves key the local position, the local
// rotation as Euler degrees, the local scale, the active flag, and declared float, int, bool and colour fields of
// the children's components. Clips are JSON, alone in "<address>.clip" or embedded in a controller file; the format
// is described in docs/animation.md.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AssetField.h"
#include "engine/core/Json.h"
#include "engine/scene/Component.h"

namespace zn {

class SceneObject;

#define ZN_CLIP_CHANNEL(X) \
    X(PositionX, 0)        \
    X(PositionY, 1)        \
    X(PositionZ, 2)        \
    X(RotationX, 3) X(RotationY, 4) X(RotationZ, 5) X(ScaleX, 6) X(ScaleY, 7) X(ScaleZ, 8) X(Active, 9) X(Field, 10)
ZN_ENUM(ClipChannel, int, ZN_CLIP_CHANNEL)

struct ClipKey {
    float time = 0;
    float value = 0;
};

// One animated value. Between keys the value is interpolated in a straight line, or held when stepped; before the
// first key and after the last one the end keys hold.
struct ClipCurve {
    std::string path;  // child path under the animated object, "a/b"; empty for the object itself
    ClipChannel channel = ClipChannel::PositionX;
    std::string component;      // Field channel: the component's type name
    std::string field;          // Field channel: the declared field's name
    int part = -1;              // Field channel, colour fields: 0 red, 1 green, 2 blue, 3 alpha
    bool stepped = false;       // always for the active flag; int fields round and bool fields read 0.5 and up as true
    std::vector<ClipKey> keys;  // sorted by time

    float Evaluate(float time) const;
};

struct ClipEvent {
    float time = 0;  // seconds into the clip
    std::string operation;
    MessageArg arg;
};

class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool loop);

    // Reads a clip's JSON; throws zn::Error naming what is wrong.
    static std::shared_ptr<AnimationClip> Parse(const Json& json, std::string name);
    // The same from text with comments, as clip files are written.
    static std::shared_ptr<AnimationClip> FromText(std::string_view text, std::string name);

    const std::string& Name() const { return name_; }
    // The address the clip was loaded from; its name when it was built in code or embedded.
    const std::string& Address() const { return address_; }
    void SetAddress(std::string address) { address_ = std::move(address); }
    float Length() const { return length_; }
    bool Loop() const { return loop_; }
    const std::vector<ClipCurve>& Curves() const { return curves_; }
    const std::vector<ClipEvent>& Events() const { return events_; }  // sorted by time

    // Building in code. Keys are sorted here; flags and whole numbers become stepped.
    void AddCurve(ClipCurve curve);
    void AddEvent(ClipEvent event);

    // Poses `root` and its children at `seconds` into the clip (clamped to 0..length). Resolves the children on
    // every call; the animator and the clip player keep a binding instead.
    void Sample(SceneObject& root, float seconds) const;

private:
    std::string name_;
    std::string address_;
    float length_;
    bool loop_;
    std::vector<ClipCurve> curves_;
    std::vector<ClipEvent> events_;
};

template <>
struct FieldTypeOf<std::shared_ptr<AnimationClip>> {
    using Type = detail::AssetFieldType<AnimationClip>;
};

}  // namespace zn
