#pragma once
// The pages where a game is loaded or begun: the save slots, the challenge slots, the mode of a new game, the
// difficulty of a Zintel run and the page that only starts the opening film.
//
// Every one of them closes on the back key while no dialog shows, and only when a page lies below it.
#include <string>

#include "Model/Entity/GameModelType.h"
#include "Model/Entity/LicenseCupType.h"
#include "Model/InstanceModel/DifficultType.h"
#include "Model/InstanceModel/IMGameTable.h"
#include "engine/core/Math.h"
#include "engine/ui/Visual.h"
#include "ui/PageBase.h"
#include "ui/controls/Control_ListView.h"
#include "ui/controls/Control_ListViewItem.h"
#include "ui/controls/Control_TouchImageButton.h"
#include "ui/controls/Control_TouchTextButton.h"

class PagesWindow;
class Control_PressToMove;

// What the slot pages share: the page stack, the back key and the backdrop.
namespace archivepages {
// The page stack of the UI root; it must be there.
PagesWindow& Stack();
// Closes the top page, but never the only one.
void CloseUnlessLast();
// The back key went down this frame and no dialog is showing.
bool BackPressed();
// The text of a language key; empty when the table has no row for it.
std::string Text(const std::string& key);
// Switches the backdrop on when it is off; true when this call switched it on.
bool OpenBackdrop();
void SetBackdrop(bool shown);
// The page's key navigation, when its layout has one, made to answer keys only: a tap already reaches the item
// itself, so the navigation must not act on it a second time. Its selection starts anew. Null without one.
Control_PressToMove* KeysOnly(ContentPage& page);
// Fills "{0}" in a language text.
std::string Format(std::string pattern, const std::string& value);
// Play begins with the sound on, the default warp motion and a first gate load.
void PrepareToPlay();
// The multiplier the difficulty page shows for a difficulty; 0 for None and SS.
float DifficultyMultiplier(Model::InstanceModel::DifficultType d);
}  // namespace archivepages

// One slot of an archive list: empty, or an archive with its gate, time, gold, progress, licence, mode and
// difficulty. The challenge slot shows the same; only where the cup picture comes from differs.
class ArchiveSlotItem : public Control_ListViewItem {
public:
    zn::Ref<zn::Text> RecordName, TimeObj, DiamonObj, UpgradeObj, JobtitleText;
    zn::Ref<zn::Image> JobtitleImage;
    zn::Ref<zn::Text> NewFileObj;
    zn::Ref<zn::SceneObject> HaveRecordPanel;
    zn::Ref<zn::Text> GameModel, NanDu;
    // The archive's id and the gate it was saved in; both empty for an empty slot, and the gate empty for an
    // archive that waits for a new play-through.
    std::string ArchiveID, StageName;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        Control_ListViewItem::DescribeFields(f);
        using T = ArchiveSlotItem;
        f("RecordName", &T::RecordName)("TimeObj", &T::TimeObj)("DiamonObj", &T::DiamonObj);
        f("UpgradeObj", &T::UpgradeObj)("JobtitleText", &T::JobtitleText)("JobtitleImage", &T::JobtitleImage);
        f("NewFileObj", &T::NewFileObj)("HaveRecordPanel", &T::HaveRecordPanel)("GameModel", &T::GameModel);
        f("NanDu", &T::NanDu);
    }

    void NoRecord(const std::string& name);
    void HaveRecord(const std::string& archiveID, const std::string& stageName, const std::string& name,
                    const std::string& time, int diamon, float upgrade, const std::string& jobtitle,
                    Model::Entity::LicenseCupType cupType, Model::Entity::GameModelType gameModel, int zm,
                    Model::InstanceModel::DifficultType newDifficultyType);
    // An archive of the saved list, shown under the slot's name.
    void ShowArchive(const Model::InstanceModel::IMGameTable& entry, const std::string& name);

protected:
    virtual std::shared_ptr<zn::Sprite> CupPicture(const std::string& address) const = 0;
};

// A save slot. One tap acts: an empty slot begins a new game through the mode page, an archive that waits for a
// new play-through begins it, any other archive is entered in the gate it was saved in.
class Control_ArchiveItem : public ArchiveSlotItem {
public:
    zn::Ref<Control_TouchImageButton> DelBtn;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ArchiveSlotItem::DescribeFields(f);
        f("DelBtn", &Control_ArchiveItem::DelBtn);
    }

    void SetSelected(bool isSelected) override;
    void OnClicked() override;

    // A save made in a boss area resumes at the gate before it, at that gate's entry point. Empty for any other.
    static std::string ResumeGateFor(const std::string& savedGate);

protected:
    std::shared_ptr<zn::Sprite> CupPicture(const std::string& address) const override;

