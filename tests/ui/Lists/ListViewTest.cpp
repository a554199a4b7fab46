/*
 * Checks that list controls build rows from bound data, size their content, pass taps on and keep
 * the selection right, and that a loading window times itself out. ListTest first builds a small
 * set of row templates and loads them into MultiObjectManager, so that tests can bind rows by
 * template name. ScrollingListTest runs that setup too and adds a scroll view with a header and a
 * footer. Input is injected and time advances only through zn::Runtime, so waits are counted in
 * frames, 60 to the second.
 */
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "ui/DataLoadingWindow.h"
#include "ui/MultiObjectManager.h"
#include "ui/UiRootFixture.h"
#include "ui/controls/Control_ListView.h"
#include "ui/controls/Control_ListViewItem.h"
#include "ui/controls/ListViewControl.h"
#include "ui/controls/ListViewLoadingControl.h"

using uitest::UiRootTest;

namespace {

// The raw pointers below refer to scene objects and components that SetUp makes anew for each
// test; the fixture never deletes them itself.
class ListTest : public UiRootTest {
protected:
    void SetUp() override {
        // The base setup has to come first, because the list is created under the rootObject it
        // provides.
        UiRootTest::SetUp();
        log.Expect("Sound::PlayUISoundClip");
        Start();
        templates = &zn::SceneObject::Create("MultiObjectManager");
        // The three templates differ in what a test needs: "Row" has a preferred height and a list
        // item, "Plain" a list item without a preferred height, and "Line" a height but no list
        // item.
        Template("Row", 100, true);
        Template("Plain", 0, true);
        Template("Line", 60, false);
        MultiObjectManager::Load(templates);
        zn::SceneObject& listObject = zn::SceneObject::Create("List", rootObject);
        Place(listObject, {960, 540}, {800, 600});
        content = &zn::SceneObject::Create("Content", &listObject);
        Place(*content, {400, 300}, {800, 600});
        list = &listObject.AddComponent<Control_ListView>();
        list->Content = content;
    }
    // A template row: an image the pointer hits, with a list item and, when height > 0, a preferred height.
    void Template(const char* name, float height, bool item) {
        zn::SceneObject& t = zn::SceneObject::Create(name, templates);
        Place(t, {0, 0}, {200, height > 0 ? height : 50});
        t.AddComponent<zn::Image>();
        if (height > 0) t.AddComponent<zn::LayoutElement>().preferredHeight = height;
        if (item) {
            zn::SceneObject& mark = zn::SceneObject::Create("Mark", &t);
            auto& markImage = mark.AddComponent<zn::Image>();
            // The mark lies over the row, so it must let the pointer through for a tap to reach
            // the row's own image.
            markImage.catchesPointer = false;
            t.AddComponent<Control_ListViewItem>().SelectedImage = &markImage;
        }
    }
    // Both anchors sit at the parent's zero corner, so the centre is measured from there and the
    // size delta is the full size. The content at {400, 300} sized {800, 600} therefore covers the
    // 800 by 600 list exactly.
    static void Place(zn::SceneObject& o, zn::Vec2 centre, zn::Vec2 size) {
        auto& r = zn::UiRect::Of(o);
        r.SetAnchors(zn::Vec2(0), zn::Vec2(0));
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(centre);
    }
    Control_ListViewItem* Item(int i) const { return list->GetItemByIndex(i); }
    static bool MarkShown(const Control_ListViewItem& item) { return item.SelectedImage->Owner().ActiveInHierarchy(); }

    zn::SceneObject* templates = nullptr;
    zn::SceneObject* content = nullptr;
    Control_ListView* list = nullptr;
};

}  // namespace

