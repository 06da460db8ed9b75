#include "platform/ui/Desktop.h"
#include "platform/core/Version.h"
#include "ripper/jobs/DiscwellCommand.h"
#include "ripper/window/AppController.h"

#include <QApplication>
#include <QCoreApplication>

#include <iostream>

int main(int argc, char** argv) {
    const auto command = ripper::parseDiscwellCommand(std::vector<std::string>(argv + 1, argv + argc));
    if (command.kind != ripper::DiscwellCommand::Kind::Window) {
        // The command line needs no display: Qt's core alone, no GUI platform.
        QCoreApplication application(argc, argv);
        QCoreApplication::setApplicationName("Discwell");
        QCoreApplication::setOrganizationName("Discwell");
        QCoreApplication::setApplicationVersion(platform::discwellVersion);
        return ripper::runDiscwellCommand(command, std::cin, std::cout, std::cerr);
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName("Discwell");
    QApplication::setOrganizationName("Discwell");
    QApplication::setApplicationVersion(platform::discwellVersion);
    QApplication::setDesktopFileName("discwell");
    platform::Desktop desktop;
    ripper::AppController controller(desktop);
    controller.awakeFromNib();
    return QApplication::exec();
}
