/*
 * Plays a live station. A thread of the player's own takes pieces of the stream from the shared
 * LiveAudio, and a Decoder turns them into libavcodec frames. Each usable frame goes back to a
 * callback in run(), which opens the sound stream to match it, scales and interleaves its samples,
 * and writes them. The write blocks while the server's buffer is full, and that paces the whole
 * loop. The controlling thread reaches the playing one only through atomics and, for the problem
 * and its text, a mutex. Any failure of the sound server ends the loop for good.
 */
#include "recorder/engine/Player.h"

#include "platform/core/OggPages.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
}
#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace recorder {
namespace {

// Deleters for the C handles held in unique_ptr. Where a free function wants the address of the
// pointer, it gets that of the deleter's own parameter.
struct CodecFree {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct ParserFree {
    void operator()(AVCodecParserContext* p) const { av_parser_close(p); }
};
struct PacketFree {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FrameFree {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct SimpleFree {
    void operator()(pa_simple* s) const { pa_simple_free(s); }
};

// The sound server's end: float samples, interleaved, at the rate and channels of what plays.
class SoundOutput {
public:
    // False with the sound server's words when it cannot be reached.
    bool open(int rate, int channels, std::string& error) {
        // Called for every frame, so the usual case is to keep the stream. A change from 44100 to
        // 48000 Hz, or from stereo to mono, makes a new one, as a stream's sample spec is fixed
        // when it is made.
        if (stream_ && rate == rate_ && channels == channels_)
            return true;
        close();
        pa_sample_spec spec{};
        spec.format = PA_SAMPLE_FLOAT32LE;
        spec.rate = static_cast<std::uint32_t>(rate);
        spec.channels = static_cast<std::uint8_t>(channels);
        // About a third of a second in the server: little delay, yet no gaps on a busy machine.
        pa_buffer_attr attr{};
        attr.maxlength = static_cast<std::uint32_t>(-1);
        // In bytes, worked out from the spec, which must be filled in first: 48000 Hz in stereo is
        // 384000 bytes a second, so 300 ms come to 115200. The fields set to -1 leave the choice
        // to the server.
        attr.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(300000, &spec));
        attr.prebuf = static_cast<std::uint32_t>(-1);
        attr.minreq = static_cast<std::uint32_t>(-1);
        attr.fragsize = static_cast<std::uint32_t>(-1);
        int code = 0;
        stream_.reset(
            pa_simple_new(nullptr, "Aircask", PA_STREAM_PLAYBACK, nullptr, "Radio", &spec, nullptr, &attr, &code));
        if (!stream_) {
            error = pa_strerror(code);
            return false;
        }
        rate_ = rate;
        channels_ = channels;
        return true;
    }
    // Needs a successful open() before it. Blocks until the server has taken all the samples.
    bool write(const std::vector<float>& samples, std::string& error) {
        int code = 0;
        if (pa_simple_write(stream_.get(), samples.data(), samples.size() * sizeof(float), &code) < 0) {
            error = pa_strerror(code);
            return false;
        }
        return true;
    }
    void close() {
        if (stream_) {
            int ignored = 0;
            // Drops what is still queued, so that sound ends at once instead of running on for the
            // buffered third of a second.
            pa_simple_flush(stream_.get(), &ignored);
        }
        stream_.reset();
    }

private:
    std::unique_ptr<pa_simple, SimpleFree> stream_;
    int rate_ = 0, channels_ = 0;
};

// Xiph lacing of a Vorbis stream's three header packets: the decoder's extradata.
std::vector<std::uint8_t> vorbisExtradata(const std::vector<std::vector<std::uint8_t>>& headers) {
    // The leading 2 is the number of packets less one. Only the first two sizes are written; the
    // third packet takes whatever is left.
    std::vector<std::uint8_t> data{2};
    for (std::size_t i = 0; i < 2; ++i) {
        std::size_t n = headers[i].size();
        // A size is a run of 255s and a final byte below 255: 600 becomes 255, 255, 90, and 510
        // becomes 255, 255, 0. The closing byte is needed even when it is 0.
        for (; n >= 255; n -= 255)
            data.push_back(255);
        data.push_back(static_cast<std::uint8_t>(n));
    }
    for (const auto& header : headers)
        data.insert(data.end(), header.begin(), header.end());
    return data;
}

// Turns the station's bytes into samples: MPEG and ADTS frames through libavcodec's parser, Ogg
// pages into packets (each chain link's headers open its decoder).
class Decoder {
public:
    Decoder() : packet_(av_packet_alloc()), frame_(av_frame_alloc()) {}

