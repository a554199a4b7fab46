#pragma once
// A group of characters that plays a story's time line once the player comes within its distance.
#include "engine/scene/Component.h"

class CharGroupObj : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
    void SetCharGroup(int storyID, float enableDistance);
};
