/*
 * Builds phrases and renders them in English: text() renders the arguments first, recursively,
 * then fills them into the pattern.
 */
#include "platform/core/Phrase.h"

#include <ostream>

namespace platform {

// Only the pattern's pointers are kept, so its strings must outlive the phrase, as literals do.
Phrase phrase(PhrasePattern pattern, std::vector<Phrase> arguments) {
    Phrase said;
    said.context = pattern.context;
    said.pattern = pattern.pattern;
    said.arguments = std::move(arguments);
    return said;
}

std::string fillPlaceholders(const std::string& pattern, const std::vector<std::string>& arguments) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // "%1" takes arguments[0]. A number without an argument stays as written, and "%12" is
        // "%1" followed by "2".
        if (pattern[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < arguments.size()) {
            text += arguments[static_cast<std::size_t>(next - '1')];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::ostream& operator<<(std::ostream& out, const Phrase& phrase) { return out << phrase.text(); }

std::string Phrase::text() const {
    if (!*pattern)
        return words;
    std::vector<std::string> filled;
    for (const Phrase& argument : arguments)
        filled.push_back(argument.text());
    return fillPlaceholders(pattern, filled);
}

} // namespace platform
