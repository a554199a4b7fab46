/*
 * Ties component types to the names under which scene files refer to them. RegisterUiComponents
 * registers the framework's windows, controls and base pages itself, then hands over to one
 * function per group of pages. Some types also get operations, member functions that can be called
 * by name. The name strings are separate from the C++ identifiers, so renaming a class leaves its
 * scene name as it was.
 */
#include "ui/RegisterUi.h"

#include "engine/scene/ComponentType.h"
#include "ui/AppUI.h"
#include "ui/DataLoadingWindow.h"
#include "ui/EventListener.h"
#include "ui/PagesWindow.h"
#include "ui/SignalObjectManager.h"
#include "ui/controls/CharAttributeCtr.h"
#include "ui/controls/Control_BattlePanels.h"
#include "ui/controls/Control_ListView.h"
#include "ui/controls/Control_ListViewItem.h"
#include "ui/controls/Control_MenuItemBase.h"
#include "ui/controls/Control_MonstersBufferStrip.h"
#include "ui/controls/Control_OptionalNum.h"
#include "ui/controls/Control_PressToMove.h"
#include "ui/controls/Control_TextLanguage.h"
#include "ui/controls/Control_TouchImageButton.h"
#include "ui/controls/Control_TouchTextButton.h"
#include "ui/controls/DamageNumberCtr.h"
#include "ui/controls/ListViewControl.h"
#include "ui/controls/ListViewLoadingControl.h"
#include "ui/controls/PageTitleControl.h"
#include "ui/controls/TabControl.h"
#include "ui/pages/ArchiveSlots.h"
#include "ui/pages/Control_PropInfo.h"
#include "ui/pages/GameSaveArchiveTips.h"
#include "ui/pages/PropInfoBoxWindow.h"
#include "ui/pages/TipsBoxWindow.h"

// The pages that end a run or offer to continue it.
void RegisterEndPageComponents();
// The rest menu, its travel page and the world map.
void RegisterMapAndRestPageComponents();
// The character menu's pages.
void RegisterCharacterPageComponents();
// The settings page and its rows.
void RegisterSettingsPageComponents();
// The controls page and its rebinding rows.
void RegisterKeyPageComponents();

// A scene that uses one of these names needs the registration to have run before it is loaded. A
// new component belongs here, or in the function of its page group, under the exact text the scene
// files use.
void RegisterUiComponents() {
    using zn::ComponentType;
    ComponentType::Register<AppUI>("AppUI");
    ComponentType::Register<ButtonClickListener>("ButtonClickListener");
    ComponentType::Register<CharAttributeCtr>("CharAttributeCtr");
    // The plain page type is registered as well as pages derived from it, so a scene object can
    // carry a ContentPage with no code of its own.
    ComponentType::Register<ContentPage>("ContentPage");
    ComponentType::Register<Control_ListView>("Control_ListView");
    ComponentType::Register<Control_MonstersBloodStrip>("Control_MonstersBloodStrip");
    ComponentType::Register<Control_MonstersBufferStrip>("Control_MonstersBufferStrip");
    // RegisterListItem instead of Register: it adds the operations SetSelected and OnClicked, so
    // the type must have accessible members of both names or the template does not compile.
    RegisterListItem<Control_ListViewItem>("Control_ListViewItem");
    RegisterListItem<Control_MenuItemBase>("Control_MenuItemBase");
    ComponentType::Register<Control_OptionalNum>("Control_OptionalNum");
    ComponentType::Register<Control_PressToMove>("Control_PressToMove");
    ComponentType::Register<Control_TextLanguage>("Control_TextLanguage");
    // Only SetSelected is offered by name here; unlike the list items, the touch buttons register
    // no OnClicked operation.
    ComponentType::Register<Control_TouchImageButton>("Control_TouchImageButton")
        .Operation("SetSelected", &Control_TouchImageButton::SetSelected);
    ComponentType::Register<Control_TouchTextButton>("Control_TouchTextButton")
        .Operation("SetSelected", &Control_TouchTextButton::SetSelected);
    ComponentType::Register<DamageNumberCtr>("DamageNumberCtr");
    ComponentType::Register<DataItemControl>("DataItemControl");
    ComponentType::Register<DataLoadingWindow>("DataLoadingWindow");
    ComponentType::Register<ListViewControl>("ListViewControl");
    ComponentType::Register<ListViewLoadingControl>("ListViewLoadingControl");
    ComponentType::Register<MenuControl>("MenuControl");
    ComponentType::Register<MenuPage>("MenuPage");
    ComponentType::Register<PageTitleControl>("PageTitleControl");
    // Works together with SignalObjectManager, registered below: the window takes its pages from
    // that holder and parks them there again, so a scene with a page stack needs both.
    ComponentType::Register<PagesWindow>("PagesWindow");
    ComponentType::Register<PropInfoBoxWindow>("PropInfoBoxWindow");
    ComponentType::Register<GameSaveArchiveTips>("GameSaveArchiveTips");
    ComponentType::Register<Control_PropInfo>("Control_PropInfo");
    ComponentType::Register<SignalObjectManager>("SignalObjectManager");
    ComponentType::Register<TabControl>("TabControl");
    ComponentType::Register<TipsBoxWindow>("TipsBoxWindow");
    // The pages where a game is loaded or begun.
    RegisterArchivePageComponents();
    // This function and the archive one come from included headers, while the five after it are
    // declared at the top of this file. Those declarations must keep matching their definitions,
    // since a mismatch shows up only when linking.
    RegisterBattlePageComponents();
    RegisterEndPageComponents();
    RegisterMapAndRestPageComponents();
    RegisterCharacterPageComponents();
    RegisterSettingsPageComponents();
    RegisterKeyPageComponents();
}
