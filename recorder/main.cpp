#include "platform/ui/Desktop.h"
#include "platform/core/Version.h"
#include "platform/ui/UserDefaults.h"
#include "recorder/command/AircaskCommand.h"
#include "recorder/window/Controller.h"

#include <QApplication>
#include <QCoreApplication>

#include <iostream>

int main(int argc, char** argv) {
    const auto command = recorder::parseAircaskCommand(std::vector<std::string>(argv + 1, argv + argc));
    if (command.kind != recorder::AircaskCommand::Kind::Window) {
        // The command line needs no display: Qt's core alone, no GUI platform.
        QCoreApplication application(argc, argv);
        QCoreApplication::setApplicationName("Aircask");
        QCoreApplication::setOrganizationName("Aircask");
        QCoreApplication::setApplicationVersion(platform::aircaskVersion);
        return recorder::runAircaskCommand(command, std::cout, std::cerr);
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName("Aircask");
    QApplication::setOrganizationName("Aircask");
    QApplication::setApplicationVersion(platform::aircaskVersion);
    QApplication::setDesktopFileName("aircask");
    platform::UserDefaults defaults;
    platform::Desktop desktop;
    recorder::Controller controller(defaults, desktop);
    controller.awakeFromNib();
    return QApplication::exec();
}
