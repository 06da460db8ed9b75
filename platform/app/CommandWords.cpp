/*
 * Words the answers to wrong arguments and to requests for help. argumentProblem only builds a
 * sentence, while the two answer functions print and return the exit status. Errors go to err with
 * 2, help goes to out with 0.
 */
#include "platform/app/CommandWords.h"

#include <ostream>

namespace platform {

QString CommandWords::argumentProblem(const ParsedArguments& parsed) {
    const QString option = QString::fromStdString(parsed.problemOption);
    switch (parsed.problem) {
    case ParsedArguments::Problem::None:
        break;
    case ParsedArguments::Problem::NeedsValue:
        return tr("The option %1 needs a value").arg(option);
    case ParsedArguments::Problem::TakesNoValue:
        return tr("The option %1 takes no value").arg(option);
    case ParsedArguments::Problem::UnknownOption:
        return tr("Unknown option %1").arg(option);
    }
    // Reached for None. Without a default case, a compiler that checks enum switches can point out
    // a Problem added without words.
    return {};
}

int answerUsageError(std::ostream& err, const std::string& program, const std::string& message) {
    // The message is printed as given, so it must arrive already translated; only the hint is
    // translated here.
    err << program << ": " << message << "\n"
        << said(CommandWords::tr("Try \"%1 --help\".").arg(QString::fromStdString(program))) << "\n";
    return 2;
}

int answerHelp(std::ostream& out, std::ostream& err, const std::string& program, const std::string& topic,
               const std::string& subcommand, const std::string& helpText) {
    if (!topic.empty() && topic != subcommand) {
        err << program << ": "
            << said(CommandWords::tr("There is no help on \"%1\"").arg(QString::fromStdString(topic))) << "\n";
        return 2;
    }
    out << helpText;
    return 0;
}

} // namespace platform