    // Decodes what comes, handing each frame of samples to `out`.
    template <typename Out> void add(const LiveAudio::Piece& piece, Out&& out) {
        if (piece.fresh || piece.format != format_)
            reset(piece.format);
        if (format_ == AudioFormat::Ogg) {
            pages_.add(piece.bytes.data(), piece.bytes.size());
            while (auto page = pages_.next())
                oggPage(*page, out);
            return;
        }
        // The decoder is opened by the first piece that needs it. If that fails, the piece is
        // dropped and the next one tries again.
        if (!context_ && !openFramed())
            return;
        const std::uint8_t* data = piece.bytes.data();
        std::size_t left = piece.bytes.size();
        while (left > 0) {
            std::uint8_t* out_data = nullptr;
            int out_size = 0;
            // The parser keeps an unfinished frame between calls, so frames may straddle pieces.
            // It may take bytes and give no frame yet (out_size 0). The cap of 1 MiB a call keeps
            // the length within an int.
            const int used = av_parser_parse2(parser_.get(), context_.get(), &out_data, &out_size, data,
                                              static_cast<int>(std::min<std::size_t>(left, 1 << 20)), AV_NOPTS_VALUE,
                                              AV_NOPTS_VALUE, 0);
            if (used < 0)
                break;
            data += used;
            left -= static_cast<std::size_t>(used);
            if (out_size > 0)
                decode(out_data, static_cast<std::size_t>(out_size), out);
        }
    }

private:
    // Leaves continuing_ alone: with serial_ empty, oggPage() passes over pages until one begins a
    // link, and that page clears it.
    void reset(AudioFormat format) {
        format_ = format;
        context_.reset();
        parser_.reset();
        pages_ = platform::OggPageReader();
        headers_.clear();
        packet_data_.clear();
        serial_.reset();
    }

    // For the formats without a container; Ogg never gets here. These decoders need no extradata,
    // as each frame's header tells the rate and channels.
    bool openFramed() {
        const AVCodecID id = format_ == AudioFormat::Adts ? AV_CODEC_ID_AAC : AV_CODEC_ID_MP3;
        const AVCodec* codec = avcodec_find_decoder(id);
        parser_.reset(av_parser_init(id));
        if (!codec || !parser_)
            return false;
        context_.reset(avcodec_alloc_context3(codec));
        if (!context_ || avcodec_open2(context_.get(), codec, nullptr) < 0) {
            // An unopened context must not stay, since add() takes any context as ready for use.
            context_.reset();
            return false;
        }
        return true;
    }

    bool openOgg() {
        const bool opus = opusHead(headers_.front());
        const AVCodec* codec = avcodec_find_decoder(opus ? AV_CODEC_ID_OPUS : AV_CODEC_ID_VORBIS);
        if (!codec)
            return false;
        context_.reset(avcodec_alloc_context3(codec));
        if (!context_)
            return false;
        // Opus needs just its first header as extradata; its second is collected but not used.
        // Vorbis needs all three.
        const std::vector<std::uint8_t> extra = opus ? headers_.front() : vorbisExtradata(headers_);
        // From libavutil's allocator, because the context owns its extradata and frees it. The
        // zeroed tail is the padding libavcodec requires.
        context_->extradata = static_cast<std::uint8_t*>(av_mallocz(extra.size() + AV_INPUT_BUFFER_PADDING_SIZE));
        if (!context_->extradata)
            return false;
        std::memcpy(context_->extradata, extra.data(), extra.size());
        context_->extradata_size = static_cast<int>(extra.size());
        if (avcodec_open2(context_.get(), codec, nullptr) < 0) {
            context_.reset();
            return false;
        }
        return true;
    }

    template <typename Out> void oggPage(const platform::OggPage& page, Out& out) {
        if (page.first) { // a new link: its headers come first
            context_.reset();
            headers_.clear();
            serial_ = page.serial;
            continuing_ = false;
        }
        // An empty serial_ means that no link is being played; pages of other streams are passed
        // over too.
        if (!serial_ || page.serial != *serial_)
            return;
        bool skipping = page.continued && !continuing_; // the packet's start was lost: passed over
        // A page that starts with a new packet makes any unfinished one worthless.
        if (!page.continued)
            packet_data_.clear();
        std::size_t at = 0;
        for (std::size_t i = 0; i < page.segmentCount; ++i) {
            const std::uint8_t lace = page.lacing()[i];
            if (!skipping)
                packet_data_.insert(packet_data_.end(), page.body() + at, page.body() + at + lace);
            at += lace;
            // A segment below 255 bytes ends its packet. Lacing of 255, 255, 40, 100 gives a
            // packet of 550 bytes and one of 100; a packet of exactly 510 ends with a 0.
            if (lace < 255) {
                if (!skipping)
                    packet(out);
                skipping = false;
                packet_data_.clear();
            }
        }
        // A last segment of 255 leaves the packet open for the next page. One whose start was lost
        // stays skipped there too.
        continuing_ = !skipping && page.segmentCount > 0 && page.lacing()[page.segmentCount - 1] == 255;
    }

