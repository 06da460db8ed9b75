// Metadata blocks from a hostile station: the title, its normal form and the file name made from it.
#include "platform/core/Exception.h"
#include "platform/core/Text.h"
#include "recorder/engine/StationProtocol.h"
#include "recorder/engine/StationTitle.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = platform::utf8OrLatin1(std::string_view(reinterpret_cast<const char*>(data), size));
    // The normal form is valid UTF-8 without control characters, whatever came.
    const std::string_view raw(reinterpret_cast<const char*>(data), size);
    const recorder::StationTitle normal = recorder::normaliseTitle(raw);
    if (!platform::isValidUtf8(normal.text) || !platform::isValidUtf8(normal.pictureAddress))
        __builtin_trap();
    for (const char c : normal.text)
        if (static_cast<unsigned char>(c) < 0x20)
            __builtin_trap();
    try {
        (void)recorder::titleFromMetadata(raw);
        const std::string title = recorder::nameFromMetadata(text);
        for (int copy : {1, 2, 10000}) {
            const std::string name = recorder::songFileName(title, copy);
            // Never a path, never longer than a file system allows, never "." or "..".
            if (name.find('/') != std::string::npos || name.size() > 255 || name == "." || name == "..")
                __builtin_trap();
        }
        const std::string folder = recorder::stationFolderName(text);
        if (folder.empty() || folder.find('/') != std::string::npos || folder == "." || folder == ".." ||
            folder.size() > 255)
            __builtin_trap();
    } catch (const platform::Exception&) {
    }
    return 0;
}
