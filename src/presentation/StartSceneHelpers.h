#pragma once
// The start scenes' helpers: the version label, the device-information log, and the holder of a background load
// of the next scene.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Visual.h"

// Shows "Version  (" + the build's version + ")" on its 3D text.
class GameVersionNumber : public zn::Component {
public:
    zn::Ref<zn::TextLabel> VersionNumber;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("VersionNumber", &GameVersionNumber::VersionNumber);
    }
    static std::string VersionText();
    void OnFirstFrame() override;
};

// Logs what the device is at start (while information messages are on), one "label:value" line each.
class GameControllerScript : public zn::Component {
public:
    zn::Ref<zn::Text> messageText;  // not used
    std::string info;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("messageText", &GameControllerScript::messageText);
    }
    // The fifteen lines, in order.
    static std::vector<std::string> DeviceLines();
    // Logs first + ":" + second of a two-element array; other lengths are ignored.
    void GetMessage(const std::vector<std::string>& message);
    void OnFirstFrame() override;
};

// Finds the start scene's button holder "StartSceneUIMgr", and notes the first press of the interface's enter
// input by clearing `cango`. `StartLoading` loads a scene in the background and lets it in once it is ready.
class GO : public zn::Component {
public:
    zn::Ref<zn::SceneObject> m_DataObj;
    bool cango = true;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("m_DataObj", &GO::m_DataObj)("cango", &GO::cango);
    }
    zn::Routine StartLoading(std::string s);
    void SetLoadingPercentage(float) {}
    void OnFirstFrame() override;
    void OnFrame() override;
};
