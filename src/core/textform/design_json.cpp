/*
 * Converts a design (Project) to and from its JSON text form. designJsonText fills an ordered JSON
 * object with the settings and then each table, rendered through a TableForm (a render and parse
 * pair). Any record the readable list cannot give back byte for byte is kept as hex under "extra",
 * and layout prints the result. readDesignJson parses the text, checks the format field, and then
 * readDesign fills a fresh Project: settings first, then the character tables before the texts
 * that name their patterns, the texts before the cross direct records that name them, and the key
 * names before the key slots. Faults travel as FieldError with a dotted path such as
 * "digits[2].name", and they end up as printable Status messages.
 */
#include "core/textform/design_json.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "core/board/hex_byte.h"
#include "core/model/driver_mode_table.h"
#include "core/model/header_limits.h"
#include "core/model/key_types.h"

namespace lumadex {

namespace {

using Json = nlohmann::ordered_json;

// ---- faults ----------------------------------------------------------------

// A fault in the text: the path of the field and what is wrong with it.
struct FieldError : std::runtime_error {
    // The message is "digits[2].name: reason". An empty path gives the reason alone, as
    // member(design, "format", "") does with "the field "format" is missing".
    FieldError(const std::string& path, const std::string& reason)
        : std::runtime_error(path.empty() ? reason : path + ": " + reason) {}
};

// A value as a message shows it. Lists and objects are only named: printing
// them whole could take as deep a recursion as the text nests.
std::string quotedValue(const Json& j) {
    // A string dumps with its quotes and escapes. Anything longer than 60 characters keeps its
    // first 57 and gains "...", so a 100-character dump shows as exactly 60 characters.
    if (j.is_array()) return "a list";
    if (j.is_object()) return "an object";
    std::string s = j.dump();
    return s.size() > 60 ? s.substr(0, 57) + "..." : s;
}

// ---- names: Latin-1 bytes in the design, UTF-8 in the text ------------------

std::string latin1FromUtf8(const std::string& text, const std::string& path) {
    // ASCII bytes are copied. A lead byte C2 or C3 with a following byte becomes one Latin-1 byte:
    // the lead's low two bits become the top bits and the next byte's low six bits the rest. For
    // example, C3 A9 gives (3 << 6) | 0x29 = 0xE9. Any other byte at or above 0x80, including a C2
    // or C3 at the very end, is refused with the field's path.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < text.size()) {
            out += static_cast<char>(((c & 0x03) << 6) | (text[++i] & 0x3F));
        } else {
            throw FieldError(path, quotedValue(Json(text)) + " holds a character outside Latin-1");
        }
    }
    return out;
}

// What a name field shows: its text up to the first NUL, at most width - 1
// characters (the rest of a damaged, unterminated field goes to the extra part).
template <std::size_t W>
std::string nameOf(const char (&field)[W]) {
    // The W - 1 cut matches the limit setName enforces, so any name shown here reads back through
    // setName. A field whose bytes go past its shown text then differs from what parse rebuilds,
    // and exportTable keeps its raw bytes in the extra part.
    std::string text = fieldText(field);
    if (text.size() > W - 1) text.resize(W - 1);
    return utf8FromLatin1(text);
}

template <std::size_t W>
void setName(char (&field)[W], const Json& j, const std::string& path) {
    // The length is checked after conversion, so it counts Latin-1 bytes, not UTF-8 bytes: "é"
    // counts as one. A NUL is refused because it would end the field early and the name would read
    // back shorter than written.
    if (!j.is_string())
        throw FieldError(path, "a name in quotes is expected, not " + quotedValue(j));
    const std::string text = latin1FromUtf8(j.get<std::string>(), path);
    if (text.size() > W - 1)
        throw FieldError(path, quotedValue(j) + " is too long (at most " + std::to_string(W - 1) +
                                   " characters)");
    if (text.find('\0') != std::string::npos) throw FieldError(path, "a name holds no NUL");
    setFieldText(field, text);
}

// ---- small values --------------------------------------------------------------

std::string hex2(std::uint8_t v) {
    return hexByte(v);
}

bool parseHexByte(std::string_view s, std::uint8_t& out) {
    // Accepts "0x" or "0X" followed by one or two hex digits in either case: "0xF" gives 15 and
    // "0x0b" gives 11. "0x" alone, three digits or a missing prefix fail. With at most two digits,
    // v never passes 255.
    if (s.size() < 3 || s.size() > 4 || s[0] != '0' || (s[1] != 'x' && s[1] != 'X')) return false;
    unsigned v = 0;
    for (const char c : s.substr(2)) {
        v <<= 4;
        if (c >= '0' && c <= '9')
            v |= unsigned(c - '0');
        else if (c >= 'a' && c <= 'f')
            v |= unsigned(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            v |= unsigned(c - 'A' + 10);
        else
            return false;
    }
    out = static_cast<std::uint8_t>(v);
    return true;
}

// A byte given as a number 0..255 or as "0xNN".
std::uint8_t byteValue(const Json& j, const std::string& path) {
    // A non-negative integer may be stored as unsigned or as signed, so each kind is range-checked
    // with its own type. For example, -1 fails as signed, and 300 fails as unsigned. Floats such
    // as 3.0 are not integers and fall through to the string case, where only "0xNN" is accepted.
    if (j.is_number_integer()) {  // signed or not
        const bool inRange = j.is_number_unsigned()
                                 ? j.get<std::uint64_t>() <= 255
                                 : j.get<std::int64_t>() >= 0 && j.get<std::int64_t>() <= 255;
        if (!inRange) throw FieldError(path, j.dump() + " is out of range (0 to 255)");
        return static_cast<std::uint8_t>(j.get<std::uint64_t>());
    }
    std::uint8_t v = 0;
    if (j.is_string() && parseHexByte(j.get<std::string>(), v)) return v;
    throw FieldError(path, quotedValue(j) + " is not a byte (0 to 255 or \"0x00\" to \"0xFF\")");
}

std::string ramBit(std::uint8_t address, std::uint8_t mask) {
    return hex2(address) + "," + hex2(mask);
}

RamPair ramBitValue(const Json& j, const std::string& path) {
    // The string is split at its first comma, and both halves must pass parseHexByte on their own.
    // A blank after the comma ("0x0B, 0x80") therefore fails, because " 0x80" does not start with
    // '0'. Numbers and lists are refused outright.
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        const auto comma = s.find(',');
        RamPair p{};
        if (comma != std::string::npos && parseHexByte(s.substr(0, comma), p.ramAddress) &&
            parseHexByte(s.substr(comma + 1), p.bitMask))
            return p;
    }
    throw FieldError(path, quotedValue(j) + " is not a RAM bit (\"0xAA,0xMM\": address and mask)");
}

