/*
 * Lays out the rows of a scrolling list and gives elements that leave the viewport back to the
 * pool. Binding stores the rows, clears the old elements and runs a layout pass; each scroll
 * change runs the pass again. A pass drops elements out of view, checks the header and footer,
 * creates the rows it needs and sizes the content. Offsets measured when a row is first created
 * are kept in ItemList, so later passes can place it without an element.
 */
#include "ui/controls/ListViewLoadingControl.h"

#include <cmath>

#include "engine/render/Window.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiRect.h"
#include "ui/MultiObjectManager.h"
#include "ui/controls/ListViewControl.h"

namespace {

// Viewport heights are measured against a screen 640 units high.
constexpr float kReferenceHeight = 640;
constexpr float kRequestDelay = 2;

bool Within(float v, float low, float high) { return v >= low && v <= high; }

// Whether an element's rectangle overlaps the viewport, both in world space.
bool Overlaps(zn::SceneObject& element, float viewBottom, float viewTop) {
    zn::Vec3 c[4];
    zn::UiRect::Of(element).WorldCorners(c);
    const float bottom = c[0].y, top = c[1].y;
    // The last test catches an element larger than the viewport with neither edge inside it, such
    // as one from -50 to 900 in a view from 0 to 640.
    return Within(bottom, viewBottom, viewTop) || Within(top, viewBottom, viewTop) ||
           (bottom <= viewBottom && top >= viewTop);
}

bool IsHeaderOrFooter(const zn::SceneObject& o) { return o.Name() == "ListHeader" || o.Name() == "ListFooter"; }

}  // namespace

float ItemLayoutInfo::Height() const { return std::fabs(MaxOffsetY - MinOffsetY); }

void ListViewLoadingControl::OnCreate() {
    scroll_ = GetComponent<zn::ScrollRect>();
    if (zn::ScrollRect* scroll = scroll_.Get()) {
        zn::Ref<ListViewLoadingControl> self(this);
        scroll->onChange.Listen([self](zn::Vec2 offset) {
            if (self) self->ValueChangeCheck(offset);
        });
    }
}

void ListViewLoadingControl::BindData(const std::string& templatedName, std::vector<std::any> dataList,
                                      BindEventFn bindEvent, bool itemCanClick, bool showSelectedItem) {
    TemplatedName = templatedName;
    DataList = std::move(dataList);
    HasData = true;
    BindEvent = std::move(bindEvent);
    ItemCanClick = itemCanClick;
    ShowSelectedItem = showSelectedItem;
    // Must come before the pass: HasElementFor compares only indices, so a leftover element would
    // pass for the new row of the same index and keep its old data.
    ClearAll();
    LayoutPass();
}

void ListViewLoadingControl::UpdateData(std::vector<std::any> dataList) {
    DataList = std::move(dataList);
    HasData = true;
    ClearAll();
    LayoutPass();
}

void ListViewLoadingControl::AddData(const std::vector<std::any>& addData) {
    // Appending leaves the indices of earlier rows unchanged, so their elements and stored offsets
    // still fit and need no clearing.
    DataList.insert(DataList.end(), addData.begin(), addData.end());
    HasData = true;
    LayoutPass();
}

void ListViewLoadingControl::ValueChangeCheck(zn::Vec2) {
    // The scroll offset is not used, because the pass reads the content's position itself.
    if (HasData) LayoutPass();
}

void ListViewLoadingControl::ClearAll() {
    zn::SceneObject& content = Content.Checked();
    const auto children = content.Children();
    // The header and footer are told apart by object name, not by the ListHeader and ListFooter
    // refs, so renaming those objects would send them to the pool.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (!IsHeaderOrFooter(**it)) MultiObjectManager::Despawn(**it);
}

void ListViewLoadingControl::MenuItem_OnClicked(zn::SceneObject& obj) {
    if (ShowSelectedItem)
        if (zn::SceneObject* content = Content.Get()) ListViewControl::TintClicked(*content, obj);
    if (OnItemClicked) {
        auto handler = OnItemClicked;
        handler(obj);
    }
}

