#pragma once

// The tests read the programs' words in English whatever the machine's language is, with the
// English plural forms ("1 song", "2 songs") both programs load at start.

class QCoreApplication;

namespace testsupport {

// Before the application is made: the locale is C (English words, the C locale's numbers),
// whatever LANG, LC_ALL or LANGUAGE say; programs the tests start inherit it.
void chooseEnglish();
// After: both programs' English plural forms installed.
void loadEnglish(QCoreApplication& application);

} // namespace testsupport