// A flag byte: false/true for 0/1, the number for any other value.
Json flagJson(std::uint8_t v) {
    // Only 0 and 1 become booleans. Any other byte stays a number, so flagValue reads back exactly
    // the byte that was there.
    if (v <= 1) return Json(v == 1);
    return Json(v);
}

std::uint8_t flagValue(const Json& j, const std::string& path) {
    if (j.is_boolean()) return j.get<bool>() ? 1 : 0;
    return byteValue(j, path);
}

// ---- segment letters -------------------------------------------------------------

// The letters of a mask or pattern in slot order (A B C D E F G H J K M N P R).
// Bits 14 and 15 have no letter.
std::string segmentLetters(std::uint16_t bits) {
    // The outer loop runs over slots, so letters come out in slot order whatever bit each slot
    // uses. Bits whose index is kSegmentSlots or more are never examined, so they are absent from
    // the letters. A record holding them then fails exportTable's round trip and keeps its raw
    // bytes in extra.
    std::string out;
    for (int slot = 0; slot < kSegmentSlots; ++slot)
        for (int bit = 0; bit < kSegmentSlots; ++bit)
            if (SegmentSlotOrder[static_cast<std::size_t>(bit)] == slot && (bits >> bit) & 1)
                out += kSlotLetters[static_cast<std::size_t>(slot)];
    return out;
}

