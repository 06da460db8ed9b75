// HLS playlists from a hostile station: variants, the one chosen, and the segments to fetch.
#include "recorder/engine/Hls.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string base = "https://radio.example.org/live/index.m3u8";
    (void)recorder::isHlsPlaylist(text);
    const auto variants = recorder::hlsVariants(text, base);
    if (const auto chosen = recorder::chosenVariant(variants)) {
        // The chosen one is one of them, with an address to fetch.
        if (chosen->address.rfind("http", 0) != 0)
            __builtin_trap();
    }
    const auto playlist = recorder::hlsMediaPlaylist(text, base);
    for (std::size_t i = 0; i < playlist.segments.size(); ++i) {
        const auto& segment = playlist.segments[i];
        // Addresses are http(s), numbered in order (a segment whose address cannot be used keeps
        // its number).
        if (segment.address.rfind("http", 0) != 0)
            __builtin_trap();
        if (i > 0 && segment.sequence <= playlist.segments[i - 1].sequence)
            __builtin_trap();
    }
    return 0;
}
