/*
 * Turns clip JSON into sorted curves and events, and poses objects from them. Parse checks
 * everything as it reads and builds the clip through AddCurve and AddEvent, whose sorting the
 * evaluation and the event walk rely on. To pose, a ClipBinding first resolves the curves' paths
 * and names against one object in Bind; each Sample then reads the current transforms, lays the
 * curve values over them and writes back what changed. The binding points into the clip's curves,
 * so the clip must outlive it and stay unaltered.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationPrivate.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace zn {
namespace {

// Leans on the order of ClipChannel: the nine transform channels, 0 to 8, come before Active and
// Field. Bind and Sample compare channels in the same way.
bool IsTransform(ClipChannel c) { return c <= ClipChannel::ScaleZ; }

// "position.x", "rotation.z", "scale.y", "active", or "Component.field" with ".r/.g/.b/.a" for a colour part.
void ReadProperty(std::string_view property, ClipCurve& curve) {
    static const struct {
        const char* name;
        ClipChannel channel;
    } kTransform[] = {
        {"position.x", ClipChannel::PositionX}, {"position.y", ClipChannel::PositionY},
        {"position.z", ClipChannel::PositionZ}, {"rotation.x", ClipChannel::RotationX},
        {"rotation.y", ClipChannel::RotationY}, {"rotation.z", ClipChannel::RotationZ},
        {"scale.x", ClipChannel::ScaleX},       {"scale.y", ClipChannel::ScaleY},
        {"scale.z", ClipChannel::ScaleZ},       {"active", ClipChannel::Active},
    };
    // The fixed names go first, because "position.x" would otherwise be read as a field x of a
    // component called position.
    for (auto& t : kTransform)
        if (property == t.name) {
            curve.channel = t.channel;
            return;
        }
    auto dot = property.find('.');
    // Both sides of the first dot must hold something, so "speed", ".speed" and "Mover." are all
    // refused.
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == property.size())
        Fail("unknown curve property \"{}\"", property);
    // "Lamp.tint.g" becomes component Lamp, field tint and part 1; "Lamp.power" leaves part at -1,
    // which marks a curve that names no colour part.
    curve.channel = ClipChannel::Field;
    curve.component = std::string(property.substr(0, dot));
    std::string_view rest = property.substr(dot + 1);
    auto partDot = rest.find('.');
    if (partDot != std::string_view::npos) {
        std::string_view part = rest.substr(partDot + 1);
        static const char* kParts[] = {"r", "g", "b", "a"};
        for (int i = 0; i < 4; ++i)
            if (part == kParts[i]) curve.part = i;
        if (curve.part < 0) Fail("unknown colour part \"{}\" in \"{}\"", part, property);
        rest = rest.substr(0, partDot);
    }
    curve.field = std::string(rest);
}

MessageArg ReadArg(const Json* j) {
    if (!j || j->IsNull()) return {};
    if (j->IsBool()) return j->AsBool();
    // Whole numbers are handled before the general number case so that they stay ints. One that
    // does not fit, such as 3000000000, is an error and is not wrapped.
    if (j->IsInteger()) {
        int64_t v = j->AsInt();
        if (v < INT32_MIN || v > INT32_MAX) Fail("event argument {} is out of range", v);
        return static_cast<int>(v);
    }
    if (j->IsNumber()) return j->AsFloat();
    if (j->IsString()) return j->AsString();
    Fail("event argument must be a flag, number or text, got {}", j->Dump());
}

// Only a missing key gives the fallback; a key with a wrong or non-finite value is an error.
float ReadFloat(const Json& obj, std::string_view key, float fallback) {
    const Json* j = obj.Find(key);
    if (!j) return fallback;
    if (!j->IsNumber()) Fail("\"{}\" must be a number, got {}", key, j->Dump());
    float v = j->AsFloat();
    if (!std::isfinite(v)) Fail("\"{}\" must be finite", key);
    return v;
}

}  // namespace

// Needs keys sorted by time. For keys (0, 10) and (2, 20), time 0.5 gives t = 0.25 and the value
// 12.5, or 10 when stepped.
float ClipCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The two end checks above leave a time strictly between the first and last keys, so both the
    // key found and the one before it exist.
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const ClipKey& k) { return t < k.time; });
    const ClipKey& b = *it;
    const ClipKey& a = *(it - 1);
    if (stepped || b.time <= a.time) return a.value;
    float t = (time - a.time) / (b.time - a.time);
    return a.value + (b.value - a.value) * t;
}

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), address_(name_), length_(length), loop_(loop) {
    // Written as a negated comparison so that NaN is refused along with negative lengths. A length
    // of 0 is allowed.
    if (!(length >= 0) || !std::isfinite(length)) Fail("clip {} has a bad length {}", name_, length);
}

// The stable sort keeps keys of equal time in the order given, which allows a jump: with (0, 0),
// (1, 0), (1, 5), (2, 5) the value is 0 just before time 1 and 5 from time 1 on.
void AnimationClip::AddCurve(ClipCurve curve) {
    std::stable_sort(curve.keys.begin(), curve.keys.end(),
                     [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
    if (curve.channel == ClipChannel::Active) curve.stepped = true;
    // Growing the list can move the curves, and a ClipBinding keeps pointers to them, so curves
    // have to be added before the clip is bound.
    curves_.push_back(std::move(curve));
}

// Inserts after events of the same time, so those fire in the order they were added. The time is
// not checked against the length here; Parse does that for clips read from JSON.
void AnimationClip::AddEvent(ClipEvent event) {
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const ClipEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

std::shared_ptr<AnimationClip> AnimationClip::Parse(const Json& json, std::string name) {
    if (!json.IsObject()) Fail("clip {} must be an object", name);
    try {
        const Json* loop = json.Find("loop");
        if (loop && !loop->IsBool()) Fail("\"loop\" must be true or false");
        // The name is copied, not moved, because the handler at the end still needs it.
        auto clip = std::make_shared<AnimationClip>(name, ReadFloat(json, "length", 0), loop && loop->AsBool());
        if (const Json* curves = json.Find("curves")) {
            for (const Json& c : curves->AsArray()) {
                ClipCurve curve;
                if (const Json* path = c.Find("path")) curve.path = path->AsString();
                ReadProperty(c["property"].AsString(), curve);
                if (const Json* mode = c.Find("interpolation")) {
                    if (mode->AsString() == "step")
                        curve.stepped = true;
                    else if (mode->AsString() != "linear")
                        Fail("unknown interpolation {}", mode->Dump());
                }
                for (const Json& k : c["keys"].AsArray()) {
                    if (k.Size() != 2 || !k[0].IsNumber() || !k[1].IsNumber())
                        Fail("a key is [time, value], got {}", k.Dump());
                    float t = k[0].AsFloat(), v = k[1].AsFloat();
                    if (!std::isfinite(t) || !std::isfinite(v)) Fail("a key must be finite, got {}", k.Dump());
                    curve.keys.push_back({t, v});
                }
                if (curve.keys.empty()) Fail("a curve of {} has no keys", curve.path);
                clip->AddCurve(std::move(curve));
            }
        }
        if (const Json* events = json.Find("events")) {
            for (const Json& e : events->AsArray()) {
                ClipEvent event;
                event.time = ReadFloat(e, "time", 0);
                event.operation = e["operation"].AsString();
                event.arg = ReadArg(e.Find("arg"));
                // Both ends are allowed: in a clip of 2 seconds an event may sit at 0 or at 2.
                if (event.time < 0 || event.time > clip->Length())
                    Fail("event {} at {} lies outside the clip", event.operation, event.time);
                clip->AddEvent(std::move(event));
            }
        }
        // A misspelt key such as "event" is reported here and not silently ignored. Only the
        // clip's top level is checked this way.
        for (auto& [key, value] : json.AsObject())
            if (key != "length" && key != "loop" && key != "curves" && key != "events") Fail("unknown key \"{}\"", key);
        return clip;
    } catch (const Error& e) {
        // The helpers above do not know which clip they read, so its name is put before their
        // message here.
        Fail("clip {}: {}", name, e.what());
    }
}

std::shared_ptr<AnimationClip> AnimationClip::FromText(std::string_view text, std::string name) {
    JsonParseOptions options;
    options.allowComments = true;
    options.allowTrailingCommas = true;
    Json json;
    try {
        json = Json::Parse(text, options);
    } catch (const JsonParseError& e) {
        Fail("clip {}: {}", name, e.what());
    }
    // Stands outside the try because Parse already puts the clip's name into its own errors.
    return Parse(json, std::move(name));
}

// The binding lives only for this call, within the clip's own lifetime, so it needs no shared
// pointer to keep the clip.
void AnimationClip::Sample(SceneObject& root, float seconds) const {
    detail::ClipBinding binding;
    binding.Bind(*this, root);
    binding.Sample(seconds);
}

namespace detail {

// Starts afresh on each call. A child or component that appears later is not picked up until the
// next Bind.
void ClipBinding::Bind(const AnimationClip& clip, SceneObject& root, std::shared_ptr<const AnimationClip> keep) {
    clip_ = &clip;
    keep_ = std::move(keep);
    root_ = &root;
    targets_.clear();
    entries_.clear();
    for (const ClipCurve& curve : clip.Curves()) {
        SceneObject* object = curve.path.empty() ? &root : root.FindChild(curve.path);
        if (!object) continue;
        Entry entry{&curve, -1, {}, nullptr};
        if (curve.channel == ClipChannel::Field) {
            Component* found = nullptr;
            // The first live component of that type name wins when the object has several.
            for (auto& c : object->Components())
                if (!c->IsDestroyed() && c->Type().Name() == curve.component) {
                    found = c.get();
                    break;
                }
            if (!found) continue;
            const Field* field = found->Type().Fields().Find(curve.field);
            if (!field) continue;
            FieldKind kind = field->Type().Kind();
            // Sample relies on this test: it casts the field's memory by kind and uses part as an
            // array index, so a colour curve with no part must not get through.
            bool fits = kind == FieldKind::Float || kind == FieldKind::Int || kind == FieldKind::Bool ||
                        (kind == FieldKind::Color && curve.part >= 0);
            if (!fits) continue;
            entry.component = found;
            entry.field = field;
        }
        // Curves on the same child share one target: position.x and rotation.y of one bone give
        // two entries but a single target, with both flags set.
        int index = -1;
        for (size_t i = 0; i < targets_.size(); ++i)
            if (targets_[i].object == object) index = static_cast<int>(i);
        if (index < 0) {
            index = static_cast<int>(targets_.size());
            targets_.push_back({object});
        }
        Target& t = targets_[static_cast<size_t>(index)];
        if (curve.channel <= ClipChannel::PositionZ)
            t.position = true;
        else if (curve.channel <= ClipChannel::RotationZ)
            t.rotation = true, ++t.rotationAxes;
        else if (curve.channel <= ClipChannel::ScaleZ)
            t.scale = true;
        entry.target = index;
        entries_.push_back(entry);
    }
    position_.resize(targets_.size());
    euler_.resize(targets_.size());
    scale_.resize(targets_.size());
}

// Goes in three passes: read the current transforms, overlay the keyed channels, write back. A
// clip that keys only position.y thus leaves x and z as they are.
void ClipBinding::Sample(float seconds) {
    if (!clip_) return;
    seconds = std::clamp(seconds, 0.f, clip_->Length());
    for (size_t i = 0; i < targets_.size(); ++i) {
        SceneObject* o = targets_[i].object.Get();
        if (!o) continue;
        if (targets_[i].position) position_[i] = o->LocalPosition();
        // Reading the rotation back is only needed when some axis is not keyed.
        Target& t = targets_[i];
        if (t.rotation) {
            // With three rotation curves nothing need be read. Otherwise the angles written last
            // are reused while the rotation is untouched, because reading back may give another
            // triple for the same rotation, such as (0, 180, 0) for (180, 0, 180), and the unkeyed
            // axes would jump.
            if (t.rotationAxes == 3)
                euler_[i] = Vec3(0);
            else if (t.wrote && o->LocalRotation() == t.written)
                euler_[i] = t.writtenEuler;
            else
                euler_[i] = o->LocalEuler();
        }
        if (targets_[i].scale) scale_[i] = o->LocalScale();
    }
    for (const Entry& e : entries_) {
        SceneObject* o = targets_[static_cast<size_t>(e.target)].object.Get();
        if (!o) continue;
        const float v = e.curve->Evaluate(seconds);
        const auto t = static_cast<size_t>(e.target);
        const auto c = static_cast<int>(e.curve->channel);
        if (IsTransform(e.curve->channel)) {
            // The channel number gives the axis: RotationY is 4, and 4 - 3 = 1 is the y slot.
            if (c <= 2)
                position_[t][c] = v;
            else if (c <= 5)
                euler_[t][c - 3] = v;
            else
                scale_[t][c - 6] = v;
        } else if (e.curve->channel == ClipChannel::Active) {
            o->SetActive(v >= 0.5f);
        } else if (Component* comp = e.component.Get()) {
            // Writes straight into the component's memory. The casts below match because Bind let
            // through only these four kinds.
            void* at = e.field->At(comp);
            switch (e.field->Type().Kind()) {
                case FieldKind::Float:
                    *static_cast<float*>(at) = v;
                    break;
                // Rounds halves upward: 2.5 becomes 3 and -2.5 becomes -2.
                case FieldKind::Int:
                    *static_cast<int*>(at) = ToInt(std::floor(v + 0.5f));
                    break;
                case FieldKind::Bool:
                    *static_cast<bool*>(at) = v >= 0.5f;
                    break;
                case FieldKind::Color: {
                    auto& col = *static_cast<Color*>(at);
                    float* parts[] = {&col.r, &col.g, &col.b, &col.a};
                    *parts[e.curve->part] = v;
                    break;
                }
                default:
                    break;
            }
        }
    }
    for (size_t i = 0; i < targets_.size(); ++i) {
        SceneObject* o = targets_[i].object.Get();
        if (!o) continue;
        Target& t = targets_[i];
        // Unchanged channels are not written, so that still bones do not mark their children moved.
        if (t.position && o->LocalPosition() != position_[i]) o->SetLocalPosition(position_[i]);
        // Skipped only if the angles equal those written last and the object still has that
        // rotation. If other code has turned it since, the pose is written again.
        if (t.rotation && !(t.wrote && t.writtenEuler == euler_[i] && o->LocalRotation() == t.written)) {
            o->SetLocalEuler(euler_[i]);
            t.wrote = true;
            // Read back from the object, so that later comparisons are with exactly what it
            // stores.
            t.written = o->LocalRotation();
            t.writtenEuler = euler_[i];
        }
        if (t.scale && o->LocalScale() != scale_[i]) o->SetLocalScale(scale_[i]);
    }
}

// In a looping clip of 4 seconds, 2.25 shows 1 second and -0.25 shows 3, while exactly 1 wraps to
// 0. Without looping, 1 and above show the end at 4 seconds.
float ClipTimeAt(const AnimationClip& clip, bool loop, double normalizedTime) {
    const double length = clip.Length();
    if (length <= 0) return 0;
    if (loop) {
        double f = normalizedTime - std::floor(normalizedTime);
        return static_cast<float>(f * length);
    }
    return static_cast<float>(std::clamp(normalizedTime, 0.0, 1.0) * length);
}

bool SendToComponents(SceneObject& object, const std::string& operation, const MessageArg& arg) {
    return object.SendMessage(operation, arg);
}

}  // namespace detail
}  // namespace zn
