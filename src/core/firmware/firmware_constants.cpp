#include "core/firmware/firmware_constants.h"

#include <algorithm>

#include "core/firmware/character_codes.h"

namespace lumadex {

namespace {

template <class Table>
const auto& at(const Table& table, int i) {
    return table[static_cast<std::size_t>(i)];
}

}  // namespace

std::string firmwareTextName(std::string_view name) {
    std::string upper(name);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

void upperCaseTextNames(Project& project) {
    const int n = tableCount(project.textTable);
    for (int m = 0; m < n; ++m) {
        TextRecord& text = project.textTable[static_cast<std::size_t>(m)];
        // Same length as the name up to its NUL: what follows stays.
        const std::string upper = firmwareTextName(text.nameText());
        std::copy(upper.begin(), upper.end(), text.name);
    }
}

std::vector<FirmwareConstant> firmwareConstants(const Project& p) {
    std::vector<FirmwareConstant> out;
    auto add = [&](ConstantSection section, std::string name, long value, DesignPlace place,
                   int position, std::string recordName, std::string_view prefix) {
        out.push_back(
            {section, std::move(name), value, place, position, std::move(recordName), prefix});
        return &out.back();
    };

    const int texts = tableCount(p.textTable);
    for (int m = 0; m < texts; ++m) {
        const TextRecord& t = at(p.textTable, m);
        add(ConstantSection::Texts, "SEG_MSG_" + firmwareTextName(t.nameText()), t.number - 1L,
            DesignPlace::TextTable, m, t.nameText(), "SEG_MSG_");
    }

    const int icons = tableCount(p.iconTable);
    for (int i = 0; i < icons; ++i) {
        // Each icon takes two bytes of _pbVfdMode.
        const std::string name = at(p.iconTable, i).nameText();
        add(ConstantSection::Icons, "VFD_MODE_" + name, 2L * i, DesignPlace::IconTable, i, name,
            "VFD_MODE_");
    }

    // The values are the character codes, so each indexes _pbSegUnit. A
    // record without a name gives no constant, since a define needs a name.
    const CharacterCodes codes(p);
    const DesignPlace chars =
        p.header.segmentSize == 8 ? DesignPlace::Char8Table : DesignPlace::Char14Table;
    for (const CharacterEntry& e : codes.entries())
        if (!e.name.empty())
            add(ConstantSection::Characters, e.name, e.code, chars, e.position, e.name, "");

    // The digit positions the firmware addresses by a fixed name besides
    // their own; then VFD_SEG_MAX, the number of positions.
    const int digits = std::min<int>(p.header.fontCount, static_cast<int>(p.digitTable.size()));
    for (int i = 0; i < digits; ++i) {
        const DigitRecord& d = at(p.digitTable, i);
        if (d.number == 0) continue;
        const std::string name = d.nameText();
        const long v = d.number - 1L;
        auto fixed = [&](const char* macro) {
            add(ConstantSection::Digits, macro, v, DesignPlace::DigitTable, i, name, "")
                ->fixedName = true;
        };
        if (name == "SEG_TITLE_HIGH") fixed("VFD_SEG_TITLE");
        if (name == "SEG_CHAP_HIGH") {
            fixed("VFD_SEG_CHAP");
            fixed("VFD_SEG_TRACK");
        }
        if (name == "SEG_MIN_HIGH") fixed("VFD_SEG_MIN");
        if (name == "SEG_SEC_HIGH") fixed("VFD_SEG_SEC");
        add(ConstantSection::Digits, "VFD_" + name, v, DesignPlace::DigitTable, i, name, "VFD_")
            ->emptyLineAfter = true;
    }
    add(ConstantSection::Digits, "VFD_SEG_MAX", p.header.digitCount, DesignPlace::Settings, -1,
        "digitCount", "")
        ->fixedName = true;
    return out;
}

}  // namespace lumadex
