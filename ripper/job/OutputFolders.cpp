#include "ripper/job/OutputFolders.h"

#include "platform/core/Files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

namespace ripper {
namespace {

std::string parentOf(const std::string& path) {
    const std::string parent = std::filesystem::path(path).parent_path().string();
    return parent.empty() ? "." : parent;
}

// `candidate`, or the first of "<candidate> (2)", "<candidate> (3)", ... that this call creates
// itself: mkdir either makes a folder or finds the name taken (by anything) and goes on, so two
// jobs never share a folder and nothing already there is written into.
std::optional<std::string> createFirstFree(const std::string& candidate, platform::Phrase* error) {
    // The folder it goes into is made when missing: a first run has no Music folder yet.
    std::error_code made;
    std::filesystem::create_directories(parentOf(candidate), made);
    std::string folder = candidate;
    for (int k = 2; k < 100000; ++k) {
        if (::mkdir(folder.c_str(), 0755) == 0)
            return folder;
        if (errno != EEXIST) {
            if (error)
                *error =
                    platform::phrase(PHRASE("OutputFolders", "The folder \u201c%1\u201d could not be created: %2."),
                                     {folder, std::string(std::strerror(errno))});
            return std::nullopt;
        }
        folder = candidate + " (" + std::to_string(k) + ")";
    }
    if (error)
        *error = platform::phrase(PHRASE("OutputFolders", "Every name for the folder \u201c%1\u201d is taken."),
                                  {candidate});
    return std::nullopt;
}

} // namespace

std::optional<std::string> createUniqueFolderAtPath(const std::string& path, const std::optional<std::string>& name,
                                                    platform::Phrase* error) {
    if (!name)
        return createFirstFree(path, error);
    return createFirstFree(platform::joinPath(parentOf(path), platform::safeFileName(*name)), error);
}

std::optional<std::string> createUniqueNestedFolderAtPath(const std::string& path, const std::string& artist,
                                                          const std::string& album, platform::Phrase* error) {
    const std::string artistFolder = platform::joinPath(parentOf(path), platform::safeFileName(artist));
    return createFirstFree(platform::joinPath(artistFolder, platform::safeFileName(album)), error);
}

} // namespace ripper
