#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/EngineComponents.h"

namespace zn {
namespace {

// A clip file is named like its file: "Clips/Hero/Run" holds the clip "Run".
std::string ClipName(const std::string& address) {
    auto slash = address.rfind('/');
    return slash == std::string::npos ? address : address.substr(slash + 1);
}

std::string_view Text(const AssetFile& f) { return {reinterpret_cast<const char*>(f.bytes.data()), f.bytes.size()}; }

// A broken file is one log line and no asset, like a missing one.
template <class T, class Parse>
std::shared_ptr<T> LoadLogged(const AssetFile& f, Parse parse) {
    try {
        return parse();
    } catch (const Error& e) {
        Log::Error("{}", e.what());
        return nullptr;
    }
}

}  // namespace

void RegisterAnimationComponents() {
    // A stored call or clip event names the state to play.
    ComponentType::Register<Animator>("Animator").Operation("Play", [](Component& c, const MessageArg& arg) {
        static_cast<Animator&>(c).Play(detail::FromMessageArg<std::string>(arg));
    });
    ComponentType::Register<ClipPlayer>("ClipPlayer");
    Assets::RegisterLoader<AnimationClip>({".clip"}, [](const AssetFile& f) {
        return LoadLogged<AnimationClip>(f, [&] {
            auto clip = AnimationClip::FromText(Text(f), ClipName(f.address));
            clip->SetAddress(f.address);
            return clip;
        });
    });
    Assets::RegisterLoader<AnimatorController>({".controller"}, [](const AssetFile& f) {
        return LoadLogged<AnimatorController>(f, [&] {
            return AnimatorController::FromText(
                Text(f), f.address, [](std::string_view address) { return Assets::Load<AnimationClip>(address); });
        });
    });
}

}  // namespace zn
