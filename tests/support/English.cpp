#include "tests/support/English.h"

#include "platform/app/Translations.h"

#include <QCoreApplication>

#include <cstdlib>

namespace testsupport {

void chooseEnglish() {
    ::setenv("LC_ALL", "C.UTF-8", 1);
    ::unsetenv("LANGUAGE");
}

void loadEnglish(QCoreApplication& application) {
    platform::loadTranslations(application, "aircask");
    platform::loadTranslations(application, "discwell");
}

} // namespace testsupport
