/*
 * Builds the text of the firmware's two key table files, the front-panel table and the IR table,
 * and writes each one to disk. Both builders stream into a GeneratedText, one table entry per line
 * through slotLine. Each entry is commented with the code it answers and holds the key's name from
 * the project's key name table. The front-panel table covers as many slots as the key IC has, and
 * the IR table covers every IrKeyTable slot, labelled with the key value that slot stands for.
 */
#include "core/firmware/key_file.h"

#include <cstdint>

#include "core/board/hex_byte.h"
#include "core/firmware/generated_text.h"
#include "core/firmware/key_names.h"
#include "core/model/text_file.h"

namespace lumadex {

namespace {

void slotLine(GeneratedText& out, const IrKeyNameTable& names, int label, std::uint8_t code) {
    out << "  /*" << hexByte(static_cast<std::uint8_t>(label)) << " */  " << keyNameOf(names, code)
        << ",\n";
}

}  // namespace

int keySlotCount(int keyIcType) {
    return keyIcType == kKeyIcF16311 ? 48 : 24;
}

int keyIcTypeForDriver(int driverIc) {
    return driverIc == 0 ? kKeyIcF16311 : kKeyIcF16312;
}

int irSlotLabel(int slot) {
    // Slot 31 keeps 0x1F, slot 32 becomes 0x40 and slot 63 becomes 0x5F, so the values 0x20 to
    // 0x3F never appear as labels; IrKeyEditor::slotOfKeyValue maps 0x40 back to 32.
    return slot < 32 ? slot : slot + 0x20;
}

std::string vfdKeyFileText(const Project& project, int keyIcType) {
    GeneratedText out;
    out << "#define VFD_KEY_TBL_SIZE   ";
    // The size define is the header's keyScanSize times 8, done in long: 6 gives 48.
    out.dec(project.header.keyScanSize * 8L) << "\n";
    // The first entry follows on the array's own line.
    out << "code const BYTE _pbVFDKeyTbl[VFD_KEY_TBL_SIZE]= {";
    const int slots = keySlotCount(keyIcType);
    // 48 entries for F16311 and 24 otherwise, so vfdKeyTable must hold at least that many.
    for (int i = 0; i < slots; ++i)
        slotLine(out, project.irKeyNameTable, i, project.vfdKeyTable[static_cast<std::size_t>(i)]);
    out << "};";
    return out.bytes();
}

std::string irKeyFileText(const Project& project) {
    GeneratedText out;
    out << "#define IR_CUSTOM_CODE  (_pbIRSysCode[0])\n"
        << "#define IR_CUSTOM_SUB_CODE  (_pbIRSysCode[1])\n"
        << "code const BYTE _pbIRSysCode[2] = {";
    out.hex(project.header.irSysCode1) << ",";
    out.hex(project.header.irSysCode2) << "};\n";
    out << "#define IR_KEY_CODE_MAX  0x60\n"
        << "#define IR_KEY_GAP_START  0x40\n"
        << "#define IR_KEY_GAP_SIZE  0x20\n"
        << "#define IR_KEY_TBL_SIZE   (IR_KEY_CODE_MAX - IR_KEY_GAP_SIZE)\n"
        << "code const BYTE _pbIRKeyTbl[IR_KEY_TBL_SIZE] = {\n";
    // Each slot is labelled through irSlotLabel, so the comments read 0x00 to 0x1F and then 0x40
    // onward.
    for (int s = 0; s < static_cast<int>(project.irKeyTable.size()); ++s)
        slotLine(out, project.irKeyNameTable, irSlotLabel(s),
                 project.irKeyTable[static_cast<std::size_t>(s)]);
    out << "};";
    return out.bytes();
}

Status writeVfdKeyFile(const Project& project, int keyIcType, const std::filesystem::path& path) {
    return writeTextFile(path, vfdKeyFileText(project, keyIcType));
}

Status writeIrKeyFile(const Project& project, const std::filesystem::path& path) {
    return writeTextFile(path, irKeyFileText(project));
}

}  // namespace lumadex
