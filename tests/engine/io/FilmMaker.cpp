/*
 * Encodes a list of solid colours into a short film through FFmpeg, with an optional sine tone as
 * a second stream. Pictures go first and the tone after them; Drain moves the finished packets of
 * both encoders into the one container. A single flag, ok, carries success through the steps:
 * after a failure the later encoding and writing steps are skipped, yet control still reaches the
 * cleanup at the end. The order is fixed by the library: encoders are opened before the header is
 * written, packets follow the header, and the trailer comes last.
 */
#include "FilmMaker.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

#include <cmath>

namespace zn::test {
namespace {

// Empties the encoder after a frame or a flush. EAGAIN means it wants more input and EOF that a
// flush is complete, so both count as success.
bool Drain(AVCodecContext* codec, AVFormatContext* format, AVStream* stream, AVPacket* packet) {
    for (;;) {
        const int r = avcodec_receive_packet(codec, packet);
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
        if (r < 0) return false;
        // One tick of the codec's time base is one picture. This must be set before the rescale
        // below, which converts the duration along with the timestamps.
        if (codec->codec_type == AVMEDIA_TYPE_VIDEO) packet->duration = 1;
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        if (av_interleaved_write_frame(format, packet) < 0) return false;
    }
}

}  // namespace

bool MakeFilm(const std::filesystem::path& path, const std::vector<Rgb>& frames, int fps, int width, int height,
              bool tone) {
    const bool webm = path.extension() == ".webm";
    const AVCodec* encoder = webm ? avcodec_find_encoder_by_name("libvpx") : avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    // Nothing has been allocated yet, so this return and the next one need no cleanup.
    if (!encoder) return false;
    AVFormatContext* format = nullptr;
    if (avformat_alloc_output_context2(&format, nullptr, nullptr, path.c_str()) < 0) return false;
    AVStream* stream = avformat_new_stream(format, nullptr);
    AVCodecContext* codec = avcodec_alloc_context3(encoder);
    codec->width = width;
    codec->height = height;
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    codec->time_base = {1, fps};
    codec->framerate = {fps, 1};
    codec->gop_size = 4;
    codec->bit_rate = 400000;
    // Containers with this flag keep the codec setup in the file header instead of the stream. The
    // encoder reads the flag when it is opened, so it has to be set before avcodec_open2.
    if (format->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    bool ok =
        avcodec_open2(codec, encoder, nullptr) >= 0 && avcodec_parameters_from_context(stream->codecpar, codec) >= 0;
    stream->time_base = codec->time_base;
    AVCodecContext* sound = nullptr;
    AVStream* soundStream = nullptr;
    if (tone) {
        const AVCodec* aac = avcodec_find_encoder(AV_CODEC_ID_AAC);
        soundStream = avformat_new_stream(format, nullptr);
        sound = aac ? avcodec_alloc_context3(aac) : nullptr;
        // Without an AAC encoder the requested tone makes the whole film fail rather than giving a
        // silent one.
        ok = ok && sound;
        if (sound) {
            sound->sample_fmt = AV_SAMPLE_FMT_FLTP;
            sound->sample_rate = 44100;
            sound->ch_layout = AV_CHANNEL_LAYOUT_STEREO;
            sound->bit_rate = 128000;
            sound->time_base = {1, 44100};
            if (format->oformat->flags & AVFMT_GLOBALHEADER) sound->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
            ok = ok && avcodec_open2(sound, aac, nullptr) >= 0 &&
                 avcodec_parameters_from_context(soundStream->codecpar, sound) >= 0;
            soundStream->time_base = sound->time_base;
        }
    }
    ok = ok && avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0;
    ok = ok && avformat_write_header(format, nullptr) >= 0;
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    frame->format = codec->pix_fmt;
    frame->width = width;
    frame->height = height;
    ok = ok && av_frame_get_buffer(frame, 0) >= 0;
    for (size_t i = 0; ok && i < frames.size(); ++i) {
        // The encoder may still hold a reference to the last picture's buffer; this gives the
        // frame a buffer of its own before it is painted over.
        ok = av_frame_make_writable(frame) >= 0;
        const auto [r, g, b] = frames[i];
        // Full-range colours to studio-range YUV.
        const auto y = static_cast<uint8_t>(16 + (65.738 * r + 129.057 * g + 25.064 * b) / 256);
        const auto u = static_cast<uint8_t>(128 + (-37.945 * r - 74.494 * g + 112.439 * b) / 256);
        const auto v = static_cast<uint8_t>(128 + (112.439 * r - 94.154 * g - 18.285 * b) / 256);
        // Rows are linesize bytes apart, which can be more than the width because of padding.
        for (int row = 0; row < height; ++row)
            for (int col = 0; col < width; ++col) frame->data[0][row * frame->linesize[0] + col] = y;
        // In 4:2:0 the colour planes have half the size both ways: 16 by 12 for a 32 by 24
        // picture.
        for (int row = 0; row < height / 2; ++row)
            for (int col = 0; col < width / 2; ++col) {
                frame->data[1][row * frame->linesize[1] + col] = u;
                frame->data[2][row * frame->linesize[2] + col] = v;
            }
        frame->pts = static_cast<int64_t>(i);
        ok = ok && avcodec_send_frame(codec, frame) >= 0 && Drain(codec, format, stream, packet);
    }
    // A null frame flushes the encoder, so pictures it was holding back still reach the file.
    ok = ok && avcodec_send_frame(codec, nullptr) >= 0 && Drain(codec, format, stream, packet);
    if (sound && ok) {
        // Length of the pictures in samples: 30 frames at 10 fps give 132300, or three seconds.
        // Only whole blocks are sent, so the sound can run past this by less than one block.
        const int64_t total = static_cast<int64_t>(frames.size()) * 44100 / fps;
        AVFrame* block = av_frame_alloc();
        block->format = sound->sample_fmt;
        block->ch_layout = sound->ch_layout;
        block->sample_rate = 44100;
        block->nb_samples = sound->frame_size;
        ok = av_frame_get_buffer(block, 0) >= 0;
        for (int64_t at = 0; ok && at < total; at += sound->frame_size) {
            ok = av_frame_make_writable(block) >= 0;
            for (int i = 0; i < sound->frame_size; ++i) {
                const float v = 0.5f * std::sin(6.2831853f * 440.f * static_cast<float>(at + i) / 44100.f);
                // The format is planar: each channel has its own plane, and both get the same
                // sample.
                reinterpret_cast<float*>(block->data[0])[i] = v;
                reinterpret_cast<float*>(block->data[1])[i] = v;
            }
            block->pts = at;
            ok = ok && avcodec_send_frame(sound, block) >= 0 && Drain(sound, format, soundStream, packet);
        }
        ok = ok && avcodec_send_frame(sound, nullptr) >= 0 && Drain(sound, format, soundStream, packet);
        av_frame_free(&block);
    }
    ok = ok && av_write_trailer(format) >= 0;
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avcodec_free_context(&sound);
    // pb stays null when the file could not be opened. It is closed before the context that holds
    // it is freed.
    if (format->pb) avio_closep(&format->pb);
    avformat_free_context(format);
    return ok;
}

}  // namespace zn::test
