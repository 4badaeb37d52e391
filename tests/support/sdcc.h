// Compiling a design's firmware files for the 8051 with SDCC, in the setting
// the firmware build uses: a main file with the BYTE/WORD typedefs and
// VFD_SUPPORT that includes "vfd_func.h", defines the key names from the
// design's key name table, includes "vfd_cus.h" and the two key table files,
// compiled with -mmcs51 -Dcode=__code -Dxdata=__xdata, with and without
// TEST_VFD.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/firmware/header_generator.h"
#include "core/firmware/key_file.h"
#include "support/temp_dir.h"

namespace lumadex::test {

inline bool sdccAvailable() {
    return std::system("command -v sdcc >/dev/null 2>&1") == 0;
}

struct SdccResult {
    // Both runs exited with 0 and printed nothing at all.
    bool clean = true;
    // What the compiler said, each run introduced by its defines.
    std::string output;
    // The exit status of the (last) run; -1 when it did not exit normally.
    int exitStatus = 0;
};

// Runs a shell command with its standard error joined to its output.
inline SdccResult runSdcc(const std::string& command) {
    SdccResult r;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return {false, "cannot run sdcc", -1};
    char buf[512];
    while (std::fgets(buf, sizeof buf, pipe) != nullptr) r.output += buf;
    const int status = ::pclose(pipe);
    r.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.clean = r.exitStatus == 0 && r.output.empty();
    return r;
}

// The main file. useCharacters reads the character table, as the firmware
// does, so a design without one does not compile.
inline std::string firmwareMain(const Project& p) {
    std::string c =
        "typedef unsigned char BYTE;\n"
        "typedef unsigned short WORD;\n"
        "#define VFD_SUPPORT\n"
        "#include \"vfd_func.h\"\n";
    for (const auto& entry : p.irKeyNameTable) {
        if (entry.keyType == 0) break;
        c += "#define " + entry.nameText() + " " + std::to_string(entry.keyCode) + "\n";
    }
    c += "#include \"vfd_cus.h\"\n"
         "#include \"vfd_key.h\"\n"
         "#include \"ir_key.h\"\n"
         "BYTE __fw_useCharacters(void) { return _pbSegUnit[0]; }\n";
    return c;
}

// Generates every firmware file of the design (from a copy: the text names
// stay as they are) and compiles them.
inline SdccResult compileFirmware(const Project& design) {
    Project p = design;
    TempDir dir;
    const GeneratedHeaders headers = HeaderGenerator::generate(p);
    std::ofstream(dir / "vfd_cus.h", std::ios::binary) << headers.vfdCus;
    std::ofstream(dir / "vfd_func.h", std::ios::binary) << headers.vfdFunc;
    std::ofstream(dir / "vfd_key.h", std::ios::binary)
        << vfdKeyFileText(p, keyIcTypeForDriver(p.header.driverIc));
    std::ofstream(dir / "ir_key.h", std::ios::binary) << irKeyFileText(p);
    std::ofstream(dir / "firmware.c", std::ios::binary) << firmwareMain(p);
    SdccResult all;
    for (const char* testVfd : {"", " -DTEST_VFD"}) {
        const SdccResult r =
            runSdcc("cd '" + dir.path().string() + "' && sdcc -mmcs51 -Dcode=__code " +
                    "-Dxdata=__xdata" + testVfd + " -c firmware.c");
        all.clean = all.clean && r.clean;
        if (!r.output.empty()) all.output += std::string("[") + testVfd + " ]\n" + r.output;
    }
    return all;
}

}  // namespace lumadex::test
