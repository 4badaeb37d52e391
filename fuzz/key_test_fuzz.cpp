// The key test over arbitrary byte streams from the board, as lumadex-cli
// keytest reads them from a serial line. The first bytes make the design (the
// display driver, the remote's custom codes, which slots are assigned); the
// rest is the stream. Beside the sanitizers' checks: every key is told seen
// at most once and the count follows, an unknown code names no key, a stuck
// frame never stops later reports, and every event prints as one line in
// both forms.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "core/keys/key_test.h"
#include "core/model/project.h"

namespace {

bool oneLine(const std::string& s) {
    return !s.empty() && s.back() == '\n' && s.find('\n') == s.size() - 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) return 0;
    lumadex::Project project;
    project.header.driverIc = data[0];
    project.header.irSysCode1 = data[1];
    project.header.irSysCode2 = data[2];
    // Byte 3 spreads key codes over the slots: every slot whose number it
    // divides (plus one) gets a code, some of them codes no name carries.
    const unsigned step = data[3] % 16 + 1;
    for (std::size_t slot = 0; slot < project.vfdKeyTable.size(); slot += step)
        project.vfdKeyTable[slot] = static_cast<std::uint8_t>(slot * 7 + data[4]);
    for (std::size_t slot = 0; slot < project.irKeyTable.size(); slot += step)
        project.irKeyTable[slot] = static_cast<std::uint8_t>(slot * 5 + data[4]);

    for (const lumadex::KeySource source :
         {lumadex::KeySource::Panel, lumadex::KeySource::Remote}) {
        lumadex::KeyTest test(project, source);
        std::set<std::size_t> seen;
        if (!oneLine(lumadex::keyTestStartJson(test))) std::abort();
        for (std::size_t i = 5; i < size; ++i) {
            for (const lumadex::KeyTestEvent& e : test.byteReceived(data[i])) {
                using Kind = lumadex::KeyTestEvent::Kind;
                if (e.kind == Kind::Seen) {
                    if (!e.key || !seen.insert(*e.key).second) std::abort();
                    if (e.seen != static_cast<int>(seen.size())) std::abort();
                }
                if (e.kind == Kind::Unknown && e.key) std::abort();
                if (e.key && *e.key >= test.keys().size()) std::abort();
                if (!oneLine(lumadex::keyTestEventText(test, e)) ||
                    !oneLine(lumadex::keyTestEventJson(test, e)))
                    std::abort();
            }
            if (const auto key = test.assignments().find(data[i]);
                key && *key >= test.keys().size())
                std::abort();
        }
        if (test.seenCount() != static_cast<int>(seen.size())) std::abort();
        if (test.complete() != (seen.size() == test.keys().size())) std::abort();
        if (test.missing().size() + seen.size() != test.keys().size()) std::abort();
        if (!oneLine(lumadex::keyTestEndJson(test, lumadex::KeyTestEnd::Timeout))) std::abort();
        lumadex::keyTestEndText(test, lumadex::KeyTestEnd::Timeout);
    }
    return 0;
}
