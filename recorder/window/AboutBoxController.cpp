/*
 * Hands the controller's web and mail addresses to the desktop through one helper, which shows an
 * address in a message when it could not be opened, so that the user can copy it.
 */
#include "recorder/window/AboutBoxController.h"

#include "platform/core/Version.h"

#include "platform/ui/Desktop.h"

#include <QApplication>

namespace recorder {

namespace {

void open(platform::Desktop& desktop, const QString& url) {
    if (!desktop.openURL(url))
        platform::showHandOffFailure(QApplication::activeWindow(),
                                     QObject::tr("No program could open %1. Copy the address into your browser "
                                                 "or mail program.")
                                         .arg(url));
}

} // namespace

void AboutBoxController::brindle() { open(desktop_, homePage); }
void AboutBoxController::support() { open(desktop_, supportPage); }
// The program's version replaces %1 in the subject, so a mail names the version it was sent from.
QString AboutBoxController::mail() {
    return QString("mailto:support@aircask.example.org?subject=Aircask(%1)").arg(platform::aircaskVersion);
}

void AboutBoxController::email() { open(desktop_, mail()); }

} // namespace recorder
