/*
 * Writes one message to the log and then to each of two labels looked up by name in the scene.
 */
#include "utility/DebugUtil.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Visual.h"

namespace {

void ShowOn(const char* label, const char* failure, std::string_view data) {
    try {
        zn::SceneObject* object = zn::Scene::Find(label);
        // A label missing from the scene is no error and leaves no log line, unlike one that lacks
        // a text component.
        if (!object) return;
        auto* text = object->GetComponent<zn::Text>();
        if (!text) zn::Fail("no text on {}", label);
        text->text = std::string(data);
    } catch (const std::exception&) {
        zn::Log::Warn("{}{}", failure, data);
    }
}

}  // namespace

void DebugUtil::ShowMsg(std::string_view data) {
    zn::Log::Info("LoginCallback success1 : {}", data);
    ShowOn("showMsgText", "showText exception ", data);
    ShowOn("showMsgText2", "show2Text exception ", data);
}
