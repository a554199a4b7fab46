/*
 * Plays films from the content folder or the web into a texture, with their sound sent to an audio
 * stream. Prepare opens a shipped film at once or starts a download that OnFrame picks up later;
 * both ways end in Start, which shows the first picture. From then on OnFrame moves a clock,
 * Advance shows the pictures that are due and PassSound decodes sound a little ahead. Both draw on
 * the one packet reader in Decoder, so pictures met while looking for sound wait in a queue, and
 * sound met while looking for pictures is decoded on the spot. A seek must therefore reset the
 * decoders, the queue, the clock and the pending picture together.
 */
#include "engine/io/Video.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <filesystem>

#include "engine/audio/AudioStream.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "engine/io/Assets.h"
#include "engine/io/Http.h"
#include "engine/render/Renderers.h"
#include "engine/render/Texture.h"

namespace zn {
namespace {

bool IsWebAddress(const std::string& s) { return s.starts_with("http://") || s.starts_with("https://"); }

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// Shipped films by address: the address may name its ending or leave it to be found.
std::filesystem::path LocateFilm(const std::string& address) {
    // Refused here already, so that the one line about it is the player's.
    std::string probe = "/" + address + "/";
    // With a slash at both ends and backslashes turned, one search finds ".." as a whole part
    // anywhere: "a/.." becomes "/a/../". An empty address or one with a leading slash shows up as
    // "//" at the start.
    std::replace(probe.begin(), probe.end(), '\\', '/');
    if (probe.starts_with("//") || probe.find("/../") != std::string::npos) return {};
    std::string normal;
    if (!Assets::Normalize(address, normal)) return {};
    const bool named = normal.ends_with(".webm") || normal.ends_with(".mp4");
    for (const char* ending : {"", ".webm", ".mp4"}) {
        // An address that names its ending is tried only as it stands; any other is tried with
        // .webm first and then .mp4, and not bare.
        if (named != (*ending == 0)) continue;
        auto path = Paths::Content() / (normal + ending);
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return {};
}

// Slack in seconds, 0.1 ms, for comparing the clock with picture times, so that rounding does not
// hold a due picture back for another frame.
constexpr double kHalfFrame = 1e-4;
// How far the sound track is decoded ahead of the picture, so that the device never runs dry between frames.
constexpr double kSoundAhead = 0.5;
// Pictures read ahead while looking for sound; a film whose sound lags further plays silent for a moment.
constexpr size_t kMaxPacketsAhead = 600;

}  // namespace

// One opened film: demuxer, decoder and the conversion to RGBA at the film's own size.
struct VideoPlayer::Decoder {
    // These stay null until Open gets to them, so the destructor can take down a film that failed
    // to open at any step.
    AVFormatContext* format = nullptr;
    AVIOContext* io = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    int stream = -1;
    double timeBase = 0;
    // In seconds. Starts as what the file claims and may grow in Next, once the last picture's
    // time is known.
    double length = 0;
    double frameRate = 0;
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    // Time of the last converted picture in seconds; -1 when there has been none since opening or
    // seeking.
    double lastPts = -1;
    bool flushed = false;  // the demuxer ran out and the decoder was told
    bool ended = false;
    int badPackets = 0;

    // The sound track, when there is one: decoded to interleaved stereo at its own rate.
    int soundStream = -1;
    AVCodecContext* soundCodec = nullptr;
    SwrContext* resampler = nullptr;
    AVFrame* soundFrame = nullptr;
    int soundRate = 0;
    // Left and right samples in turn, collected until PassSound takes them and empties the buffer.
    std::vector<float> sound;
    double soundEnd = 0;             // seconds of the film that the decoded sound reaches
    double soundFrom = 0;            // sound before this is not wanted
    std::deque<AVPacket*> pictures;  // read while looking for sound, not yet decoded
    bool demuxEnded = false;

    // Memory the film is played from when it came over the web.
    std::vector<uint8_t> memory;
    size_t memoryAt = 0;

