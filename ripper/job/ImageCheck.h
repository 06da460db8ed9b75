#pragma once

#include "platform/core/Phrase.h"

#include <string>
#include <vector>

// A disc image held to the disc it was made from, offline: its audio, laid out by its cue sheet
// into tracks, gives each track's AccurateRip checksums and CUETools database CRC, which must be
// those the rip's log (beside the sheet, of the same name) wrote down when the disc was read.
namespace ripper {

struct ImageCheck {
    enum class Result {
        Equal,       // every track the log has checksums of has them again
        Differs,     // some track does not (see `tracks`)
        NotReadable, // the sheet or the image could not be read (`problem`)
        NoLog,       // no log beside the sheet, or one without checksums
        LogAltered,  // the log was changed after it was written: it proves nothing
    };
    Result result = Result::NotReadable;
    platform::Phrase problem; // NotReadable: why
    std::string image;        // the image file the sheet names
    struct Track {
        int number = 0;
        bool accurateRipChecked = false, accurateRipEqual = false;
        bool ctdbChecked = false, ctdbEqual = false;
        bool equal() const { return (!accurateRipChecked || accurateRipEqual) && (!ctdbChecked || ctdbEqual); }
    };
    std::vector<Track> tracks;
};

ImageCheck checkDiscImage(const std::string& cuePath);

} // namespace ripper
