/*
 * Registers the components of the archive, challenge and start pages with the engine under their
 * class names. The two kinds of archive slot go through RegisterSlot, which also publishes their
 * selection and click methods as named operations.
 */
#include "engine/scene/ComponentType.h"
#include "ui/pages/ArchiveSlots.h"

namespace {
// T must have SetSelected and OnClicked members; a type without them does not compile here.
template <class T>
zn::ComponentType& RegisterSlot(std::string_view name) {
    return zn::ComponentType::Register<T>(name)
        .Operation("SetSelected", &T::SetSelected)
        .Operation("OnClicked", &T::OnClicked);
}
}  // namespace

void RegisterArchivePageComponents() {
    using zn::ComponentType;
    RegisterSlot<Control_ArchiveItem>("Control_ArchiveItem");
    RegisterSlot<Control_TiaoZhanArchiveItem>("Control_TiaoZhanArchiveItem");
    ComponentType::Register<Page_Archive>("Page_Archive");
    ComponentType::Register<Page_TiaoZhanArchive>("Page_TiaoZhanArchive");
    ComponentType::Register<Page_SelectModel>("Page_SelectModel");
    ComponentType::Register<Page_SelectDifficult>("Page_SelectDifficult");
    ComponentType::Register<Page_StartOP>("Page_StartOP");
}
