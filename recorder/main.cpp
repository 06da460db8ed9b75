#include "platform/app/TerminationSignals.h"
#include "platform/app/UserDefaults.h"
#include "platform/core/Version.h"
#include "platform/ui/Desktop.h"
#include "recorder/command/AircaskCommand.h"
#include "recorder/window/Controller.h"

#include <QApplication>
#include <QCoreApplication>

#include <iostream>

int main(int argc, char** argv) {
    const auto command = recorder::parseAircaskCommand(std::vector<std::string>(argv + 1, argv + argc));
    // The names decide where the settings are, for the window and the command line alike.
    QCoreApplication::setApplicationName("Aircask");
    QCoreApplication::setOrganizationName("Aircask");
    QCoreApplication::setApplicationVersion(platform::aircaskVersion);
    if (command.kind != recorder::AircaskCommand::Kind::Window) {
        // The command line needs no display: Qt's core alone, no GUI platform.
        QCoreApplication application(argc, argv);
        return recorder::runAircaskCommand(command, std::cout, std::cerr);
    }
    QApplication::setDesktopFileName("aircask");
    QApplication application(argc, argv);
    platform::quitOnTerminationSignals(application);
    platform::UserDefaults defaults;
    platform::Desktop desktop;
    recorder::Controller controller(defaults, desktop);
    controller.awakeFromNib();
    return QApplication::exec();
}
