// HLS segments from a hostile station: packed audio with ID3 tags, transport streams, ID3 alone.
#include "platform/core/Text.h"
#include "recorder/engine/Hls.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto audio = recorder::segmentAudio(bytes);
    // Never more audio than came, titles where the audio is, in order, as UTF-8.
    if (audio.adts.size() > size)
        __builtin_trap();
    std::size_t last = 0;
    for (const auto& title : audio.titles) {
        if (title.at > audio.adts.size() || title.at < last || !platform::isValidUtf8(title.text))
            __builtin_trap();
        last = title.at;
    }
    const std::string title = recorder::titleFromId3(data, size);
    if (!platform::isValidUtf8(title))
        __builtin_trap();
    if (recorder::id3TagSize(data, size) > size)
        __builtin_trap();
    return 0;
}
