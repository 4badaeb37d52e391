#pragma once
// The window and link tests are one program: each test file registers its
// test under the file's name, and `qt_tests NAME [QTest options]` runs that
// one in a process of its own, with an application object of its own, as a
// program per file would. One program links once instead of once per file.
#include <QApplication>
#include <QCoreApplication>
#include <QTest>

namespace test {

using QtTestMain = int (*)(int argc, char** argv);

// Adds a test under the base name of FILE ("font_page_test" for
// ".../font_page_test.cpp"), for the program's main() to find.
struct QtTestRegistration {
    QtTestRegistration(const char* file, QtTestMain main);
};

}  // namespace test

#define LUMADEX_QT_TEST_REGISTER(mainFunction) \
    static const test::QtTestRegistration mainFunction##Registration(__FILE__, mainFunction)

// What QTEST_MAIN does, as a registered test: a QApplication, then the class.
#define LUMADEX_QTEST_MAIN(TestClass)                   \
    static int TestClass##Main(int argc, char** argv) { \
        QApplication app(argc, argv);                   \
        app.setAttribute(Qt::AA_Use96Dpi, true);        \
        TestClass tc;                                   \
        QTEST_SET_MAIN_SOURCE_PATH                      \
        return QTest::qExec(&tc, argc, argv);           \
    }                                                   \
    LUMADEX_QT_TEST_REGISTER(TestClass##Main)

// What QTEST_GUILESS_MAIN does: a QCoreApplication, then the class.
#define LUMADEX_QTEST_GUILESS_MAIN(TestClass)           \
    static int TestClass##Main(int argc, char** argv) { \
        QCoreApplication app(argc, argv);               \
        TestClass tc;                                   \
        QTEST_SET_MAIN_SOURCE_PATH                      \
        return QTest::qExec(&tc, argc, argv);           \
    }                                                   \
    LUMADEX_QT_TEST_REGISTER(TestClass##Main)
