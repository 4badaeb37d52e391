// Writing two files that belong together, such as the two firmware headers:
// after a failure both are as they were, never one new and one old.
#pragma once

#include "core/model/file_writer.h"
#include "core/model/status.h"

namespace lumadex {

// Both files are written to temporary files beside their targets first; only
// then is the first replaced, and then the second. The first file's previous
// contents stay under a temporary name beside it until the second is in
// place, and are put back when that fails (a first file that did not exist is
// removed again). The failure returned names the file and the reason.
Status writeFilePair(const FileContents& first, const FileContents& second);

}  // namespace lumadex
