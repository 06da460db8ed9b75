#pragma once

// What both programs' command lines say alike, in the user's language: a usage error, the help
// on a topic there is none on, what is wrong with the arguments.

#include "platform/core/CommandLine.h"

#include <QCoreApplication>
#include <QString>

#include <iosfwd>
#include <string>

namespace platform {

class CommandWords {
    Q_DECLARE_TR_FUNCTIONS(CommandWords)
public:
    // "The option --jobs needs a value", "Unknown option --frob"; "" when nothing is wrong.
    static QString argumentProblem(const ParsedArguments& parsed);
};

// A usage error as both programs print it ("aircask: …" and where to find help); returns 2.
int answerUsageError(std::ostream& err, const std::string& program, const std::string& message);
// `helpText` when the topic is empty or the program's one `subcommand`; otherwise an error.
// Returns the exit status: 0, or 2 for a topic there is no help on.
int answerHelp(std::ostream& out, std::ostream& err, const std::string& program, const std::string& topic,
               const std::string& subcommand, const std::string& helpText);

// A sentence for a terminal (UTF-8).
inline std::string said(const QString& words) { return words.toStdString(); }

} // namespace platform
