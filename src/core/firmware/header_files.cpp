#include "core/firmware/header_files.h"

#include "core/firmware/header_generator.h"
#include "core/model/text_file.h"

namespace lumadex {

Status writeHeaderFiles(Project& project, const std::filesystem::path& folder) {
    // Generate from a copy, so a failed run does not rename the texts.
    Project generated = project;
    const GeneratedHeaders headers = HeaderGenerator::generate(generated);
    if (Status s = writeTextFile(folder / kVfdCusFileName, headers.vfdCus); !s) return s;
    if (Status s = writeTextFile(folder / kVfdFuncFileName, headers.vfdFunc); !s) return s;
    project.textTable = generated.textTable;
    return Status::success();
}

}  // namespace lumadex
