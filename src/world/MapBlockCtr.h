#pragma once
// One block of a gate's map: a named region between two corners in the block's own space. Its name is a text key,
// replaced by the text when the block first runs.
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class MapBlockCtr : public zn::Component {
public:
    std::string BlockName;
    zn::Vec2 LeftBottom{0};
    zn::Vec2 RightTop{0};
    bool HaveBoss = false;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("BlockName", &MapBlockCtr::BlockName)("LeftBottom", &MapBlockCtr::LeftBottom)(
            "RightTop", &MapBlockCtr::RightTop)("HaveBoss", &MapBlockCtr::HaveBoss);
    }
    void OnFirstFrame() override;

    // ---- Warp points ----
    // The text key the block was given, kept when its name turns into the text. A warp point names its block by
    // the key the scene gives both, so that it finds the block whatever the player's language.
    std::string BlockKey;
    bool IsNamed(std::string_view name) const { return name == BlockName || (!BlockKey.empty() && name == BlockKey); }
};
