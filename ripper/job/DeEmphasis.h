#pragma once

#include "platform/core/Phrase.h"
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// Undoing a CD's pre-emphasis: the standard 50/15 µs shelf (treble raised by up to 10.5 dB when
// the disc was made) lowered again, as a first-order filter at 44.1 kHz (the bilinear transform
// of the analogue network: 1 at 0 Hz, 15/50 at the Nyquist frequency).
namespace ripper {

class DeEmphasisFilter {
public:
    // Filters `count` interleaved stereo frames in place.
    void process(std::int16_t* frames, std::size_t count);

private:
    double lastIn_[2] = {0, 0}, lastOut_[2] = {0, 0};
};

// Writes the track at `from` (16-bit stereo 44.1 kHz AIFF or WAV) de-emphasised into `to` as a WAV
// file, through a hidden name beside it, renamed once whole. False, with `error` saying why, when
// it cannot be read or written or `cancelled` says so (nothing is left then).
bool writeDeEmphasised(const std::string& from, const std::string& to, const std::function<bool()>& cancelled,
                       platform::Phrase* error);

} // namespace ripper
