/*
 * Writes a damaged sound and a damaged picture into a temporary content folder named after the
 * process id, then checks that loading either one gives null and exactly one log line.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/core/Paths.h"
#include "engine/io/Assets.h"
#include "engine/render/Texture.h"
#include "engine/scene/EngineComponents.h"
#include "support/LogWatch.h"

using namespace zn;

// A broken sound or picture asked for by address says so once, and the caller gets nothing.
TEST(CorruptAssets, SayOneLineAndAnswerNothing) {
    RegisterEngineComponents();
    auto dir = std::filesystem::temp_directory_path() / ("zn-corrupt-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "SoundClips");
    std::filesystem::create_directories(dir / "PropsIcon");
    std::ofstream(dir / "SoundClips/Broken.wav") << "RIFF nonsense that is no sound";
    std::ofstream(dir / "PropsIcon/Broken.png") << "\x89PNG but nothing after";
    Paths::SetContent(dir);
    // Emptied once the content path has changed, so that nothing loaded earlier in this process
    // can answer for the new folder.
    Assets::ClearCache();
    const struct {
        const char* address;
        bool sound;
    } cases[] = {{"SoundClips/Broken", true}, {"PropsIcon/Broken", false}};
    for (auto& c : cases) {
        // A new watch for each case keeps the line count below to a single load.
        test::LogWatch watch;
        watch.Expect("Broken");
        const bool loaded =
            c.sound ? Assets::Load<AudioClip>(c.address) != nullptr : Assets::Load<Sprite>(c.address) != nullptr;
        EXPECT_FALSE(loaded) << c.address;
        EXPECT_EQ(watch.Lines().size(), 1u) << c.address;
    }
    std::filesystem::remove_all(dir);
}
