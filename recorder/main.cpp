#include "platform/app/TerminationSignals.h"
#include "platform/app/Translations.h"
#include "platform/app/UserDefaults.h"
#include "platform/core/Version.h"
#include "platform/ui/Desktop.h"
#include "recorder/command/AircaskCommand.h"
#include "recorder/window/Controller.h"

#include <QApplication>
#include <QCoreApplication>

#include <iostream>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // The names decide where the settings are, for the window and the command line alike.
    QCoreApplication::setApplicationName("Aircask");
    QCoreApplication::setOrganizationName("Aircask");
    QCoreApplication::setApplicationVersion(platform::aircaskVersion);
    if (recorder::parseAircaskCommand(arguments).kind != recorder::AircaskCommand::Kind::Window) {
        // The command line needs no display: Qt's core alone, no GUI platform. The arguments are
        // read again once the words are in the user's language, so that a usage error is too.
        QCoreApplication application(argc, argv);
        platform::loadTranslations(application, "aircask");
        return recorder::runAircaskCommand(recorder::parseAircaskCommand(arguments), std::cout, std::cerr);
    }
    QApplication::setDesktopFileName("aircask");
    QApplication application(argc, argv);
    platform::loadTranslations(application, "aircask");
    platform::quitOnTerminationSignals(application);
    platform::UserDefaults defaults;
    platform::Desktop desktop;
    recorder::Controller controller(defaults, desktop);
    controller.awakeFromNib();
    return QApplication::exec();
}
