/*
 * Lists the names in a CD folder in number order and turns what the user picked into a folder plus
 * track names. The mounted test and the choice of a folder both go through getTracksAtPath, so
 * they see the same listing. Nothing here keeps state: the folder is read afresh at each call.
 */
#include "ripper/source/CdSource.h"

#include "platform/core/Files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace ripper {
namespace {

// Compares names with runs of digits taken as numbers.
bool naturalLess(const std::string& a, const std::string& b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
            std::size_t ei = i, ej = j;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei])))
                ++ei;
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej])))
                ++ej;
            std::string na = a.substr(i, ei - i), nb = b.substr(j, ej - j);
            // Dropping leading zeros lets length stand for size, so no number is converted and
            // none can overflow: "02" becomes "2", shorter than "10", and sorts first. A run of
            // zeros becomes empty.
            na.erase(0, std::min(na.find_first_not_of('0'), na.size()));
            nb.erase(0, std::min(nb.find_first_not_of('0'), nb.size()));
            if (na.size() != nb.size())
                return na.size() < nb.size();
            if (na != nb)
                return na < nb;
            i = ei;
            j = ej;
        } else {
            if (a[i] != b[j])
                return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    return a.size() - i < b.size() - j;
}

} // namespace

std::optional<std::vector<std::string>> getTracksAtPath(const std::string& path,
                                                        const std::vector<std::string>& coming) {
    if (!platform::isDirectory(path))
        return std::nullopt;
    auto names = platform::listDirectory(path);
    // A track that has become whole in the meantime is already listed, so it is not added twice.
    for (const auto& name : coming)
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    // Names such as "1" and "01" compare equal, and the stable sort leaves them in listing order.
    std::stable_sort(names.begin(), names.end(), naturalLess);
    return names;
}

bool audioCDIsMounted(const std::string& path) {
    const auto names = getTracksAtPath(path);
    return names && !names->empty();
}

std::optional<ChosenSource> chooseSource(const std::vector<std::string>& items) {
    if (items.empty())
        return std::nullopt;
    ChosenSource source;
    if (platform::isDirectory(items.front())) {
        source.cdFolder = items.front();
        source.chosenTracks = getTracksAtPath(items.front()).value_or(std::vector<std::string>{});
        return source;
    }
    source.cdFolder = std::filesystem::path(items.front()).parent_path().string();
    for (const auto& item : items)
        source.chosenTracks.push_back(platform::lastPathComponent(item));
    return source;
}

} // namespace ripper
