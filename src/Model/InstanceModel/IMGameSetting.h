#pragma once
// The player's settings, one per device.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace Model::InstanceModel {

class IMGameSetting {
public:
    // The render width follows the screen's aspect at a height of 640.
    IMGameSetting();

    double MainVolume = 1.0;
    double MusicVolume = 0.5;
    double EffetVolume = 1.0;
    int ResolutionRatioW = 0;
    int ResolutionRatioH = 640;
    bool FullScreen = true;
    bool SSHO = false;
    bool DynamicFuzzy = false;
    int GraphicsQuality = 3;  // 0 fastest ... 5 fantastic
    bool isVBlank = false;
    std::optional<std::string> Language;  // absent: the configuration's language applies
    std::string LanguageSound;
    std::string PlatformLanguage;
    bool ShakeTheHandle = true;
    int AntiAliasing = 0;
    bool TiaoZhanIsOld = false;
    std::vector<std::string> RegistedUsers;
    bool ReceivedGift = false;
    int ResurrectionCoinNum = 0;
    int64_t ResurrectionAdDate = 0;  // ticks; not stored
    int ResurrectionAdTodayTimes = 0;

    // The voice language: "ja" for Chinese and Japanese interfaces, else "en", chosen once.
    const std::string& GetLanguageSound();

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using S = IMGameSetting;
        f("MainVolume", &S::MainVolume)("MusicVolume", &S::MusicVolume)("EffetVolume", &S::EffetVolume);
        f("ResolutionRatioW", &S::ResolutionRatioW)("ResolutionRatioH", &S::ResolutionRatioH);
        f("FullScreen", &S::FullScreen)("SSHO", &S::SSHO)("DynamicFuzzy", &S::DynamicFuzzy);
        f("GraphicsQuality", &S::GraphicsQuality)("isVBlank", &S::isVBlank)("Language", &S::Language);
        f("LanguageSound", &S::LanguageSound)("PlatformLanguage", &S::PlatformLanguage);
        f("ShakeTheHandle", &S::ShakeTheHandle)("AntiAliasing", &S::AntiAliasing)("TiaoZhanIsOld", &S::TiaoZhanIsOld);
        f("RegistedUsers", &S::RegistedUsers)("ReceivedGift", &S::ReceivedGift);
        f("ResurrectionCoinNum", &S::ResurrectionCoinNum)("ResurrectionAdTodayTimes", &S::ResurrectionAdTodayTimes);
    }
};

}  // namespace Model::InstanceModel
