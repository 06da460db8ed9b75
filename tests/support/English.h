#pragma once

// The tests read the programs' words in English whatever the machine's language is, with the
// English plural forms ("1 song", "2 songs") both programs load at start; a test of another
// language speaks it for a while.

#include <string>

class QCoreApplication;

namespace testsupport {

// Before the application is made: the locale is C (English words, the C locale's numbers),
// whatever LANG, LC_ALL or LANGUAGE say, or TEST_LANGUAGE's locale when it names one
// ("de_DE.UTF-8": the window tests run in German too); programs the tests start inherit it.
void chooseEnglish();
// After: both programs' words for that locale installed.
void loadEnglish(QCoreApplication& application);

// Both programs' words, Qt's own and the locale's formats in another language while it lives
// ("de_DE.UTF-8"); then back to what the tests speak.
class Speaking {
public:
    explicit Speaking(const std::string& locale);
    ~Speaking();
    Speaking(const Speaking&) = delete;
    Speaking& operator=(const Speaking&) = delete;

private:
    std::string before_;
};

} // namespace testsupport
