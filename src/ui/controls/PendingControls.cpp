// Bodies still to come for the list and navigation controls.
#include "engine/scene/SceneObject.h"
#include "ui/DataLoadingWindow.h"
#include "ui/controls/Control_ListView.h"
#include "ui/controls/Control_ListViewItem.h"
#include "ui/controls/Control_MenuItemBase.h"
#include "ui/controls/Control_OptionalNum.h"
#include "ui/controls/Control_PressToMove.h"
#include "ui/controls/Control_TextLanguage.h"
#include "ui/controls/Control_TouchImageButton.h"
#include "ui/controls/Control_TouchTextButton.h"
#include "ui/controls/ListViewControl.h"
#include "ui/controls/ListViewLoadingControl.h"
#include "ui/controls/PageTitleControl.h"
#include "ui/controls/TabControl.h"
#include "utility/NotBuilt.h"

// The bodies of this class pass their own qualified name to NotBuilt and do nothing else; no
// argument is read and no state of the item changes.
void Control_ListViewItem::OnCreate() { NotBuilt("Control_ListViewItem::OnCreate"); }
void Control_ListViewItem::OnPointerDown(zn::PointerEvent&) { NotBuilt("Control_ListViewItem::OnPointerDown"); }
void Control_ListViewItem::OnPointerUp(zn::PointerEvent&) { NotBuilt("Control_ListViewItem::OnPointerUp"); }
void Control_ListViewItem::OnPointerClick(zn::PointerEvent&) { NotBuilt("Control_ListViewItem::OnPointerClick"); }
void Control_ListViewItem::LoadData(std::any) { NotBuilt("Control_ListViewItem::LoadData"); }
// ItemMessages::SendSelected reaches this through its cast when the item's class registered no
// "SetSelected" operation.
void Control_ListViewItem::SetSelected(bool) { NotBuilt("Control_ListViewItem::SetSelected"); }

// Empty, like InitItems below, so creating a list does not reach NotBuilt; the calls that select,
// find, clear or bind items do.
void Control_ListView::OnCreate() {}
void Control_ListView::OnItemClicked(zn::SceneObject&) { NotBuilt("Control_ListView::OnItemClicked"); }
void Control_ListView::SetItemSelected(const Control_ListViewItem*) { NotBuilt("Control_ListView::SetItemSelected"); }
// The index is not looked at. If NotBuilt returns, the caller gets null and must test for it
// before using the item.
Control_ListViewItem* Control_ListView::SetItemSelectedByIndex(int) {
    NotBuilt("Control_ListView::SetItemSelectedByIndex");
    return nullptr;
}
// Null for any name, so a null result does not prove that the list has no such item.
Control_ListViewItem* Control_ListView::SetItemSelectedByName(const std::string&) {
    NotBuilt("Control_ListView::SetItemSelectedByName");
    return nullptr;
}
Control_ListViewItem* Control_ListView::GetItemByIndex(int) const {
    NotBuilt("Control_ListView::GetItemByIndex");
    return nullptr;
}
void Control_ListView::Clear() { NotBuilt("Control_ListView::Clear"); }
void Control_ListView::InitItems() {}
// The name passed on is BindData although the method is BindRows; search for both when tracing it.
void Control_ListView::BindRows(const std::string&, const std::vector<std::any>&) {
    NotBuilt("Control_ListView::BindData");
}

void ListViewControl::MenuItem_OnClicked(zn::SceneObject&) { NotBuilt("ListViewControl::MenuItem_OnClicked"); }
void ListViewControl::Clear() { NotBuilt("ListViewControl::Clear"); }
// The click function is dropped without being called, and the element's button is left as it was.
void ListViewControl::WireButton(zn::SceneObject&, std::function<void(zn::SceneObject&)>) {}
void ListViewControl::TintClicked(zn::SceneObject&, zn::SceneObject&) {}
// Both binders pass the name BindData, after the public overloads that lead to them, so the name
// alone does not tell a pooled bind from a bind of copies. The bind function is not called for any
// row.
void ListViewControl::BindPooled(const std::string&, const std::vector<std::any>&, const BindEvent&, bool, bool) {
    NotBuilt("ListViewControl::BindData");
}
void ListViewControl::BindCopies(zn::SceneObject&, const std::vector<std::any>&, const BindEvent&, bool, bool) {
    NotBuilt("ListViewControl::BindData");
}

// The result is never negative whichever bound is larger: -51 and -1 give 50 in either order.
float ItemLayoutInfo::Height() const {
    return MaxOffsetY > MinOffsetY ? MaxOffsetY - MinOffsetY : MinOffsetY - MaxOffsetY;
}
void ListViewLoadingControl::OnEnable() {}
// The rows and the bind function are taken by value and released on return; DataList and HasData
// stay as they were.
void ListViewLoadingControl::BindData(const std::string&, std::vector<std::any>, BindEventFn, bool, bool) {
    NotBuilt("ListViewLoadingControl::BindData");
}
void ListViewLoadingControl::UpdateData(std::vector<std::any>) { NotBuilt("ListViewLoadingControl::UpdateData"); }
void ListViewLoadingControl::AddData(const std::vector<std::any>&) { NotBuilt("ListViewLoadingControl::AddData"); }
// Empty, so scroll changes pass without reaching NotBuilt, unlike the calls above that hand over
// data.
void ListViewLoadingControl::ValueChangeCheck(zn::Vec2) {}
void ListViewLoadingControl::ClearAll() { NotBuilt("ListViewLoadingControl::ClearAll"); }
void ListViewLoadingControl::MenuItem_OnClicked(zn::SceneObject&) {}
void ListViewLoadingControl::OnUpdateDataEvent() {}
void ListViewLoadingControl::OnAddDataEvent() {}
void ListViewLoadingControl::LayoutPass() {}
// The running total is taken by reference but not changed, so a caller adding up heights sees no
// growth.
void ListViewLoadingControl::CreateRow(int, float&) {}
void ListViewLoadingControl::CheckHeaderAndFooter() {}

