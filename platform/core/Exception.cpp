/*
 * Builds the failure's texts; the constructors given no separate reason copy the name into it.
 */
#include "platform/core/Exception.h"

#include <utility>

namespace platform {

Exception::Exception(std::string name, std::string reason) : name_(std::move(name)), reason_(std::move(reason)) {}

Exception::Exception(std::string name) : name_(std::move(name)), reason_(name_) {}

// Members are initialised in declaration order, so the text is read before `said` is moved from.
Exception::Exception(Phrase said) : name_(said.text()), reason_(name_), said_(std::move(said)) {}

} // namespace platform
