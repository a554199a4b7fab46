/*
 * Turns controller JSON into the indexed tables that an animator runs on. Parse reads embedded
 * clips first, then parameters, states and the default state, and transitions last, because each
 * step looks up names the earlier ones stored. Names in transitions and conditions become indices
 * here, so the animator can use them at run time without a lookup or a range check. Anything wrong
 * throws through Fail, so a caller never receives a half-read controller.
 */
#include "engine/animation/AnimatorController.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Check.h"

namespace zn {
namespace {

// In a transition's "from" this text means any state, so it cannot refer to a state that is itself
// named like that.
constexpr const char* kAnyState = "*";

// Makes a misspelt key an error. Without it, "treshold" would be ignored and the threshold would
// quietly stay 0.
void OnlyKeys(const Json& obj, std::initializer_list<std::string_view> keys, std::string_view what) {
    for (auto& [key, value] : obj.AsObject()) {
        bool known = false;
        for (auto k : keys) known = known || key == k;
        if (!known) Fail("{} has an unknown key \"{}\"", what, key);
    }
}

// The fallback stands in for an absent key only; a key that is present with null or a string
// fails.
float NumberOr(const Json& obj, std::string_view key, float fallback) {
    const Json* j = obj.Find(key);
    if (!j) return fallback;
    if (!j->IsNumber() || !std::isfinite(j->AsDouble())) Fail("\"{}\" must be a finite number, got {}", key, j->Dump());
    return j->AsFloat();
}

bool FlagOr(const Json& obj, std::string_view key, bool fallback) {
    const Json* j = obj.Find(key);
    if (!j) return fallback;
    if (!j->IsBool()) Fail("\"{}\" must be true or false, got {}", key, j->Dump());
    return j->AsBool();
}

template <class E>
E ReadEnum(const Json& j, std::string_view what) {
    E out{};
    if (!j.IsString() || !ParseEnum(j.AsString(), out, true)) Fail("unknown {} {}", what, j.Dump());
    return out;
}

std::shared_ptr<StateHook> ReadHook(const Json& j) {
    OnlyKeys(j, {"type", "fields"}, "a hook");
    const std::string& name = j["type"].AsString();
    const StateHookType* type = StateHook::FindType(name);
    if (!type) Fail("no state hook type {}", name);
    // Made without a prototype to copy from: this instance becomes the prototype that
    // Animator::Bind hands to make() for every animator.
    std::shared_ptr<StateHook> hook = type->make(nullptr);
    if (const Json* fields = j.Find("fields")) {
        FieldReader reader;
        reader.path.push_back(name);
        if (!type->read(*hook, *fields, reader)) {
            std::string all;
            // The reader may have collected several field errors; joining them reports all of them
            // in one throw.
            for (auto& e : reader.Errors()) all += (all.empty() ? "" : "; ") + e;
            Fail("{}", all);
        }
    }
    return hook;
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::Parse(const Json& json, std::string address,
                                                              const ClipSource& clips) {
    auto c = std::make_shared<AnimatorController>();
    c->address_ = std::move(address);
    try {
        if (!json.IsObject()) Fail("a controller is an object");
        OnlyKeys(json, {"defaultState", "parameters", "states", "transitions", "clips"}, "the controller");

        std::vector<std::pair<std::string, std::shared_ptr<AnimationClip>>> embedded;
        if (const Json* list = json.Find("clips")) {
            for (auto& [name, body] : list->AsObject()) {
                auto clip = AnimationClip::Parse(body, name);
                // An embedded clip gets an address under its controller: clip "run" in controller
                // "hero" becomes "hero#run".
                clip->SetAddress(c->address_ + "#" + name);
                embedded.emplace_back(name, std::move(clip));
            }
        }
        // Embedded clips win over the outside source. That source may be empty, as it is by
        // default, or answer null; both end in the failure below.
        auto findClip = [&](const std::string& name) -> std::shared_ptr<AnimationClip> {
            for (auto& [n, clip] : embedded)
                if (n == name) return clip;
            if (clips)
                if (auto clip = clips(name)) return clip;
            Fail("no clip {}", name);
        };

        if (const Json* list = json.Find("parameters")) {
            for (const Json& p : list->AsArray()) {
                OnlyKeys(p, {"name", "type", "default"}, "a parameter");
                AnimatorParameter param;
                param.name = p["name"].AsString();
                param.hash = Animator::StringToHash(param.name);
                param.type = ReadEnum<AnimatorParameterType>(p["type"], "parameter type");
                if (const Json* d = p.Find("default")) {
                    switch (param.type) {
                        case AnimatorParameterType::Float:
                            param.defaultFloat = NumberOr(p, "default", 0);
                            break;
                        case AnimatorParameterType::Int: {
                            int64_t v = d->AsInt();
                            // Read as 64 bits and checked before narrowing, so 2147483648 is
                            // refused and does not wrap to a negative default.
                            if (v < INT32_MIN || v > INT32_MAX) Fail("default {} is out of range", v);
                            param.defaultInt = static_cast<int>(v);
                            break;
                        }
                        // Bools and triggers both land here, so a trigger may start out set.
                        default:
                            param.defaultBool = d->AsBool();
                            break;
                    }
                }
                // Compares hashes, so two different names that happen to share a hash are refused
                // as well. Lookups return the first match, and the second parameter could never be
                // reached.
                if (c->FindParameter(param.hash) >= 0) Fail("parameter {} is declared twice", param.name);
                c->parameters_.push_back(std::move(param));
            }
        }

        for (const Json& s : json["states"].AsArray()) {
            OnlyKeys(s, {"name", "clip", "speed", "loop", "hooks"}, "a state");
            AnimatorState state;
            state.name = s["name"].AsString();
            state.hash = Animator::StringToHash(state.name);
            if (c->FindState(state.hash) >= 0) Fail("state {} is declared twice", state.name);
            // There are three cases: no "clip" key takes the clip named like the state, null gives
            // a state without a clip, and a string names the clip to use.
            const Json* clip = s.Find("clip");
            if (!clip)
                state.clip = findClip(state.name);
            else if (!clip->IsNull())
                state.clip = findClip(clip->AsString());
            state.speed = NumberOr(s, "speed", 1);
            // The clip's own loop setting is the default, so the clip has to be resolved before
            // this line. A state without a clip defaults to not looping.
            state.loop = FlagOr(s, "loop", state.clip && state.clip->Loop());
            if (const Json* hooks = s.Find("hooks"))
                for (const Json& h : hooks->AsArray()) state.hooks.push_back(ReadHook(h));
            c->states_.push_back(std::move(state));
        }
        if (c->states_.empty()) Fail("a controller needs a state");
        // The first state in the file is the default unless "defaultState" names another.
        c->defaultState_ = 0;
        if (const Json* d = json.Find("defaultState")) {
            c->defaultState_ = c->FindState(Animator::StringToHash(d->AsString()));
            if (c->defaultState_ < 0) Fail("the default state {} is not declared", d->AsString());
        }

        // Runs after all states are read, so a transition may lead to a state declared further
        // down.
        auto stateIndex = [&](const Json& name) {
            int i = c->FindState(Animator::StringToHash(name.AsString()));
            if (i < 0) Fail("no state {}", name.AsString());
            return i;
        };
        if (const Json* list = json.Find("transitions")) {
            for (const Json& t : list->AsArray()) {
                OnlyKeys(t, {"from", "to", "conditions", "exitTime", "offset", "toSelf"}, "a transition");
                AnimatorTransition tr;
                const Json& from = t["from"];
                tr.from =
                    from.IsString() && from.AsString() == kAnyState ? AnimatorTransition::kAnyState : stateIndex(from);
                tr.to = stateIndex(t["to"]);
                if (const Json* e = t.Find("exitTime")) {
                    // Kept apart from the value because exitTime already defaults to 1: a
                    // transition without the key must not wait for the end of the clip.
                    tr.hasExitTime = true;
                    tr.exitTime = NumberOr(t, "exitTime", e->AsFloat());
                }
                tr.offset = NumberOr(t, "offset", 0);
                tr.toSelf = FlagOr(t, "toSelf", false);
                if (const Json* conds = t.Find("conditions")) {
                    for (const Json& k : conds->AsArray()) {
                        OnlyKeys(k, {"parameter", "mode", "threshold"}, "a condition");
                        TransitionCondition cond;
                        const std::string& pname = k["parameter"].AsString();
                        cond.parameter = c->FindParameter(Animator::StringToHash(pname));
                        if (cond.parameter < 0) Fail("a condition names the undeclared parameter {}", pname);
                        auto type = c->parameters_[static_cast<size_t>(cond.parameter)].type;
                        bool isFlag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
                        // A missing mode means True, which suits bools and triggers. A condition
                        // on an int or float therefore has to give its mode, or the next check
                        // refuses it.
                        cond.mode =
                            k.Find("mode") ? ReadEnum<ConditionMode>(k["mode"], "condition mode") : ConditionMode::True;
                        bool flagMode = cond.mode == ConditionMode::True || cond.mode == ConditionMode::False;
                        if (isFlag != flagMode)
                            Fail("condition {} does not fit parameter {}", EnumName(cond.mode), pname);
                        // Computed floats rarely hit a value exactly: adding 0.1f ten times does
                        // not give 1, so an equality test could fail without any visible cause.
                        if (type == AnimatorParameterType::Float &&
                            (cond.mode == ConditionMode::Equals || cond.mode == ConditionMode::NotEquals))
                            Fail("float parameter {} is compared by greater or less only", pname);
                        cond.threshold = NumberOr(k, "threshold", 0);
                        tr.conditions.push_back(cond);
                    }
                }
                // Animator::Holds answers true for an empty condition list, so such a transition
                // would be taken at the first evaluation that reaches it.
                if (!tr.hasExitTime && tr.conditions.empty()) Fail("a transition needs a condition or an exit time");
                c->transitions_.push_back(std::move(tr));
            }
        }
    } catch (const Error& e) {
        // Puts the controller's address in front, as the messages thrown above do not say which
        // controller they concern.
        Fail("controller {}: {}", c->address_, e.what());
    }
    return c;
}

std::shared_ptr<AnimatorController> AnimatorController::FromText(std::string_view text, std::string address,
                                                                 const ClipSource& clips) {
    JsonParseOptions options;
    options.allowComments = true;
    options.allowTrailingCommas = true;
    Json json;
    try {
        json = Json::Parse(text, options);
    } catch (const JsonParseError& e) {
        // Text that is not valid JSON fails before Parse and its own handler are reached, so the
        // address is added here too. It is still intact, being moved only in the return below.
        Fail("controller {}: {}", address, e.what());
    }
    return Parse(json, std::move(address), clips);
}

// A linear search over the list as filled so far. Parse relies on that to find duplicates before
// it appends; afterwards the lists no longer change, so an index stays valid for the controller's
// life.
int AnimatorController::FindState(int hash) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].hash == hash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(int hash) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].hash == hash) return static_cast<int>(i);
    return -1;
}

}  // namespace zn
