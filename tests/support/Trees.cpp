/*
 * Derives the build tree from the running executable's path, then reads the source tree from that
 * build's CMake cache.
 */
#include "tests/support/Trees.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace testsupport {

const std::string& buildTree() {
    // Drops the file name and its directory: /b/bin/t gives /b.
    static const std::string tree = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    return tree;
}

const std::string& sourceTree() {
    static const std::string tree = [] {
        const std::string cache = buildTree() + "/CMakeCache.txt";
        std::ifstream in(cache);
        const std::string key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
        for (std::string line; std::getline(in, line);)
            if (line.rfind(key, 0) == 0)
                return line.substr(key.size());
        // An unopenable cache also ends here; the static stays uninitialised, so the next call
        // retries.
        throw std::runtime_error(cache + " does not name the source tree");
    }();
    return tree;
}

} // namespace testsupport
