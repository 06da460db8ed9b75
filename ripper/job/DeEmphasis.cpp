/*
 * Writes a de-emphasised copy of a CD track as a WAV file. readTrack delivers the audio in pieces
 * to a sink, which brings the samples into the machine's byte order, filters them and appends them
 * to a hidden file. One filter object serves the whole track, so its memory carries over from
 * piece to piece. The hidden file takes the final name only after all of it has been written.
 */
#include "ripper/job/DeEmphasis.h"

#include "platform/core/Files.h"
#include "ripper/job/Loudness.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace ripper {
namespace {

// y[n] = b0·x[n] + b1·x[n−1] − a1·y[n−1], from H(s) = (1 + s·15 µs) / (1 + s·50 µs) with
// s = 2·44100·(1 − z⁻¹)/(1 + z⁻¹).
constexpr double k = 2 * 44100.0, slow = 50e-6, fast = 15e-6;
// With k = 88200 these are about 0.429, -0.060 and -0.630. A constant input passes unchanged,
// since b0 + b1 equals 1 + a1 (both about 0.370).
constexpr double b0 = (1 + fast * k) / (1 + slow * k), b1 = (1 - fast * k) / (1 + slow * k),
                 a1 = (1 - slow * k) / (1 + slow * k);

// Appends the low byte first whatever the machine's own order: 0x1234 in two bytes becomes 34 12.
void putLittle(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> (8 * i) & 0xff);
}

// A frame is 4 bytes, two channels of 16 bits. The RIFF size counts what follows its own field:
// the other 36 bytes of this 44-byte header and the audio.
std::string wavHeader(std::uint64_t frames) {
    const auto data = static_cast<std::uint32_t>(frames * 4);
    std::string header = "RIFF";
    putLittle(header, 36 + data, 4);
    header += "WAVEfmt ";
    putLittle(header, 16, 4);
    putLittle(header, 1, 2); // PCM
    putLittle(header, 2, 2);
    putLittle(header, 44100, 4);
    putLittle(header, 44100 * 4, 4);
    putLittle(header, 4, 2);
    putLittle(header, 16, 2);
    header += "data";
    putLittle(header, data, 4);
    return header;
}

} // namespace

// Samples alternate left and right, so i % 2 picks the channel's own memory. That memory lasts
// between calls: the pieces of a track have to come in order, and another track needs a new
// filter.
void DeEmphasisFilter::process(std::int16_t* frames, std::size_t count) {
    for (std::size_t i = 0; i < count * 2; ++i) {
        const std::size_t channel = i % 2;
        const double in = frames[i];
        const double out = b0 * in + b1 * lastIn_[channel] - a1 * lastOut_[channel];
        lastIn_[channel] = in;
        // The exact result is remembered, not the rounded and clamped sample, so rounding errors
        // do not feed back into later output.
        lastOut_[channel] = out;
        frames[i] = static_cast<std::int16_t>(std::clamp(std::lround(out), -32768L, 32767L));
    }
}

bool writeDeEmphasised(const std::string& from, const std::string& to, const std::function<bool()>& cancelled,
                       platform::Phrase* error) {
    const auto layout = readPcmLayout(from, error);
    if (!layout)
        return false;
    if (layout->channels != 2 || layout->rate != 44100) {
        *error = platform::phrase(PHRASE("DeEmphasis", "\u201c%1\u201d is no CD audio"), {from});
        return false;
    }
    // In the target's own folder, so that the rename at the end stays within one file system and
    // replaces an older file in one step.
    const std::string temporary = platform::joinPath(std::filesystem::path(to).parent_path().string(),
                                                     "." + platform::lastPathComponent(to) + ".part");
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    // The sizes come from the source's layout, so the header can be written first and need not be
    // corrected afterwards.
    out << wavHeader(layout->dataBytes / 4);
    DeEmphasisFilter filter;
    std::vector<std::int16_t> samples;
    const auto toFile = [&](const PcmLayout& read) -> FrameSink {
        // True when the file's byte order differs from the machine's. The sink captures it by
        // value, because this local is gone by the time the sink runs.
        const bool swapped = read.bigEndian != (std::endian::native == std::endian::big);
        return [&, swapped](const std::int16_t* frames, std::size_t count) {
            samples.assign(frames, frames + count * 2);
            if (swapped)
                for (auto& s : samples)
                    s = static_cast<std::int16_t>(static_cast<std::uint16_t>(s) >> 8 | static_cast<std::uint16_t>(s)
                                                                                           << 8);
            filter.process(samples.data(), count);
            std::string bytes;
            bytes.reserve(samples.size() * 2);
            for (const auto s : samples)
                putLittle(bytes, static_cast<std::uint16_t>(s), 2);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        };
    };
    const bool read = readTrack(from, nullptr, toFile, cancelled, error);
    // Closed before the stream is tested, since the last buffered bytes are written here and may
    // fail. If reading failed, the message already in `error` is kept.
    out.close();
    if (!read || !out || std::rename(temporary.c_str(), to.c_str()) != 0) {
        if (read)
            *error = platform::phrase(PHRASE("DeEmphasis", "\u201c%1\u201d could not be written"), {to});
        platform::removePath(temporary);
        return false;
    }
    return true;
}

} // namespace ripper
