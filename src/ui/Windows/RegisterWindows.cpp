/*
 * Registers the window component types under string names, along with the methods that can be
 * called by name. A class that scene files should use needs an entry here, and a method needs its
 * own Operation.
 */
#include "ui/Windows/RegisterWindows.h"

#include "engine/scene/ComponentType.h"
#include "ui/PlayTime/AntiAddictionTipsWindows.h"
#include "ui/Windows/CommandLineWindow.h"
#include "ui/Windows/Control_ZintelView.h"
#include "ui/Windows/DetailPage.h"
#include "ui/Windows/DetailPageWindow.h"
#include "ui/Windows/DialogBoxWindow.h"
#include "ui/Windows/DialogPage.h"
#include "ui/Windows/HintBoxWindow.h"
#include "ui/Windows/NavigatePage.h"
#include "ui/Windows/NotificationBoxWindow.h"
#include "ui/Windows/SceneTransitionWindow.h"
#include "ui/Windows/UIParticleUnsacleTime.h"

// The strings are what scene files refer to, so they have to stay as spelled even if a C++ class
// or method is renamed.
void RegisterWindowComponents() {
    using zn::ComponentType;
    ComponentType::Register<CommandLineWindow>("CommandLineWindow")
        .Operation("Show", &CommandLineWindow::Show)
        .Operation("Hide", &CommandLineWindow::Hide)
        .Operation("CreateAllObjName", &CommandLineWindow::CreateAllObjName)
        .Operation("ClearAllObjName", &CommandLineWindow::ClearAllObjName);
    // Begin and Complated are not offered by name; the transition curtain calls them directly.
    ComponentType::Register<Control_ZintelView>("Control_ZintelView")
        .Operation("PlayMove", &Control_ZintelView::PlayMove);
    ComponentType::Register<DetailPage>("DetailPage");
    ComponentType::Register<DetailPageWindow>("DetailPageWindow").Operation("Hide", &DetailPageWindow::Hide);
    ComponentType::Register<DialogBoxWindow>("DialogBoxWindow").Operation("Hide", &DialogBoxWindow::Hide);
    ComponentType::Register<DialogPage>("DialogPage");
    ComponentType::Register<HintBoxWindow>("HintBoxWindow");
    ComponentType::Register<NavigatePage>("NavigatePage");
    ComponentType::Register<NotificationBoxWindow>("NotificationBoxWindow")
        .Operation("Hide", &NotificationBoxWindow::Hide);
    // This is the same Hide that the curtain's timer calls, so lifting it by name also runs the
    // end action and drops the timer.
    ComponentType::Register<SceneTransitionWindow>("SceneTransitionWindow")
        .Operation("Hide", &SceneTransitionWindow::Hide);
    // ResetFenzi is the one operation registered here that takes an argument, a float.
    ComponentType::Register<UIParticleUnsacleTime>("UIParticleUnsacleTime")
        .Operation("Replay", &UIParticleUnsacleTime::Replay)
        .Operation("ResetFenzi", &UIParticleUnsacleTime::ResetFenzi)
        .Operation("RefshList", &UIParticleUnsacleTime::RefshList);
    // The play-time components have their own registration function; calling it here lets one call
    // at start cover both groups.
    RegisterPlayTimeComponents();
}
