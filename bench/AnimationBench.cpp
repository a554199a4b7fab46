// One frame of 200 animated characters, each with 30 keyed bones: the animation pass poses every bone.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

using namespace zn;

namespace {

// Together with kBones this sets the load: 200 * 30 = 6000 poses a frame, the number the item
// count at the end of the run is built on.
constexpr int kCharacters = 200;
constexpr int kBones = 30;

// One clip serves all characters: a parsed controller is shared, so the text is built and read
// once, before any timing.
std::shared_ptr<AnimatorController> WalkController() {
    std::string curves;
    for (int b = 0; b < kBones; ++b) {
        // These paths have to match the tree made in AnimateCharacters, where Bone0 hangs on the
        // character and the other 29 bones hang directly on Bone0, as in "Bone0/Bone7".
        const std::string path = b == 0 ? "Bone0" : "Bone0/Bone" + std::to_string(b);
        for (const char* property : {"position.y", "rotation.z", "scale.x"}) {
            if (!curves.empty()) curves += ",";
            curves += R"({"path": ")" + path + R"(", "property": ")" + property +
                      R"(", "keys": [[0, 0], [0.25, 1], [0.5, 0.5], [1, 0]]})";
        }
    }
    std::string text = R"({"states": [{"name": "Walk"}], "clips": {"Walk": {"length": 1, "loop": true, "curves": [)" +
                       curves + R"(], "events": [{"time": 0.5, "operation": "Footstep"}]}}})";
    return AnimatorController::FromText(text, "bench");
}

void AnimateCharacters(benchmark::State& state) {
    auto controller = WalkController();
    for (int c = 0; c < kCharacters; ++c) {
        auto& character = SceneObject::Create("Character");
        auto& root = SceneObject::Create("Bone0", &character);
        for (int b = 1; b < kBones; ++b) SceneObject::Create("Bone" + std::to_string(b), &root);
        auto& animator = character.AddComponent<Animator>();
        animator.SetController(controller);
        // The start points are spread over the clip, so character 50 starts at 50 / 200 = 0.25 and
        // the poses differ.
        animator.Play("Walk", static_cast<float>(c) / kCharacters);
    }
    // One frame runs before the loop, so work done only on the first frame stays out of the
    // timing.
    Runtime::Frame();
    for (auto _ : state) Runtime::Frame();
    state.SetItemsProcessed(state.iterations() * kCharacters * kBones);
    Runtime::Quit();
}
BENCHMARK(AnimateCharacters)->Unit(benchmark::kMicrosecond);

}  // namespace
