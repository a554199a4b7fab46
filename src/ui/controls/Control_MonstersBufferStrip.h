#pragma once
// The row of status icons that follows a character with active statuses: one icon per status that has one,
// each child named by the decimal id of its status template. Made per character and destroyed with it.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace zn {
class Image;
}

class Control_MonstersBufferStrip : public zn::Component {
public:
    // Every live status row.
    static inline std::vector<zn::Ref<Control_MonstersBufferStrip>> BufferStripManage;
    zn::Ref<zn::SceneObject> monster;
    // The hidden icon template among the row's children.
    zn::Ref<zn::Image> Templated;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("Templated", &Control_MonstersBufferStrip::Templated);
    }

    // Creates the character's strip once; nothing when it already has one.
    static void CreateBufferStripByMonster(const zn::Ref<zn::SceneObject>& monster);
    // Binds the row to the character and refreshes its icons.
    void SetData(const zn::Ref<zn::SceneObject>& _monster);
    // Places the row over the character's head on the battle page.
    void UpdatePosition();

    // Engine callbacks.
    // Follows the character and refreshes the icons; destroys the row once the character is gone, inactive or
    // dying.
    void OnFrame() override;
    // Leaves BufferStripManage.
    void OnDestroy() override;
};
