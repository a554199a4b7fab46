#include "ui/pages/Control_EndMenuItem.h"

#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/gate/LGateShare.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "engine/audio/Audio.h"
#include "engine/core/Check.h"
#include "engine/scene/SceneObject.h"
#include "ui/Front/FrontPageKit.h"
#include "ui/UIUtility.h"
#include "ui/pages/Page_GameOver.h"
#include "utility/ZkrvResource.h"

namespace {

// The archive saved at the end of the play-through goes on as a new one through the opening scene.
void BeginNextPlayThrough() {
    auto& store = Model::DAL::StatusManager::Instance();
    const std::string archiveID = zn::Deref(store.GStatus.get(), "game status").ID;
    // The end save may still be on its way to the files. Read it back only once it is there: a save that did not
    // land would bring back the archive of before the end over the new play-through.
    if (Model::Logic::LMapStatus::WaitForArchiveSave(archiveID)) store.LoadAllStatus(archiveID);
    Model::Logic::LGateShare::Instance().CloseGateNoNew();
    zn::Audio::SetMasterVolume(1);
    Model::Logic::LMapStatus::WarpActionName("");
    Model::Logic::LMapStatus::IsGameFirstOpened = true;
    FrontPageKit::ClosePage();
    UIUtility::CloseWindow(true);
    ZkrvResource::LoadScene("startop");
}

}  // namespace

void Control_EndMenuItem::OnClicked() {
    const std::string& name = Owner().Name();
    if (name == "continue")
        BeginNextPlayThrough();
    else if (name == "restart")
        Page_GameOver::BackToTitle();
}

void Control_EndMenuItem::SetSelected(bool isSelected) {
    Control_ListViewItem::SetSelected(isSelected);
    if (!isSelected) return;
    if (zn::Image* mark = SelectedImage.Get()) GrowMark(mark->Owner(), 0.2f, 0);
}