    ~Decoder() {
        DropPictures();
        swr_free(&resampler);
        av_frame_free(&soundFrame);
        avcodec_free_context(&soundCodec);
        if (scaler) sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
        // Closing the input leaves a caller's own io context alone, so it is freed here, after the
        // demuxer that reads through it. The buffer is taken from io because FFmpeg may have
        // replaced the one handed over in Open.
        if (io) {
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
    }

    static int ReadMemory(void* user, uint8_t* out, int size) {
        auto* d = static_cast<Decoder*>(user);
        // Gives at most what is left: with 100 bytes remaining, a request for 65536 returns 100
        // and the next one the end-of-file code, as FFmpeg does not want 0 for the end.
        const size_t n = std::min(static_cast<size_t>(std::max(size, 0)), d->memory.size() - d->memoryAt);
        if (n == 0) return AVERROR_EOF;
        std::memcpy(out, d->memory.data() + d->memoryAt, n);
        d->memoryAt += n;
        return static_cast<int>(n);
    }
    static int64_t SeekMemory(void* user, int64_t offset, int whence) {
        auto* d = static_cast<Decoder*>(user);
        const auto size = static_cast<int64_t>(d->memory.size());
        // FFmpeg asks for the total size through the same callback; this must not move the
        // position.
        if (whence == AVSEEK_SIZE) return size;
        // The mask drops FFmpeg's extra flag bits and leaves the plain SEEK_SET, SEEK_CUR or
        // SEEK_END.
        const int64_t base = (whence & 3) == SEEK_CUR   ? static_cast<int64_t>(d->memoryAt)
                             : (whence & 3) == SEEK_END ? size
                                                        : 0;
        const int64_t to = base + offset;
        // The end itself is a valid position, where the next read reports end of file. A refused
        // seek leaves the position as it was.
        if (to < 0 || to > size) return -1;
        d->memoryAt = static_cast<size_t>(to);
        return to;
    }

    // The film at `path`, or in `memory` when the path is empty. Empty text on success, else why not.
    std::string Open(const std::string& path) {
        // The player reports failures itself, once.
        static const bool quiet = (av_log_set_level(AV_LOG_QUIET), true);
        (void)quiet;
        // The callbacks get this object's address, so `memory` must be filled before the call and
        // the Decoder must not move afterwards.
        if (path.empty()) {
            format = avformat_alloc_context();
            constexpr int kBuffer = 64 * 1024;
            auto* buffer = static_cast<uint8_t*>(av_malloc(kBuffer));
            io = avio_alloc_context(buffer, kBuffer, 0, this, ReadMemory, nullptr, SeekMemory);
            if (!format || !buffer || !io) return "out of memory";
            format->pb = io;
            format->flags |= AVFMT_FLAG_CUSTOM_IO;
        }
        if (int r = avformat_open_input(&format, path.empty() ? nullptr : path.c_str(), nullptr, nullptr); r < 0) {
            format = nullptr;  // freed by the failed open
            return "not a film (" + AvError(r) + ")";
        }
        if (int r = avformat_find_stream_info(format, nullptr); r < 0)
            return "no stream information (" + AvError(r) + ")";
        const AVCodec* decoderType = nullptr;
        stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoderType, 0);
        if (stream < 0 || !decoderType) return "no picture track that can be decoded";
        AVStream* s = format->streams[stream];
        codec = avcodec_alloc_context3(decoderType);
        if (!codec || avcodec_parameters_to_context(codec, s->codecpar) < 0) return "the decoder cannot be set up";
        if (int r = avcodec_open2(codec, decoderType, nullptr); r < 0)
            return "the decoder does not open (" + AvError(r) + ")";
        width = codec->width;
        height = codec->height;
        if (width <= 0 || height <= 0 || width > 8192 || height > 8192) return "a picture size that cannot be shown";
        timeBase = av_q2d(s->time_base);
        const AVRational rate = av_guess_frame_rate(format, s, nullptr);
        frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
        // The track's own duration counts in its time base, the container's in units of
        // AV_TIME_BASE. The frame count can lengthen either: 250 pictures at 25 a second make at
        // least 10 seconds, even if the file says 9.96.
        if (s->duration != AV_NOPTS_VALUE && s->duration > 0)
            length = static_cast<double>(s->duration) * timeBase;
        else if (format->duration > 0)
            length = static_cast<double>(format->duration) / AV_TIME_BASE;
        // Some files stamp the last picture's start as their end.
        if (s->nb_frames > 0 && frameRate > 0) length = std::max(length, static_cast<double>(s->nb_frames) / frameRate);
        frame = av_frame_alloc();
        packet = av_packet_alloc();
        if (!frame || !packet) return "out of memory";
        // Four bytes a pixel at the size found on opening; Convert scales each picture to this
        // size, so the buffer is not resized during play.
        rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
        OpenSound();
        return {};
    }

