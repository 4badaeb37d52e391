/*
 * Tracks unsaved edits by keeping the project's .vfd byte image from the last save, load or
 * markUnchanged and comparing a fresh image against it; save and load refresh that image and the
 * header folder only when they succeed.
 */
#include "core/model/project_document.h"

#include <system_error>

#include "core/model/project_file.h"
#include "core/textform/design_file.h"

namespace lumadex {

ProjectDocument::ProjectDocument(Project& project) : project_(project) {
    markUnchanged();
}

Status ProjectDocument::save(const std::filesystem::path& file) {
    Status s = saveDesignFile(file, project_);
    if (s) remember(file);
    return s;
}

Status ProjectDocument::load(const std::filesystem::path& file) {
    Status s = loadDesignFile(file, project_);
    if (s) remember(file);
    return s;
}

void ProjectDocument::markUnchanged() {
    savedImage_ = projectFileImage(project_);
}

bool ProjectDocument::changed() const {
    // Only what the image holds counts, so an edit to a block the header does not announce leaves
    // this false.
    return projectFileImage(project_) != savedImage_;
}

std::filesystem::path ProjectDocument::headerFolder(
    const std::filesystem::path& currentFolder) const {
    return folder_.empty() ? currentFolder : folder_;
}

void ProjectDocument::remember(const std::filesystem::path& file) {
    savedImage_ = projectFileImage(project_);
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    if (ec) absolute = file;
    folder_ = absolute.lexically_normal().parent_path();
}

}  // namespace lumadex
