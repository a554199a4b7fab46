/*
 * Plays small generated films through VideoPlayer and checks position, picture, callbacks, log
 * lines and sound. Films writes the files and points the content path at them, Player makes a
 * component that starts only when told, and Shows reads the colour from the texture. Time moves by
 * stepping Runtime, and the expected positions count 60 frames to the second. The web test also
 * sleeps between frames, because its download runs in real time.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "FilmMaker.h"
#include "TinyServer.h"
#include "engine/audio/Audio.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "engine/io/Video.h"
#include "engine/render/Texture.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "support/LogWatch.h"

using namespace zn;

namespace {

const test::Rgb kRed{220, 30, 30}, kBlue{30, 30, 220};

// A content folder with a one-second film, red for half a second and blue after, at ten frames a second.
struct Films {
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("zn_video_" + std::to_string(getpid()));
    Films() {
        std::filesystem::create_directories(root / "Movies");
        // Five red frames, then resize fills up to ten with blue, so the colour changes at 0.5 s.
        std::vector<test::Rgb> frames(5, kRed);
        frames.resize(10, kBlue);
        EXPECT_TRUE(test::MakeFilm(root / "Movies" / "Opening.mp4", frames, 10));
        std::ofstream(root / "Movies" / "Broken.mp4") << "this is not a film at all, only text";
        Paths::SetContent(root);
    }
    ~Films() { std::filesystem::remove_all(root); }
    std::string Bytes(const char* name) const {
        std::ifstream in(root / "Movies" / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

// Compares the middle pixel only. At 32 by 24 its offset is (12 * 32 + 16) * 4 = 1600. A
// difference of up to 24 per channel is allowed for the losses of YUV and compression; red and
// blue lie 190 apart, so they cannot be confused.
bool Shows(const VideoPlayer& p, test::Rgb c) {
    auto t = p.GetTexture();
    if (!t || t->Pixels().size() < 4) return false;
    const auto& px = t->Pixels();
    const size_t mid =
        (static_cast<size_t>(t->Height() / 2) * static_cast<size_t>(t->Width()) + static_cast<size_t>(t->Width() / 2)) *
        4;
    for (int i = 0; i < 3; ++i)
        if (std::abs(int(px[mid + static_cast<size_t>(i)]) - int(c[static_cast<size_t>(i)])) > 24) return false;
    return px[mid + 3] == 255;
}

VideoPlayer& Player(const std::string& source) {
    auto& p = SceneObject::Create("screen").AddComponent<VideoPlayer>();
    // Switched off so that the tests decide when playing starts; the activation test builds its
    // own player and leaves the default.
    p.playOnAwake = false;
    p.source = source;
    return p;
}

}  // namespace

TEST(Video, PlaysAShippedFilmIntoATextureInRealTime) {
    test::LogWatch watch;
    Films films;
    auto& p = Player("Movies/Opening");
    int finished = 0;
    p.onFinished = [&](VideoPlayer&) { ++finished; };
    p.Prepare();
    ASSERT_TRUE(p.IsPrepared());
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_NEAR(p.Length(), 1.0, 0.01);
    EXPECT_NEAR(p.FrameRate(), 10.0, 1e-6);
    EXPECT_EQ(p.Width(), 32);
    EXPECT_EQ(p.Height(), 24);
    EXPECT_TRUE(Shows(p, kRed));

    // Game time stands still from here on, yet the film must advance.
    Time::SetScale(0);
    p.Play();
    EXPECT_TRUE(p.IsPlaying());
    // 24 frames are 0.4 s, still within the last red picture; 12 more reach 0.6 s, which is blue.
    Runtime::Frames(24);
    EXPECT_NEAR(p.Time(), 0.4, 1e-6);
    EXPECT_TRUE(Shows(p, kRed));
    Runtime::Frames(12);
    EXPECT_TRUE(Shows(p, kBlue));

    p.Pause();
    EXPECT_FALSE(p.IsPlaying());
    Runtime::Frames(30);
    EXPECT_NEAR(p.Time(), 0.6, 1e-6);
    p.Play();
    // From 0.6 s, 23 frames lead to 59/60 s, just before the end, and two more pass it. The
    // callback must come exactly once, also after further frames.
    Runtime::Frames(23);
    EXPECT_TRUE(p.IsPlaying());
    EXPECT_EQ(finished, 0);
    Runtime::Frames(2);
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_TRUE(p.IsFinished());
    EXPECT_EQ(finished, 1);
    Runtime::Frames(10);
    EXPECT_EQ(finished, 1);
}

TEST(Video, SeekStopSkipAndLoop) {
    Films films;
    auto& p = Player("Movies/Opening.mp4");
    int finished = 0;
    p.onFinished = [&](VideoPlayer&) { ++finished; };
    p.Play();
    p.SetTime(0.75);
    EXPECT_NEAR(p.Time(), 0.75, 1e-9);
    EXPECT_TRUE(Shows(p, kBlue));
    p.Stop();
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_EQ(p.Time(), 0);
    EXPECT_TRUE(Shows(p, kRed));

    p.Play();
    p.Skip();
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_EQ(finished, 1);

    p.loop = true;
    p.Play();
    EXPECT_TRUE(p.IsPlaying());
    EXPECT_LT(p.Time(), 0.01);
    // 75 frames are 1.25 s, so the film wraps once and stands near 0.25 s, in the red half. The
    // count of 2 is the earlier Skip plus this wrap.
    Runtime::Frames(75);
    EXPECT_TRUE(p.IsPlaying());
    EXPECT_EQ(finished, 2);
    EXPECT_LT(p.Time(), 0.5);
    EXPECT_TRUE(Shows(p, kRed));
}

TEST(Video, StartsOnActivationAndStopsOnDeactivation) {
    Films films;
    auto& o = SceneObject::Create("screen");
    auto& p = o.AddComponent<VideoPlayer>();
    p.source = "Movies/Opening";
    Runtime::Frame();
    EXPECT_TRUE(p.IsPlaying());
    Runtime::Frames(6);
    o.SetActive(false);
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_EQ(p.Time(), 0);
    o.SetActive(true);
    Runtime::Frame();
    EXPECT_TRUE(p.IsPlaying());
}

TEST(Video, FilmsThatCannotPlayLogOnceAndTellTheCaller) {
    test::LogWatch watch;
    watch.Expect("cannot be played");
    Films films;
    // These cover a file that is no film, a missing one, paths that climb out of the content
    // folder with either kind of slash, and an absolute path.
    const char* sources[] = {"Movies/Broken",     "Movies/Missing", "../Movies/Opening",
                             "Movies\\..\\..\\x", "/etc/hostname",  ""};
    for (const char* source : sources) {
        auto& p = Player(source);
        std::string reason;
        p.onError = [&](VideoPlayer&, const std::string& why) { reason = why; };
        p.Play();
        EXPECT_TRUE(p.HasFailed()) << source;
        EXPECT_FALSE(p.IsPlaying()) << source;
        EXPECT_FALSE(reason.empty()) << source;
        EXPECT_EQ(p.FailReason(), reason);
        Runtime::Frame();
        // A second Play on a failed player must not log again; the line count at the end would
        // show it.
        p.Play();
    }
    EXPECT_EQ(watch.Lines().size(), std::size(sources));
}

TEST(Video, PlaysAFilmFromTheWebAndReportsAFailedRequest) {
    test::LogWatch watch;
    watch.Expect("failed");
    Films films;
    // Declared before the server, whose threads read it by reference, so it is still there when
    // they are joined.
    const std::string bytes = films.Bytes("Opening.mp4");
    test::TinyServer server([&](const std::string& path) -> test::TinyServer::Answer {
        if (path == "/trailer.mp4") return {200, bytes, "", 0};
        return {404, "", "", 0};
    });
    auto& p = Player(server.Url("/trailer.mp4"));
    p.Play();
    // The player counts as playing while the film is still being fetched.
    EXPECT_TRUE(p.IsPlaying());
    // The sleep gives the download real time and the frame lets the player take up the result; the
    // loop gives up after about five seconds.
    for (int i = 0; i < 500 && !p.IsPrepared(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Runtime::Frame();
    }
    ASSERT_TRUE(p.IsPrepared());
    EXPECT_NEAR(p.Length(), 1.0, 0.01);
    EXPECT_TRUE(Shows(p, kRed));
    // 40 frames are about 0.67 s, well inside the blue half even if playback was already a little
    // under way.
    Runtime::Frames(40);
    EXPECT_TRUE(Shows(p, kBlue));

    auto& bad = Player(server.Url("/gone.mp4"));
    bool told = false;
    bad.onError = [&](VideoPlayer&, const std::string&) { told = true; };
    bad.Play();
    for (int i = 0; i < 500 && !bad.HasFailed(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Runtime::Frame();
    }
    EXPECT_TRUE(bad.HasFailed());
    EXPECT_TRUE(told);
    EXPECT_FALSE(bad.IsPlaying());
    EXPECT_EQ(watch.Lines().size(), 1u);
}

TEST(Video, TheSoundTrackIsHeardAndFollowsPauseStopAndVolume) {
    Films films;
    ASSERT_TRUE(
        test::MakeFilm(films.root / "Movies" / "Trailer.mp4", std::vector<test::Rgb>(30, kRed), 10, 32, 24, true));
    ASSERT_TRUE(Audio::OpenLoopback(44100));
    // Root mean square of a rendered block. The tone has an amplitude of 0.5, so about 0.35 is
    // expected at full volume, far above the 0.1 asked for.
    const auto loudness = [] {
        const auto mix = Audio::Render(2048);
        double sum = 0;
        for (float v : mix) sum += double(v) * v;
        return std::sqrt(sum / static_cast<double>(mix.size()));
    };
    auto& p = Player("Movies/Trailer");
    p.Play();
    Runtime::Frames(3);
    EXPECT_GT(loudness(), 0.1);
    p.Pause();
    Runtime::Frame();
    // One block is rendered and thrown away, so the measurement leaves out the changeover from
    // sound to silence.
    Audio::Render(1024);
    EXPECT_LT(loudness(), 1e-3);
    p.Play();
    Runtime::Frame();
    EXPECT_GT(loudness(), 0.1);
    p.volume = 0;
    Runtime::Frame();
    Audio::Render(1024);
    EXPECT_LT(loudness(), 1e-3);
    // Volume goes back up before Stop, so the silence measured next must come from stopping.
    p.volume = 1;
    p.Stop();
    Runtime::Frame();
    EXPECT_LT(loudness(), 1e-3);
    p.Play();
    // Two seconds lies inside the three-second track, so the tone must be heard from there.
    p.SetTime(2);
    Runtime::Frame();
    EXPECT_GT(loudness(), 0.1);
}

TEST(Video, WebmFilmsPlayToo) {
    Films films;
    // Six frames at 30 fps last 0.2 s; the 13 runtime frames at the end make about 0.217 s, just
    // past it.
    std::vector<test::Rgb> frames(6, kBlue);
    if (!test::MakeFilm(films.root / "Movies" / "Short.webm", frames, 30, 48, 16)) GTEST_SKIP() << "no VP8 encoder";
    // Switching films of different sizes gives a texture of the new size.
    auto& p = Player("Movies/Opening");
    p.Play();
    EXPECT_EQ(p.GetTexture()->Width(), 32);
    // The first film is still playing here; a new source followed by Play must replace it.
    p.source = "Movies/Short";
    p.Play();
    ASSERT_TRUE(p.IsPrepared());
    EXPECT_NEAR(p.Length(), 0.2, 0.02);
    EXPECT_EQ(p.GetTexture()->Width(), 48);
    EXPECT_EQ(p.GetTexture()->Height(), 16);
    EXPECT_TRUE(Shows(p, kBlue));
    Runtime::Frames(13);
    EXPECT_FALSE(p.IsPlaying());
}