    // A sound track that cannot be decoded leaves the film silent, not broken.
    void OpenSound() {
        const AVCodec* type = nullptr;
        const int index = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, stream, &type, 0);
        if (index < 0 || !type) return;
        soundCodec = avcodec_alloc_context3(type);
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        // Each step needs the one before it, and the first failure skips the rest. The rate is the
        // same on both sides, so the resampler changes only the sample format and the channels.
        if (!soundCodec || avcodec_parameters_to_context(soundCodec, format->streams[index]->codecpar) < 0 ||
            avcodec_open2(soundCodec, type, nullptr) < 0 || soundCodec->sample_rate <= 0 ||
            swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_FLT, soundCodec->sample_rate, &soundCodec->ch_layout,
                                soundCodec->sample_fmt, soundCodec->sample_rate, 0, nullptr) < 0 ||
            swr_init(resampler) < 0 || !(soundFrame = av_frame_alloc())) {
            // soundStream is still -1 here, which keeps ReadPacket and FillSound away from the
            // freed decoder.
            avcodec_free_context(&soundCodec);
            swr_free(&resampler);
            return;
        }
        soundStream = index;
        soundRate = soundCodec->sample_rate;
    }

    void DropPictures() {
        for (AVPacket* p : pictures) av_packet_free(&p);
        pictures.clear();
    }

    // One packet from the file: pictures wait in line, sound is decoded at once. False at the end.
    bool ReadPacket() {
        if (demuxEnded) return false;
        if (av_read_frame(format, packet) < 0) {
            demuxEnded = true;
            return false;
        }
        // The clone holds its own reference to the data, so the shared packet can be emptied below
        // and used for the next read.
        if (packet->stream_index == stream)
            pictures.push_back(av_packet_clone(packet));
        else if (packet->stream_index == soundStream)
            DecodeSound(packet);
        av_packet_unref(packet);
        return true;
    }

    void DecodeSound(const AVPacket* p) {
        if (avcodec_send_packet(soundCodec, p) < 0) return;
        while (avcodec_receive_frame(soundCodec, soundFrame) == 0) {
            const AVRational tb = format->streams[soundStream]->time_base;
            const bool stamped = soundFrame->best_effort_timestamp != AV_NOPTS_VALUE;
            // A frame without a stamp is taken to follow straight after the one before.
            const double start =
                stamped ? static_cast<double>(soundFrame->best_effort_timestamp) * av_q2d(tb) : soundEnd;
            // 1024 samples at 48000 a second last about 0.021 s. A frame that straddles soundFrom
            // ends after it and is kept whole.
            const double end = start + static_cast<double>(soundFrame->nb_samples) / soundRate;
            // After a seek the file resumes at a picture before the target; sound from before it is dropped.
            if (end <= soundFrom) {
                av_frame_unref(soundFrame);
                continue;
            }
            soundEnd = end;
            // An upper bound for the output. The buffer grows by that much, two floats for each
            // stereo sample, and is then cut back to what was really converted.
            const int room = swr_get_out_samples(resampler, soundFrame->nb_samples);
            if (room > 0) {
                const size_t at = sound.size();
                sound.resize(at + static_cast<size_t>(room) * 2);
                uint8_t* out[1] = {reinterpret_cast<uint8_t*>(sound.data() + at)};
                const int got =
                    swr_convert(resampler, out, room, const_cast<const uint8_t**>(soundFrame->extended_data),
                                soundFrame->nb_samples);
                sound.resize(at + static_cast<size_t>(std::max(got, 0)) * 2);
            }
            av_frame_unref(soundFrame);
        }
    }

    // Reads on until the sound reaches `until`, the file ends or too many pictures wait.
    void FillSound(double until) {
        // ReadPacket stands last in the condition, so nothing is read once the sound reaches far
        // enough or the queue is full. Pictures found on the way land in the queue for Next.
        while (soundStream >= 0 && soundEnd < until && pictures.size() < kMaxPacketsAhead && ReadPacket()) {
        }
    }

