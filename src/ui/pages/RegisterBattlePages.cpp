/*
 * Registers the components of the battle screen, the speech and story boxes and the teaching UI
 * with the engine, each under its class name. Most need no more than that. Where a method is to be
 * reached by name, the call that registers the type goes on with Operation, which ties a string to
 * a member function. A new component of these pages needs its own call in the function below.
 */
#include "engine/scene/ComponentType.h"
#include "ui/pages/BattlePanels.h"
#include "ui/pages/Control_BattleHeader.h"
#include "ui/pages/Control_InstallChipShrinkItem.h"
#include "ui/pages/Control_TouchOperating.h"
#include "ui/pages/Page_BattleUI.h"
#include "ui/pages/SpeakBoxWindow.h"
#include "ui/pages/StoryBoxWindow.h"

void RegisterBattlePageComponents() {
    using zn::ComponentType;
    ComponentType::Register<Page_BattleUI>("Page_BattleUI");
    ComponentType::Register<Control_BattleHeader>("Control_BattleHeader");
    ComponentType::Register<Control_PlayerHead>("Control_PlayerHead");
    ComponentType::Register<Control_PlayerAttr>("Control_PlayerAttr");
    ComponentType::Register<Control_BufferItem>("Control_BufferItem");
    ComponentType::Register<Control_InstallChipShrinkItem>("Control_InstallChipShrinkItem");
    ComponentType::Register<ViewStatusInfo>("ViewStatusInfo");
    ComponentType::Register<Control_HpRecover>("Control_HpRecover");
    ComponentType::Register<CharUICtr>("CharUICtr");
    ComponentType::Register<Control_TouchOperating>("Control_TouchOperating");
    ComponentType::Register<Control_DirectionTouch>("Control_DirectionTouch");
    ComponentType::Register<Control_KeyHints>("Control_KeyHints");
    ComponentType::Register<Control_HandleKey>("Control_HandleKey");
    ComponentType::Register<Control_KeyboardKey>("Control_KeyboardKey");
    ComponentType::Register<Control_BossHP>("Control_BossHP");
    // The hold bar that the item card reaches through Page_BattleUI.
    ComponentType::Register<Control_SplitPropsProcess>("Control_SplitPropsProcess");
    ComponentType::Register<Control_BossBattleBegin>("Control_BossBattleBegin");
    ComponentType::Register<Control_BossBattleEnd>("Control_BossBattleEnd");
    ComponentType::Register<Control_TiaoZhanBoChi>("Control_TiaoZhanBoChi");
    ComponentType::Register<Control_TiaoZhanEnd>("Control_TiaoZhanEnd");
    // The menu entry publishes both selection and click, unlike the plain controls around it.
    ComponentType::Register<Control_TiaoZhanMenuItem>("Control_TiaoZhanMenuItem")
        .Operation("SetSelected", &Control_TiaoZhanMenuItem::SetSelected)
        .Operation("OnClicked", &Control_TiaoZhanMenuItem::OnClicked);
    ComponentType::Register<TeachUI>("TeachUI").Operation("Close", &TeachUI::Close);
    // SpeakBoxComplated is the method the box itself calls on a confirm, so calling it by name has
    // the same effect.
    ComponentType::Register<SpeakBoxWindow>("SpeakBoxWindow")
        .Operation("SpeakBoxComplated", &SpeakBoxWindow::SpeakBoxComplated)
        .Operation("Hide", &SpeakBoxWindow::Hide);
    // SpeakBoxWindow adds this component to its text object when it has none yet.
    ComponentType::Register<Typewriter>("Typewriter");
    ComponentType::Register<StoryBoxWindow>("StoryBoxWindow").Operation("Hide", &StoryBoxWindow::Hide);
    ComponentType::Register<TextStory>("TextStory");
}
