#include "ui/settings/Page_System.h"

#include <array>
#include <string_view>

#include "Model/DAL/GameSettingManager.h"
#include "Model/Logic/data/LGameSetting.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/gate/LGame.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "platform/PlatformSdk.h"
#include "ui/Front/FrontPageKit.h"
#include "ui/Windows/DialogBoxWindow.h"
#include "ui/controls/Control_TextLanguage.h"
#include "ui/controls/Control_TouchTextButton.h"
#include "ui/pages/Control_Menu.h"
#include "ui/settings/SettingsRows.h"

using Model::Logic::LGameSetting;

namespace {

constexpr auto kChinaEdition = Model::Entity::PlatformType::torvane;
constexpr auto kGlobalEdition = Model::Entity::PlatformType::brimlow;
// The stored quality levels by number, fastest first.
constexpr std::array<std::string_view, 6> kQualityNames{"Fastest", "Fast", "Simple", "Good", "Beautiful", "Fantastic"};
constexpr std::string_view kKeyPrefix = "ui_";

Model::InstanceModel::IMGameSetting& Settings() {
    return zn::Deref(Model::DAL::GameSettingManager::Instance().GameSetting.get(), "settings record");
}

void SetShown(zn::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

std::string Page_System::QualityKey(int level) {
    if (level < 0 || level >= static_cast<int>(kQualityNames.size())) return std::string(kKeyPrefix) + "Good";
    return std::string(kKeyPrefix) + std::string(kQualityNames[static_cast<size_t>(level)]);
}

int Page_System::QualityOfKey(const std::string& key) {
    if (!key.starts_with(kKeyPrefix)) return -1;
    const std::string_view name = std::string_view(key).substr(kKeyPrefix.size());
    for (size_t i = 0; i < kQualityNames.size(); ++i)
        if (kQualityNames[i] == name) return static_cast<int>(i);
    return -1;
}

void Page_System::Init() {
    ShowTips("");
    Bind();
    const bool china = PlatformSdk::PlatformType == kChinaEdition;
    if (XY && YS) {
        SetShown(&XY->Owner(), china);
        SetShown(&YS->Owner(), china);
    }
    if (Control_SetTableRowEnum* row = language.Get()) row->SetEnable(!china);
    if (Control_SetTableRowEnum* row = languageSound.Get()) row->SetEnable(!china);
    SetShown(Torvane.Get(), china);
    SetShown(Brimlow.Get(), !china && PlatformSdk::PlatformType == kGlobalEdition);
    const zn::Ref<Page_System> self(this);
    if (Control_TouchTextButton* button = BBSBtn.Get())
        button->OnClicked = [self](zn::SceneObject&) {
            if (self) self->OnBBS();
        };
    if (Control_TouchTextButton* button = FeedbackBtn.Get())
        button->OnClicked = [self](zn::SceneObject&) {
            if (self) self->OnFeedback();
        };
}

void Page_System::OnFrame() {
    if (zn::Input::GetKeyDown(zn::Key::Escape) && !DialogBoxWindow::IsShow) Close();
}

void Page_System::Bind() {
    if (Control_Menu* menu = control_Menu.Get()) menu->SetItemSelected(std::string("system"));
    const zn::Ref<Page_System> self(this);
    if (Control_TouchTextButton* back = BackObj.Get())
        back->OnClicked = [self](zn::SceneObject&) {
            if (self) self->Close();
        };
    auto onText = [self](zn::SceneObject& sender, const std::string& text) {
        if (self) self->OnTextChanged(sender, text);
    };
    auto onNumber = [self](zn::SceneObject& sender, float num) {
        if (self) self->OnNumberChanged(sender, num);
    };
    auto& settings = Settings();
    if (Control_SetTableRowEnum* row = quality.Get())
        row->SetData(QualityKey(settings.GraphicsQuality), {"ui_Fast", "ui_Good", "ui_Beautiful"}, onText);
    if (Control_SetTableRowFloat* row = musicvolume.Get())
        row->SetData(static_cast<float>(settings.MusicVolume), onNumber);
    if (Control_SetTableRowFloat* row = effectvolume.Get())
        row->SetData(static_cast<float>(settings.EffetVolume), onNumber);
    if (Control_SetTableRowEnum* row = language.Get())
        row->SetData(Model::Logic::LGame::CurrentLanguage(), Model::Logic::LLanguageInfo::ListAllLanguage(), onText);
    if (Control_SetTableRowEnum* row = languageSound.Get())
        row->SetData(settings.GetLanguageSound(), {"en", "ja"}, onText);
}

void Page_System::Close() {
    FrontPageKit::ClosePage();
    LGameSetting::ReadSetting();
    Model::DAL::GameSettingManager::Instance().Save();
}

void Page_System::OnNumberChanged(zn::SceneObject& sender, float num) {
    auto& settings = Settings();
    const std::string& name = sender.Name();
    if (name == "musicvolume")
        settings.MusicVolume = static_cast<double>(num);
    else if (name == "effectvolume")
        settings.EffetVolume = static_cast<double>(num);
    else
        return;
    LGameSetting::ReadSetting();
}

void Page_System::OnTextChanged(zn::SceneObject& sender, const std::string& text) {
    auto& settings = Settings();
    const std::string& name = sender.Name();
    if (name == "language" || name == "languageSound") {
        if (name == "language")
            settings.Language = text;
        else
            settings.LanguageSound = text;
        Control_TextLanguage::ReloadAll();
        Init();
    } else if (name == "quality") {
        const int level = QualityOfKey(text);
        if (level < 0) return;
        settings.GraphicsQuality = level;
        LGameSetting::ReadSetting();
    }
}

void Page_System::OnBBS() { PlatformSdk::OpenBBS(); }

void Page_System::OnFeedback() { PlatformSdk::OpenFeedback(); }

void Page_System::OnShare() {
    const zn::Ref<Page_System> self(this);
    PlatformSdk::OpenShare([self](bool succeeded) {
        if (self) self->ShowTips(succeeded ? "" : FrontPageKit::Text("ui_1717"));
    });
}

void Page_System::ShowTips(const std::string& text) {
    zn::Text* tips = Tips.Get();
    if (!tips) return;
    tips->text = text;
    SetShown(tips->Owner().Parent(), !text.empty());
}