    // The next picture into `rgba`; false at the end of the film. Broken packets are skipped.
    bool Next(double& pts) {
        while (!ended) {
            // Asks for a picture before sending more: a decoder that answers EAGAIN here has room
            // for the next packet, so the send below is not turned away for being full.
            const int r = avcodec_receive_frame(codec, frame);
            if (r == 0) {
                // Without a stamp the picture follows the last one by one frame, 0.04 s at 25 a
                // second.
                pts = frame->best_effort_timestamp != AV_NOPTS_VALUE
                          ? static_cast<double>(frame->best_effort_timestamp) * timeBase
                          : lastPts + (frameRate > 0 ? 1 / frameRate : 0);
                const bool ok = Convert();
                av_frame_unref(frame);
                // A picture that cannot be converted is passed over, and lastPts stays with the
                // last good one.
                if (!ok) continue;
                lastPts = pts;
                return true;
            }
            if (r == AVERROR_EOF || (r == AVERROR(EAGAIN) && flushed)) {
                ended = true;
                break;
            }
            if (r != AVERROR(EAGAIN)) ++badPackets;
            // Reads until a picture packet turns up; sound packets passed on the way are decoded
            // within ReadPacket.
            while (pictures.empty() && ReadPacket()) {
            }
            if (pictures.empty()) {
                // The file has no more pictures. The null packet tells the decoder to give out
                // those it still holds back, and the loop goes on to collect them.
                avcodec_send_packet(codec, nullptr);
                flushed = true;
                continue;
            }
            AVPacket* next = pictures.front();
            pictures.pop_front();
            if (avcodec_send_packet(codec, next) < 0) ++badPackets;
            av_packet_free(&next);
        }
        // Leaves the last picture its full time: one at 9.96 s in a film of 25 a second moves the
        // length to at least 10 s, which OnFrame waits for before it finishes.
        if (lastPts >= 0) length = std::max(length, lastPts + (frameRate > 0 ? 1 / frameRate : 0));
        return false;
    }

    bool Convert() {
        if (frame->width <= 0 || frame->height <= 0) return false;
        // Keeps the scaler while the picture's size and format stay the same and makes a new one
        // when they change in mid-film. The output keeps the opening size, which rgba and the
        // texture rely on.
        scaler = sws_getCachedContext(scaler, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                      width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) return false;
        uint8_t* planes[4] = {rgba.data(), nullptr, nullptr, nullptr};
        const int strides[4] = {width * 4, 0, 0, 0};
        return sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides) == height;
    }

    void Seek(double seconds) {
        // Seconds to time base units: 2.5 s at 1/1024 is 2560. The backward flag lands on a key
        // picture at or before that, so Next may give pictures earlier than the target, which
        // Advance works through.
        const auto ts = static_cast<int64_t>(std::floor(seconds / timeBase));
        av_seek_frame(format, stream, ts, AVSEEK_FLAG_BACKWARD);
        // Flushing drops pictures held from the old place and lets a decoder that was told of the
        // end take packets again. The queued packets belong to the old place too.
        avcodec_flush_buffers(codec);
        DropPictures();
        if (soundCodec) avcodec_flush_buffers(soundCodec);
        sound.clear();
        soundEnd = seconds;
        // DecodeSound drops what ends before this, since reading resumes at the earlier key
        // picture.
        soundFrom = seconds;
        demuxEnded = false;
        flushed = false;
        ended = false;
        lastPts = -1;
    }
};

VideoPlayer::VideoPlayer() : sound_(std::make_unique<AudioStream>()) {}
VideoPlayer::~VideoPlayer() = default;

// A paused film keeps playing_ set, so both flags count.
bool VideoPlayer::IsPlaying() const { return playing_ && !paused_; }
bool VideoPlayer::IsPrepared() const { return decoder_ != nullptr; }
double VideoPlayer::Length() const { return decoder_ ? decoder_->length : 0; }
double VideoPlayer::FrameRate() const { return decoder_ ? decoder_->frameRate : 0; }
int VideoPlayer::Width() const { return decoder_ ? decoder_->width : 0; }
int VideoPlayer::Height() const { return decoder_ ? decoder_->height : 0; }