void ListViewLoadingControl::LayoutPass() {
    zn::SceneObject& content = Content.Checked();
    zn::Vec3 corners[4];
    zn::UiRect::Of(Owner()).WorldCorners(corners);
    const float viewBottom = corners[0].y, viewTop = corners[1].y;

    const auto children = content.Children();
    for (zn::SceneObject* child : children)
        if (child->GetComponent<DataItemControl>() && !Overlaps(*child, viewBottom, viewTop))
            MultiObjectManager::Despawn(*child);

    // At least 1, to avoid dividing by zero. A viewport 540 high on a screen 1080 high gives h =
    // 540 * 640 / 1080 = 320.
    const float screenHeight = static_cast<float>(std::max(1, zn::Window::Size().y));
    const float h = std::fabs(corners[0].y - corners[1].y) * kReferenceHeight / screenHeight;
    CheckHeaderAndFooter(viewBottom, viewTop);

    const float c = zn::UiRect::Of(content).AnchoredPosition().y;
    // Row offsets grow more negative downwards. With the content at c = 100 and h = 320, the
    // visible band runs from -100 down to -420, so a row from -150 to -100 is in view.
    const float top = -c, bottom = -(c + h);
    float total = 0;
    for (int i = 0; i < static_cast<int>(DataList.size()); ++i) {
        auto found = ItemList.find(i);
        // A row without stored offsets is created even outside the viewport, since its height is
        // known only once an element has been bound and measured.
        if (found == ItemList.end()) {
            CreateRow(i, total);
            continue;
        }
        const ItemLayoutInfo& row = found->second;
        const bool inView = Within(row.MinOffsetY, bottom, top) || Within(row.MaxOffsetY, bottom, top) ||
                            (top <= row.MaxOffsetY && bottom >= row.MinOffsetY);
        // Either branch moves total past the row; CreateRow does so itself when it gets an
        // element.
        if (inView && !HasElementFor(i))
            CreateRow(i, total);
        else
            total += row.Height() + Spacing;
    }
    auto& rect = zn::UiRect::Of(content);
    rect.SetSizeDelta(zn::Vec2(rect.SizeDelta().x, total));
    // The footer shows only when the rows are taller than the viewport. OnAddDataEvent ignores an
    // inactive footer, so a short list does not ask for more rows.
    if (zn::SceneObject* footer = ListFooter.Get()) footer->SetActive(h < total);
}

bool ListViewLoadingControl::HasElementFor(int index) const {
    zn::SceneObject* content = Content.Get();
    if (!content) return false;
    for (zn::SceneObject* child : content->Children())
        if (auto* data = child->GetComponent<DataItemControl>(); data && data->DataIndex == index) return true;
    return false;
}

void ListViewLoadingControl::CreateRow(int i, float& total) {
    zn::SceneObject& content = Content.Checked();
    zn::SceneObject* element = MultiObjectManager::Spawn(TemplatedName, &content);
    // Without an element nothing is recorded and total stays, so the row takes no space and is
    // tried again in the next pass.
    if (!element) return;
    auto* data = element->GetComponent<DataItemControl>();
    if (!data) data = &element->AddComponent<DataItemControl>();
    // A pooled element may still carry the index of an earlier row; it is set before the bind so
    // that BindEvent can read it.
    data->DataIndex = i;
    if (BindEvent) BindEvent(*element, zn::At(DataList, i));

    auto& rect = zn::UiRect::Of(*element);
    // Measured after the bind, because the preferred height can depend on the data just filled in.
    const float p = zn::LayoutRebuilder::SizesOf(rect, 1).preferred;
    // With Spacing 1 and rows 50 high, the first row gets -51 to -1 and raises total to 51, and
    // the second gets -102 to -52. An entry that exists is not overwritten.
    if (!ItemList.contains(i)) ItemList[i] = ItemLayoutInfo{-total - p - Spacing, -total - Spacing};
    rect.SetOffsetMax(zn::Vec2(0, -total - Spacing));
    rect.SetOffsetMin(zn::Vec2(0, -total - p - Spacing));
    total += p + Spacing;

    if (ItemCanClick) {
        zn::Ref<ListViewLoadingControl> self(this);
        ListViewControl::WireButton(*element, [self](zn::SceneObject& obj) {
            if (self) self->MenuItem_OnClicked(obj);
        });
    }
}

void ListViewLoadingControl::CheckHeaderAndFooter(float viewBottom, float viewTop) {
    zn::Ref<ListViewLoadingControl> self(this);
    if (zn::SceneObject* header = ListHeader.Get()) {
        if (!Overlaps(*header, viewBottom, viewTop)) {
            IsUpdateDataTriggered = false;
            IsShowHeader = false;
            CancelInvoke("OnUpdateDataEvent");
        } else if (!IsShowHeader) {
            // Set when the call is scheduled, so further passes with the header in view do not
            // schedule it again.
            IsShowHeader = true;
            CallLater("OnUpdateDataEvent", kRequestDelay, [self] {
                if (self) self->OnUpdateDataEvent();
            });
        }
    }
    if (zn::SceneObject* footer = ListFooter.Get()) {
        if (Overlaps(*footer, viewBottom, viewTop)) {
            if (!IsShowFooter) {
                IsShowFooter = true;
                CallLater("OnAddDataEvent", kRequestDelay, [self] {
                    if (self) self->OnAddDataEvent();
                });
            }
        } else {
            IsAddDataTriggered = false;
            IsShowFooter = false;
            CancelInvoke("OnAddDataEvent");
        }
    }
}

void ListViewLoadingControl::OnUpdateDataEvent() {
    zn::SceneObject* header = ListHeader.Get();
    if (!header || !header->ActiveSelf() || IsUpdateDataTriggered) return;
    // Stays set until a pass finds the header out of view, which gives one request per visit. It
    // is set before the handler, which may bind new rows and so start another pass.
    IsUpdateDataTriggered = true;
    if (OnUpdateData) {
        auto handler = OnUpdateData;
        handler();
    }
}

void ListViewLoadingControl::OnAddDataEvent() {
    zn::SceneObject* footer = ListFooter.Get();
    if (!footer || !footer->ActiveSelf() || IsAddDataTriggered) return;
    IsAddDataTriggered = true;
    if (OnAddData) {
        auto handler = OnAddData;
        handler();
    }
}
