#pragma once
// The interface's own sounds, heard the same everywhere, from "SoundClips/UISoundClips/".
#include <string>

namespace UiSound {

inline constexpr const char* kClick = "UI_click";
inline constexpr const char* kError = "UI_Error";

void Play(const std::string& soundName);

}  // namespace UiSound