// Ends in one settled state before the handler runs, as the handler may call the player again.
// failed_ stays set until the source changes, so repeated calls to Play neither retry nor log
// again. It also destroys the decoder, so callers return at once.
void VideoPlayer::Fail(const std::string& reason, bool logged) {
    if (!logged) Log::Warn("film {} cannot be played: {}", source.substr(0, source.find('?')), reason);
    decoder_.reset();
    download_.reset();
    sound_->Stop();
    failed_ = true;
    failReason_ = reason;
    playing_ = false;
    paused_ = false;
    // Calls a copy, so a handler that replaces onError does not destroy the function it is running
    // in.
    if (auto fn = onError) fn(*this, reason);
}

void VideoPlayer::Prepare() {
    // A new source takes effect here and not when it is assigned; until then the old film goes on.
    // With the same source, a film that is open, loading or failed is left alone.
    if (source != openedSource_) {
        sound_->Stop();
        decoder_.reset();
        download_.reset();
        failed_ = false;
        failReason_.clear();
    }
    if (failed_ || decoder_ || download_) return;
    openedSource_ = source;
    pictureShown_ = false;
    clock_ = 0;
    havePending_ = false;
    finished_ = false;
    if (source.empty()) return Fail("no source");
    if (IsWebAddress(source)) {
        HttpOptions options;
        // The limit covers the whole download, so a film gets five minutes instead of the usual 30
        // seconds.
        options.timeoutSeconds = 300;
        download_ = Http::Get(source, options);
        return;
    }
    const auto path = LocateFilm(source);
    if (path.empty()) return Fail("no such film among the shipped files");
    auto d = std::make_unique<Decoder>();
    if (auto why = d->Open(path.string()); !why.empty()) return Fail(why);
    Start(std::move(d));
}

void VideoPlayer::Start(std::unique_ptr<Decoder> d) {
    decoder_ = std::move(d);
    // Decodes and shows the first picture. Prepare cleared pictureShown_, so if it is still false
    // afterwards, no picture could be decoded.
    Advance();
    if (!pictureShown_) Fail("no picture in it decodes");
}

void VideoPlayer::OpenDownloaded() {
    // Moved out first, so OnFrame does not find the same download again.
    auto request = std::move(download_);
    if (!request->Succeeded()) return Fail(request->Error(), true);  // the request logged it
    auto d = std::make_unique<Decoder>();
    // Copied because Body gives a const reference; Open reads from this copy for as long as the
    // film lives.
    d->memory = request->Body();
    if (auto why = d->Open({}); !why.empty()) return Fail(why);
    Start(std::move(d));
}

void VideoPlayer::Play() {
    Prepare();
    if (failed_) return;
    // A film that ran to its end starts over. SetTime stops the sound, so it has to come before
    // the sound's Play below.
    if (finished_) {
        SetTime(0);
        finished_ = false;
    }
    // Also set while the film is still downloading; OnFrame then begins to play once it is open.
    playing_ = true;
    paused_ = false;
    sound_->Play();
}

void VideoPlayer::Pause() {
    if (!playing_) return;
    paused_ = true;
    sound_->Pause();
}

void VideoPlayer::Stop() {
    playing_ = false;
    paused_ = false;
    finished_ = false;
    sound_->Stop();
    // playing_ is already false, so SetTime does not start the sound again. It brings back the
    // first picture; at clock 0 the seek is spared.
    if (decoder_ && clock_ > 0) SetTime(0);
    clock_ = 0;
}

// Jumps to the end without decoding, so the last picture shown stays. onFinished is called even
// when loop is set or no film is open.
void VideoPlayer::Skip() {
    if (decoder_) clock_ = decoder_->length;
    sound_->Stop();
    playing_ = false;
    paused_ = false;
    finished_ = true;
    if (auto fn = onFinished) fn(*this);
}

