#include "ripper/job/RipLog.h"

#include "platform/core/Digest.h"

namespace ripper {
namespace {

const std::string checksumLabel = "SHA-256 of the log above: ";

} // namespace

std::string signedLog(std::string text) {
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    const std::string checksum = platform::sha256Hex(text);
    return text + checksumLabel + checksum + "\n";
}

LogCheck checkLog(const std::string& text) {
    // The last line, with or without its line end.
    std::string body = text;
    if (!body.empty() && body.back() == '\n')
        body.pop_back();
    const std::size_t lineStart = body.rfind('\n') == std::string::npos ? 0 : body.rfind('\n') + 1;
    const std::string last = body.substr(lineStart);
    if (last.rfind(checksumLabel, 0) != 0)
        return LogCheck::Unsigned;
    const std::string checksum = last.substr(checksumLabel.size());
    return checksum == platform::sha256Hex(std::string_view(text).substr(0, lineStart)) ? LogCheck::Intact
                                                                                        : LogCheck::Altered;
}

} // namespace ripper