int slotOfLetter(char letter) {
    // The letter's index in kSlotLetters is its slot. Any character not in kSlotLetters gives -1.
    const auto at = kSlotLetters.find(letter);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::uint16_t segmentBits(const Json& j, const std::string& path) {
    // Letter order does not matter, and a repeated letter only sets the same bits again. An empty
    // string gives 0. Each letter sets every bit that SegmentSlotOrder maps to its slot.
    if (!j.is_string())
        throw FieldError(path, "segment letters in quotes are expected, not " + quotedValue(j));
    std::uint16_t bits = 0;
    for (const char c : j.get<std::string>()) {
        const int slot = slotOfLetter(c);
        if (slot < 0)
            throw FieldError(path, std::string("'") + c + "' is no segment letter (" +
                                       std::string(kSlotLetters) + ")");
        for (int bit = 0; bit < kSegmentSlots; ++bit)
            if (SegmentSlotOrder[static_cast<std::size_t>(bit)] == slot)
                bits |= std::uint16_t(1u << bit);
    }
    return bits;
}

// ---- reading fields ----------------------------------------------------------------

const Json& member(const Json& object, const char* key, const std::string& path) {
    // A missing field is reported at the path of the object that lacks it, not at a path with the
    // field appended.
    const auto it = object.find(key);
    if (it == object.end())
        throw FieldError(path, std::string("the field \"") + key + "\" is missing");
    return *it;
}

std::string join(const std::string& path, const std::string& key) {
    // Top-level fields have an empty parent path, so "settings" is written without a leading dot.
    return path.empty() ? key : path + "." + key;
}

void expectObject(const Json& j, const std::string& path) {
    if (!j.is_object())
        throw FieldError(path, "an object {...} is expected, not " + quotedValue(j));
}

void requireObject(const Json& j, const std::string& path,
                   std::initializer_list<const char*> known) {
    // Only unknown keys are refused here. Required keys are checked later, one by one, through
    // member.
    expectObject(j, path);
    for (const auto& item : j.items()) {
        if (std::none_of(known.begin(), known.end(),
                         [&](const char* k) { return item.key() == k; }))
            throw FieldError(join(path, item.key()), "unknown field");
    }
}

const Json& arrayMember(const Json& object, const char* key, const std::string& path,
                        std::size_t capacity) {
    // The size check comes before any entry is parsed, so importTable's t[i] for i < list.size()
    // stays inside the array.
    const Json& a = member(object, key, path);
    const std::string p = join(path, key);
    if (!a.is_array()) throw FieldError(p, "a list [...] is expected, not " + quotedValue(a));
    if (a.size() > capacity)
        throw FieldError(p, std::to_string(a.size()) + " entries, more than the " +
                                std::to_string(capacity) + " the table holds");
    return a;
}

std::string at(const std::string& path, std::size_t i) {
    // For example, at("cells", 3) gives "cells[3]".
    return path + "[" + std::to_string(i) + "]";
}

// ---- the extra part: raw records the readable part cannot show -------------------------

template <class Record>
std::string hexOf(const Record& r) {
    // Two lowercase hex digits per byte, in memory order: a 4-byte record gives 8 digits.
    // recordFromHex reads each pair by prefixing "0x", so uppercase digits also read back.
    static constexpr char kDigits[] = "0123456789abcdef";
    const auto* p = reinterpret_cast<const std::uint8_t*>(&r);
    std::string s;
    for (std::size_t i = 0; i < sizeof(Record); ++i) {
        s += kDigits[p[i] >> 4];
        s += kDigits[p[i] & 15];
    }
    return s;
}

template <class Record>
Record recordFromHex(const Json& j, const std::string& path) {
    Record r{};
    // The length must be exactly twice the record size. A shorter or longer string is refused
    // before any digit is read.
    if (!j.is_string() || j.get<std::string>().size() != 2 * sizeof(Record))
        throw FieldError(path, "the bytes of a record, " + std::to_string(2 * sizeof(Record)) +
                                   " hexadecimal digits, are expected");
    const std::string s = j.get<std::string>();
    auto* p = reinterpret_cast<std::uint8_t*>(&r);
    for (std::size_t i = 0; i < sizeof(Record); ++i) {
        std::uint8_t v = 0;
        if (!parseHexByte("0x" + s.substr(2 * i, 2), v))
            throw FieldError(path, "\"" + s.substr(2 * i, 2) + "\" is not a hexadecimal byte");
        p[i] = v;
    }
    return r;
}

template <class Record>
bool sameBytes(const Record& a, const Record& b) {
    // The whole object is compared byte by byte, so two records are the same only if every byte
    // matches.
    return std::memcmp(&a, &b, sizeof(Record)) == 0;
}

template <class Record>
bool allZero(const Record& r) {
    // The comparison is against a value-initialized record, the same state importTable starts
    // every position from.
    return sameBytes(r, Record{});
}

// How one table is shown: render a record at its position, and parse the shown
// value back into the record it stands for.
template <class Record>
struct TableForm {
    // render takes the position but none of the forms here use it. parse uses the position to
    // rebuild the record's number (position + 1, or + base), which the list never shows.
    // exportTable calls parse with an empty path.
    std::function<Json(const Record&, std::size_t)> render;
    std::function<Record(const Json&, std::size_t, const std::string&)> parse;
};

// Writes the used records into the list; records that the list does not show
// exactly go into extra: "records" (shown ones whose bytes hold more than the
// list says) and "free" (those past the end of the table that are not zero).
template <class Record, std::size_t N>
void exportTable(const std::array<Record, N>& table, int count, const TableForm<Record>& form,
                 Json& list, Json& extra) {
    // Each used record is rendered, parsed back and compared. If the bytes differ, its hex goes
    // under records["i"]. For example, a digit at position 3 with bit 14 set renders without that
    // bit and parses back without it, so records["3"] keeps its bytes. Positions at or past count
    // appear only when they hold a nonzero byte.
    list = Json::array();
    Json records = Json::object(), free = Json::object();
    for (std::size_t i = 0; i < N; ++i) {
        const Record& r = table[i];
        if (static_cast<int>(i) < count) {
            Json shown = form.render(r, i);
            if (!sameBytes(form.parse(shown, i, ""), r)) records[std::to_string(i)] = hexOf(r);
            list.push_back(std::move(shown));
        } else if (!allZero(r)) {
            free[std::to_string(i)] = hexOf(r);
        }
    }
    // extra ends up an empty object when nothing is hidden. designJsonText adds a table's entry
    // only when it is not empty.
    extra = Json::object();
    if (!records.empty()) extra["records"] = std::move(records);
    if (!free.empty()) extra["free"] = std::move(free);
}

std::size_t extraPosition(const std::string& key, std::size_t capacity, const std::string& path) {
    // Accepts one to four decimal digits, so std::stoul cannot overflow. Leading zeros are allowed
    // ("03" gives 3). The position must be below capacity, so "9999" is refused for a table of 32.
    std::size_t pos = 0;
    bool ok = !key.empty() && key.size() <= 4;
    for (const char c : key) ok = ok && c >= '0' && c <= '9';
    if (ok) pos = std::stoul(key);
    if (!ok || pos >= capacity)
        throw FieldError(join(path, key),
                         "not a record position (0 to " + std::to_string(capacity - 1) + ")");
    return pos;
}

// The table the list and the extra part describe. A shown record takes its
// raw bytes from the extra part only while it still shows as it did, so an
// edit in the list is never undone by hidden bytes; a free record only where
// the list has ended.
template <class Record, std::size_t N>
void importTable(const Json& list, const Json* extra, const TableForm<Record>& form,
                 const std::string& path, const std::string& extraPath,
                 std::array<Record, N>& table) {
    // t starts zeroed, so any position not filled by the list or by a free entry stays zero. The
    // list is parsed first. Raw records then override it only under the rule in the comment above.
    // The table is assigned only after everything has read.
    std::array<Record, N> t{};
    for (std::size_t i = 0; i < list.size(); ++i) t[i] = form.parse(list[i], i, at(path, i));
    if (extra) {
        requireObject(*extra, extraPath, {"records", "free"});
        if (const auto it = extra->find("records"); it != extra->end()) {
            expectObject(*it, join(extraPath, "records"));
            for (const auto& item : it->items()) {
                const std::string p = join(join(extraPath, "records"), item.key());
                const std::size_t pos = extraPosition(item.key(), N, join(extraPath, "records"));
                const Record raw = recordFromHex<Record>(item.value(), p);
                // A records entry is validated (position and hex) even when its position is past
                // the list's end, but it is not applied there.
                if (pos >= list.size()) continue;
                try {
                    // The raw record is accepted only if it shows exactly as the list entry reads
                    // now. For example, if the list still says segments "ABC" and the raw record,
                    // rendered, also says "ABC", the raw bytes (hidden bits included) are taken.
                    // If the list was edited to "ABD", the list wins.
                    if (sameBytes(form.parse(form.render(raw, pos), pos, p), t[pos])) t[pos] = raw;
                } catch (const FieldError&) {
                    // The raw record no longer reads in this design: the list stands.
                }
            }
        }
        if (const auto it = extra->find("free"); it != extra->end()) {
            expectObject(*it, join(extraPath, "free"));
            for (const auto& item : it->items()) {
                const std::size_t pos = extraPosition(item.key(), N, join(extraPath, "free"));
                const Record raw =
                    recordFromHex<Record>(item.value(), join(join(extraPath, "free"), item.key()));
                // Free entries inside the list's range are ignored, so the list always decides the
                // used records.
                if (pos >= list.size()) t[pos] = raw;
            }
        }
    }
    table = t;
}

// Names that stand for exactly one used record of a table.
template <class Record, std::size_t N>
std::map<std::string, int> uniqueNames(const std::array<Record, N>& table, int count) {
    // Empty names are skipped. A name that occurs twice is dropped entirely: "Play", "Play",
    // "Stop" at positions 0, 1, 2 leave only Stop → 2. Keys are Latin-1 text.
    std::map<std::string, int> seen;
    std::set<std::string> repeated;
    for (int i = 0; i < count; ++i) {
        const std::string name = table[static_cast<std::size_t>(i)].nameText();
        if (name.empty()) continue;
        if (!seen.emplace(name, i).second) repeated.insert(name);
    }
    for (const auto& r : repeated) seen.erase(r);
    return seen;
}

// ---- the tables --------------------------------------------------------------------------

TableForm<WheelRecord> wheelForm() {
    // A wheel point shows only its RAM bit. Its number is rebuilt as position + 1, so point 0 has
    // number 1.
    return {[](const WheelRecord& r, std::size_t) { return Json(ramBit(r.ramAddress, r.bitMask)); },
            [](const Json& j, std::size_t i, const std::string& path) {
                const RamPair p = ramBitValue(j, path);
                return WheelRecord{static_cast<std::uint8_t>(i + 1), p.ramAddress, p.bitMask};
            }};
}

TableForm<IconRecord> iconForm() {
    // An icon shows its name and bit. Its number is rebuilt as position + 1.
    return {[](const IconRecord& r, std::size_t) {
                Json j = Json::object();
                j["name"] = nameOf(r.name);
                j["bit"] = ramBit(r.ramAddress, r.bitMask);
                return j;
            },
            [](const Json& j, std::size_t i, const std::string& path) {
                requireObject(j, path, {"name", "bit"});
                IconRecord r{};
                r.number = static_cast<std::uint8_t>(i + 1);
                setName(r.name, member(j, "name", path), join(path, "name"));
                const RamPair p = ramBitValue(member(j, "bit", path), join(path, "bit"));
                r.ramAddress = p.ramAddress;
                r.bitMask = p.bitMask;
                return r;
            }};
}

TableForm<DigitRecord> digitForm() {
    // A slot whose address and mask are both zero is left out. parse leaves missing slots zero, so
    // leaving them out loses nothing.
    return {[](const DigitRecord& r, std::size_t) {
                Json j = Json::object();
                j["name"] = nameOf(r.name);
                j["segments"] = segmentLetters(r.segmentMask());
                for (int s = 0; s < kSegmentSlots; ++s) {
                    const RamPair& p = r.segments[s];
                    if (p.ramAddress != 0 || p.bitMask != 0)
                        j[std::string(1, kSlotLetters[static_cast<std::size_t>(s)])] =
                            ramBit(p.ramAddress, p.bitMask);
                }
                return j;
            },
            [](const Json& j, std::size_t i, const std::string& path) {
                // Each letter key is optional. "segments" sets the mask, and the letter keys set
                // the RAM bits per slot, independently of each other.
                requireObject(j, path,
                              {"name", "segments", "A", "B", "C", "D", "E", "F", "G", "H", "J", "K",
                               "M", "N", "P", "R"});
                DigitRecord r{};
                r.number = static_cast<std::uint8_t>(i + 1);
                setName(r.name, member(j, "name", path), join(path, "name"));
                r.setSegmentMask(segmentBits(member(j, "segments", path), join(path, "segments")));
                for (int s = 0; s < kSegmentSlots; ++s) {
                    const std::string letter(1, kSlotLetters[static_cast<std::size_t>(s)]);
                    if (const auto it = j.find(letter); it != j.end())
                        r.segments[s] = ramBitValue(*it, join(path, letter));
                }
                return r;
            }};
}

// numberBase sets the stored number: char8 patterns are numbered from 1 and char14 patterns from
// 101, each as position + base.
TableForm<CharRecord> charForm(int numberBase) {
    return {[](const CharRecord& r, std::size_t) {
                Json j = Json::object();
                j["name"] = nameOf(r.name);
                j["segments"] = segmentLetters(r.pattern());
                return j;
            },
            [numberBase](const Json& j, std::size_t i, const std::string& path) {
                requireObject(j, path, {"name", "segments"});
                CharRecord r{};
                r.number = static_cast<std::uint8_t>(static_cast<int>(i) + numberBase);
                setName(r.name, member(j, "name", path), join(path, "name"));
                r.setPattern(segmentBits(member(j, "segments", path), join(path, "segments")));
                return r;
            }};
}

// Text cells name the patterns of one table, the one most of the message's
// cells come from: cell value = position (table "8") or 100 + position (table
// "14"). A cell of the other table, of a free record, past the table or of a
// name that repeats shows as its number.
struct CellNames {
    // names maps each unique name to its position. counts holds the used records per table.
    // byPosition is the reverse of names, used when rendering.
    std::map<std::string, int> names[2];  // [0] Char8Table, [1] Char14Table
    int counts[2] = {0, 0};
    std::map<int, std::string> byPosition[2];
};

CellNames cellNames(const Project& p) {
    CellNames c;
    const CharTable* tables[2] = {&p.char8Table, &p.char14Table};
    for (int t = 0; t < 2; ++t) {
        // In readDesign this must run after char8 and char14 have been read into p, because it
        // reads those tables from p.
        c.counts[t] = tableCount(*tables[t]);
        c.names[t] = uniqueNames(*tables[t], c.counts[t]);
        for (const auto& [name, pos] : c.names[t]) c.byPosition[t][pos] = name;
    }
    return c;
}

int tableOfCell(std::uint8_t cell) {
    // Cells 100 and above belong to table "14" (103 is position 3 there); 1 to 99 belong to table
    // "8".
    return cell >= 100 ? 1 : 0;
}

TableForm<TextRecord> textForm(const CellNames& names, int defaultTable) {
    // The nonzero cells are counted per table. A tie, including a message with no cells, takes
    // defaultTable. For example, cells 101, 102, 5 give from = {1, 2}, so the message uses table
    // "14" and cell 5 shows as the number 5.
    return {[&names, defaultTable](const TextRecord& r, std::size_t) {
                // The table most of the message's characters come from.
                int from[2] = {0, 0};
                for (const std::uint8_t c : r.cells)
                    if (c != 0) ++from[tableOfCell(c)];
                const int table = from[0] == from[1] ? defaultTable : from[1] > from[0] ? 1 : 0;
                Json cells = Json::array();
                for (const std::uint8_t c : r.cells) {
                    // A cell is shown by name only if it belongs to the chosen table, lies inside
                    // its used records and has a unique name. A zero cell becomes null. Every
                    // other cell stays a number, which byteValue reads back unchanged.
                    const int pos = c - (table == 1 ? 100 : 0);
                    if (c == 0) {
                        cells.push_back(nullptr);
                    } else if (tableOfCell(c) == table && pos < names.counts[table] &&
                               names.byPosition[table].count(pos)) {
                        cells.push_back(utf8FromLatin1(names.byPosition[table].at(pos)));
                    } else {
                        cells.push_back(c);
                    }
                }
                while (!cells.empty() && cells.back().is_null()) cells.erase(cells.size() - 1);
                Json j = Json::object();
                j["name"] = nameOf(r.name);
                j["table"] = table == 1 ? "14" : "8";
                j["cells"] = std::move(cells);
                return j;
            },
            [&names](const Json& j, std::size_t i, const std::string& path) {
                requireObject(j, path, {"name", "table", "cells"});
                TextRecord r{};
                r.number = static_cast<std::uint8_t>(i + 1);
                setName(r.name, member(j, "name", path), join(path, "name"));
                const Json& t = member(j, "table", path);
                // The table must be the string "8" or "14". The number 8 is refused, because a
                // number never equals a string.
                if (t != "8" && t != "14")
                    throw FieldError(join(path, "table"),
                                     quotedValue(t) + " is not \"8\" or \"14\"");
                const int table = t == "14" ? 1 : 0;
                const Json& cells = arrayMember(j, "cells", path, kTextCells);
                for (std::size_t k = 0; k < cells.size(); ++k) {
                    const std::string p = at(join(path, "cells"), k);
                    const Json& c = cells[k];
                    if (c.is_null()) {
                        r.cells[k] = 0;
                    } else if (c.is_string()) {
                        // A name is looked up only in the table the message names, and only among
                        // unique names. Its cell value is position + 100 for table "14". A number
                        // is taken as it stands through byteValue.
                        const std::string name = latin1FromUtf8(c.get<std::string>(), p);
                        const auto it = names.names[table].find(name);
                        if (it == names.names[table].end())
                            throw FieldError(p, "no pattern of table \"" + t.get<std::string>() +
                                                    "\" is called " + quotedValue(c));
                        r.cells[k] = static_cast<std::uint8_t>(it->second + (table == 1 ? 100 : 0));
                    } else {
                        r.cells[k] = byteValue(c, p);
                    }
                }
                return r;
            }};
}

TableForm<CrossDirectRecord> crossForm(const std::map<std::string, int>& messages, int textCount,
                                       const TextTable& texts) {
    // messageIndex is a text position. It is shown as the text's name only when it lies inside the
    // used texts and the name is unique; otherwise it is shown as the number.
    return {[&messages, textCount, &texts](const CrossDirectRecord& r, std::size_t) {
                Json j = Json::object();
                const std::string name =
                    r.messageIndex < textCount ? texts[r.messageIndex].nameText() : std::string();
                if (!name.empty() && messages.count(name))
                    j["message"] = utf8FromLatin1(name);
                else
                    j["message"] = r.messageIndex;
                Json pairs = Json::array();
                for (int k = 0; k < std::min<int>(r.pairCount, kCrossPairs); ++k)
                    pairs.push_back(ramBit(r.pairs[k].ramAddress, r.pairs[k].bitMask));
                j["pairs"] = std::move(pairs);
                return j;
            },
            [&messages](const Json& j, std::size_t i, const std::string& path) {
                requireObject(j, path, {"message", "pairs"});
                CrossDirectRecord r{};
                r.number = static_cast<std::uint8_t>(i + 1);
                const Json& m = member(j, "message", path);
                if (m.is_string()) {
                    const std::string name =
                        latin1FromUtf8(m.get<std::string>(), join(path, "message"));
                    const auto it = messages.find(name);
                    if (it == messages.end())
                        throw FieldError(join(path, "message"),
                                         "no text message is called " + quotedValue(m));
                    // The stored index is the text's position, not its record number (position +
                    // 1).
                    r.messageIndex = static_cast<std::uint8_t>(it->second);
                } else {
                    r.messageIndex = byteValue(m, join(path, "message"));
                }
                const Json& pairs = arrayMember(j, "pairs", path, kCrossPairs);
                // pairCount comes from the list's length, which arrayMember caps at kCrossPairs. A
                // raw pairCount above kCrossPairs renders at most kCrossPairs pairs and reads back
                // smaller, so that record keeps its bytes in extra.
                r.pairCount = static_cast<std::uint8_t>(pairs.size());
                for (std::size_t k = 0; k < pairs.size(); ++k)
                    r.pairs[k] = ramBitValue(pairs[k], at(join(path, "pairs"), k));
                return r;
            }};
}

TableForm<KeyNameRecord> keyNameForm() {
    return {[](const KeyNameRecord& r, std::size_t) {
                Json j = Json::object();
                j["name"] = nameOf(r.name);
                j["code"] = hex2(r.keyCode);
                // Types 1 to keyTypeNames().size() are shown by name (type 1 is the first name).
                // Any other value, 0 included, is shown as a number.
                if (r.keyType >= 1 && r.keyType <= keyTypeNames().size())
                    j["type"] = std::string(keyTypeNames()[r.keyType - 1u]);
                else
                    j["type"] = r.keyType;
                return j;
            },
            [](const Json& j, std::size_t, const std::string& path) {
                requireObject(j, path, {"name", "code", "type"});
                KeyNameRecord r{};
                setName(r.name, member(j, "name", path), join(path, "name"));
                r.keyCode = byteValue(member(j, "code", path), join(path, "code"));
                const Json& t = member(j, "type", path);
                if (t.is_string()) {
                    const auto it = std::find(keyTypeNames().begin(), keyTypeNames().end(),
                                              t.get<std::string>());
                    if (it == keyTypeNames().end())
                        throw FieldError(join(path, "type"), quotedValue(t) + " is no key type");
                    r.keyType = static_cast<std::uint8_t>(it - keyTypeNames().begin() + 1);
                } else {
                    r.keyType = byteValue(t, join(path, "type"));
                    if (r.keyType == 0)
                        throw FieldError(join(path, "type"),
                                         "0 is no key type (it would end the table)");
                }
                return r;
            }};
}

// Key slots by key name: the name of the first used key name entry with the
// code, when that name stands for one entry only; else the code.
template <std::size_t N>
Json keySlots(const std::array<std::uint8_t, N>& slots, const IrKeyNameTable& names) {
    // Each slot takes the first used key name entry with its code. The name is shown only if it is
    // unique and does not itself read as "0xNN", because readKeySlots takes such a string as a
    // code. For example, a key named "0x10" with code 0x05 would read back as 0x10, so "0x05" is
    // written instead.
    const int count = tableCount(names);
    const auto unique = uniqueNames(names, count);
    Json list = Json::array();
    for (const std::uint8_t code : slots) {
        std::string name;
        for (int i = 0; i < count; ++i)
            if (names[static_cast<std::size_t>(i)].keyCode == code) {
                name = names[static_cast<std::size_t>(i)].nameText();
                break;
            }
        std::uint8_t looksHex = 0;
        if (!name.empty() && unique.count(name) && !parseHexByte(name, looksHex))
            list.push_back(utf8FromLatin1(name));
        else
            list.push_back(hex2(code));
    }
    return list;
}

template <std::size_t N>
void readKeySlots(const Json& design, const char* key, const IrKeyNameTable& names,
                  std::array<std::uint8_t, N>& slots) {
    // Exactly N entries are required. A string that parses as "0xNN" is a code, any other string
    // is a key name, and a number goes through byteValue. The key name table must already be read,
    // because names are resolved against it.
    const Json& list = member(design, key, "");
    if (!list.is_array() || list.size() != N)
        throw FieldError(key, "a list of exactly " + std::to_string(N) + " key slots is expected");
    const int count = tableCount(names);
    const auto unique = uniqueNames(names, count);
    for (std::size_t i = 0; i < N; ++i) {
        const std::string p = at(key, i);
        const Json& v = list[i];
        std::uint8_t code = 0;
        if (v.is_string() && !parseHexByte(v.get<std::string>(), code)) {
            const std::string name = latin1FromUtf8(v.get<std::string>(), p);
            const auto it = unique.find(name);
            if (it == unique.end()) throw FieldError(p, "no key is called " + quotedValue(v));
            code = names[static_cast<std::size_t>(it->second)].keyCode;
        } else {
            code = byteValue(v, p);
        }
        slots[i] = code;
    }
}

// ---- writing the text ---------------------------------------------------------------------

// One value on one line, with a blank after each comma and colon.
std::string oneLine(const Json& j) {
    // Keys go through Json(...).dump() so that quotes and control characters in them are escaped.
    // Nested values recurse onto the same line.
    if (j.is_object()) {
        std::string s = "{";
        bool first = true;
        for (const auto& item : j.items()) {
            s += (first ? "" : ", ") + Json(item.key()).dump() + ": " + oneLine(item.value());
            first = false;
        }
        return s + "}";
    }
    if (j.is_array()) {
        std::string s = "[";
        for (std::size_t i = 0; i < j.size(); ++i) s += (i ? ", " : "") + oneLine(j[i]);
        return s + "]";
    }
    return j.dump();
}

// The design object with one member per line inside each top-level object and
// one record per line inside each list.
std::string layout(const Json& design) {
    // Top-level members are indented two blanks and their inner entries four. An empty list or
    // object is printed inline, as "[]" or "{}".
    std::string out = "{\n";
    std::size_t n = 0;
    for (const auto& item : design.items()) {
        out += "  " + Json(item.key()).dump() + ": ";
        const Json& v = item.value();
        if ((v.is_array() || v.is_object()) && !v.empty()) {
            const bool isArray = v.is_array();
            out += isArray ? "[\n" : "{\n";
            std::size_t k = 0;
            for (const auto& inner : v.items()) {
                out += "    ";
                if (!isArray) out += Json(inner.key()).dump() + ": ";
                out += oneLine(inner.value());
                out += ++k < v.size() ? ",\n" : "\n";
            }
            out += isArray ? "  ]" : "  }";
        } else {
            out += oneLine(v);
        }
        out += ++n < design.size() ? ",\n" : "\n";
    }
    return out + "}\n";
}

// readDesign refuses any top-level key not listed here. The order of the output comes from the
// insertion order in designJsonText, not from this list.
constexpr const char* kTopLevel[] = {"format", "settings", "digits", "icons",       "wheel",
                                     "char8",  "char14",   "texts",  "crossDirect", "panelKeys",
                                     "irKeys", "keyNames", "extra"};

// readDesign refuses any key inside "settings" that is not listed here.
constexpr const char* kSettings[] = {"driverIc",    "modeSet",       "keyScanSize",    "digitCount",
                                     "segmentSize", "fontCount",     "keyNamesEdited", "irSysCode1",
                                     "irSysCode2",  "crossDirectSet"};

int defaultTextTable(const ProjectHeader& h) {
    // A segment size of 8 makes table "8" the default; any other size makes it "14". The default
    // is used only to break ties when rendering, since parse reads the explicit "table" field.
    return h.segmentSize == 8 ? 0 : 1;
}

}  // namespace