    static bool opusHead(const std::vector<std::uint8_t>& p) {
        return p.size() >= 8 && std::memcmp(p.data(), "OpusHead", 8) == 0;
    }
    static bool vorbisIdentification(const std::vector<std::uint8_t>& p) {
        return p.size() >= 7 && p[0] == 1 && std::memcmp(p.data() + 1, "vorbis", 6) == 0;
    }

    // Until the decoder is open, packets are collected as headers; from then on they are audio.
    // The first one decides the codec, the later headers are only counted.
    template <typename Out> void packet(Out& out) {
        if (context_) {
            decode(packet_data_.data(), packet_data_.size(), out);
            return;
        }
        if (headers_.empty() && !opusHead(packet_data_) && !vorbisIdentification(packet_data_)) {
            serial_.reset(); // no link we play: wait for the next one
            return;
        }
        headers_.push_back(packet_data_);
        // Opus has two headers, Vorbis three. If the decoder cannot be opened, the rest of the
        // link is passed over.
        if (headers_.size() == (opusHead(headers_.front()) ? 2u : 3u) && !openOgg())
            serial_.reset();
    }

    template <typename Out> void decode(const std::uint8_t* bytes, std::size_t length, Out& out) {
        // The bytes with the padding libavcodec reads beyond them, in a buffer kept for every packet.
        padded_.resize(length + AV_INPUT_BUFFER_PADDING_SIZE);
        std::memcpy(padded_.data(), bytes, length);
        std::memset(padded_.data() + length, 0, AV_INPUT_BUFFER_PADDING_SIZE);
        packet_->data = padded_.data();
        packet_->size = static_cast<int>(length);
        const int sent = avcodec_send_packet(context_.get(), packet_.get());
        // The packet only borrows padded_, which the next call may reallocate, so no pointer to it
        // is kept.
        packet_->data = nullptr;
        packet_->size = 0;
        if (sent < 0)
            return;
        // A packet may yield no frame or several; all are taken before the next is sent. The frame
        // is released after each call, so `out` must not keep it.
        while (avcodec_receive_frame(context_.get(), frame_.get()) == 0) {
            out(*frame_);
            av_frame_unref(frame_.get());
        }
    }

