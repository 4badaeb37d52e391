// What a key editor tells the window that shows its reports: a board report
// brought a new value, which the window shows in red in the report's box.
#pragma once

#include <cstdint>

namespace lumadex {

enum class KeyReport {
    PanelKey,       // a front-panel key's scan code
    CustomCode,     // the remote's custom code
    CustomSubCode,  // the remote's custom sub code
    KeyValue,       // the value of a remote key
};

class KeyReportListener {
public:
    virtual ~KeyReportListener() = default;
    virtual void keyReported(KeyReport kind, std::uint8_t value) = 0;
};

}  // namespace lumadex
