/*
 * Splits an argument list in one left-to-right pass, stopping at the first malformed argument with
 * the error set. The known option values are then read back through value().
 */
#include "cli/option_parser.h"

#include <algorithm>

namespace lumadex::cli {

// The transparent comparator of the map lets a string_view be looked up without building a string.
std::optional<std::string> ParsedOptions::value(std::string_view option) const {
    const auto it = values.find(option);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

ParsedOptions parseOptions(const Args& args, std::initializer_list<std::string_view> options) {
    ParsedOptions parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An empty argument and "-" (the standard stream) are positional, not options.
        if (a.empty() || a[0] != '-' || a == "-") {
            parsed.positional.push_back(a);
            continue;
        }
        if (std::find(options.begin(), options.end(), a) == options.end()) {
            parsed.error = "unknown option '" + a + "'";
            return parsed;
        }
        // Both "-o" as the last argument and "-o" followed by an empty argument count as a missing
        // value.
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            parsed.error = "option '" + a + "' needs a value";
            return parsed;
        }
        // emplace leaves the first value in place and reports a repeat, which ends the parse.
        if (!parsed.values.emplace(a, args[i + 1]).second) {
            parsed.error = "option '" + a + "' given twice";
            return parsed;
        }
        // The value is consumed whatever it looks like, so "-o -" or "-o --x" take "-" or "--x" as
        // the value.
        ++i;
    }
    return parsed;
}

}  // namespace lumadex::cli