std::string designJsonText(const Project& p) {
    // ordered_json keeps insertion order, so the text lists format, settings and then the tables
    // in the order of the calls below.
    Json design = Json::object();
    design["format"] = kDesignFormat;

    const ProjectHeader& h = p.header;
    Json settings = Json::object();
    const std::string_view driver = DriverModeTable::driverName(h.driverIc);
    // A driver with a known name is written as that name, any other value as its number.
    // readDesign accepts both.
    settings["driverIc"] = driver.empty() ? Json(h.driverIc) : Json(std::string(driver));
    settings["modeSet"] = hex2(h.modeSet);
    settings["keyScanSize"] = h.keyScanSize;
    settings["digitCount"] = h.digitCount;
    settings["segmentSize"] = h.segmentSize;
    settings["fontCount"] = h.fontCount;
    settings["keyNamesEdited"] = flagJson(h.keyNamesEdited);
    settings["irSysCode1"] = hex2(h.irSysCode1);
    settings["irSysCode2"] = hex2(h.irSysCode2);
    settings["crossDirectSet"] = flagJson(h.crossDirectSet);
    design["settings"] = std::move(settings);

    Json extra = Json::object();
    // A table gets an extra entry only when exportTable found hidden or free bytes in it.
    auto table = [&](const char* key, const auto& t, int count, const auto& form) {
        Json list, more;
        exportTable(t, count, form, list, more);
        design[key] = std::move(list);
        if (!more.empty()) extra[key] = std::move(more);
    };
    table("digits", p.digitTable, tableCount(p.digitTable), digitForm());
    table("icons", p.iconTable, tableCount(p.iconTable), iconForm());
    table("wheel", p.wheelTable, tableCount(p.wheelTable), wheelForm());
    table("char8", p.char8Table, tableCount(p.char8Table), charForm(1));
    table("char14", p.char14Table, tableCount(p.char14Table), charForm(101));
    // Built from p's char tables, so text cells name the same patterns that the char8 and char14
    // lists show.
    const CellNames names = cellNames(p);
    const int textCount = tableCount(p.textTable);
    table("texts", p.textTable, textCount, textForm(names, defaultTextTable(h)));
    // Only unique text names can stand for a message in the cross direct records.
    const auto messages = uniqueNames(p.textTable, textCount);
    table("crossDirect", p.crossDirectTable, tableCount(p.crossDirectTable),
          crossForm(messages, textCount, p.textTable));
    // The key slots are written before keyNames, but readDesign reads them after it, so their
    // names resolve.
    design["panelKeys"] = keySlots(p.vfdKeyTable, p.irKeyNameTable);
    design["irKeys"] = keySlots(p.irKeyTable, p.irKeyNameTable);
    table("keyNames", p.irKeyNameTable, tableCount(p.irKeyNameTable), keyNameForm());
    // "extra" appears only when some table needs it. It is the last key, matching kTopLevel.
    if (!extra.empty()) design["extra"] = std::move(extra);
    return layout(design);
}

