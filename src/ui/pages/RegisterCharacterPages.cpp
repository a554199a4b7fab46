/*
 * Registers the components of the character menus with the engine: upgrades, skills, licences,
 * chips, equipment and clothes. Pages, panels and the menu itself go straight through
 * ComponentType::Register, while the entries shown in lists go through RegisterListItem. A new
 * type has to take the path that fits its role.
 */
#include "engine/scene/ComponentType.h"
#include "ui/RegisterUi.h"
#include "ui/controls/Control_ListView.h"
#include "ui/controls/Control_TouchImageButton.h"
#include "ui/controls/Control_TouchTextButton.h"
#include "ui/pages/Control_Menu.h"
#include "ui/pages/Control_PropInfo.h"
#include "ui/pages/Control_PropInfoItem.h"
#include "ui/pages/Control_TouchOperating.h"
#include "ui/pages/Page_CharacterInfo.h"
#include "ui/pages/Page_Equipment.h"
#include "ui/pages/Page_MChipsChange.h"
#include "ui/pages/Page_StrengthenDetail.h"

void RegisterCharacterPageComponents() {
    using zn::ComponentType;
    ComponentType::Register<Control_Menu>("Control_Menu");
    // The menu's entries are list items, the menu that holds them is a plain component.
    RegisterListItem<Control_MenuItem>("Control_MenuItem");
    ComponentType::Register<Page_StrengthenDetail>("Page_StrengthenDetail");
    RegisterListItem<Control_UpgradeItem>("Control_UpgradeItem");
    ComponentType::Register<Control_GradePanel>("Control_GradePanel");
    ComponentType::Register<Page_Skill>("Page_Skill");
    RegisterListItem<Control_SkillItem>("Control_SkillItem");
    ComponentType::Register<Page_License>("Page_License");
    RegisterListItem<Control_LicenseItem>("Control_LicenseItem");
    ComponentType::Register<Page_PlayerInfo>("Page_PlayerInfo");
    ComponentType::Register<Page_MChips>("Page_MChips");
    // The item card finds this page by its type after opening it, and sets its OnChangeFinished
    // callback.
    ComponentType::Register<Page_MChipsChange>("Page_MChipsChange");
    ComponentType::Register<Page_MchipSelectOne>("Page_MchipSelectOne");
    RegisterListItem<Control_InstallChipItem>("Control_InstallChipItem");
    // A type of its own beside Control_InstallChipItem, so it needs its own registration.
    RegisterListItem<Control_InstallChipItemChange>("Control_InstallChipItemChange");
    RegisterListItem<Control_MChipItem>("Control_MChipItem");
    ComponentType::Register<Control_MChipInfo>("Control_MChipInfo");
    // The list entry with an item card, which the chip choice lists.
    RegisterListItem<Control_PropInfoItem>("Control_PropInfoItem");
    // What she carries and wears: the equipment page, the side-weapon page and the wardrobe.
    ComponentType::Register<Page_Equipment>("Page_Equipment");
    // This spelling is also the page name the item card passes to ShowPage for a side weapon.
    ComponentType::Register<Page_WeaponChage>("Page_WeaponChage");
    ComponentType::Register<Page_ClothesChange>("Page_ClothesChange");
    RegisterListItem<Control_ClothesItem>("Control_ClothesItem");
}
