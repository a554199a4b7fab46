#pragma once
// The audio pool: every sound of the game plays on a pooled audio object (an audio source and a SoundCtr). The
// templates are the children of the scene object "AudioResourcePool", each named with its full address, so that
// a request for an address and a name finds the template "SoundClips/UISoundClips/UI_click".
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "utility/ObjectPoolManager.h"

namespace zn {
class SceneObject;
}

class AudioPoolManager {
public:
    // Parked copies made per template.
    static inline int AudioPoolSize = 3;
    // The name of the pool root object.
    static inline std::string AudioPoolName = "AudioPoolManager";
    static inline std::string AudioPoolResourceName;
    static inline ObjectPoolManager AudioPool;

    // Builds or refreshes the pools from "AudioResourcePool", which is destroyed afterwards: templates already
    // pooled keep their pools, new ones get one, pools whose template is gone are removed.
    static void LoadAudioToPool();
    // An active copy of the template address + name, without a parent, its controller reset; none (logged) when
    // no such template is pooled.
    static zn::SceneObject* CreateAudio(std::string_view address, std::string_view name, bool isCreate = false);
    // Gives an audio object back; one that no pool takes is destroyed. A parked object is left alone.
    static void DestroyAudio(const zn::Ref<zn::SceneObject>& audioObj);
    // Gives back every audio object out of the pools.
    static void DestroyAll();
};
