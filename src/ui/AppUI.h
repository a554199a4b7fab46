#pragma once
// The UI root: one per scene. It registers every page and window placed under it, shown or parked, finds them by
// exact type and object name, and opens the scene's first page through the page stack.
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Visual.h"
#include "ui/ObjectBase.h"
#include "ui/PageBase.h"
#include "ui/WindowBase.h"

class PropInfoBoxWindow;
class TipsBoxWindow;

class AppUI : public ObjectBase {
public:
    // Set when the root is created; never cleared.
    static inline zn::Ref<AppUI> Instance;

    std::string FirstPageName;
    // The game service's base address, ending in "/", that ShowImage puts before relative addresses.
    std::string ServiceUrl;
    std::vector<zn::Ref<WindowBase>> WindowsList;
    std::vector<zn::Ref<PageBase>> PageList;
    zn::Ref<zn::SceneObject> UIBack;
    zn::Ref<zn::Camera> UICamera;
    zn::Ref<zn::SceneObject> UIStartEffectObj;

    static inline zn::Ref<::PropInfoBoxWindow> _PropInfoBoxWindow;
    static inline zn::Ref<::TipsBoxWindow> _TipsBoxWindow;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
        f("FirstPageName", &AppUI::FirstPageName)("ServiceUrl", &AppUI::ServiceUrl);
        f("UIBack", &AppUI::UIBack)("UICamera", &AppUI::UICamera)("UIStartEffectObj", &AppUI::UIStartEffectObj);
    }

    void OnCreate() override;
    void OnFirstFrame() override;

    // The first window of exactly type T (a subclass does not match) and, when name is given, of that object
    // name; null when none.
    template <class T>
    T* GetWindow(const std::string& name = "") const;
    // The same over the pages, shown or parked. With a name there is no fallback to the type alone.
    template <class T>
    T* GetPage(const std::string& name = "") const;

    // Cached lookups of the two play-field boxes.
    static ::PropInfoBoxWindow* PropInfoBoxWindow();
    static ::TipsBoxWindow* TipsBoxWindow();

    // Whether a menu page (not the battle page or the world map), a dialog or a speech box shows.
    static bool IsHavePageOpen();

    void Show();
    void Hide();
    // Loads a picture from the web or from its local copy into an image; relative addresses go to ServiceUrl.
    void ShowImage(zn::Image& image, const std::string& path);
    // Where ShowImage keeps its copy of a web picture: the writable folder, by a stable hash of the address.
    static std::string LocalCopyPath(const std::string& address);

private:
    zn::Routine LoadImage(zn::Ref<zn::Image> image, std::string address, std::string localCopy);
    template <class T, class B>
    static T* FindExact(const std::vector<zn::Ref<B>>& list, const std::string& name);
};

template <class T, class B>
T* AppUI::FindExact(const std::vector<zn::Ref<B>>& list, const std::string& name) {
    for (size_t i = 0; i < list.size(); ++i) {
        B* item = list[i].Get();
        if (!item || typeid(*item) != typeid(T)) continue;
        if (!name.empty() && item->Owner().Name() != name) continue;
        return static_cast<T*>(item);
    }
    return nullptr;
}

template <class T>
T* AppUI::GetWindow(const std::string& name) const {
    return FindExact<T>(WindowsList, name);
}

template <class T>
T* AppUI::GetPage(const std::string& name) const {
    return FindExact<T>(PageList, name);
}
