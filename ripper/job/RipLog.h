#pragma once

#include <string>

// A rip's log ends with a line holding the SHA-256 of everything above it, so that a log edited
// after Discwell wrote it (a result changed, a line taken out) shows as such.

namespace ripper {

// The log's text with its checksum line after it.
std::string signedLog(std::string text);

enum class LogCheck {
    Intact,   // the checksum is that of the text above it
    Altered,  // it is not: the log was changed
    Unsigned, // there is no checksum line at its end
};
LogCheck checkLog(const std::string& text);

} // namespace ripper
