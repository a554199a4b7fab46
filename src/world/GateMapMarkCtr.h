#pragma once
// The gate map's marks: the pick-ups and other places the map shows.
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class GateMapMarkCtr : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    // The holder, on an object "GateMapMark" made when there is none.
    static GateMapMarkCtr* GetInstance();
    // Shows a pick-up object on the map with the item's icon; once per object.
    void AddCanPickUpProps(const zn::Ref<zn::SceneObject>& obj, std::string_view icon);
};
