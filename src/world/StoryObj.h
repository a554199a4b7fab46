#pragma once
// Plays a story's time line: the story's event rows of each frame run when the object reaches that frame.
#include "engine/scene/Component.h"

class StoryObj : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
    void SetStory(int storyID);
};
