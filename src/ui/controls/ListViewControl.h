#pragma once
// A list whose caller fills each element: elements come from the UI element pool or are copies of a template.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "ui/ObjectBase.h"

class ListViewControl : public ObjectBase {
public:
    using BindEvent = std::function<void(zn::SceneObject&, const std::any&)>;

    zn::Ref<zn::SceneObject> Content;
    std::function<void(zn::SceneObject&)> OnItemClicked;
    bool ShowSelectedItem = false;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
        f("Content", &ListViewControl::Content)("ShowSelectedItem", &ListViewControl::ShowSelectedItem);
    }

    // Pooled elements of the named template.
    template <class T>
    void BindData(const std::string& templatedName, const std::vector<T>& dataList, const BindEvent& bindEvent,
                  bool itemCanClick, bool showSelectedItem) {
        BindPooled(templatedName, std::vector<std::any>(dataList.begin(), dataList.end()), bindEvent, itemCanClick,
                   showSelectedItem);
    }
    // Copies of a template object; children named "template" stay.
    template <class T>
    void BindData(zn::SceneObject& templated, const std::vector<T>& dataList, const BindEvent& bindEvent,
                  bool itemCanClick, bool showSelectedItem) {
        BindCopies(templated, std::vector<std::any>(dataList.begin(), dataList.end()), bindEvent, itemCanClick,
                   showSelectedItem);
    }
    void MenuItem_OnClicked(zn::SceneObject& obj);
    void Clear();

    // Gives an element's button a click adapter that calls onClick, once per element.
    static void WireButton(zn::SceneObject& element, std::function<void(zn::SceneObject&)> onClick);
    // White on every child's image, then grey on the clicked one's.
    static void TintClicked(zn::SceneObject& content, zn::SceneObject& clicked);

private:
    void BindPooled(const std::string& templatedName, const std::vector<std::any>& rows, const BindEvent& bindEvent,
                    bool itemCanClick, bool showSelectedItem);
    void BindCopies(zn::SceneObject& templated, const std::vector<std::any>& rows, const BindEvent& bindEvent,
                    bool itemCanClick, bool showSelectedItem);
};
