/*
 * Lets the player pick the grade of difficulty and then warps to the Zintel gate with it. The
 * grade is read from the number in each list item's object name, and that one value drives the
 * cleared label, the description and the final choice. Choosing takes two steps: a tap on an
 * unselected grade only describes it, and a tap on the selected one confirms. Confirming stores
 * the grade in the game status before the warp starts.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>

#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "engine/core/Check.h"
#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiTweens.h"
#include "ui/PagesWindow.h"
#include "ui/UIUtility.h"
#include "ui/controls/Control_ListView.h"
#include "ui/controls/Control_PressToMove.h"
#include "ui/controls/Control_TouchTextButton.h"
#include "ui/pages/ArchiveSlots.h"
#include "utility/Utility.h"

using Model::InstanceModel::DifficultType;

namespace {

constexpr float kInfoFadeSeconds = 0.06f;
const zn::Color kClearedColor(6 / 255.0f, 245 / 255.0f, 17 / 255.0f, 1);
const zn::Color kNotClearedColor(136 / 255.0f, 140 / 255.0f, 136 / 255.0f, 1);

Model::InstanceModel::IMGame& Game() {
    return zn::Deref(Model::DAL::StatusManager::Instance().GStatus.get(), "game status");
}

// The status keeps a list of finished grades; a grade counts as cleared when it appears there,
// however often.
bool Cleared(DifficultType d) {
    const auto& done = Game().DifficultWeeklyNum;
    return std::find(done.begin(), done.end(), d) != done.end();
}

zn::SceneObject& Content(const zn::Ref<Control_ListView>& list) {
    return zn::Deref(zn::Deref(list.Get(), "difficulty list").Content.Get(), "list content");
}

}  // namespace

// An item must be named with an underscore and a number, and the number must equal the enum value
// of its grade: a name ending in "_2" gives the grade whose value is 2. Reordering the enum would
// silently change what the items mean.
DifficultType Page_SelectDifficult::DifficultyOf(const zn::SceneObject& item) {
    const auto parts = zn::text::Split(item.Name(), '_');
    return static_cast<DifficultType>(Utility::ToInt(zn::At(parts, 1)));
}

void Page_SelectDifficult::Init() {
    ContentPage::Init();
    const zn::Ref<Page_SelectDifficult> self(this);
    BtnBack->OnClicked = [self](zn::SceneObject&) { self->Close(); };
    archivepages::SetBackdrop(true);
    zn::Deref(UIStartEffectObj.Get(), "start effect").SetActive(true);
    MenuObj->OnItemClick = [self](zn::SceneObject& sender) { self->OnItemClicked(sender); };
    UIUtility::OpenWindow(true);
    BindData();
    // The first grade is selected and described from the start, so a single tap on it already
    // confirms.
    if (Control_ListViewItem* first = MenuObj->SetItemSelectedByIndex(0)) ShowInfo(DifficultyOf(first->Owner()));
    // By keys, moving to a grade describes it, and Enter on it confirms.
    if (Control_PressToMove* keys = archivepages::KeysOnly(*this)) {
        keys->OnSelectedChanged = [self](zn::SceneObject&, zn::SceneObject* item) {
            if (item) self->ShowInfo(DifficultyOf(*item));
        };
        keys->OnItemClicked = [self](zn::SceneObject& item) { self->OnItemClicked(item); };
    }
}

void Page_SelectDifficult::Free() {
    UIUtility::CloseWindow(true);
    zn::Deref(UIStartEffectObj.Get(), "start effect").SetActive(false);
}

void Page_SelectDifficult::OnFrame() {
    if (archivepages::BackPressed()) Close();
}

void Page_SelectDifficult::Close() { archivepages::CloseUnlessLast(); }

void Page_SelectDifficult::BindData() {
    zn::SceneObject& content = Content(MenuObj);
    for (zn::SceneObject* item : content.Children()) {
        const bool cleared = Cleared(DifficultyOf(*item));
        zn::SceneObject& textObject = zn::Deref(item->FindChild("Text"), "difficulty item text");
        auto& text = zn::Deref(textObject.GetComponent<zn::Text>(), "difficulty item text");
        text.text = archivepages::Text(cleared ? "ui_1624" : "ui_1625");
        text.SetColor(cleared ? kClearedColor : kNotClearedColor);
    }
    // SS stays hidden until S has been cleared.
    zn::Deref(SSItem.Get(), "SS item").SetActive(Cleared(DifficultType::S));
}

// The texts are loaded afresh on each call because the steps below overwrite them: the first line
// loses its placeholder to the multiplier, and SS replaces all the lines. Without the reload, the
// next grade would show the previous one's text.
void Page_SelectDifficult::ShowInfo(DifficultType d) {
    const std::array<zn::Text*, 4> lines{Info1.Get(), Info2.Get(), Info3.Get(), Info4.Get()};
    for (size_t i = 0; i < lines.size(); ++i)
        zn::Deref(lines[i], "difficulty line").text = archivepages::Text("ui_" + std::to_string(1620 + i));
    // The harder the grade, the more lines of what changes.
    const int shown = d == DifficultType::SS  ? 4
                      : d == DifficultType::S ? 4
                      : d == DifficultType::A ? 3
                      : d == DifficultType::B ? 2
                                              : 1;
    // For grade A, shown is 3, so indices 0 to 2 are visible and index 3 is hidden.
    for (size_t i = 0; i < lines.size(); ++i) lines[i]->Owner().SetActive(static_cast<int>(i) < shown);

    if (zn::SceneObject* panel = Info1->Owner().Parent())
        if (auto* image = panel->GetComponent<zn::Image>()) {
            // Starting from transparent makes the panel fade in again at each change of grade.
            image->SetColor(zn::Color(1, 1, 1, 0));
            zn::Fade(*image, 1, kInfoFadeSeconds);
        }
    // Fills the multiplier into the first line with one decimal, so 1.5 reads "1.5" and 2 reads
    // "2.0".
    Info1->text = archivepages::Format(Info1->text, fmt::format("{:.1f}", archivepages::DifficultyMultiplier(d)));
    // This has to come last, since it covers the finished texts: SS shows four lines but gives
    // nothing away.
    if (d == DifficultType::SS)
        for (zn::Text* line : lines) line->text = "???";
}

void Page_SelectDifficult::OnItemClicked(zn::SceneObject& sender) {
    auto& item = zn::Deref(sender.GetComponent<Control_ListViewItem>(), "difficulty item");
    // Read before the page closes, so the confirming steps below no longer need the tapped item.
    const DifficultType d = DifficultyOf(sender);
    // The list selects the item only after this handler, so an unselected item is being tapped for the first time.
    if (!item.IsSelected()) {
        ShowInfo(d);
        return;
    }
    archivepages::Stack().ClosePage();
    UIUtility::CloseWindow(true);
    // The grade and the warp action are both set before WarpGateStart, so they are in place when
    // the warp begins.
    Game().NewDifficultyType = d;
    Model::Logic::LMapStatus::WarpActionName("Transmit");
    Model::Logic::LMapStatus::WarpGateStart(kZintelGateId, zn::Vec3(0), false, true, std::nullopt, {});
}