private:
    void BeginNewPlayThrough();
    void EnterSavedGate();
};

// A challenge slot: a tap enters the challenge gate with that archive.
class Control_TiaoZhanArchiveItem : public ArchiveSlotItem {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ArchiveSlotItem::DescribeFields(f);
    }
    void OnClicked() override;

protected:
    std::shared_ptr<zn::Sprite> CupPicture(const std::string& address) const override;
};

// What both archive lists share: they switch the backdrop off again when they switched it on, and close on the
// back key.
class ArchiveListPage : public ContentPage {
public:
    bool MyOpenUIBack = false;

    void Free() override;
    void OnFrame() override;
    void Close();
};

// The save slots, opened from the title page, and from the rest menu with the current archive's id.
class Page_Archive : public ArchiveListPage {
public:
    zn::Ref<Control_TouchTextButton> BtnBack;
    // Its children are the slots, in order.
    zn::Ref<zn::SceneObject> ArchiveList;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
        f("BtnBack", &Page_Archive::BtnBack)("ArchiveList", &Page_Archive::ArchiveList);
    }

    void Init() override;
    void BindArchiveData();
    // From a slot's delete button: asks, then deletes the slot's archive and fills the slots again.
    void OnItemDelete(zn::SceneObject& sender);
};

// The challenge slots: the same archives, and the best wave reached.
class Page_TiaoZhanArchive : public ArchiveListPage {
public:
    zn::Ref<zn::Text> ZhanJiInfo;
    zn::Ref<Control_ListView> ArchiveList;
    zn::Ref<Control_TouchTextButton> BtnBack;

    static constexpr int kAllWaves = 30;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
        f("ZhanJiInfo", &Page_TiaoZhanArchive::ZhanJiInfo)("ArchiveList", &Page_TiaoZhanArchive::ArchiveList);
        f("BtnBack", &Page_TiaoZhanArchive::BtnBack);
    }

    void Init() override;
    void BindArchiveData();
};

// The mode of a new game. The first tap on a mode describes it, the second begins the game.
class Page_SelectModel : public ContentPage {
public:
    zn::Ref<Control_TouchTextButton> BtnBack;
    // Its children are the mode items "story" and "roguelike", each with a child "Text".
    zn::Ref<zn::SceneObject> MenuObj;
    zn::Ref<zn::Text> ModelInfo;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
        f("BtnBack", &Page_SelectModel::BtnBack)("MenuObj", &Page_SelectModel::MenuObj);
        f("ModelInfo", &Page_SelectModel::ModelInfo);
    }

    void Init() override;
    void Free() override;
    void OnFrame() override;
    // Selects the item; with none, the first.
    void SetItemSelected(const Control_ListViewItem* item);
    void OnItemClicked(zn::SceneObject& sender);
    void Close();

private:
    // Chooses the mode and shows what it is.
    void Describe(const Control_ListViewItem& item);
};

// The difficulty of a Zintel run, from the second play-through on. The first tap on a grade describes it, the
// second sends the player into the Zintel.
class Page_SelectDifficult : public ContentPage {
public:
    zn::Ref<Control_TouchTextButton> BtnBack;
    // Its items are named with the grade's number after the first "_", e.g. "x_3".
    zn::Ref<Control_ListView> MenuObj;
    zn::Ref<zn::SceneObject> UIStartEffectObj;
    zn::Ref<zn::Text> Info1, Info2, Info3, Info4;
    zn::Ref<zn::SceneObject> SSItem;

    // The gate where the Zintel begins.
    static constexpr int kZintelGateId = 41;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
        using T = Page_SelectDifficult;
        f("BtnBack", &T::BtnBack)("MenuObj", &T::MenuObj)("UIStartEffectObj", &T::UIStartEffectObj);
        f("Info1", &T::Info1)("Info2", &T::Info2)("Info3", &T::Info3)("Info4", &T::Info4)("SSItem", &T::SSItem);
    }

    void Init() override;
    void Free() override;
    void OnFrame() override;
    void BindData();
    void ShowInfo(Model::InstanceModel::DifficultType difficultType);
    void OnItemClicked(zn::SceneObject& sender);
    void Close();

    // The grade an item's object name carries; fails on a name without a number after its first "_".
    static Model::InstanceModel::DifficultType DifficultyOf(const zn::SceneObject& item);
};

// A page that only starts the opening film; a scene or a scripted event names it.
class Page_StartOP : public ContentPage {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
    }
    void Init() override;
    void Free() override;
    void OnFrame() override;
    void Close();
};

// Makes these pages and their slots known to scene files by name.
void RegisterArchivePageComponents();
// The battle page, its header, touch controls and panels.
void RegisterBattlePageComponents();
