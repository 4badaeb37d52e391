// Splits the arguments of a command into positional arguments and options
// that take a value ("-o DIR", "--ic F16311"). Anything else that starts with
// '-' is a usage error, as is an option given twice or without its value.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_command.h"

namespace lumadex::cli {

struct ParsedOptions {
    std::vector<std::string> positional;
    std::map<std::string, std::string, std::less<>> values;
    std::string error;  // empty when the arguments are well-formed

    std::optional<std::string> value(std::string_view option) const;
};

ParsedOptions parseOptions(const Args& args, std::initializer_list<std::string_view> options);

}  // namespace lumadex::cli