namespace {

// ---- messages about damaged text ----------------------------------------------------

// The length of the UTF-8 sequence of a printable character that starts at
// s[i], or 0 when the bytes there are no such character (a broken sequence,
// or one of the C1 control characters U+0080 to U+009F).
std::size_t printableUtf8Length(std::string_view s, std::size_t i) {
    // Follows the standard ranges of well-formed UTF-8, and also excludes C2 80 to C2 9F, the C1
    // controls. For example, C3 A9 gives 2, while C2 85 or a lone E2 gives 0.
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = at(i);
    std::size_t n = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2;
        if (lead == 0xC2) low = 0xA0;  // C1 controls
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
    } else {
        return 0;
    }
    // The bounds are checked before the second byte is read, so a sequence cut off at the end
    // gives 0.
    if (i + n > s.size() || at(i + 1) < low || at(i + 1) > high) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
    return n;
}

// A message as it may go onto a terminal or into a box: every byte that is
// not printable text (control characters, broken UTF-8) shows as \xNN.
std::string printable(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // Bytes 0x20 to 0x7E are copied, and well-formed UTF-8 sequences are copied whole. Every
        // other byte becomes \xNN: a tab gives \x09, DEL gives \x7F, and a lone 0xFF gives \xFF.
        if (c >= 0x20 && c < 0x7F) {
            out += s[i++];
            continue;
        }
        if (const std::size_t n = c >= 0x80 ? printableUtf8Length(s, i) : 0) {
            out.append(s.substr(i, n));
            i += n;
            continue;
        }
        static constexpr char kDigits[] = "0123456789ABCDEF";
        out += "\\x";
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
        ++i;
    }
    return out;
}

