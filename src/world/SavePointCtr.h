#pragma once
// A save point, next to a door on the same object: it becomes active when its door first stands at step 1, and
// shows a prompt effect while one of its drama items has all its conditions met.
#include <string>

#include "engine/scene/Component.h"

class SavePointCtr : public zn::Component {
public:
    // Ids of drama items, separated by "|".
    std::string CheckItemIDs;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("CheckItemIDs", &SavePointCtr::CheckItemIDs);
    }
};
