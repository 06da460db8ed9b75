// AccurateRip database files from a hostile or broken server. The disc the file is asked about
// is taken from its first header, so that the fuzzer reaches past the header check.
#include "ripper/lookup/AccurateRip.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ripper::AccurateRipIds disc;
    if (size >= 13) {
        const auto word = [&](std::size_t at) {
            return std::uint32_t(data[at]) | std::uint32_t(data[at + 1]) << 8 | std::uint32_t(data[at + 2]) << 16 |
                   std::uint32_t(data[at + 3]) << 24;
        };
        disc = {data[0], word(1), word(5), word(9)};
    }
    platform::Phrase error;
    const auto responses = ripper::parseAccurateRipFile(bytes, disc, &error);
    if (!responses) {
        if (error.empty())
            __builtin_trap();
        return 0;
    }
    // Every response is whole and about the disc asked for; any track may be looked up.
    std::size_t read = 0;
    for (const auto& response : *responses) {
        if (response.ids.tracks != disc.tracks || response.tracks.size() != static_cast<std::size_t>(disc.tracks))
            __builtin_trap();
        read += 13 + 9 * response.tracks.size();
    }
    if (read != size)
        __builtin_trap();
    for (std::size_t track = 0; track < 3; ++track)
        if (ripper::verifyTrack(*responses, track, {0, 0}).submissions > static_cast<int>(responses->size()))
            __builtin_trap();
    return 0;
}
