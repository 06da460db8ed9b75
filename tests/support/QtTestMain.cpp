// GoogleTest's main for tests that need a QApplication: Qt's offscreen platform unless a
// display platform is asked for, so the window tests run without a display, and a home folder
// of their own.
#include "tests/support/English.h"
#include "tests/support/TestHome.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    testsupport::useTemporaryHome();
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testsupport::chooseEnglish();
    QApplication application(argc, argv);
    testsupport::loadEnglish(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
