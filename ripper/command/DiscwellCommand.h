#pragma once

#include "ripper/app/RipperPreferences.h"
#include "ripper/job/AudioFormats.h"
#include "ripper/lookup/DiscLookup.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace ripper {

// What `discwell rip` was asked to do; what is not given comes from the settings.
struct RipOptions {
    std::string source; // a drive, a disc image or a CD folder
    std::optional<std::string> output, style, presetTitle, expert, server;
    std::optional<LookupOrder> order;
    std::optional<int> jobs;
    std::optional<std::vector<AudioFormat>> formats;
    std::optional<int> flacLevel, opusBitrate;
    std::optional<CoverArtMode> cover;
    std::optional<HiddenTrack> hiddenTrack;
    bool gapless = false, noTags = false, noReplayGain = false;
    std::optional<int> pick; // 1-based
    bool first = false;
};

// Discwell's command line: no arguments (or Qt's own single-dash options) start the window.
struct DiscwellCommand {
    enum class Kind { Window, Rip, Drives, VerifyLog, VerifyImage, Offset, Version, Help, Usage };
    Kind kind = Kind::Window;
    RipOptions rip;
    std::string topic;
    std::string message;      // Usage: what is wrong
    std::string logPath;      // VerifyLog: the log to check
    std::string imageCue;     // VerifyImage: the image's cue sheet
    std::string offsetSource; // Offset: the drive or image ("" for the first drive with an audio CD)
    bool saveOffset = false;  // Offset: keep what was found in the settings
};

DiscwellCommand parseDiscwellCommand(const std::vector<std::string>& arguments);

// The preset names of the command line ("standard", "extreme", "insane", "abr192", "cbr128")
// as the window's preset titles; none for another name.
std::optional<std::string> presetTitleNamed(const std::string& name);

std::string discwellHelp(const std::string& topic);

// Runs a command other than Window; `in` answers the question of which match to use, on a
// terminal. Needs a QCoreApplication, never a display. Exit statuses: 0 done (a log as Discwell
// wrote it), 1 the job failed or was stopped (a log changed since, or without its checksum),
// 2 bad usage (or a log that cannot be read).
int runDiscwellCommand(const DiscwellCommand& command, std::istream& in, std::ostream& out, std::ostream& err);

} // namespace ripper
