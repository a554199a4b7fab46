#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Paths.h"
#include "engine/io/Assets.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/SceneObject.h"
#include "presentation/RegisterPresentation.h"
#include "presentation/SoundCtr.h"
#include "presentation/SoundObj.h"
#include "support/LogWatch.h"

using namespace zn;

// The interface sounds and music loops that the game ships decode, and the loops join without a click.
TEST(ShippedClips, InterfaceSoundsAndMusicLoopsDecode) {
    test::LogWatch watch;
    RegisterEngineComponents();
    Audio::OpenSilent();
    Paths::SetContent(std::filesystem::path(ZN_SOURCE_DIR) / "content");
    for (const char* name :
         {"UI_click", "UI_Error", "UI_cancel", "UI_Select", "UI_Cursor_move", "UI_right", "UI_wrong"}) {
        auto clip = Assets::Load<AudioClip>(std::string("SoundClips/UISoundClips/") + name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->Length(), 0.02f) << name;
        EXPECT_LT(clip->Length(), 1.f) << name;
    }
    // Four bars each: 4 s bars for the title, 8/3 s bars for the town.
    for (const auto& [name, seconds] : {std::pair{"Title", 16.f}, std::pair{"Town", 32.f / 3}}) {
        auto clip = Assets::Load<AudioClip>(std::string("SoundClips/BackGroundMusic/") + name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_NEAR(clip->Length(), seconds, 0.01f) << name;
        ASSERT_EQ(clip->Channels(), 2);
        const auto& s = clip->Samples();
        // The step from the last frame to the first is no larger than the steps inside the music.
        float inside = 0;
        for (size_t i = 2; i < s.size(); i += 2) inside = std::max(inside, std::abs(s[i] - s[i - 2]));
        EXPECT_LE(std::abs(s[0] - s[s.size() - 2]), inside) << name;
    }
    EXPECT_TRUE(watch.Unexpected().empty());
}

// The templates that scenes place: every pooled sound is named by its full address and plays its own clip.
TEST(ShippedClips, TheAudioTemplatesNameTheirClipsByFullAddress) {
    test::LogWatch watch;
    RegisterEngineComponents();
    RegisterPresentationComponents();
    Audio::OpenSilent();
    Paths::SetContent(std::filesystem::path(ZN_SOURCE_DIR) / "content");
    auto pool = Assets::Load<SceneObject>("Prefabs/Audio/AudioResourcePool");
    ASSERT_NE(pool, nullptr);
    EXPECT_GE(pool->ChildCount(), 7);
    for (const SceneObject* sound : pool->Children()) {
        const auto* source = sound->GetComponent<AudioSource>();
        ASSERT_TRUE(source && source->clip) << sound->Name();
        EXPECT_EQ(source->clip->Address(), sound->Name());
        EXPECT_NE(sound->GetComponent<SoundCtr>(), nullptr) << sound->Name();
    }
    auto title = Assets::Load<SceneObject>("Prefabs/Audio/TitleMusic");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<SoundObj>()->Directory, "BackGroundMusic");
    EXPECT_TRUE(title->GetComponent<AudioSource>()->loop);
    EXPECT_NE(Assets::Load<SceneObject>("Prefabs/UI/3dText"), nullptr);
    EXPECT_TRUE(watch.Unexpected().empty());
}
