/*
 * Plays the trailer from a configured address and links to the store page. Init binds the buttons,
 * mutes the main volume and starts the film; the skip button and the cancel input both end in
 * FinishedAndClosed, and Free turns the volume up again. The volume lives in the shared settings
 * record, so the mute reaches beyond this page.
 */
#include "ui/Front/Page_Vedio.h"

#include "Model/DAL/GameSettingManager.h"
#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"
#include "Model/Logic/input/InputManager.h"
#include "engine/io/Device.h"
#include "engine/scene/SceneObject.h"
#include "platform/BuildSettings.h"
#include "ui/EventListener.h"
#include "ui/Front/FrontPageKit.h"
#include "ui/controls/Control_TouchTextButton.h"

namespace {

Model::InstanceModel::IMGameSetting& Settings() {
    return zn::Deref(Model::DAL::GameSettingManager::Instance().GameSetting.get(), "settings record");
}

// Acts when the press goes down, not on a completed click, and does nothing for a button left
// unset. The page is tested at press time, as it may be gone by then.
void OpenStoreOnPress(const zn::Ref<zn::SceneObject>& button, const zn::Ref<Page_Vedio>& page) {
    zn::SceneObject* obj = button.Get();
    if (!obj) return;
    EventListener::Get(*obj).onDown = [page](zn::SceneObject&, zn::PointerEvent&) {
        if (page) page->OpenStore();
    };
}

}  // namespace

// The volume is muted for the film and not saved; closing sets it to full, not back to what it was.
void Page_Vedio::Init() {
    zn::Ref<Page_Vedio> self(this);
    if (auto* skip = SkipBtn.Get())
        skip->OnClicked = [self](zn::SceneObject&) {
            if (self) self->FinishedAndClosed();
        };
    OpenStoreOnPress(OnSteamBtn, self);
    OpenStoreOnPress(GameNameBtn, self);
    Settings().MainVolume = 0;
    zn::VideoPlayer* player = mediaPlayer.Get();
    const std::string& address = BuildSettings::Current().trailerAddress;
    // The mute is already in place here: without a player or an address the page stays open and
    // silent until it is closed.
    if (!player || address.empty()) return;
    player->source = address;
    player->Play();
}

void Page_Vedio::OnFrame() {
    if (Model::Logic::InputManager::HaveInput(Model::Entity::InputCode::UICancel, Model::Entity::KeyPressType::Down,
                                              true))
        FinishedAndClosed();
}

void Page_Vedio::Free() { Settings().MainVolume = 1.0; }

void Page_Vedio::FinishedAndClosed() {
    if (zn::VideoPlayer* player = mediaPlayer.Get()) player->Stop();
    FrontPageKit::ClosePage();
}

void Page_Vedio::OpenStore() {
    const std::string& link = BuildSettings::Current().storePageLink;
    if (!link.empty()) zn::Device::OpenLink(link);
}
