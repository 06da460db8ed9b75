/*
 * Picks the user's language from the environment, installs the matching translators and turns
 * phrases, sizes and resource names into that language. loadTranslations() walks the wanted
 * languages until one has a file for the program, and records what it installed and chose in two
 * variables of this file. These have no lock, so loading and chosenLanguage() must not run at once
 * on different threads.
 */
#include "platform/app/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <map>
#include <vector>

namespace platform {
namespace {

QString chosen;
// What loadTranslations() installed for each program, so that loading again replaces it.
std::map<QString, std::vector<QTranslator*>> installed;

void install(const QString& program, QTranslator* translator) {
    QCoreApplication::installTranslator(translator);
    installed[program].push_back(translator);
}

// The user's languages in order of preference, as "de_DE", "fr": LANGUAGE's list ("fr:de"), then
// the messages locale. Empty when the messages locale is C or POSIX, which mean English whatever
// LANGUAGE says (as gettext has it).
QStringList wantedLanguages() {
    QString messages;
    // The first variable that is not empty decides: an empty LC_ALL lets LC_MESSAGES speak.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qEnvironmentVariable(name);
        if (!messages.isEmpty())
            break;
    }
    // Encoding and modifier are cut off: "de_DE.UTF-8" and "de_DE@euro" both give "de_DE".
    const QString base = messages.section('.', 0, 0).section('@', 0, 0);
    if (base.isEmpty() || base == "C" || base == "POSIX")
        return {};
    QStringList wanted;
    for (const QString& each : qEnvironmentVariable("LANGUAGE").split(':', Qt::SkipEmptyParts))
        wanted << each.section('.', 0, 0).section('@', 0, 0);
    // The locale itself comes last: LANGUAGE "fr:de" with LANG "de_DE.UTF-8" gives fr, de, de_DE.
    wanted << base;
    return wanted;
}

} // namespace

QString translationsFolder(const QString& program) {
    return QCoreApplication::applicationDirPath() + "/../share/" + program + "/translations";
}

QString loadTranslations(QCoreApplication& application, const QString& program) {
    for (QTranslator* translator : installed[program]) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    // The pointers just deleted must go, or the next load would delete them again.
    installed[program].clear();
    const QString folder = translationsFolder(program);
    // Installed first because Qt asks the newest translator first: the chosen language answers
    // before the English file.
    auto* english = new QTranslator(&application);
    if (english->load(program + "_en", folder))
        install(program, english);
    else
        delete english;
    chosen.clear();
    for (const QString& wanted : wantedLanguages()) {
        const QString language = QLocale(wanted).name().section('_', 0, 0);
        // English needs no further file, so it ends the search: with "en:de" German is never
        // tried, and the result stays empty.
        if (language == "en")
            break;
        auto* words = new QTranslator(&application);
        if (!words->load(program + "_" + language, folder)) {
            delete words;
            continue;
        }
        install(program, words);
        auto* qt = new QTranslator(&application);
        if (qt->load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            install(program, qt);
        else
            delete qt;
        chosen = language;
        break;
    }
    return chosen;
}

QString localizedResource(const QString& resource, const QString& language) {
    if (language.isEmpty())
        return resource;
    const QFileInfo info(resource);
    // Only the last suffix is split off: "notes.v2.html" in German becomes "notes.v2.de.html".
    const QString localized = info.path() + "/" + info.completeBaseName() + "." + language + "." + info.suffix();
    return QFileInfo::exists(localized) ? localized : resource;
}

QString sizeText(unsigned long long bytes) {
    // SI units count in thousands, with one decimal: 4100000 bytes are 4.1 MB.
    return QLocale().formattedDataSize(static_cast<qint64>(bytes), 1, QLocale::DataSizeSIFormat);
}

// Works from the inside out: each argument is itself a phrase and is translated before it fills
// its place in the translated pattern. An empty pattern marks plain words, given back
// untranslated, which ends the recursion.
QString say(const Phrase& phrase) {
    if (!*phrase.pattern)
        return QString::fromStdString(phrase.words);
    std::vector<std::string> arguments;
    for (const Phrase& argument : phrase.arguments)
        arguments.push_back(say(argument).toStdString());
    const QString pattern = QCoreApplication::translate(phrase.context, phrase.pattern);
    return QString::fromStdString(fillPlaceholders(pattern.toStdString(), arguments));
}

QString chosenLanguage() { return chosen; }

} // namespace platform
