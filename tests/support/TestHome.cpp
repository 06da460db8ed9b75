/*
 * Keeps the programs under test away from the user's own settings, in two ways: useTemporaryHome()
 * changes the environment of the running process, while firstRunEnvironment() just builds
 * variables for a child process.
 */
#include "tests/support/TestHome.h"

#include "tests/support/TempDir.h"

#include <cstdlib>
#include <filesystem>

namespace testsupport {

const std::string& useTemporaryHome() {
    // Both statics are set up on the first call, in this order, as the second needs the folder's
    // path; later calls return the same path.
    static const TempDir home;
    static const bool pointed = [] {
        const std::filesystem::path root = home.path();
        const std::pair<const char*, std::filesystem::path> folders[] = {
            {"HOME", root},
            {"XDG_CONFIG_HOME", root / ".config"},
            {"XDG_DATA_HOME", root / ".local/share"},
            {"XDG_CACHE_HOME", root / ".cache"},
            {"XDG_STATE_HOME", root / ".local/state"},
        };
        for (const auto& [name, folder] : folders) {
            std::filesystem::create_directories(folder);
            ::setenv(name, folder.c_str(), 1);
        }
        return true;
    }();
    (void)pointed;
    return home.path();
}

// Creates no folders. The empty values at the end make ChildProcess remove those variables.
std::map<std::string, std::string> firstRunEnvironment(const std::string& home) {
    return {{"HOME", home},
            {"XDG_CONFIG_HOME", home + "/.config"},
            {"XDG_DATA_HOME", home + "/.local/share"},
            {"XDG_CACHE_HOME", home + "/.cache"},
            {"XDG_STATE_HOME", home + "/.local/state"},
            {"DISPLAY", ""},
            {"WAYLAND_DISPLAY", ""},
            {"QT_QPA_PLATFORM", ""}};
}

} // namespace testsupport
