#pragma once
// Writes tiny films for the tests with the encoder libraries: solid colours, one per frame.
#include <array>
#include <filesystem>
#include <vector>

namespace zn::test {

using Rgb = std::array<uint8_t, 3>;
// ".mp4" (MPEG-4 video) or ".webm" (VP8, when the encoder exists); false when it cannot be written. With a
// tone, an mp4 film gets a stereo sound track of a 440 Hz sine as long as the pictures.
bool MakeFilm(const std::filesystem::path& path, const std::vector<Rgb>& frames, int fps, int width = 32,
              int height = 24, bool tone = false);

}  // namespace zn::test
