/*
 * Drives the page stack through pages that record how often they were initialised and freed. A
 * page waits inactive under a holder object; showing it moves it under the stack, and closing it
 * frees it, returns it to the holder and initialises the page below once more. The tests add their
 * pages before Start, which registers them with the root. After that they compare the stack's
 * count with what the pages recorded.
 */
#include "ui/UiRootFixture.h"

using uitest::RecordingPage;
using uitest::UiRootTest;

namespace {

// Asks for the whole chain of parents, so a page that is active under a hidden parent does not
// count as shown.
bool Shown(const RecordingPage& p) { return p.Owner().ActiveInHierarchy(); }
// Needs both: back under the holder and switched off itself, not merely hidden by a parent.
bool Parked(const UiRootTest&, const RecordingPage& p, const zn::SceneObject& holder) {
    return p.Owner().Parent() == &holder && !p.Owner().ActiveSelf();
}

}  // namespace

TEST_F(UiRootTest, RootRegistersParkedPagesAndOpensTheFirstOne) {
    auto& logo = AddPage("Page_Logo");
    auto& title = AddPage("Page_Main");
    Start("Page_Logo");
    EXPECT_EQ(root->PageList.size(), 2u);
    EXPECT_EQ(root->GetWindow<PagesWindow>(), stack);
    EXPECT_TRUE(Shown(logo));
    EXPECT_EQ(logo.Owner().Parent(), stackObject);
    // The recorded flag is true for a fresh opening and false when a page comes back to the top.
    EXPECT_EQ(logo.newOpens, std::vector<bool>{true});
    EXPECT_FALSE(Shown(title));
    EXPECT_EQ(stack->PageCount(), 1);
    // The page fills the stack's area.
    EXPECT_EQ(zn::UiRect::Of(logo.Owner()).OffsetMin(), zn::Vec2(0));
    EXPECT_EQ(zn::UiRect::Of(logo.Owner()).OffsetMax(), zn::Vec2(0));
}

TEST_F(UiRootTest, ClosingTheTopPageShowsThePageBelowAgainWithItsParameters) {
    auto& below = AddPage("Page_Below");
    auto& top = AddPage("Page_Top");
    Start();
    // The text is wrapped as std::string on purpose: std::any("slot") would hold a const char*,
    // and reading it back as std::string would fail.
    stack->ShowPage("Page_Below", true, {std::any(7), std::any(std::string("slot"))});
    stack->ShowPage("Page_Top", false, {std::any(true)});
    EXPECT_FALSE(Shown(below));
    EXPECT_TRUE(Shown(top));

    stack->ClosePage();
    EXPECT_EQ(top.frees, 1);
    // A freed page drops its parameters, while the one below keeps its own for its return.
    EXPECT_TRUE(top._Pars.empty());
    EXPECT_TRUE(Parked(*this, top, *holderObject));
    EXPECT_TRUE(Shown(below));
    EXPECT_EQ(below.newOpens, (std::vector<bool>{true, false}));
    EXPECT_EQ(below.GetPar<int>(0), 7);
    EXPECT_EQ(below.GetPar<std::string>(1), "slot");

    stack->ClosePage();
    EXPECT_EQ(stack->PageCount(), 0);
    EXPECT_FALSE(Shown(below));
    stack->ClosePage();  // nothing left: nothing happens
    // Still one: closing an empty stack must not free the last page a second time.
    EXPECT_EQ(below.frees, 1);
}

TEST_F(UiRootTest, ARootPageFreesEveryOpenPageOnce) {
    std::vector<RecordingPage*> open{&AddPage("Page_A"), &AddPage("Page_B"), &AddPage("Page_C")};
    auto& main = AddPage("Page_Main");
    Start();
    // Pushed without the root flag, so all three are open at once when the root page comes.
    for (const char* name : {"Page_A", "Page_B", "Page_C"}) stack->ShowPage(name, false);
    stack->ShowPage("Page_Main", true);
    for (RecordingPage* p : open) {
        EXPECT_EQ(p->frees, 1);
        EXPECT_TRUE(Parked(*this, *p, *holderObject));
    }
    EXPECT_EQ(stack->PageCount(), 1);
    EXPECT_TRUE(Shown(main));
}

// An unknown name, or a page that is already open, must not leave the player without a page (the HUD and its
// touch controls are a page too).
TEST_F(UiRootTest, OpeningAPageTheHolderCannotGiveLeavesTheShownPageAlone) {
    auto& hud = AddPage("Page_BattleUI");
    Start("Page_BattleUI");
    // Covers the unknown name alone. Asking for the page that is already open must log nothing.
    log.Expect("no page \"Page_Unknown\"");
    for (const char* name : {"Page_Unknown", "Page_BattleUI"}) {
        stack->ShowPage(name, false);
        EXPECT_TRUE(Shown(hud)) << name;
        EXPECT_EQ(stack->PageCount(), 1) << name;
    }
    stack->ReplacePage("Page_Unknown");  // the top page goes, nothing comes
    EXPECT_EQ(stack->PageCount(), 0);
    EXPECT_TRUE(Parked(*this, hud, *holderObject));
}

// A name that no page answers is reported, once for each name however often it is asked for; a page that is open
// already is not missing.
TEST_F(UiRootTest, AskingForAPageThatDoesNotExistWarnsOncePerName) {
    AddPage("Page_BattleUI");
    Start("Page_BattleUI");
    log.Expect("no page");
    // Nine requests here and one more through ReplacePage, yet only two lines: both ways of
    // opening share the record of reported names.
    for (int i = 0; i < 3; ++i)
        for (const char* name : {"Page_MchipChage", "Page_WeaponChage", "Page_BattleUI"}) stack->ShowPage(name, false);
    stack->ReplacePage("Page_MchipChage");
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"no page \"Page_MchipChage\" to open",
                                                     "no page \"Page_WeaponChage\" to open"}));
}

TEST_F(UiRootTest, ReplacingTheTopPageDoesNotShowThePageBelow) {
    auto& below = AddPage("Page_Below");
    auto& top = AddPage("Page_Top");
    auto& next = AddPage("Page_Next");
    Start();
    stack->ShowPage("Page_Below", true);
    stack->ShowPage("Page_Top", false);
    stack->ReplacePage("Page_Next", {std::any(3)});
    EXPECT_EQ(top.frees, 1);
    // ClosePage would have initialised the page below a second time; replacing goes past it.
    EXPECT_EQ(below.inits, 1);
    EXPECT_FALSE(Shown(below));
    EXPECT_TRUE(Shown(next));
    EXPECT_EQ(next.GetPar<int>(0), 3);
    EXPECT_EQ(stack->PageCount(), 2);
}

TEST_F(UiRootTest, APageWhoseInitFailsIsStillShownAndPushed) {
    auto& broken = AddPage("Page_Broken");
    broken.throwInInit = true;
    Start();
    // The stack keeps the exception to itself here, whereas ClosePage in the next test lets it
    // through.
    EXPECT_NO_THROW(stack->ShowPage("Page_Broken", true));
    EXPECT_TRUE(Shown(broken));
    EXPECT_EQ(stack->PageCount(), 1);
}

TEST_F(UiRootTest, AFailureWhenAPageBecomesTopAgainReachesTheCaller) {
    auto& below = AddPage("Page_Below");
    AddPage("Page_Top");
    Start();
    stack->ShowPage("Page_Below", true);
    stack->ShowPage("Page_Top", false);
    // Switched on only after the first opening, so the failure comes from the return to the top.
    below.throwInInit = true;
    EXPECT_THROW(stack->ClosePage(), std::runtime_error);
}