TEST_F(ListTest, BindingSizesTheContentFromThePreferredHeightsOfTheRows) {
    list->RowSpace = 10;
    list->ColumnNumber = 2;
    list->BindData<int>("Row", {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(content->ChildCount(), 6);
    // Each row takes 100 plus a space of 10, and six rows in two columns give 660 / 2 = 330; the
    // fixed 50 brings the content to 380.
    EXPECT_FLOAT_EQ(zn::UiRect::Of(*content).SizeDelta().y, 6 * 110 / 2.f + 50);
    EXPECT_EQ(std::any_cast<int>(Item(2)->Data()), 3);

    // A height no binding would produce shows that rows without a preferred height leave the
    // content's size alone.
    zn::UiRect::Of(*content).SetSizeDelta({800, 123});
    list->BindData<int>("Plain", {1, 2});  // rebinding gives the rows back first
    EXPECT_EQ(content->ChildCount(), 2);
    EXPECT_FLOAT_EQ(zn::UiRect::Of(*content).SizeDelta().y, 123);
}

// The difficulty page reads the old selection in its click handler, so the handler runs first.
TEST_F(ListTest, ATapShowsTheMarkWhilePressedThenSelectsTheItemAfterTheHandlerRan) {
    list->BindData<int>("Row", {10, 20, 30});
    // The rows are placed by hand at heights 100, 250 and 400. Being 100 high, they do not
    // overlap, so a touch in the middle of one can hit no other.
    for (int i = 0; i < 3; ++i) Place(Item(i)->Owner(), {100, 100 + 150.f * i}, {200, 100});
    zn::Runtime::Frame();
    std::vector<bool> selectedInHandler;
    list->OnItemClick = [&](zn::SceneObject& sender) {
        selectedInHandler.push_back(sender.GetComponent<Control_ListViewItem>()->IsSelected());
    };
    // Another item starts out selected, so the tap has to move the selection and not merely set
    // it.
    Item(0)->SetSelected(true);

    // The touch point is taken from the screen rectangle because injected touches use screen
    // coordinates, while Place works in those of the parent.
    const zn::Rect box = zn::UiRect::Of(Item(1)->Owner()).ScreenRect();
    const zn::Vec2 second{box.x + box.width / 2, box.y + box.height / 2};
    zn::Input::InjectTouchDown(1, second);
    zn::Runtime::Frame();
    EXPECT_TRUE(MarkShown(*Item(1)));
    zn::Input::InjectTouchUp(1, second);
    zn::Runtime::Frame();
    // One entry means the handler ran once; its value false means item 1 was not yet selected at
    // that moment.
    EXPECT_EQ(selectedInHandler, std::vector<bool>{false});
    EXPECT_FALSE(Item(0)->IsSelected());
    EXPECT_TRUE(Item(1)->IsSelected());
    EXPECT_TRUE(MarkShown(*Item(1)));  // the selection shows the mark again after the release hid it
}

TEST_F(ListTest, SelectingByIndexOrNameUnselectsEveryOtherItem) {
    list->BindData<int>("Row", {1, 2});
    MultiObjectManager::Spawn("Line", content);  // a child without a list item
    Item(0)->Owner().SetName("keep");
    Item(0)->SetSelected(true);
    // Index 2 is the "Line" child, which has no list item, and index 9 is past the end. Both
    // return null, yet the selection on item 0 is cleared all the same.
    EXPECT_EQ(list->SetItemSelectedByIndex(2), nullptr);
    EXPECT_EQ(list->SetItemSelectedByIndex(9), nullptr);
    EXPECT_FALSE(Item(0)->IsSelected());
    EXPECT_EQ(list->SetItemSelectedByName("keep"), Item(0));
    EXPECT_TRUE(Item(0)->IsSelected());
    EXPECT_FALSE(Item(1)->IsSelected());
    // Clearing empties the content completely, including the child that has no list item.
    list->Clear();
    EXPECT_EQ(content->ChildCount(), 0);
}

// Here the template is itself a child of the content it fills, so rebinding must remove the old
// copies without removing the template.
TEST_F(ListTest, CopiedElementsReplaceEachOtherButTheTemplateChildStays) {
    auto& control = content->AddComponent<ListViewControl>();
    control.Content = content;
    zn::SceneObject& templ = zn::SceneObject::Create("template", content);
    templ.AddComponent<zn::Image>();
    templ.AddComponent<zn::Button>();
    // The template is inactive and keeps its place as child 0; the copies follow it in the order
    // of the data.
    templ.SetActive(false);
    std::vector<std::string> bound, clicked;
    auto bind = [&](zn::SceneObject& e, const std::any& row) {
        e.SetName("day" + std::to_string(std::any_cast<int>(row)));
        bound.push_back(e.Name());
    };
    control.OnItemClicked = [&](zn::SceneObject& e) { clicked.push_back(e.Name()); };
    control.BindData<int>(templ, {1, 2, 3}, bind, true, true);
    zn::Runtime::Frame();
    control.BindData<int>(templ, {4, 5}, bind, true, true);
    zn::Runtime::Frame();
    std::vector<std::string> names;
    for (zn::SceneObject* c : content->Children()) names.push_back(c->Name());
    // None of day1 to day3 is left, and the template still comes first, so day4 is child 1 and
    // day5 child 2.
    EXPECT_EQ(names, (std::vector<std::string>{"template", "day4", "day5"}));

    zn::SceneObject& day5 = content->Child(2);
    day5.GetComponent<zn::Button>()->Press();
    EXPECT_EQ(clicked, std::vector<std::string>{"day5"});
    // Pressing an element tints it grey, while its unpressed neighbour stays white.
    EXPECT_EQ(day5.GetComponent<zn::Image>()->GetColor(), (zn::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(content->Child(1).GetComponent<zn::Image>()->GetColor(), zn::Color::White());
}

// Adds a view 500 high whose content starts with no height of its own, so that the loading control
// alone decides how tall it becomes.
class ScrollingListTest : public ListTest {
protected:
    void SetUp() override {
        ListTest::SetUp();
        zn::SceneObject& view = zn::SceneObject::Create("Scroll", rootObject);
        Place(view, {960, 540}, {400, 500});
        scroll = &view.AddComponent<zn::ScrollRect>();
        scrolled = &zn::SceneObject::Create("Content", &view);
        auto& r = zn::UiRect::Of(*scrolled);
        // The content is stretched across the top edge of the view with its pivot there too, so
        // added height extends downwards and the first row stays at the top.
        r.SetAnchors({0, 1}, {1, 1});
        r.SetPivot({0.5f, 1});
        r.SetSizeDelta({0, 0});
        scroll->content = &r;
        header = &zn::SceneObject::Create("ListHeader", scrolled);
        footer = &zn::SceneObject::Create("ListFooter", scrolled);
        for (zn::SceneObject* o : {header, footer}) zn::UiRect::Of(*o).SetSizeDelta({400, 20});
        loading = &view.AddComponent<ListViewLoadingControl>();
        loading->Content = scrolled;
        loading->ListHeader = header;
        loading->ListFooter = footer;
    }
    // This overload takes rows already wrapped in std::any; the row callback is empty because
    // these tests look at element counts and offsets, not at what a row shows.
    void Bind(int rows) {
        std::vector<std::any> data;
        for (int i = 0; i < rows; ++i) data.emplace_back(i);
        loading->BindData(
            "Row", data, [](zn::SceneObject&, const std::any&) {}, false, false);
    }
    // The header and footer are children of the same content, so rows are told apart by their
    // DataItemControl.
    int RowElements() const {
        int n = 0;
        for (zn::SceneObject* c : scrolled->Children()) n += c->GetComponent<DataItemControl>() ? 1 : 0;
        return n;
    }
    zn::ScrollRect* scroll = nullptr;
    zn::SceneObject* scrolled = nullptr;
    zn::SceneObject* header = nullptr;
    zn::SceneObject* footer = nullptr;
    ListViewLoadingControl* loading = nullptr;
};

TEST_F(ScrollingListTest, RowsThatFitTheViewportHideTheFooter) {
    Bind(2);
    EXPECT_EQ(RowElements(), 2);
    EXPECT_FALSE(footer->ActiveSelf());
    // A row counts 101, its preferred 100 plus 1. Two rows make 202 and fit the 500 of the view;
    // thirty make 3030 and bring the footer back.
    EXPECT_FLOAT_EQ(zn::UiRect::Of(*scrolled).SizeDelta().y, 2 * 101.f);
    Bind(30);
    EXPECT_TRUE(footer->ActiveSelf());
    EXPECT_EQ(loading->ItemList.size(), 30u);
    // Offsets run downwards as negative numbers: three rows above give -303, and 1 more gives
    // -304.
    EXPECT_FLOAT_EQ(loading->ItemList[3].MaxOffsetY, -3 * 101.f - 1);
    EXPECT_FLOAT_EQ(loading->ItemList[3].Height(), 100);
}

TEST_F(ScrollingListTest, HoldingTheStartInViewAsksOnceForARefresh) {
    int refreshes = 0;
    loading->OnUpdateData = [&] { ++refreshes; };
    // Three rows take 303 of the 500, so the start is in view without any scrolling.
    Bind(3);
    // The request falls between frame 119 and frame 121, that is after about two seconds.
    zn::Runtime::Frames(119);
    EXPECT_EQ(refreshes, 0);
    zn::Runtime::Frames(2);
    EXPECT_EQ(refreshes, 1);
    loading->ValueChangeCheck({0, 0});  // still in view: no second request
    zn::Runtime::Frames(130);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(ListTest, TheBusyIndicatorHidesItselfAfterFifteenSeconds) {
    auto& busy = AddWindow<DataLoadingWindow>("DataLoading");
    busy.Owner().SetActive(false);
    busy.Show();
    EXPECT_TRUE(busy.Owner().ActiveSelf());
    // After 14 seconds the window still shows; 61 more frames carry it just past 15.
    zn::Runtime::Frames(14 * 60);
    EXPECT_TRUE(busy.Owner().ActiveSelf());
    zn::Runtime::Frames(61);
    EXPECT_FALSE(busy.Owner().ActiveSelf());
    busy.Show();
    zn::Runtime::Frames(10 * 60);
    busy.Hide();  // cancels the pending hide, so the next showing gets its full time
    busy.Show();
    // This ends 20 seconds after the earlier Show but 10 after the latest. A hide left over from
    // the earlier one would have struck at 15.
    zn::Runtime::Frames(10 * 60);
    EXPECT_TRUE(busy.Owner().ActiveSelf());
}