void DataLoadingWindow::Show() { NotBuilt("DataLoadingWindow::Show"); }
void DataLoadingWindow::Hide() { NotBuilt("DataLoadingWindow::Hide"); }

// Empty, so it leaves the selection alone; only the calls that set, clear or scroll to an item
// reach NotBuilt.
void Control_PressToMove::OnFrame() {}
void Control_PressToMove::SetFocus(bool, const std::string&) { NotBuilt("Control_PressToMove::SetFocus"); }
void Control_PressToMove::SetSelectedItem(zn::SceneObject*) { NotBuilt("Control_PressToMove::SetSelectedItem"); }
void Control_PressToMove::SetSelectedItemIndex(int) { NotBuilt("Control_PressToMove::SetSelectedItemIndex"); }
void Control_PressToMove::SetSelectedItemByName(const std::string&) {
    NotBuilt("Control_PressToMove::SetSelectedItemByName");
}
// -1 is not a valid position, so callers must test the result before using it as an index.
int Control_PressToMove::GetSelectedItemIndex() const { return -1; }
void Control_PressToMove::ClearCurrentSelectedItem() { NotBuilt("Control_PressToMove::ClearCurrentSelectedItem"); }
void Control_PressToMove::MoveContentToSelectItem() { NotBuilt("Control_PressToMove::MoveContentToSelectItem"); }
void Control_PressToMove::OnPressItemClicked(zn::SceneObject&, zn::PointerEvent&) {}
// Null for each direction, which a caller has to handle as having no object to move to.
zn::SceneObject* Control_PressToMove::GetObj(Direction) const { return nullptr; }
// False for each input code; the float passed by reference keeps its value.
bool Control_PressToMove::ContinuedPressCheck(Model::Entity::InputCode, float&) { return false; }
void Control_PressToMove::WireNewItems() {}
void Control_PressToMove::Select(zn::SceneObject*) {}
// Zero for any row, so the result must not be used as a divisor.
float Control_PressToMove::RowHeight(zn::SceneObject&, bool) const { return 0; }
void Control_PressToMove::ScrollTo(float) {}

void Control_TouchImageButton::OnCreate() {}
void Control_TouchImageButton::SetSelected(bool) { NotBuilt("Control_TouchImageButton::SetSelected"); }
void Control_TouchImageButton::Press(bool) {}
void Control_TouchImageButton::Release() {}

void Control_TouchTextButton::OnCreate() {}
void Control_TouchTextButton::SetSelected(bool) { NotBuilt("Control_TouchTextButton::SetSelected"); }
// Stays false even after SetSelected(true), since that call stores nothing.
bool Control_TouchTextButton::GetSelected() const { return false; }

// Setting up the tabs reaches NotBuilt, while a click on a tab ends in the empty body below.
void TabControl::Init(std::function<void(zn::SceneObject&)>, zn::Color) { NotBuilt("TabControl::Init"); }
void TabControl::TabItem_OnClicked(zn::SceneObject&, zn::PointerEvent&) {}
void MenuControl::OnFirstFrame() {}
void MenuControl::MenuItem_OnClicked(zn::SceneObject&, zn::PointerEvent&) {}
void MenuControl::SetItemSelected(const std::string&) { NotBuilt("MenuControl::SetItemSelected"); }

void Control_MenuItemBase::SetSelected(bool) { NotBuilt("Control_MenuItemBase::SetSelected"); }

// Both events are taken by value and released on return, so no button is wired, shown or hidden
// here.
void PageTitleControl::Init(const std::string&, zn::Color, zn::Color, ButtonEvent, ButtonEvent) {
    NotBuilt("PageTitleControl::Init");
}
// No button is cloned, and this call's share of the sprite is released on return.
void PageTitleControl::AddButton(const std::string&, std::shared_ptr<zn::Sprite>, ButtonEvent) {
    NotBuilt("PageTitleControl::AddButton");
}

void Control_OptionalNum::OnFrame() {}
void Control_OptionalNum::SetNum(float) { NotBuilt("Control_OptionalNum::SetNum"); }

// Creation, first frame and destruction are empty, so the component can come and go without
// reaching NotBuilt; showing or reloading text does reach it.
void Control_TextLanguage::OnCreate() {}
void Control_TextLanguage::OnFirstFrame() {}
void Control_TextLanguage::OnDestroy() {}
void Control_TextLanguage::ShowText() { NotBuilt("Control_TextLanguage::ShowText"); }
void Control_TextLanguage::ReloadAll() { NotBuilt("Control_TextLanguage::ReloadAll"); }
