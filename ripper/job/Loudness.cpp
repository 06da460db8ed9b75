#include "ripper/job/Loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace ripper {
namespace {

std::uint32_t be32(const unsigned char* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}
std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
}
int be16(const unsigned char* p) { return p[0] << 8 | p[1]; }
int le16(const unsigned char* p) { return p[1] << 8 | p[0]; }

// An 80-bit IEEE extended number, as AIFF gives its sample rate.
double extended(const unsigned char* p) {
    const int exponent = ((p[0] & 0x7f) << 8 | p[1]) - 16383 - 63;
    std::uint64_t mantissa = 0;
    for (int i = 2; i < 10; ++i)
        mantissa = mantissa << 8 | p[i];
    return (p[0] & 0x80 ? -1.0 : 1.0) * std::ldexp(static_cast<double>(mantissa), exponent);
}

std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

constexpr double replayGainReference = -18.0, opusReference = -23.0;

} // namespace

std::optional<PcmLayout> readPcmLayout(const std::string& path, std::string* error) {
    const auto fail = [&](const std::string& why) -> std::optional<PcmLayout> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return fail("it cannot be opened");
    in.seekg(0, std::ios::end);
    const auto size = static_cast<std::uint64_t>(in.tellg());
    in.seekg(0);
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), 12))
        return fail("it is too short to be audio");
    const bool aiff = std::memcmp(head, "FORM", 4) == 0 && std::memcmp(head + 8, "AIFF", 4) == 0;
    const bool wav = std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0;
    if (!aiff && !wav)
        return fail("it is neither AIFF nor WAV");
    PcmLayout layout;
    layout.bigEndian = aiff;
    int bits = 0;
    bool format = false, data = false;
    for (std::uint64_t at = 12; at + 8 <= size && !(format && data);) {
        unsigned char chunk[8];
        in.seekg(static_cast<std::streamoff>(at));
        if (!in.read(reinterpret_cast<char*>(chunk), 8))
            break;
        const std::uint64_t length = aiff ? be32(chunk + 4) : le32(chunk + 4);
        const std::uint64_t body = at + 8;
        unsigned char fields[26] = {};
        const auto readFields = [&](std::size_t n) {
            return length >= n &&
                   static_cast<bool>(in.read(reinterpret_cast<char*>(fields), static_cast<std::streamsize>(n)));
        };
        if (aiff && std::memcmp(chunk, "COMM", 4) == 0 && readFields(18)) {
            layout.channels = be16(fields);
            bits = be16(fields + 6);
            layout.rate = static_cast<int>(std::lround(extended(fields + 8)));
            format = true;
        } else if (aiff && std::memcmp(chunk, "SSND", 4) == 0 && readFields(8)) {
            layout.dataOffset = body + 8 + be32(fields);
            layout.dataBytes = length >= 8 + be32(fields) ? length - 8 - be32(fields) : 0;
            data = true;
        } else if (wav && std::memcmp(chunk, "fmt ", 4) == 0 && readFields(16)) {
            const int tag = le16(fields);
            if (tag != 1 && tag != 0xFFFE)
                return fail("its samples are not plain PCM");
            layout.channels = le16(fields + 2);
            layout.rate = static_cast<int>(le32(fields + 4));
            bits = le16(fields + 14);
            format = true;
        } else if (wav && std::memcmp(chunk, "data", 4) == 0) {
            layout.dataOffset = body;
            layout.dataBytes = length;
            data = true;
        }
        at = body + length + (length & 1);
    }
    if (!format || !data)
        return fail("its format or its samples are missing");
    if (bits != 16 || layout.channels < 1 || layout.channels > 8 || layout.rate < 8000 || layout.rate > 192000)
        return fail("it is not 16-bit audio of 1 to 8 channels");
    layout.dataBytes = std::min(layout.dataBytes, size > layout.dataOffset ? size - layout.dataOffset : 0);
    return layout;
}

struct LoudnessMeter::State {
    ebur128_state* meter;
};

LoudnessMeter::LoudnessMeter(int channels, int rate)
    : state_(new State{ebur128_init(static_cast<unsigned>(channels), static_cast<unsigned long>(rate),
                                    EBUR128_MODE_I | EBUR128_MODE_SAMPLE_PEAK | EBUR128_MODE_HISTOGRAM)}),
      channels_(channels) {
    if (!state_->meter) {
        delete state_;
        state_ = nullptr;
    }
}

