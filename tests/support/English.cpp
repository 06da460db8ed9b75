/*
 * Switches language through LC_ALL, Qt's default locale and the translations of both programs. The
 * environment is set before loadBoth() runs, and loadBoth() needs an existing application object.
 */
#include "tests/support/English.h"

#include "platform/app/Translations.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdlib>

namespace testsupport {
namespace {

void loadBoth() {
    platform::loadTranslations(*QCoreApplication::instance(), "aircask");
    platform::loadTranslations(*QCoreApplication::instance(), "discwell");
}

} // namespace

void chooseEnglish() {
    const char* language = std::getenv("TEST_LANGUAGE");
    ::setenv("LC_ALL", language && *language ? language : "C.UTF-8", 1);
    ::unsetenv("LANGUAGE");
}

void loadEnglish(QCoreApplication&) { loadBoth(); }

// Copied at once, because setenv may invalidate getenv's pointer. An unset variable is remembered
// as "".
Speaking::Speaking(const std::string& locale) : before_(std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "") {
    ::setenv("LC_ALL", locale.c_str(), 1);
    // Cuts off the encoding: "de_DE.UTF-8" becomes "de_DE".
    QLocale::setDefault(QLocale(QString::fromStdString(locale).section('.', 0, 0)));
    loadBoth();
}

Speaking::~Speaking() {
    ::setenv("LC_ALL", before_.c_str(), 1);
    QLocale::setDefault(QLocale(QString::fromStdString(before_).section('.', 0, 0)));
    loadBoth();
}

} // namespace testsupport
