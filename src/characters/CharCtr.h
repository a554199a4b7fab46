#pragma once
// The controller of one character. This part holds what the sound requests read to name motion sounds.
#include <string>

#include "characters/GroundType.h"
#include "characters/LadderType.h"
#include "engine/scene/Component.h"

class CharCtr : public zn::Component {
public:
    std::string m_RoleName;
    GroundType CurrentGroundType = GroundType::Default;
    LadderType CurrentLadderType = LadderType::None;
    std::string CurrentMirrorWallType;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {}
};
