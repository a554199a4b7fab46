/*
 * Both calls report their own name through NotBuilt and return an empty reference, so callers must
 * cope with getting no audio object.
 */
#include "presentation/Sound.h"

#include "utility/NotBuilt.h"

zn::Ref<zn::SceneObject> Sound::PlaySoundEffect(std::string_view, zn::Vec3, bool, std::string_view, float, float,
                                                float) {
    NotBuilt("Sound::PlaySoundEffect");
    return {};
}

zn::Ref<zn::SceneObject> Sound::PlayUISoundClip(std::string_view, float, std::string_view, bool) {
    NotBuilt("Sound::PlayUISoundClip");
    return {};
}
