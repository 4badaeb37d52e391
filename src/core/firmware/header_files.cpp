#include "core/firmware/header_files.h"

#include "core/firmware/header_generator.h"
#include "core/model/file_pair.h"

namespace lumadex {

Status writeHeaderFiles(Project& project, const std::filesystem::path& folder) {
    // Generate from a copy, so a failed run does not rename the texts.
    Project generated = project;
    const GeneratedHeaders headers = HeaderGenerator::generate(generated);
    const Status s = writeFilePair({folder / kVfdCusFileName, asBytes(headers.vfdCus)},
                                   {folder / kVfdFuncFileName, asBytes(headers.vfdFunc)});
    if (!s) return s;
    project.textTable = generated.textTable;
    return Status::success();
}

}  // namespace lumadex
