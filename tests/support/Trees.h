#pragma once

#include <string>

namespace testsupport {

// The build tree of the running test program, whose programs lie in "<build tree>/bin". Found at
// run time rather than compiled in, so that the compiled tests do not depend on where the tree
// was checked out and a build in another clone reuses them from the compiler cache.
const std::string& buildTree();

// The source tree that build tree was configured from (as its CMakeCache.txt names it).
const std::string& sourceTree();

} // namespace testsupport
