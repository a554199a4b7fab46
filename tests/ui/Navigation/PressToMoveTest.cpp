/*
 * Exercises moving a selection between items by direction keys, including key repeat, the choice
 * of the nearest item, focus, activation and scrolling. NavigationTest places items at chosen
 * positions in a container and hands that container to Control_PressToMove. Its Frame helper
 * writes one key code and runs one frame, so a press and its release are two calls. Until a
 * release is sent, the direction counts as held, which the repeat test relies on.
 */
#include "Model/Logic/input/TouchManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Layout.h"
#include "ui/UiRootFixture.h"
#include "ui/controls/Control_ListViewItem.h"
#include "ui/controls/Control_PressToMove.h"

using Model::Entity::InputCode;
using Model::Entity::KeyPressType;
using Model::Logic::TouchManager;
using uitest::UiRootTest;

namespace {

// An item that counts the messages navigation sends it.
struct CountingItem : Control_ListViewItem {
    int clicks = 0;
    // Counting replaces the inherited handling, so a click here has no effect other than the
    // number.
    void OnClicked() override { ++clicks; }
};

class NavigationTest : public UiRootTest {
protected:
    void SetUp() override {
        UiRootTest::SetUp();
        log.Expect("Sound::PlayUISoundClip");
        Start();
        zn::SceneObject& o = zn::SceneObject::Create("Menu", rootObject);
        // The height of 300 is the view the scrolling tests work against; it holds three rows of
        // 100.
        zn::UiRect::Of(o).SetSizeDelta({400, 300});
        // The items live in a container of their own inside the menu, so scrolling can move them
        // together while the menu stays where it is.
        container = &zn::SceneObject::Create("Items", &o);
        nav = &o.AddComponent<Control_PressToMove>();
        nav->ContentObj = container;
    }
    // A layout element is added only for a positive height, so an item made without one has no
    // layout element at all.
    CountingItem& Item(const std::string& name, zn::Vec2 at, float preferredHeight = 0) {
        zn::SceneObject& o = zn::SceneObject::Create(name, container);
        o.SetLocalPosition(zn::Vec3(at, 0));
        if (preferredHeight > 0) o.AddComponent<zn::LayoutElement>().preferredHeight = preferredHeight;
        return o.AddComponent<CountingItem>();
    }
    std::string Selected() const {
        zn::SceneObject* s = nav->GetSelectedItem();
        return s ? s->Name() : "";
    }
    // Writes a code before the frame, as a touch control's event would.
    static void Frame(InputCode code, KeyPressType type) {
        TouchManager::SetTouch(code, type);
        zn::Runtime::Frame();
    }
    zn::SceneObject* container = nullptr;
    Control_PressToMove* nav = nullptr;
};

}  // namespace

TEST_F(NavigationTest, AHeldDirectionMovesAtOnceThenAfterAThirdOfASecondThenEveryEighthOfASecond) {
    // Eight items leave room for both rounds: five moves with repeat and one without reach item6
    // at most, so the edge never cuts a run short.
    for (int i = 0; i < 8; ++i) Item("item" + std::to_string(i), {100.f * i, 0});
    for (bool repeat : {true, false}) {
        nav->ContinuedPress = repeat;
        nav->SetFocus(true);
        std::vector<int> moves;
        nav->OnSelectedChanged = [&](zn::SceneObject&, zn::SceneObject*) {
            moves.push_back(static_cast<int>(zn::Time::FrameCount()));
        };
        zn::Runtime::Frame();  // settles the focus change
        // Taking the focus may itself report a selection, and that must not count as a move.
        moves.clear();
        // The press is handled in the next frame, so that frame becomes number 0 of the recorded
        // moves.
        const int pressed = static_cast<int>(zn::Time::FrameCount()) + 1;
        Frame(InputCode::Right, KeyPressType::Down);
        // The key is down for frames 0 to 44 and released in frame 45. The next repeat would be
        // due at 51, so the 30 frames afterwards must stay silent.
        zn::Runtime::Frames(44);
        Frame(InputCode::Right, KeyPressType::Up);
        zn::Runtime::Frames(30);
        for (int& f : moves) f -= pressed;
        // 0.32 s held is frame 19 (20/60 s); each later move comes 0.12 s, about 8 frames, after the one before.
        EXPECT_EQ(moves, repeat ? (std::vector<int>{0, 19, 27, 35, 43}) : std::vector<int>{0}) << repeat;
    }
}

TEST_F(NavigationTest, TheNearestItemInTheDirectionWinsAndTheEdgeKeepsTheSelection) {
    Item("left", {0, 0});
    Item("middle", {100, 0});
    Item("right", {200, 0});
    Item("above", {100, 120});
    nav->SetFocus(true, "middle");
    EXPECT_EQ(nav->GetObj(Control_PressToMove::Direction::Left)->Name(), "left");
    // GetObj only looks for a neighbour; the selection moves when its result is passed to
    // SetSelectedItem.
    nav->SetSelectedItem(nav->GetObj(Control_PressToMove::Direction::Left));
    EXPECT_EQ(nav->GetObj(Control_PressToMove::Direction::Left), nullptr);
    // Passing null, which is what GetObj returns at the edge, leaves the selection where it was.
    nav->SetSelectedItem(nullptr);
    EXPECT_EQ(Selected(), "left");
    // An item need not be straight above: from {0, 0} the one at {100, 120} still counts as up.
    EXPECT_EQ(nav->GetObj(Control_PressToMove::Direction::Up)->Name(), "above");
}

