/*
 * Turns typed rows into list items: BindData wraps each row in a std::any, and BindRows hands it
 * to an element of the named template, whose clicks come back through OnItemClicked. The selection
 * methods work on the children of Content.
 */
#pragma once
// A list filled from the UI element pool, one list item per row; a click selects the item after its handler ran.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "ui/ObjectBase.h"

class Control_ListViewItem;

class Control_ListView : public ObjectBase {
public:
    int ColumnNumber = 1;
    // Added once per row when the content's height is worked out; the list does not place the rows
    // by it.
    float RowSpace = 0;
    zn::Ref<zn::SceneObject> Content;
    std::function<void(zn::SceneObject&)> OnItemClick;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
        f("ColumnNumber", &Control_ListView::ColumnNumber)("RowSpace", &Control_ListView::RowSpace);
        f("Content", &Control_ListView::Content);
    }

    void OnCreate() override;

    template <class T>
    void BindData(const std::string& templatedName, const std::vector<T>& dataList) {
        // Each row is copied into a std::any, so an item has to read it back as exactly T.
        std::vector<std::any> rows(dataList.begin(), dataList.end());
        BindRows(templatedName, rows);
    }
    void OnItemClicked(zn::SceneObject& sender);
    void SetItemSelected(const Control_ListViewItem* item);
    Control_ListViewItem* SetItemSelectedByIndex(int index);
    Control_ListViewItem* SetItemSelectedByName(const std::string& name);
    Control_ListViewItem* GetItemByIndex(int index) const;
    void Clear();

private:
    void InitItems();
    void BindRows(const std::string& templatedName, const std::vector<std::any>& rows);
};
