#pragma once
// A scrolling list that creates only the rows inside its viewport. Holding the list's start in view for 2 s asks
// once for a refresh, holding its end in view asks once for more rows; leaving the area re-arms the request.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "ui/ObjectBase.h"

struct ItemLayoutInfo {
    float MinOffsetY = 0;
    float MaxOffsetY = 0;
    float Height() const;
};

// The row index of a scrolling list's element.
class DataItemControl : public ObjectBase {
public:
    int DataIndex = 0;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
        f("DataIndex", &DataItemControl::DataIndex);
    }
};

class ListViewLoadingControl : public ObjectBase {
public:
    using BindEventFn = std::function<void(zn::SceneObject&, const std::any&)>;

    zn::Ref<zn::SceneObject> Content;
    zn::Ref<zn::SceneObject> ListFooter;
    zn::Ref<zn::SceneObject> ListHeader;
    float Spacing = 1;
    std::function<void(zn::SceneObject&)> OnItemClicked;
    std::function<void()> OnUpdateData;
    std::function<void()> OnAddData;
    std::string TemplatedName;
    bool ShowSelectedItem = false;
    std::vector<std::any> DataList;
    bool HasData = false;  // DataList was set by a bind
    std::map<int, ItemLayoutInfo> ItemList;
    BindEventFn BindEvent;
    bool ItemCanClick = false;
    bool IsShowHeader = false, IsShowFooter = false, IsUpdateDataTriggered = false, IsAddDataTriggered = false;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
        f("Content", &ListViewLoadingControl::Content)("ListFooter", &ListViewLoadingControl::ListFooter);
        f("ListHeader", &ListViewLoadingControl::ListHeader)("Spacing", &ListViewLoadingControl::Spacing);
    }

    void OnCreate() override;

    void BindData(const std::string& templatedName, std::vector<std::any> dataList, BindEventFn bindEvent,
                  bool itemCanClick, bool showSelectedItem);
    void UpdateData(std::vector<std::any> dataList);
    void AddData(const std::vector<std::any>& addData);
    void ValueChangeCheck(zn::Vec2 offset);
    void ClearAll();
    void MenuItem_OnClicked(zn::SceneObject& obj);
    void OnUpdateDataEvent();
    void OnAddDataEvent();

private:
    void LayoutPass();
    void CreateRow(int i, float& total);
    void CheckHeaderAndFooter(float viewBottom, float viewTop);
    bool HasElementFor(int index) const;
    zn::Ref<zn::ScrollRect> scroll_;
};
