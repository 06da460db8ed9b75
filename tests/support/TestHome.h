#pragma once

#include <map>
#include <string>

namespace testsupport {

// Points HOME and the XDG folders (config, data, cache, state) at a fresh temporary folder for
// the rest of the process, removed at exit: settings, caches and the trash that the code under
// test writes never reach the user's home or the source tree. Every test program's main calls
// it first; it returns the folder.
const std::string& useTemporaryHome();

// The environment of a first run of one of the programs in `home`, an empty folder: HOME and the
// XDG folders below it, no display and no Qt platform forced (so a command line needs none).
std::map<std::string, std::string> firstRunEnvironment(const std::string& home);

} // namespace testsupport