LoudnessMeter::~LoudnessMeter() {
    if (state_)
        ebur128_destroy(&state_->meter);
    delete state_;
}

void LoudnessMeter::add(const std::int16_t* frames, std::size_t count) {
    if (state_)
        ebur128_add_frames_short(state_->meter, frames, count);
}

double LoudnessMeter::loudness() const {
    double value = -HUGE_VAL;
    if (state_)
        ebur128_loudness_global(state_->meter, &value);
    return value;
}

double LoudnessMeter::peak() const {
    double largest = 0;
    for (int channel = 0; state_ && channel < channels_; ++channel) {
        double value = 0;
        if (ebur128_sample_peak(state_->meter, static_cast<unsigned>(channel), &value) == EBUR128_SUCCESS)
            largest = std::max(largest, value);
    }
    return largest;
}

std::unique_ptr<LoudnessMeter> measureTrack(const std::string& path, const std::function<bool()>& cancelled,
                                            std::string* error) {
    const auto layout = readPcmLayout(path, error);
    if (!layout)
        return nullptr;
    auto meter = std::make_unique<LoudnessMeter>(layout->channels, layout->rate);
    if (!meter->state()) {
        if (error)
            *error = "the meter could not be made";
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(layout->dataOffset));
    const std::size_t frameBytes = 2 * static_cast<std::size_t>(layout->channels);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(layout->channels) * 16384);
    const bool swap = layout->bigEndian != (std::endian::native == std::endian::big);
    for (std::uint64_t left = layout->dataBytes / frameBytes * frameBytes; left > 0;) {
        if (cancelled && cancelled())
            return nullptr;
        const std::size_t bytes = static_cast<std::size_t>(std::min<std::uint64_t>(left, samples.size() * 2));
        if (!in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(bytes))) {
            if (error)
                *error = "it could not be read to its end";
            return nullptr;
        }
        if (swap)
            for (std::size_t i = 0; i < bytes / 2; ++i)
                samples[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(samples[i]) >> 8 |
                                                       static_cast<std::uint16_t>(samples[i]) << 8);
        meter->add(samples.data(), bytes / frameBytes);
        left -= bytes;
    }
    return meter;
}

double albumLoudness(const std::vector<const LoudnessMeter*>& tracks) {
    std::vector<ebur128_state*> states;
    for (const auto* track : tracks)
        if (track && track->state())
            states.push_back(track->state()->meter);
    double value = -HUGE_VAL;
    if (!states.empty())
        ebur128_loudness_global_multiple(states.data(), states.size(), &value);
    return value;
}

std::vector<std::pair<std::string, std::string>> replayGainFields(const Gain& track, const Gain& album) {
    std::vector<std::pair<std::string, std::string>> fields;
    // Digital silence has no loudness: no gain is given for it rather than an enormous one.
    if (std::isfinite(track.loudness)) {
        fields.emplace_back("REPLAYGAIN_TRACK_GAIN", fixed(replayGainReference - track.loudness, 2) + " dB");
        fields.emplace_back("REPLAYGAIN_TRACK_PEAK", fixed(track.peak, 6));
    }
    if (std::isfinite(album.loudness)) {
        fields.emplace_back("REPLAYGAIN_ALBUM_GAIN", fixed(replayGainReference - album.loudness, 2) + " dB");
        fields.emplace_back("REPLAYGAIN_ALBUM_PEAK", fixed(album.peak, 6));
    }
    return fields;
}

std::vector<std::pair<std::string, std::string>> r128Fields(const Gain& track, const Gain& album) {
    const auto q78 = [](double loudness) {
        const double steps = std::round((opusReference - loudness) * 256);
        return std::to_string(static_cast<int>(std::clamp(steps, -32768.0, 32767.0)));
    };
    std::vector<std::pair<std::string, std::string>> fields;
    if (std::isfinite(track.loudness))
        fields.emplace_back("R128_TRACK_GAIN", q78(track.loudness));
    if (std::isfinite(album.loudness))
        fields.emplace_back("R128_ALBUM_GAIN", q78(album.loudness));
    return fields;
}

} // namespace ripper
