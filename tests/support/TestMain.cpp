// GoogleTest's main for the tests that need no Qt application, in a home folder of their own.
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testsupport::useTemporaryHome();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
