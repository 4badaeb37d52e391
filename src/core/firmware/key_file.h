// The key table files of the firmware: the front-panel file with the array
// _pbVFDKeyTbl, indexed by the scan code a panel key reports, and the IR file
// with the remote's custom codes _pbIRSysCode and the array _pbIRKeyTbl,
// indexed by the key value a remote key sends. Each entry is a key name, which
// the firmware defines elsewhere.
#pragma once

#include <filesystem>
#include <string>

#include "core/model/project.h"
#include "core/model/status.h"

namespace lumadex {

// The key IC of the front panel: 0 is "F16311" with 48 key slots, any other
// value counts as "F16312" with 24.
inline constexpr int kKeyIcF16311 = 0;
inline constexpr int kKeyIcF16312 = 1;

int keySlotCount(int keyIcType);
// The key IC a project load selects: F16311 for the 16311 display driver,
// F16312 for every other driver.
int keyIcTypeForDriver(int driverIc);

// The code an IR key slot stands for: slots 0 to 31 hold the key values 0x00
// to 0x1F, slots 32 to 63 the values 0x40 to 0x5F.
int irSlotLabel(int slot);

// The exact bytes of the front-panel key table file (CR LF line ends).
std::string vfdKeyFileText(const Project& project, int keyIcType);
// The exact bytes of the IR key table file (CR LF line ends).
std::string irKeyFileText(const Project& project);

// Both write through a temporary file, so a failed write leaves any file
// already there untouched; the message names the file and the reason.
Status writeVfdKeyFile(const Project& project, int keyIcType, const std::filesystem::path& path);
Status writeIrKeyFile(const Project& project, const std::filesystem::path& path);

}  // namespace lumadex
