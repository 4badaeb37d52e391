// The design as a document: the one Project, whether it differs from what was
// last saved or loaded, and which folder its generated headers go to.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/model/project.h"
#include "core/model/status.h"

namespace lumadex {

class ProjectDocument {
public:
    // The project as it is now counts as unchanged.
    explicit ProjectDocument(Project& project);

    ProjectDocument(const ProjectDocument&) = delete;
    ProjectDocument& operator=(const ProjectDocument&) = delete;

    // Writes the design file (the text form for a name ending in ".json",
    // the .vfd image otherwise). On success the design counts as saved in
    // that file's folder; on failure nothing about the document changes.
    Status save(const std::filesystem::path& file);
    // Reads a design file of either form into the project, all or nothing. On
    // success the loaded design counts as saved in that file's folder.
    Status load(const std::filesystem::path& file);

    // The design as it is now counts as unchanged, with no file behind it.
    void markUnchanged();
    // True when the design differs from what was last saved or loaded (or
    // from the start contents, before that): anything the file would hold.
    bool changed() const;

    // The folder of the project file last saved or loaded; empty before that.
    const std::filesystem::path& projectFolder() const { return folder_; }
    // Where the firmware headers go: beside the project file, or, before any
    // save or load, into `currentFolder` (the process's current folder).
    std::filesystem::path headerFolder(const std::filesystem::path& currentFolder) const;

private:
    void remember(const std::filesystem::path& file);

    Project& project_;
    std::vector<std::uint8_t> savedImage_;
    std::filesystem::path folder_;
};

}  // namespace lumadex
