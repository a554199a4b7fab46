#include "ui/Front/Control_StartMenuItem.h"

#include "Model/DAL/GameSettingManager.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "ui/Front/FrontPageKit.h"

// The list form of the title menu; unlike the title's own dispatch it stores the challenge mark at once and
// opens the in-game settings page.
void Control_StartMenuItem::OnClicked() {
    const std::string& name = Owner().Name();
    if (name == "start") {
        FrontPageKit::ShowPage("Page_Archive", false);
    } else if (name == "tiaozhan") {
        auto& store = Model::DAL::GameSettingManager::Instance();
        zn::Deref(store.GameSetting.get(), "settings record").TiaoZhanIsOld = true;
        store.Save();
        FrontPageKit::ShowPage("Page_TiaoZhanArchive", false);
    } else if (name == "option") {
        FrontPageKit::ShowPage("Page_System", false);
    } else if (name == "credits") {
        FrontPageKit::ShowPage("Page_Producer", false);
    } else if (name == "exit") {
        zn::Runtime::RequestQuit();
    }
}
