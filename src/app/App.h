#pragma once
// The application object: one per run, from the main scene to the end. It loads the configuration when it is
// created, before any page reads a setting; it ages the input states after every frame's work and lets the
// publisher's service deliver its answers; and it closes the platform services when the application quits.
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "ui/ObjectBase.h"

class AppUI;

class App : public ObjectBase {
public:
    // The UI root, and the object that carries the weather and lighting (the opening hides it).
    zn::Ref<AppUI> UI;
    zn::Ref<zn::SceneObject> WeatherObj;
    static inline zn::Ref<App> Instance;
    // The gamepad name that CheckJoystick saw last.
    std::string curJoystickName;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("UI", &App::UI)("WeatherObj", &App::WeatherObj);
    }

    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnQuit() override;

    // Sets the input plan from the connected gamepads: none gives 0, "Wireless Controller" 1, any other pad 2.
    void CheckJoystick();
    const std::string& GetCurJoystickName() const { return curJoystickName; }

    // The engine's log messages come here; nothing is done with them.
    void Application_logMessageReceived(const std::string& condition, const std::string& stackTrace, int type);

private:
    void FollowGamepads();
    int logSink_ = -1;
    float padCheckLeft_ = 0;
};

// The persistent host: its object, and everything placed under it (the application object, the UI root, the pool
// root and the weather object), survives every scene load.
class GameApp : public zn::Component {
public:
    static inline zn::Ref<GameApp> Instance;
    // The parent of every pool's root, so that pooled objects outlive scene loads.
    zn::Ref<zn::SceneObject> objectpool;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("objectpool", &GameApp::objectpool);
    }

    void OnCreate() override;
};
