/*
 * Wraps the one Project as a document: apply() snapshots the design, runs the edit and records a
 * patch of the changed bytes, while undo, redo and withdraw hand the Project's raw bytes to the
 * history. Unsaved state comes from comparing the project's file image with savedImage_, which is
 * taken at construction, load and save.
 */
#include "core/edit/project_document.h"

#include <algorithm>
#include <system_error>
#include <type_traits>
#include <utility>

#include "core/model/project_file.h"
#include "core/textform/design_file.h"

namespace lumadex {

// A step is kept as the bytes that differ, so the design must be nothing but
// its bytes: no padding, nothing that a byte copy would break.
static_assert(std::is_trivially_copyable_v<Project>);
static_assert(std::has_unique_object_representations_v<Project>);

ProjectDocument::ProjectDocument(Project& project, int historyLimit)
    : project_(project), history_(historyLimit) {
    savedImage_ = projectFileImage(project_);
}

std::span<std::byte> ProjectDocument::bytes() {
    return std::as_writable_bytes(std::span<Project, 1>(&project_, 1));
}

void ProjectDocument::addListener(DocumentListener* listener) {
    listeners_.push_back(listener);
}

void ProjectDocument::removeListener(DocumentListener* listener) {
    std::erase(listeners_, listener);
}

template <class Call>
void ProjectDocument::tell(Call&& call) {
    // A listener removed by an earlier one in this round is skipped by the find; one added
    // meanwhile is first called on the next tell.
    const std::vector<DocumentListener*> listeners = listeners_;
    for (DocumentListener* listener : listeners)
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end())
            call(*listener);
}

void ProjectDocument::changedBy(const DesignChange& change) {
    tell([&](DocumentListener& l) { l.designChanged(change); });
    // Listeners hear only when the flag flips: an edit after a save turns it true, and undoing
    // back to the saved bytes turns it false.
    const bool unsaved = changed();
    if (unsaved != unsaved_) {
        unsaved_ = unsaved;
        tell([&](DocumentListener& l) { l.unsavedChanged(unsaved); });
    }
}

EditOutcome ProjectDocument::apply(EditStep step,
                                   const std::function<EditOutcome(Project&)>& edit) {
    const Project before = project_;
    EditOutcome outcome = edit(project_);
    outcome.changed = false;
    if (!outcome.accepted()) {
        // The snapshot puts back anything a refusing or asking edit touched, and no step is
        // recorded.
        project_ = before;
        return outcome;
    }
    const auto after = std::as_bytes(std::span<const Project, 1>(&project_, 1));
    const auto old = std::as_bytes(std::span<const Project, 1>(&before, 1));
    // Taken from after toward before, so the patch holds the old bytes and swapping it into the
    // design undoes the step.
    BytePatch patch = BytePatch::between(after, old);
    // An accepted edit that changed no byte records no step and tells nobody.
    if (patch.empty()) return outcome;

    DesignChange change;
    change.cause = ChangeCause::Edit;
    change.table = step.table;
    change.record = step.record;
    change.tables = DesignChange::between(before, project_);
    history_.record(std::move(step.label), change, std::move(patch));
    outcome.changed = true;
    // The history is told before the views, so its mirrors are current when designChanged arrives.
    tell([](DocumentListener& l) { l.stepRecorded(); });
    changedBy(change);
    return outcome;
}

bool ProjectDocument::undo() {
    DesignChange change;
    if (!history_.undo(bytes(), change)) return false;
    changedBy(change);
    return true;
}

bool ProjectDocument::redo() {
    DesignChange change;
    if (!history_.redo(bytes(), change)) return false;
    changedBy(change);
    return true;
}

bool ProjectDocument::withdraw() {
    DesignChange change;
    if (!history_.withdraw(bytes(), change)) return false;
    tell([](DocumentListener& l) { l.historyReset(); });
    changedBy(change);
    return true;
}

Status ProjectDocument::save(const std::filesystem::path& file) {
    Status s = saveDesignFile(file, project_);
    if (s) {
        remember(file);
        saved();
    }
    return s;
}

Status ProjectDocument::load(const std::filesystem::path& file) {
    Status s = loadDesignFile(file, project_);
    if (!s) return s;
    remember(file);
    headerFolder_.clear();
    // The history and savedImage_ are reset before changedBy, so changed() is false there and
    // unsaved flips back to false if it was set.
    history_.clear();
    tell([](DocumentListener& l) { l.historyReset(); });
    DesignChange change;
    change.cause = ChangeCause::Load;
    change.tables.set();
    savedImage_ = projectFileImage(project_);
    changedBy(change);
    return s;
}

void ProjectDocument::markUnchanged() {
    saved();
}

void ProjectDocument::saved() {
    savedImage_ = projectFileImage(project_);
    history_.markClean();
    tell([](DocumentListener& l) { l.cleanMarked(); });
    if (unsaved_) {
        unsaved_ = false;
        tell([](DocumentListener& l) { l.unsavedChanged(false); });
    }
}

bool ProjectDocument::changed() const {
    // Positions in the history play no part, so edits that cancel each other out leave the design
    // unchanged.
    return projectFileImage(project_) != savedImage_;
}

std::filesystem::path ProjectDocument::headerFolder(
    const std::filesystem::path& currentFolder) const {
    if (!headerFolder_.empty()) return headerFolder_;
    return folder_.empty() ? currentFolder : folder_;
}

void ProjectDocument::setHeaderFolder(const std::filesystem::path& folder) {
    headerFolder_ = folder;
}

void ProjectDocument::remember(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    // When no absolute path can be formed, the given one is used as it stands.
    if (ec) absolute = file;
    file_ = absolute.lexically_normal();
    folder_ = file_.parent_path();
}

}  // namespace lumadex
