#pragma once

// A sentence that code below the views must tell (why a disc could not be read, why a service
// gave no answer), as a value: the sentence's English pattern with its placeholders, marked for
// the translations with PHRASE(), and what fills them: names, paths and other programs' own
// words as they are, or further phrases. The views say it in the user's language
// (platform::say, in platform/app); the log and the tests read it in English (text()).
//   *problem = platform::phrase(PHRASE("AudioCd", "The disc in “%1” has no tracks."), {path});

#include <iosfwd>
#include <string>
#include <vector>

namespace platform {

// A sentence's English pattern and the translations' context it is kept in. lupdate reads
// PHRASE(context, pattern) as it reads QT_TRANSLATE_NOOP.
struct PhrasePattern {
    const char* context;
    const char* pattern;
};
#define PHRASE(context, pattern) (::platform::PhrasePattern{context, pattern})

struct Phrase {
    Phrase() = default;
    // Words said as they are: a name, a path, a server's own words.
    Phrase(std::string words) : words(std::move(words)) {} // NOLINT: a plain string is such words
    Phrase(const char* words) : words(words) {}            // NOLINT

    const char* context = "";
    const char* pattern = ""; // "" for words said as they are
    std::string words;
    std::vector<Phrase> arguments; // what fills %1, %2, ...

    bool empty() const { return !*pattern && words.empty(); }
    // In English, its placeholders filled.
    std::string text() const;

    bool operator==(const Phrase& other) const { return text() == other.text(); }
};

Phrase phrase(PhrasePattern pattern, std::vector<Phrase> arguments = {});

// In English, for the log and the tests.
std::ostream& operator<<(std::ostream& out, const Phrase& phrase);

// `pattern` with %1…%9 replaced by `arguments` in one pass (an argument's own "%1" stays).
std::string fillPlaceholders(const std::string& pattern, const std::vector<std::string>& arguments);

} // namespace platform