// "[json.exception.type_error.302] type must be ..." without the bracket.
std::string withoutExceptionName(std::string_view what) {
    // Drops everything up to and including the first "] ", but only when the text starts with '['.
    // Any other text is kept whole.
    const auto end = what.find("] ");
    if (!what.empty() && what.front() == '[' && end != std::string_view::npos)
        what.remove_prefix(end + 2);
    return std::string(what);
}

// Where the JSON parser stopped, and why. A parse that is only looked at, no
// value built: it runs again only for a text that is no JSON.
class SyntaxFaultFinder : public nlohmann::json_sax<Json> {
public:
    // Every value callback accepts its value and keeps nothing, so the parse runs to the end or to
    // the first fault without building a tree.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string& lastRead,
                     const Json::exception& e) override {
        // Records where and why the parser stopped. Returning false ends the parse there.
        found = true;
        at = position;
        shownToken = lastRead;
        reason = withoutExceptionName(e.what());
        return false;
    }

    bool found = false;
    std::size_t at = 0;      // bytes the parser had read, the one it stopped at included
    std::string shownToken;  // what it had read of its last token, as it shows it
    std::string reason;
};

// The parser shows the bytes of a token with control characters as <U+001F>.
std::string shownByParser(std::string_view raw) {
    std::string out;
    for (const char c : raw) {
        // Each byte from 0x00 to 0x1F becomes an 8-character "<U+00NN>", which fits code[9] with
        // its NUL. Other bytes are copied unchanged.
        if (static_cast<unsigned char>(c) <= 0x1F) {
            char code[9];
            std::snprintf(code, sizeof code, "<U+%.4X>", static_cast<unsigned>(c));
            out += code;
        } else {
            out += c;
        }
    }
    return out;
}

