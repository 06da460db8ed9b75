// GoogleTest's main for tests of Qt-core code that need an event loop but no display, in a home
// folder of their own.
#include "tests/support/English.h"
#include "tests/support/TestHome.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testsupport::useTemporaryHome();
    testsupport::chooseEnglish();
    QCoreApplication application(argc, argv);
    testsupport::loadEnglish(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
