// The design as a document: the one Project, the one way to change it, its
// history of steps, and whether it differs from what was last saved or
// loaded, and which folder its generated headers go to.
//
// Every change of the design goes through apply(): the page and key
// editors, the reports that set the remote's custom codes, and the
// upper-casing of the text names before the headers are made. apply() runs
// the edit; when the design's bytes changed it records the step under the
// edit's label and tells every listener once what changed. undo() and
// redo() move through the steps and tell the listeners the same way; they
// change the design only and never talk to the board. A load replaces the
// design and starts the history anew; a save marks the current step as the
// saved one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "core/edit/design_change.h"
#include "core/edit/design_history.h"
#include "core/edit/document_listener.h"
#include "core/edit/edit_outcome.h"
#include "core/model/project.h"
#include "core/model/status.h"

namespace lumadex {

class ProjectDocument {
public:
    // The project as it is now counts as unchanged, with no history.
    explicit ProjectDocument(Project& project, int historyLimit = DesignHistory::kDefaultLimit);

    ProjectDocument(const ProjectDocument&) = delete;
    ProjectDocument& operator=(const ProjectDocument&) = delete;

    // The design, to read. Change it through apply() only.
    const Project& project() const { return project_; }
    const DesignHistory& history() const { return history_; }

    void addListener(DocumentListener* listener);
    void removeListener(DocumentListener* listener);

    // The write path. Runs `edit` on the design and returns its outcome.
    // When the outcome is accepted and the design's bytes changed, the step
    // goes into the history under step.label, outcome.changed is set and the
    // listeners are told (cause Edit, step.table and step.record). An edit
    // that refuses or asks must leave the design as it was; what it changed
    // anyway is put back.
    EditOutcome apply(EditStep step, const std::function<EditOutcome(Project&)>& edit);

    // Takes back the step before the current point, or makes the one after
    // it again, and tells the listeners (cause Undo, Redo). False when there
    // is no such step. Nothing goes to the board.
    bool undo();
    bool redo();
    // Takes back the last step and forgets it (no redo brings it back), for
    // an operation that cannot finish what its edit began. False when the
    // current point is not the last step.
    bool withdraw();

    // Writes the design file (the text form for a name ending in ".json",
    // the .vfd image otherwise). On success the design counts as saved in
    // that file's folder, at the current step; on failure nothing about the
    // document changes.
    Status save(const std::filesystem::path& file);
    // Reads a design file of either form into the project, all or nothing.
    // On success the loaded design counts as saved in that file's folder,
    // the history starts anew and the listeners are told (cause Load).
    Status load(const std::filesystem::path& file);

    // The design as it is now counts as unchanged (the current step as the
    // saved one), with no file behind it.
    void markUnchanged();
    // True when the design differs from what was last saved or loaded (or
    // from the start contents, before that): anything the file would hold.
    // Undoing back to the saved step makes it false again.
    bool changed() const;

    // The folder of the project file last saved or loaded; empty before that.
    const std::filesystem::path& projectFolder() const { return folder_; }
    // That file itself, as an absolute path; empty before any save or load.
    const std::filesystem::path& file() const { return file_; }
    // Where the firmware headers go: the folder chosen for them with
    // setHeaderFolder(), else beside the project file, or, before any save
    // or load, into `currentFolder` (the process's current folder).
    std::filesystem::path headerFolder(const std::filesystem::path& currentFolder) const;
    // Sends this design's headers to `folder` from now on (chosen when the
    // usual folder could not take them), until a design is loaded; saving
    // the design elsewhere keeps the choice.
    void setHeaderFolder(const std::filesystem::path& folder);

private:
    std::span<std::byte> bytes();
    void remember(const std::filesystem::path& file);
    void saved();
    // Tells every listener, through a copy of the list, so that a listener
    // may come or go meanwhile.
    template <class Call>
    void tell(Call&& call);
    void changedBy(const DesignChange& change);

    Project& project_;
    DesignHistory history_;
    std::vector<DocumentListener*> listeners_;
    std::vector<std::uint8_t> savedImage_;
    bool unsaved_ = false;
    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::filesystem::path headerFolder_;
};

}  // namespace lumadex