// "line 3, column 7: syntax error while parsing object - unexpected ...;
// last read: '...'", with the last read bytes as they are in the text (the
// caller escapes them), and the same place for a number too large for a
// double, which the parser reports without one.
std::string syntaxFault(std::string_view text) {
    SyntaxFaultFinder finder;
    // This second pass runs only after the first parse failed.
    Json::sax_parse(text.begin(), text.end(), &finder);
    if (!finder.found) return "the text is no JSON";

    // The position can count past the last byte, so it is clamped to keep the line count inside
    // the text. The column counts the stopped-at byte, so it starts at 1. For example, in "{\n  x"
    // stopping at x gives at = 5 and lineStart = 2, which is column 3.
    const std::size_t end = std::min(finder.at, text.size());
    std::size_t line = 1, lineStart = 0;
    for (std::size_t i = 0; i < end; ++i)
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    const std::size_t column = finder.at - lineStart;

    std::string reason = finder.reason;
    // The prefix is dropped only when the reason starts with "parse error", because the line and
    // column are written in front of it below.
    if (reason.rfind("parse error", 0) == 0) {
        // "parse error at line 3, column 7: " is said below, in the same words.
        if (const auto colon = reason.find(": "); colon != std::string::npos)
            reason.erase(0, colon + 2);
    }
    const std::string shownLastRead = "; last read: '" + finder.shownToken + "'";
    if (const auto cut = reason.find(shownLastRead); cut != std::string::npos) {
        // What the parser last read are the text's bytes just before where it
        // stopped; they are quoted as they are, to be escaped with the rest.
        std::size_t start = end, width = 0;
        while (start > 0 && width < finder.shownToken.size()) {
            --start;
            width += static_cast<unsigned char>(text[start]) <= 0x1F ? 8 : 1;
        }
        const std::string_view raw = text.substr(start, end - start);
        if (shownByParser(raw) == finder.shownToken)
            reason.replace(cut, shownLastRead.size(), "; last read: '" + std::string(raw) + "'");
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + reason;
}

// Whether the parsed text is the text form: an object with the format field.
// Otherwise the fault says what stands in its place.
void expectDesignFormat(const Json& design) {
    // A JSON value that is not an object, or lacks the right format, leaves isDesignText false, so
    // the loader may still try the bytes as an image.
    expectObject(design, "the design");
    const Json& format = member(design, "format", "");
    if (format != kDesignFormat)
        throw FieldError("format", quotedValue(format) + " is not \"" + std::string(kDesignFormat) +
                                       "\", the form this program reads");
}

void readDesign(const Json& design, Project& p) {
    // Unknown top-level keys are refused before anything is read.
    for (const auto& item : design.items())
        if (std::none_of(std::begin(kTopLevel), std::end(kTopLevel),
                         [&](const char* k) { return item.key() == k; }))
            throw FieldError(item.key(), "unknown field");

    const Json& s = member(design, "settings", "");
    expectObject(s, "settings");
    for (const auto& item : s.items())
        if (std::none_of(std::begin(kSettings), std::end(kSettings),
                         [&](const char* k) { return item.key() == k; }))
            throw FieldError("settings." + item.key(), "unknown field");
    ProjectHeader& h = p.header;
    const Json& driver = member(s, "driverIc", "settings");
    // 255 marks "no driver found". A driver given by name must match the name of one of drivers 0
    // to 4.
    h.driverIc = 255;
    if (driver.is_string()) {
        for (int ic = 0; ic <= 4; ++ic)
            if (DriverModeTable::driverName(ic) == driver.get<std::string>())
                h.driverIc = static_cast<std::uint8_t>(ic);
        if (h.driverIc == 255)
            throw FieldError(
                "settings.driverIc",
                quotedValue(driver) + " is no driver (16311, 16312, 16315, HT1621, HT1622)");
    } else {
        h.driverIc = byteValue(driver, "settings.driverIc");
    }
    h.modeSet = byteValue(member(s, "modeSet", "settings"), "settings.modeSet");
    h.keyScanSize = byteValue(member(s, "keyScanSize", "settings"), "settings.keyScanSize");
    h.digitCount = byteValue(member(s, "digitCount", "settings"), "settings.digitCount");
    h.segmentSize = byteValue(member(s, "segmentSize", "settings"), "settings.segmentSize");
    h.fontCount = byteValue(member(s, "fontCount", "settings"), "settings.fontCount");
    h.keyNamesEdited =
        flagValue(member(s, "keyNamesEdited", "settings"), "settings.keyNamesEdited");
    h.irSysCode1 = byteValue(member(s, "irSysCode1", "settings"), "settings.irSysCode1");
    h.irSysCode2 = byteValue(member(s, "irSysCode2", "settings"), "settings.irSysCode2");
    h.crossDirectSet =
        flagValue(member(s, "crossDirectSet", "settings"), "settings.crossDirectSet");
    // The same settings as a .vfd file may hold.
    if (const auto fault = headerFault(h))
        throw FieldError("settings." + fault->field,
                         fault->value + " is not allowed (allowed: " + fault->allowed + ")");

    const Json* extra = nullptr;
    // The extra part's table keys are checked up front, so a misspelt table is refused even if no
    // table looks it up.
    if (const auto it = design.find("extra"); it != design.end()) {
        extra = &*it;
        requireObject(
            *extra, "extra",
            {"digits", "icons", "wheel", "char8", "char14", "texts", "crossDirect", "keyNames"});
    }
    // The capacity is the table's own size. Paths are the key for the list and "extra." plus the
    // key for its hidden part.
    auto table = [&](const char* key, auto& t, const auto& form) {
        const Json& list = arrayMember(design, key, "", t.size());
        const Json* more = nullptr;
        if (extra)
            if (const auto it = extra->find(key); it != extra->end()) more = &*it;
        importTable(list, more, form, key, std::string("extra.") + key, t);
    };
    table("digits", p.digitTable, digitForm());
    table("icons", p.iconTable, iconForm());
    table("wheel", p.wheelTable, wheelForm());
    table("char8", p.char8Table, charForm(1));
    table("char14", p.char14Table, charForm(101));
    // The char tables have just been read into p, so text cells resolve against the patterns of
    // this text.
    const CellNames names = cellNames(p);
    table("texts", p.textTable, textForm(names, defaultTextTable(h)));
    // The count is taken from the texts just read, so cross direct names resolve only to used
    // texts.
    const int textCount = tableCount(p.textTable);
    const auto messages = uniqueNames(p.textTable, textCount);
    table("crossDirect", p.crossDirectTable, crossForm(messages, textCount, p.textTable));
    table("keyNames", p.irKeyNameTable, keyNameForm());
    // These run after keyNames has been read into p, because key slot names resolve against it.
    readKeySlots(design, "panelKeys", p.irKeyNameTable, p.vfdKeyTable);
    readKeySlots(design, "irKeys", p.irKeyNameTable, p.irKeyTable);

    // Key names edited in the text count as edited, as in the key windows.
    if (h.keyNamesEdited == 0 && !sameBytes(p.irKeyNameTable, Project().irKeyNameTable))
        h.keyNamesEdited = 1;
}

}  // namespace

