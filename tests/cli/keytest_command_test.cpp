// lumadex-cli keytest, run as a real process against a pseudo-terminal that
// stands in for the board: the board hears "Connect Key", then reports the
// keys an operator would press.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <vector>

#include "core/model/project.h"
#include "core/model/project_file.h"
#include "support/cli_runner.h"
#include "support/pty_line.h"
#include "support/temp_dir.h"

namespace lumadex {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Key-table values that keytest prints as IR_PLAY, IR_PAUSE and IR_STOP in the expected outputs
// below.
constexpr std::uint8_t kIrPlay = 0x12;
constexpr std::uint8_t kIrPause = 0x13;
constexpr std::uint8_t kIrStop = 0x14;

// "Connect Key" as it arrives: Key connect 1, 1, then the link reset sequence.
const Bytes kConnectKey = {0x50, 0x26, 0x50, 0x01, 0x50, 0x01, 0x02, 0x00, 0x00, 0x13, 0x01, 0x00};

// A front-panel key report: six bytes, with the key code in the fifth place, after the 0x0F, 0x0F
// pair.
Bytes panelKey(std::uint8_t code) {
    return {0x00, 0x00, 0x0F, 0x0F, code, 0x00};
}
// A remote key as the board reports it: custom code, custom sub code, key value.
Bytes remoteKey(std::uint8_t custom, std::uint8_t sub, std::uint8_t value) {
    // 18 bytes: each value sits two places after its marker 0xF1, 0xF2 or 0xF3, and the rest is
    // zeros.
    return {0, 0, 0xF1, 0, custom, 0, 0, 0, 0xF2, 0, sub, 0, 0, 0, 0xF3, 0, value, 0};
}
// Concatenates the reports in order, so a case's keys reach the line in one send.
Bytes join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Three front-panel keys and two remote keys, with the custom codes 0x00, 0xFF.
struct KeyDesign {
    // vfdKeyTable is indexed by the panel key code (0x02, 0x05, 0x17 in kPanelKeys). irKeyTable
    // slot 0x05 has key value 0x05, and slot 0x25 has key value 0x45.
    KeyDesign() {
        project.vfdKeyTable[0x02] = kIrPlay;
        project.vfdKeyTable[0x05] = kIrStop;
        project.vfdKeyTable[0x17] = kIrPause;
        project.irKeyTable[0x05] = kIrPlay;
        project.irKeyTable[0x25] = kIrPause;  // key value 0x45
        // Only the sub code is set; the custom code stays at 0x00, giving the pair 0x00,0xFF
        // printed below.
        project.header.irSysCode2 = 0xFF;
        save();
    }
    void save() {
        // A failed save aborts the whole test program, so no test runs against a missing design.
        if (!saveProjectFile(file, project)) std::abort();
    }
    // dir must be declared before file: members start in declaration order, and file is built from
    // dir's path.
    test::TempDir dir;
    std::string file = (dir / "panel.vfd").string();
    Project project;
};

// Runs keytest; once "Connect Key" has come through, the board sends `keys`.
test::PtyRun keytest(const test::PtyLine& pty, std::vector<std::string> args, const Bytes& keys,
                     int signal = 0) {
    // The callback can run many times during one run; answered makes sure the keys are sent only
    // once.
    bool answered = false;
    return test::runOnPty(pty, args, [&](const test::PtyRun& sofar, pid_t pid) {
        // Waits only until as many bytes as "Connect Key" have arrived; each test then compares
        // their content with r.line.
        if (answered || sofar.line.size() < kConnectKey.size()) return;
        answered = true;
        pty.send(keys);
        // A signal of 0 means none; otherwise it follows the keys, so the keys may or may not be
        // read first.
        if (signal) ::kill(pid, signal);
    });
}

// The list printed before any key arrives, in ascending code order.
const std::string kPanelKeys =
    "front-panel keys to press (3):\n  0x02 IR_PLAY\n  0x05 IR_STOP\n  0x17 IR_PAUSE\n";

TEST(Keytest, TellsEachKeyOnceAndEndsWhenAllAreSeenOrTheTimeIsUp) {
    KeyDesign d;
    struct Case {
        const char* name;
        std::vector<std::string> options;  // after "keytest DESIGN --port PTY"
        Bytes keys;
        int status;
        std::string out;
        std::string err;
    };
    // Cases: a repeated key is counted once; a 1 s timeout with 0x05 never sent ends with status
    // 1; in panel mode 0x09 is reported as unknown and the remote report is not printed; with --ir
    // a wrong custom code is reported but not counted, and the next right one is; --json gives one
    // event object per line.
    const Case cases[] = {
        {"every key, one twice",
         {},
         join({panelKey(0x05), panelKey(0x05), panelKey(0x02), panelKey(0x17)}),
         0,
         kPanelKeys + "0x05 IR_STOP (1 of 3)\n0x02 IR_PLAY (2 of 3)\n0x17 IR_PAUSE (3 of 3)\n"
                      "all 3 keys seen\n",
         ""},
        {"all but one",
         {"--timeout", "1"},
         join({panelKey(0x02), panelKey(0x17)}),
         1,
         kPanelKeys + "0x02 IR_PLAY (1 of 3)\n0x17 IR_PAUSE (2 of 3)\n"
                      "not seen (1 of 3):\n  0x05 IR_STOP\n",
         "lumadex-cli: 1 of 3 keys not seen within 1 s\n"},
        {"an unknown code and a remote report among them",
         {},
         join({panelKey(0x02), panelKey(0x09), remoteKey(0, 0xFF, 0x05), panelKey(0x05),
               panelKey(0x17)}),
         0,
         kPanelKeys + "0x02 IR_PLAY (1 of 3)\n0x09 unknown\n0x05 IR_STOP (2 of 3)\n"
                      "0x17 IR_PAUSE (3 of 3)\nall 3 keys seen\n",
         ""},
        {"the remote's keys, one with a wrong custom code first",
         {"--ir"},
         join({remoteKey(0x12, 0xFF, 0x45), remoteKey(0x00, 0xFF, 0x45),
               remoteKey(0x00, 0xFF, 0x05)}),
         0,
         "remote keys to press (2), custom code 0x00,0xFF:\n  0x05 IR_PLAY\n  0x45 IR_PAUSE\n"
         "0x45 IR_PAUSE: custom code 0x12,0xFF, not 0x00,0xFF; not counted\n"
         "0x45 IR_PAUSE (1 of 2)\n0x05 IR_PLAY (2 of 2)\nall 2 keys seen\n",
         ""},
        {"a test station's events",
         {"--ir", "--json", "--timeout", "1"},
         join({remoteKey(0x00, 0xFF, 0x05), remoteKey(0x00, 0xFF, 0x07)}),
         1,
         R"({"event":"start","source":"remote","customCode":0,"customSubCode":255,)"
         R"("keys":[{"slot":5,"code":5,"name":"IR_PLAY"},{"slot":37,"code":69,"name":"IR_PAUSE"}]})"
         "\n"
         R"({"event":"seen","code":5,"slot":5,"name":"IR_PLAY","seen":1,"of":2})"
         "\n"
         R"({"event":"unknown","code":7})"
         "\n"
         R"({"event":"timeout","seen":1,"of":2,"missing":[{"slot":37,"code":69,"name":"IR_PAUSE"}]})"
         "\n",
         "lumadex-cli: 1 of 2 keys not seen within 1 s\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own line, so r.line holds only that run's bytes.
        test::PtyLine pty;
        std::vector<std::string> args = {"keytest", d.file, "--port", pty.path};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const test::PtyRun r = keytest(pty, args, c.keys);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
        // The board hears "Connect Key" and nothing else.
        EXPECT_EQ(r.line, kConnectKey);
    }
}

TEST(Keytest, AnInterruptListsTheKeysNotSeen) {
    KeyDesign d;
    test::PtyLine pty;
    const test::PtyRun r =
        keytest(pty, {"keytest", d.file, "--port", pty.path}, panelKey(0x17), SIGINT);
    // 130 is 128 plus SIGINT's number, 2.
    EXPECT_EQ(r.status, 130);
    // The key sent before the signal may or may not have been read by then.
    EXPECT_EQ(r.out.rfind(kPanelKeys, 0), 0u) << r.out;
    EXPECT_NE(r.out.find("not seen ("), std::string::npos) << r.out;
    // 0x02 and 0x05 were never sent, so they are missing whether or not 0x17 was read.
    EXPECT_NE(r.out.find("  0x02 IR_PLAY\n  0x05 IR_STOP\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.err.rfind("lumadex-cli: interrupted; ", 0), 0u) << r.err;
}

TEST(Keytest, RefusalsLeaveThePortAlone) {
    KeyDesign d;
    // A start-up project has no key names assigned in either table, so keytest finds nothing to
    // test.
    Project none;
    const std::string noKeys = (d.dir / "none.vfd").string();
    ASSERT_TRUE(saveProjectFile(noKeys, none));
    struct Case {
        std::vector<std::string> args;  // after "keytest"; PORT stands for the line
        int status;
        std::string errStart;
    };
    // Timeouts must be more than 0 and at most 86400 seconds. A non-number is also a usage error
    // (status 2), and only its prefix is checked. A missing design file fails with status 1.
    const Case cases[] = {
        {{noKeys, "--port", "PORT"},
         1,
         "lumadex-cli: " + noKeys + ": no front-panel key has a name assigned\n"},
        {{noKeys, "--port", "PORT", "--ir"},
         1,
         "lumadex-cli: " + noKeys + ": no remote key has a name assigned\n"},
        {{d.file, "--port", "PORT", "--timeout", "0"},
         2,
         "lumadex-cli: --timeout needs seconds, more than 0 and at most 86400"},
        {{d.file, "--port", "PORT", "--timeout", "soon"}, 2, "lumadex-cli: "},
        {{d.file}, 2, "lumadex-cli: missing --port"},
        {{(d.dir / "absent.vfd").string(), "--port", "PORT"}, 1, "lumadex-cli: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errStart);
        test::PtyLine pty;
        std::vector<std::string> args = {"keytest"};
        for (const std::string& a : c.args) args.push_back(a == "PORT" ? pty.path : a);
        // No callback, so nothing is ever sent to the program.
        const test::PtyRun r = test::runOnPty(pty, args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err.rfind(c.errStart, 0), 0u) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(r.line.empty());
        // If the line settings were never changed, the program did not open or configure the port.
        EXPECT_TRUE(pty.stillCooked()) << "the port was opened";
    }
    // A port path that does not exist, so no pseudo-terminal is needed.
    const test::CliResult absent =
        test::runCli({"keytest", d.file, "--port", "/dev/lumadex-no-such-port"});
    EXPECT_EQ(absent.exitCode, 1);
    EXPECT_EQ(absent.err.rfind("lumadex-cli: /dev/lumadex-no-such-port: cannot open", 0), 0u)
        << absent.err;
}

}  // namespace
}  // namespace lumadex
