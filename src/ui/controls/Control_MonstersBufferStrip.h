#pragma once
// The strip of status icons over a character.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class Control_MonstersBufferStrip : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    // Creates the character's strip once; nothing when it already has one.
    static void CreateBufferStripByMonster(const zn::Ref<zn::SceneObject>& monster);
};
