#include "platform/app/TerminationSignals.h"
#include "platform/app/Translations.h"
#include "platform/core/Version.h"
#include "platform/ui/Desktop.h"
#include "ripper/command/DiscwellCommand.h"
#include "ripper/window/AppController.h"

#include <QApplication>
#include <QCoreApplication>

#include <iostream>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // The names decide where the settings are, for the window and the command line alike.
    QCoreApplication::setApplicationName("Discwell");
    QCoreApplication::setOrganizationName("Discwell");
    QCoreApplication::setApplicationVersion(platform::discwellVersion);
    if (ripper::parseDiscwellCommand(arguments).kind != ripper::DiscwellCommand::Kind::Window) {
        // The command line needs no display: Qt's core alone, no GUI platform. The arguments are
        // read again once the words are in the user's language, so that a usage error is too.
        QCoreApplication application(argc, argv);
        platform::loadTranslations(application, "discwell");
        return ripper::runDiscwellCommand(ripper::parseDiscwellCommand(arguments), std::cin, std::cout, std::cerr);
    }
    QApplication::setDesktopFileName("discwell");
    QApplication application(argc, argv);
    platform::loadTranslations(application, "discwell");
    platform::quitOnTerminationSignals(application);
    platform::Desktop desktop;
    ripper::AppController controller(desktop);
    controller.awakeFromNib();
    return QApplication::exec();
}