void VideoPlayer::SetTime(double seconds) {
    // NaN would pass through the clamp and reach the seek, so it is ignored like infinity.
    if (!decoder_ || !std::isfinite(seconds)) return;
    const double t = std::clamp(seconds, 0.0, decoder_->length);
    decoder_->Seek(t);
    sound_->Stop();
    if (IsPlaying()) sound_->Play();
    clock_ = t;
    // The pending picture was decoded at the old place and must go before Advance looks at it.
    havePending_ = false;
    finished_ = false;
    // Shows the picture for the new time even while paused. Pictures between the key picture and
    // the target are decoded one by one, so a far key picture makes a seek slow.
    Advance();
}

// Shows every picture that is due, keeping the first one that is not for a later frame.
void VideoPlayer::Advance() {
    // At 25 pictures a second and a clock of 0.10, those at 0, 0.04 and 0.08 are shown and the one
    // at 0.12 is kept. The kept picture lives in the decoder's rgba, so Next must not run again
    // until it has been shown.
    auto& d = *decoder_;
    bool shown = false;
    for (;;) {
        if (!havePending_) {
            double pts = 0;
            if (!d.Next(pts)) break;
            havePending_ = true;
            pendingPts_ = pts;
        }
        // The first picture shows at once, whatever its stamp says.
        if (pendingPts_ > clock_ + kHalfFrame && (shown || pictureShown_)) break;
        ShowDecoded();
        shown = true;
        havePending_ = false;
    }
}

// The sound decoded so far goes to the device; it plays at its own rate, the picture follows the clock. At
// other speeds than 1 the film plays silent.
void VideoPlayer::PassSound() {
    auto& d = *decoder_;
    // Advance may already have decoded part of this while looking for pictures; this adds what is
    // lacking.
    d.FillSound(clock_ + kSoundAhead);
    if (!d.sound.empty() && playbackSpeed == 1.f)
        sound_->Queue(d.sound.data(), static_cast<int>(d.sound.size() / 2), 2, d.soundRate);
    // Emptied even when nothing was queued; at another speed the buffer would otherwise grow with
    // each frame.
    d.sound.clear();
    sound_->SetVolume(volume);
    sound_->Update();
}

void VideoPlayer::ShowDecoded() {
    auto& d = *decoder_;
    pictureShown_ = true;
    // Another film of another size gets a texture of its own.
    if (!texture_ || texture_->Width() != d.width || texture_->Height() != d.height)
        texture_ = Texture::FromPixels(d.width, d.height, d.rgba.data(), openedSource_);
    else
        texture_->Update(d.rgba.data());
    // Compared each time because the screen may have changed or the texture may be a new one; the
    // material is set only when they differ.
    if (Renderer* r = screen.Get(); r && r->GetMaterial()->GetTexture("_MainTex") != texture_)
        r->GetMaterial()->SetTexture("_MainTex", texture_);
}

void VideoPlayer::Finish() {
    if (loop) {
        // playing_ stays set, so SetTime restarts the sound and the film goes on from the start.
        // onFinished is then called at the end of each round.
        SetTime(0);
    } else {
        playing_ = false;
        finished_ = true;
        clock_ = decoder_->length;
        sound_->Stop();
    }
    if (auto fn = onFinished) fn(*this);
}

// Only notes the wish; OnFrame acts on it, so a source or playOnAwake set before the next frame
// still counts.
void VideoPlayer::OnEnable() { autoPlay_ = true; }

void VideoPlayer::OnDisable() {
    Stop();
    // Disabled again before its first frame, the film does not start by itself.
    autoPlay_ = false;
}

void VideoPlayer::OnFrame() {
    if (autoPlay_) {
        autoPlay_ = false;
        if (playOnAwake) Play();
    }
    // Comes before the test for playing, so a film that was only prepared still opens and shows
    // its first picture.
    if (download_ && download_->IsDone()) OpenDownloaded();
    // Opening may have failed just above and left no decoder.
    if (!decoder_ || !IsPlaying()) return;
    // Game time scaling does not touch the film. At speed 2 a frame of 0.016 s moves the clock by
    // 0.032; a negative speed holds it still.
    clock_ += Time::UnscaledDelta() * std::max(playbackSpeed, 0.f);
    Advance();
    PassSound();
    // All three are needed: the decoder may run out while a picture still waits, and the last
    // picture has to stay until the length is reached. Finish comes last because its handler may
    // change the player.
    if (decoder_->ended && !havePending_ && clock_ >= decoder_->length - kHalfFrame) Finish();
}

}  // namespace zn
