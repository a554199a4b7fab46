#pragma once
#include "engine/scene/Component.h"

namespace zn {

// The ears of the scene: its object's pose is where sounds are heard from. One is used, the last enabled.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    // The listener in use, or null.
    static AudioListener* Current();
};

}  // namespace zn