// Both candidates lie 60 to the left and 80 up or down, so each is 100 away from the current item.
// The hidden one is only 10 away but inactive, and is passed over.
TEST_F(NavigationTest, OfTwoItemsAtTheSameDistanceTheLaterChildWins) {
    Item("current", {100, 0});
    Item("upperLeft", {40, 80});
    Item("lowerLeft", {40, -80});
    Item("hidden", {90, 0}).Owner().SetActive(false);
    nav->SetFocus(true, "current");
    EXPECT_EQ(nav->GetObj(Control_PressToMove::Direction::Left)->Name(), "lowerLeft");
}

TEST_F(NavigationTest, FocusSelectsTheFirstActiveItemAndLosingItUnselectsAll) {
    Item("off", {0, 0}).Owner().SetActive(false);
    auto& first = Item("first", {100, 0});
    auto& second = Item("second", {200, 0});
    nav->SetFocus(true);
    EXPECT_EQ(Selected(), "first");
    EXPECT_TRUE(first.IsSelected());
    // The index counts active items only: "first" is the container's second child, yet its index
    // is 0.
    EXPECT_EQ(nav->GetSelectedItemIndex(), 0);
    nav->SetFocus(false);
    EXPECT_FALSE(first.IsSelected());
    EXPECT_FALSE(second.IsSelected());
    EXPECT_EQ(Selected(), "first");  // the selection is remembered
    nav->ClearCurrentSelectedItem();
    EXPECT_EQ(Selected(), "");
}

TEST_F(NavigationTest, EnterActivatesTheSelectedItemAndTapsSelectAndActivate) {
    auto& a = Item("a", {0, 0});
    auto& b = Item("b", {100, 0});
    std::vector<std::string> activated;
    nav->OnItemClicked = [&](zn::SceneObject& item) { activated.push_back(item.Name()); };
    nav->SetFocus(true);
    Frame(InputCode::UIEnter, KeyPressType::Down);
    EXPECT_EQ(a.clicks, 1);
    zn::PointerEvent tap;
    // A tap does both steps in one call: it selects the item and then activates it, with no key
    // involved.
    nav->OnPressItemClicked(b.Owner(), tap);
    EXPECT_EQ(Selected(), "b");
    EXPECT_EQ(b.clicks, 1);
    EXPECT_EQ(activated, (std::vector<std::string>{"a", "b"}));
    // The flag is static, so it stops navigation for the whole class and not just for this
    // control.
    Control_PressToMove::CanPressMove = false;  // a page's own dialog runs
    Frame(InputCode::UIEnter, KeyPressType::Down);
    EXPECT_EQ(b.clicks, 1);
}

TEST_F(NavigationTest, MovingDownPastTheViewScrollsARowAndUpScrollsBackEvenAtTheTop) {
    nav->HaveHScroll = true;
    for (int i = 0; i < 5; ++i) Item("row" + std::to_string(i), {0, -100.f * i}, 100);
    nav->SetFocus(true);
    // The comma puts press and release in one loop body, so each round is a new press and not a
    // held key.
    for (int i = 0; i < 3; ++i) Frame(InputCode::Down, KeyPressType::Down), Frame(InputCode::Down, KeyPressType::Up);
    EXPECT_EQ(Selected(), "row3");
    EXPECT_EQ(nav->CurrentHScrollNum, 2);  // the view is 300 high: reaching rows 2 and 3 scrolls a row each
    zn::Runtime::Frames(20);
    // Two rows of 100 move the container up by 200. The movement takes some frames, hence the wait
    // and the tolerance.
    EXPECT_NEAR(container->LocalPosition().y, 200, 1e-3);
    nav->SetSelectedItemByName("row0");
    Frame(InputCode::Up, KeyPressType::Down);
    EXPECT_EQ(Selected(), "row0");
    // Nothing lies above row0, so the selection stays, yet the press takes one scrolled row back,
    // from 2 to 1.
    EXPECT_EQ(nav->CurrentHScrollNum, 1);
}

// A layout element without a height of its own gives the row no height: moving through such items never scrolls.
TEST_F(NavigationTest, ItemsWithoutAPreferredHeightNeverScroll) {
    nav->HaveHScroll = true;
    for (int i = 0; i < 5; ++i) {
        Item("row" + std::to_string(i), {0, -100.f * i});
        // The element exists but has no preferred height set, which differs from having no layout
        // element; both the element and its height have to be checked.
        container->Child(i).AddComponent<zn::LayoutElement>();
    }
    nav->SetFocus(true);
    // Four moves reach the last row, past where rows of 100 would have started to scroll.
    for (int i = 0; i < 4; ++i) Frame(InputCode::Down, KeyPressType::Down), Frame(InputCode::Down, KeyPressType::Up);
    EXPECT_EQ(Selected(), "row4");
    EXPECT_EQ(nav->CurrentHScrollNum, 0);
    // Nor does moving up take back a row that such an item never scrolled.
    nav->CurrentHScrollNum = 1;
    Frame(InputCode::Up, KeyPressType::Down);
    EXPECT_EQ(Selected(), "row3");
    EXPECT_EQ(nav->CurrentHScrollNum, 1);
}
