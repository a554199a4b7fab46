#pragma once
// The status copier of an attack area: it gives every new character the area touches the statuses the caster
// marked, at the highest layer count seen, once per character.
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class CopyStatusBaseAreaCtr : public zn::Component {
public:
    // Characters that already received the copied statuses.
    std::vector<zn::Ref<zn::SceneObject>> CopyedObj;
    // Status id -> layer count to give.
    std::map<int, int> CopyedStatusID;
    // The status ids in the order they were first seen.
    std::vector<int> sIDs;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    // Gives the area's current targets the statuses of `statusIDs` at the layer counts of `newStatusID`.
    void CopyStatusToObj(const std::vector<zn::Ref<zn::SceneObject>>& areaObj, const std::map<int, int>& newStatusID,
                         const std::vector<int>& statusIDs, const zn::Ref<zn::SceneObject>& Launcher, int skillID);
    // Empties the memory: nobody copied to, no statuses to give.
    void Forget();

private:
    void CopyTo(const zn::Ref<zn::SceneObject>& target, const zn::Ref<zn::SceneObject>& Launcher, int skillID);
};
