// An Ogg stream from a hostile station, in pieces: the pages found and each link's headers.
#include "recorder/engine/OggPages.h"

#include "platform/core/Text.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    recorder::OggPageReader reader;
    std::size_t pieceSize = size > 0 ? data[0] % 64 + 1 : 1;
    std::uint64_t pageBytes = 0;
    recorder::OggLinkHeaders headers;
    for (std::size_t at = 0; at < size; at += pieceSize) {
        reader.add(data + at, std::min(pieceSize, size - at));
        while (auto page = reader.next()) {
            // Every page is a whole one: its lacing adds up to its size.
            std::size_t body = 0;
            for (std::size_t i = 0; i < page->segmentCount; ++i)
                body += page->lacing()[i];
            if (page->bytes.size() != 27 + page->segmentCount + body)
                __builtin_trap();
            pageBytes += page->bytes.size();
            if (page->first)
                headers = recorder::OggLinkHeaders();
            headers.add(*page);
            if (!platform::isValidUtf8(headers.title()))
                __builtin_trap();
        }
    }
    // Nothing is made up: pages and skipped bytes never exceed what came.
    if (pageBytes + reader.skippedBytes() > size)
        __builtin_trap();
    return 0;
}
