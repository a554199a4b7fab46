#pragma once
// A controller: the data of one state machine layer. States are named like their clips and carry a speed, a loop
// flag and their hooks; parameters are floats, ints, bools and triggers; transitions move from one state (or from
// any state) to another when their conditions hold and, when they have one, their exit time has passed. Names are
// addressed by Animator::StringToHash. Files are "<address>.controller", JSON with comments; clips may be embedded
// or named by address. docs/animation.md gives the format.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AssetField.h"
#include "engine/animation/StateHook.h"
#include "engine/core/Enum.h"

namespace zn {

#define ZN_ANIMATOR_PARAMETER_TYPE(X) X(Float, 1) X(Int, 3) X(Bool, 4) X(Trigger, 9)
ZN_ENUM(AnimatorParameterType, int, ZN_ANIMATOR_PARAMETER_TYPE)

#define ZN_CONDITION_MODE(X) X(True, 1) X(False, 2) X(Greater, 3) X(Less, 4) X(Equals, 6) X(NotEquals, 7)
ZN_ENUM(ConditionMode, int, ZN_CONDITION_MODE)

struct AnimatorParameter {
    std::string name;
    int hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct TransitionCondition {
    int parameter = 0;  // index into the parameters
    ConditionMode mode = ConditionMode::True;
    float threshold = 0;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;  // a state index, or any state
    int to = 0;
    std::vector<TransitionCondition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 1;   // normalised time of the source state
    float offset = 0;     // normalised time the destination starts at
    bool toSelf = false;  // a transition from any state may restart the state it leads to
};

struct AnimatorState {
    std::string name;
    int hash = 0;
    std::shared_ptr<AnimationClip> clip;  // may be null: the state then has length 0 and poses nothing
    float speed = 1;
    bool loop = false;
    // One prototype per hook; animators copy its declared fields into their own instances.
    std::vector<std::shared_ptr<StateHook>> hooks;

    float ClipLength() const { return clip ? clip->Length() : 0.f; }
};

class AnimatorController {
public:
    // Finds a clip that a state names but the file does not embed; the asset loader looks in the content folder.
    using ClipSource = std::function<std::shared_ptr<AnimationClip>(std::string_view address)>;

    // Reads a controller's JSON; throws zn::Error naming what is wrong.
    static std::shared_ptr<AnimatorController> Parse(const Json& json, std::string address,
                                                     const ClipSource& clips = {});
    // The same from text with comments, as controller files are written.
    static std::shared_ptr<AnimatorController> FromText(std::string_view text, std::string address,
                                                        const ClipSource& clips = {});

    const std::string& Address() const { return address_; }
    const std::vector<AnimatorState>& States() const { return states_; }
    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    // From-state transitions in file order, and any-state transitions in file order.
    const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }
    int DefaultState() const { return defaultState_; }  // -1 when there are no states

    int FindState(int hash) const;  // -1 when absent
    int FindParameter(int hash) const;

private:
    std::string address_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorTransition> transitions_;
    int defaultState_ = -1;
};

template <>
struct FieldTypeOf<std::shared_ptr<AnimatorController>> {
    using Type = detail::AssetFieldType<AnimatorController>;
};

}  // namespace zn
