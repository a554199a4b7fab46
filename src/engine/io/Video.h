#pragma once
// Plays a film into a texture: a shipped ".webm" or ".mp4" by content address ("Movies/Opening"), or a web
// address, which is fetched first (with certificate checks) and then played from memory. The clock runs in real
// time; the sound track plays through the sound device at `volume` x the listener's global volume.
//
// A file that does not open or decode, or a request that fails, gives one log line, HasFailed() and onError.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Renderers.h"
#include "engine/scene/Component.h"

namespace zn {

class Texture;
class HttpRequest;
class AudioStream;

class VideoPlayer : public Component {
public:
    std::string source;
    bool playOnAwake = true;  // starts on the first frame after each activation
    bool loop = false;
    float playbackSpeed = 1;  // sound plays only at 1
    float volume = 1;
    // Shows the film as this renderer's main texture (on its own copy of the material), when set.
    Ref<Renderer> screen;

    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("source", &VideoPlayer::source)("playOnAwake", &VideoPlayer::playOnAwake)("loop", &VideoPlayer::loop)(
            "playbackSpeed", &VideoPlayer::playbackSpeed)("volume", &VideoPlayer::volume)("screen",
                                                                                          &VideoPlayer::screen);
    }

    // Called at the end of the film (also at each loop's end) and by Skip; and when it cannot be played.
    std::function<void(VideoPlayer&)> onFinished;
    std::function<void(VideoPlayer&, const std::string& reason)> onError;

    VideoPlayer();
    ~VideoPlayer() override;

    // Opens the source without starting it; the first picture shows at once for files.
    void Prepare();
    // Starts or resumes; a film that ended starts again. Nothing once it has failed, until the source changes.
    void Play();
    void Pause();
    // Back to the beginning, not playing; the last picture stays.
    void Stop();
    // Ends it now, as if it had run out: not playing, and onFinished is called.
    void Skip();

    // True from Play until it ends, is stopped or skipped; false while paused. Also while a web film loads.
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }
    bool IsPrepared() const;
    bool IsFinished() const { return finished_; }
    bool HasFailed() const { return failed_; }
    const std::string& FailReason() const { return failReason_; }

    double Time() const { return clock_; }
    void SetTime(double seconds);
    double Length() const;     // seconds; 0 until prepared
    double FrameRate() const;  // frames a second; 0 until prepared
    int Width() const;
    int Height() const;
    // The current picture; null until the first one is decoded.
    std::shared_ptr<Texture> GetTexture() const { return texture_; }

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    struct Decoder;

private:
    void Open();
    void OpenDownloaded();
    void Start(std::unique_ptr<Decoder> d);
    void Fail(const std::string& reason, bool logged = false);
    void Advance();
    void ShowDecoded();
    void PassSound();
    void Finish();
    std::unique_ptr<Decoder> decoder_;
    std::unique_ptr<AudioStream> sound_;
    std::shared_ptr<HttpRequest> download_;
    std::shared_ptr<Texture> texture_;
    std::string openedSource_;
    std::string failReason_;
    double clock_ = 0;
    double pendingPts_ = 0;
    bool havePending_ = false;
    bool pictureShown_ = false;  // of the film now open
    bool playing_ = false;
    bool paused_ = false;
    bool finished_ = false;
    bool failed_ = false;
    bool autoPlay_ = false;
};

}  // namespace zn
