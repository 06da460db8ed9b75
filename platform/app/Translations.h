#pragma once

// The program's words in the user's language. The language is the desktop's: LANGUAGE, then
// LC_ALL, LC_MESSAGES and LANG, as every Linux program reads them; "C" and "POSIX" mean English.

#include "platform/core/Phrase.h"

#include <QString>

class QCoreApplication;

namespace platform {

// Installs the program's translation for the user's language (from "<program>_<language>.qm"
// in translationsFolder()) and Qt's own (qtbase), so that Qt's buttons and dialogs match. The
// program's English file, which holds only its plural forms ("1 track", "2 tracks"), is always
// installed beneath. Loading again (after the environment changed) replaces what the last load
// installed for the program. Returns the language chosen ("de", "fr"), or "" for English.
QString loadTranslations(QCoreApplication& application, const QString& program);

// "<the program's folder>/../share/<program>/translations", in the build tree and the installed
// tree alike.
QString translationsFolder(const QString& program);

// A resource in the chosen language when there is one: ":/aircask/help.html" becomes
// ":/aircask/help.de.html" when that exists and German was chosen; the resource itself otherwise.
QString localizedResource(const QString& resource, const QString& language);

// A size as the user's locale writes it: "4.1 MB", "4,1 MB" in German; "999 bytes".
QString sizeText(unsigned long long bytes);

// A phrase made below the views, in the user's language.
QString say(const Phrase& phrase);

// The language loadTranslations() chose ("" until then, and for English).
QString chosenLanguage();

} // namespace platform