Status readDesignJson(std::string_view text, Project& project, bool& isDesignText) {
    // Reset first, so any failure before the format check reports the bytes as not the text form.
    isDesignText = false;
    try {
        // No exception for a text that is no JSON: most files given to the
        // load are not, and the place of the fault is looked for only then.
        const Json design = Json::parse(text.begin(), text.end(), nullptr, false);
        // Parsing without exceptions returns a discarded value on a syntax fault. Only then does
        // syntaxFault run its second pass to find the place.
        if (design.is_discarded()) return Status::failure(printable(syntaxFault(text)));
        try {
            expectDesignFormat(design);
        } catch (const FieldError& e) {
            return Status::failure(printable(e.what()));
        }
        // From here on the text counts as the text form, so a later fault is reported as a design
        // fault instead of the bytes being tried as an image.
        isDesignText = true;
        // Everything is read into a fresh Project, and the caller's project is replaced only after
        // readDesign has succeeded.
        Project p;
        readDesign(design, p);
        project = p;
        return Status::success();
    } catch (const FieldError& e) {
        return Status::failure(printable(e.what()));
    } catch (const nlohmann::json::exception& e) {
        // Not expected past the parse, since every field is looked at before
        // it is read; should one come, it is a refusal all the same.
        return Status::failure("the design: " + printable(withoutExceptionName(e.what())));
    } catch (const std::exception& e) {
        return Status::failure("the design cannot be read: " + printable(e.what()));
    }
}

Status parseDesignJson(std::string_view text, Project& project) {
    // For callers that do not need to know whether the text was the text form.
    bool isDesignText = false;
    return readDesignJson(text, project, isDesignText);
}

}  // namespace lumadex