    AudioFormat format_ = AudioFormat::Mpeg;
    std::unique_ptr<AVCodecContext, CodecFree> context_;
    std::unique_ptr<AVCodecParserContext, ParserFree> parser_;
    std::unique_ptr<AVPacket, PacketFree> packet_;
    std::unique_ptr<AVFrame, FrameFree> frame_;
    platform::OggPageReader pages_;
    // The link being played; empty while waiting for one.
    std::optional<std::uint32_t> serial_;
    std::vector<std::vector<std::uint8_t>> headers_;
    // The packet being put together, which may span pages.
    std::vector<std::uint8_t> packet_data_;
    std::vector<std::uint8_t> padded_;
    bool continuing_ = false;
};

// A frame's samples, interleaved floats at `gain`. Float samples (what libavcodec's MP3, AAC,
// Vorbis and Opus decoders give) are copied plane by plane; other formats converted one by one.
void interleave(const AVFrame& frame, float gain, std::vector<float>& out) {
    const int channels = frame.ch_layout.nb_channels;
    const std::size_t count = static_cast<std::size_t>(frame.nb_samples);
    const auto stride = static_cast<std::size_t>(channels);
    out.resize(stride * count);
    const auto format = static_cast<AVSampleFormat>(frame.format);
    if (format == AV_SAMPLE_FMT_FLTP) {
        for (int c = 0; c < channels; ++c) {
            const float* plane = reinterpret_cast<const float*>(frame.extended_data[c]);
            // Channel c starts at place c and steps by the channel count: in stereo, left fills 0,
            // 2, 4 and right 1, 3, 5.
            float* to = out.data() + c;
            for (std::size_t i = 0; i < count; ++i, to += stride)
                *to = plane[i] * gain;
        }
        return;
    }
    if (format == AV_SAMPLE_FMT_FLT) {
        const float* samples = reinterpret_cast<const float*>(frame.extended_data[0]);
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = samples[i] * gain;
        return;
    }
    const bool planar = av_sample_fmt_is_planar(format);
    // The packed counterpart lets planar and packed variants share a case; only the plane and
    // index above differ. In packed stereo, frame 3 of channel 1 is at index 7.
    const AVSampleFormat packed = av_get_packed_sample_fmt(format);
    for (std::size_t i = 0; i < count; ++i)
        for (int c = 0; c < channels; ++c) {
            const std::uint8_t* data = frame.extended_data[planar ? c : 0];
            const std::size_t index = planar ? i : i * stride + static_cast<std::size_t>(c);
            float value = 0.0f;
            switch (packed) {
            case AV_SAMPLE_FMT_DBL:
                value = static_cast<float>(reinterpret_cast<const double*>(data)[index]);
                break;
            case AV_SAMPLE_FMT_S16:
                // Full scale becomes 1.0: -32768 gives -1.0 and 16384 gives 0.5.
                value = static_cast<float>(reinterpret_cast<const std::int16_t*>(data)[index]) / 32768.0f;
                break;
            case AV_SAMPLE_FMT_S32:
                value = static_cast<float>(reinterpret_cast<const std::int32_t*>(data)[index]) / 2147483648.0f;
                break;
            case AV_SAMPLE_FMT_U8:
                // Unsigned bytes have their silence at 128: 0 gives -1.0 and 192 gives 0.5.
                value = (static_cast<float>(data[index]) - 128.0f) / 128.0f;
                break;
            case AV_SAMPLE_FMT_FLT:
                value = reinterpret_cast<const float*>(data)[index];
                break;
            default:
                break;
            }
            out[i * stride + static_cast<std::size_t>(c)] = value * gain;
        }
}

} // namespace

Player::Player(std::shared_ptr<LiveAudio> audio, std::function<void()> changed)
    : audio_(std::move(audio)), changed_(std::move(changed)) {
    audio_->attach();
    // Started in the body, when every member is constructed, as run() uses them at once.
    thread_ = std::thread([this] { run(); });
}

Player::~Player() {
    // Set before the join, which otherwise would not end. The change handler runs on the joined
    // thread, so it must never destroy the player.
    stop_ = true;
    audio_->detach();
    if (thread_.joinable())
        thread_.join();
}

// Takes effect from the next frame interleaved; what the server has already buffered keeps its old
// volume.
void Player::setVolume(double volume) { volume_ = std::clamp(volume, 0.0, 1.0); }

std::optional<PlayerProblem> Player::problem() const {
    std::lock_guard lock(mutex_);
    return problem_;
}

std::string Player::problemDetail() const {
    std::lock_guard lock(mutex_);
    return detail_;
}

void Player::fail(PlayerProblem problem, std::string detail) {
    {
        std::lock_guard lock(mutex_);
        problem_ = problem;
        detail_ = std::move(detail);
    }
    // The problem is stored first, so whoever sees sounding() drop can read why. The lock is
    // released before the handler runs, which may therefore call problem() without deadlock.
    sounding_ = false;
    if (changed_)
        changed_();
}

void Player::run() {
    // This level holds for the whole process, not just for this player.
    av_log_set_level(AV_LOG_QUIET); // a damaged frame is passed over, not logged
    Decoder decoder;
    SoundOutput output;
    std::vector<float> samples;
    std::string error;
    bool failed = false;
    while (!stop_ && !failed) {
        const LiveAudio::Piece piece = audio_->take(std::chrono::milliseconds(500));
        if (piece.bytes.empty())
            continue;
        decoder.add(piece, [&](const AVFrame& frame) {
            // One piece can hold many frames, and the decoder hands over the rest even after a
            // failure or a stop. The other tests keep the sizes and casts in open() and
            // interleave() valid.
            if (failed || stop_ || frame.nb_samples <= 0 || frame.ch_layout.nb_channels <= 0 ||
                frame.ch_layout.nb_channels > static_cast<int>(PA_CHANNELS_MAX) || frame.sample_rate <= 0)
                return;
            if (!output.open(frame.sample_rate, frame.ch_layout.nb_channels, error)) {
                // A failure before any sound means that no server was there; a later one, as when
                // a new sample rate needs a new stream, means that it went away.
                fail(sounding_ ? PlayerProblem::SoundFailed : PlayerProblem::NoSoundServer, error);
                failed = true;
                return;
            }
            // Muting still writes samples, so the stream keeps its pace.
            interleave(frame, muted_ ? 0.0f : static_cast<float>(volume_.load()), samples);
            if (!output.write(samples, error)) {
                fail(PlayerProblem::SoundFailed, error);
                failed = true;
                return;
            }
            // exchange() gives the old value, so the handler hears of the start once, after the
            // first frame is written.
            if (!sounding_.exchange(true) && changed_)
                changed_();
        });
    }
    output.close();
}

} // namespace recorder
