#pragma once

#include "platform/core/Phrase.h"

#include <exception>
#include <string>

namespace platform {

// A failure with a fixed name and a reason text; what() is the reason.
class Exception : public std::exception {
public:
    Exception(std::string name, std::string reason);
    // A failure whose reason is its name.
    explicit Exception(std::string name);
    explicit Exception(const char* name) : Exception(std::string(name)) {}
    // A failure a person reads of: its reason is the phrase, in English.
    explicit Exception(Phrase said);

    const std::string& name() const noexcept { return name_; }
    const std::string& reason() const noexcept { return reason_; }
    const char* what() const noexcept override { return reason_.c_str(); }
    // What a person reads: the phrase it was made with, else its reason as it stands.
    Phrase said() const { return said_.empty() ? Phrase(reason_) : said_; }

private:
    std::string name_;
    std::string reason_;
    Phrase said_;
};

} // namespace platform
