#include "platform/app/TerminationSignals.h"
#include "platform/core/Version.h"
#include "platform/ui/Desktop.h"
#include "ripper/command/DiscwellCommand.h"
#include "ripper/window/AppController.h"

#include <QApplication>
#include <QCoreApplication>

#include <iostream>

int main(int argc, char** argv) {
    const auto command = ripper::parseDiscwellCommand(std::vector<std::string>(argv + 1, argv + argc));
    // The names decide where the settings are, for the window and the command line alike.
    QCoreApplication::setApplicationName("Discwell");
    QCoreApplication::setOrganizationName("Discwell");
    QCoreApplication::setApplicationVersion(platform::discwellVersion);
    if (command.kind != ripper::DiscwellCommand::Kind::Window) {
        // The command line needs no display: Qt's core alone, no GUI platform.
        QCoreApplication application(argc, argv);
        return ripper::runDiscwellCommand(command, std::cin, std::cout, std::cerr);
    }
    QApplication::setDesktopFileName("discwell");
    QApplication application(argc, argv);
    platform::quitOnTerminationSignals(application);
    platform::Desktop desktop;
    ripper::AppController controller(desktop);
    controller.awakeFromNib();
    return QApplication::exec();
}
