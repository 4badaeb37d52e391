#include "support/qt_test_main.h"

#include <cstdio>
#include <map>
#include <string>

namespace test {
namespace {

std::map<std::string, QtTestMain>& registry() {
    static std::map<std::string, QtTestMain> tests;
    return tests;
}

std::string baseName(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

QtTestRegistration::QtTestRegistration(const char* file, QtTestMain main) {
    registry()[baseName(file)] = main;
}

}  // namespace test

// qt_tests NAME [QTest options]: runs the test of NAME's file; without a
// known NAME, lists the names.
int main(int argc, char** argv) {
    const auto& tests = test::registry();
    const auto found = argc >= 2 ? tests.find(argv[1]) : tests.end();
    if (found == tests.end()) {
        std::fputs("usage: qt_tests NAME [QTest options]\nNAME is one of:\n", stderr);
        for (const auto& [name, main] : tests) std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    // The test sees its options as if it were a program of its own.
    argv[1] = argv[0];
    return found->second(argc - 1, argv + 1);
}
