#pragma once
// A holder of cached clips on an object of its own that survives scene loads, made on first use.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class SoundPoolManager : public zn::Component {
public:
    std::vector<std::shared_ptr<zn::AudioClip>> CacheAudioClips;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {}

    // Made on first use on a new object "ZKRV_SoundPoolManager".
    static SoundPoolManager& Instance();
};
