#include "core/edit/project_document.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "core/model/project_file.h"
#include "support/temp_dir.h"

namespace lumadex {
namespace {

namespace fs = std::filesystem;

using test::TempDir;

// What the document tells its listeners, in order.
struct Recorder : DocumentListener {
    void designChanged(const DesignChange& change) override { changes.push_back(change); }
    void stepRecorded() override { ++steps; }
    void historyReset() override { ++resets; }
    void cleanMarked() override { ++cleans; }
    void unsavedChanged(bool unsaved) override { unsavedStates.push_back(unsaved); }

    std::vector<DesignChange> changes;
    int steps = 0;
    int resets = 0;
    int cleans = 0;
    std::vector<bool> unsavedStates;
};

EditOutcome addPlay(Project& p) {
    p.iconTable[39].number = 40;
    p.iconTable[39].setName("PLAY");
    p.iconTable[39].bitMask = 0x10;
    return EditOutcome::done(Selection::row(39));
}

TEST(ProjectDocument, ChangedFollowsWhatTheFileWouldHold) {
    Project project;
    ProjectDocument doc(project);
    EXPECT_FALSE(doc.changed());

    const IconRecord original = project.iconTable[0];
    project.iconTable[0].setName("DOLBY");
    EXPECT_TRUE(doc.changed());
    // Back to what it was: nothing to save.
    project.iconTable[0] = original;
    EXPECT_FALSE(doc.changed());

    // The key names are only in the file once they count as edited.
    project.irKeyNameTable[3].name[0] = 'Q';
    EXPECT_FALSE(doc.changed());
    project.header.keyNamesEdited = 1;
    EXPECT_TRUE(doc.changed());

    doc.markUnchanged();
    EXPECT_FALSE(doc.changed());
    EXPECT_TRUE(doc.projectFolder().empty());
}

TEST(ProjectDocument, SaveAndLoadMarkTheDesignSavedBesideTheFile) {
    TempDir dir;
    fs::create_directories(dir / "panels");
    Project project;
    ProjectDocument doc(project);
    EXPECT_EQ(doc.headerFolder("/work/current"), fs::path("/work/current"));

    project.wheelTable[0] = {1, 0x10, 0x40};
    // The folder is kept as an absolute path, however the file was named.
    const fs::path roundabout = dir / "panels" / ".." / "panels" / "front.vfd";
    ASSERT_TRUE(doc.save(roundabout)) << doc.save(roundabout).message();
    EXPECT_FALSE(doc.changed());
    EXPECT_EQ(doc.projectFolder(), dir.path() / "panels");
    EXPECT_EQ(doc.file(), dir.path() / "panels" / "front.vfd");
    EXPECT_EQ(doc.headerFolder("/work/current"), dir.path() / "panels");

    // Another design in memory, then the file again: the file's design, unchanged.
    project.wheelTable[0] = {1, 0x11, 0x01};
    EXPECT_TRUE(doc.changed());
    Project other;
    ProjectDocument otherDoc(other);
    ASSERT_TRUE(otherDoc.load(dir / "panels" / "front.vfd"));
    EXPECT_FALSE(otherDoc.changed());
    EXPECT_EQ(other.wheelTable[0].ramAddress, 0x10);
    EXPECT_EQ(otherDoc.projectFolder(), dir.path() / "panels");

    // The text form goes the same way, in another folder.
    fs::create_directories(dir / "text");
    ASSERT_TRUE(doc.save(dir / "text" / "front.json"));
    EXPECT_FALSE(doc.changed());
    EXPECT_EQ(doc.projectFolder(), dir.path() / "text");
    ASSERT_TRUE(otherDoc.load(dir / "text" / "front.json"));
    EXPECT_FALSE(otherDoc.changed());
    EXPECT_EQ(other.wheelTable[0].ramAddress, 0x11);
    EXPECT_EQ(otherDoc.projectFolder(), dir.path() / "text");
    EXPECT_EQ(otherDoc.file(), dir.path() / "text" / "front.json");
}

TEST(ProjectDocument, AChosenHeaderFolderLastsUntilTheNextLoad) {
    TempDir dir;
    fs::create_directories(dir / "panels");
    fs::create_directories(dir / "moved");
    Project project;
    ProjectDocument doc(project);
    ASSERT_TRUE(doc.save(dir / "panels" / "front.vfd"));

    doc.setHeaderFolder(dir / "headers");
    EXPECT_EQ(doc.headerFolder("/work/current"), dir / "headers");
    // Saving the design elsewhere keeps the choice; the design is the same.
    ASSERT_TRUE(doc.save(dir / "moved" / "front.vfd"));
    EXPECT_EQ(doc.headerFolder("/work/current"), dir / "headers");
    // A load that fails leaves the design, and so the choice.
    EXPECT_FALSE(doc.load(dir / "missing.vfd"));
    EXPECT_EQ(doc.headerFolder("/work/current"), dir / "headers");
    // Loading a design, even the same file, ends it: beside the file again.
    ASSERT_TRUE(doc.load(dir / "moved" / "front.vfd"));
    EXPECT_EQ(doc.headerFolder("/work/current"), dir.path() / "moved");
}

TEST(ProjectDocument, FailuresLeaveTheDocumentAsItWas) {
    TempDir dir;
    Project project;
    ProjectDocument doc(project);
    project.iconTable[2].setName("PLAY");
    const auto before = projectFileImage(project);

    // A folder that does not exist, and a folder where the file should be.
    fs::create_directories(dir / "taken.vfd");
    for (const fs::path& target : {dir / "missing" / "x.vfd", dir / "taken.vfd"}) {
        const Status s = doc.save(target);
        EXPECT_FALSE(s) << target;
        EXPECT_FALSE(s.message().empty());
        EXPECT_TRUE(doc.changed());
        EXPECT_TRUE(doc.projectFolder().empty());
        EXPECT_TRUE(doc.file().empty());
    }

    // A damaged file (too short) is refused; the design and its state stay.
    {
        std::ofstream out(dir / "short.vfd", std::ios::binary);
        out << "not a project";
    }
    EXPECT_FALSE(doc.load(dir / "short.vfd"));
    EXPECT_EQ(projectFileImage(project), before);
    EXPECT_TRUE(doc.changed());
    EXPECT_TRUE(doc.projectFolder().empty());
    EXPECT_EQ(doc.headerFolder("/elsewhere"), fs::path("/elsewhere"));
}

TEST(ProjectDocument, AnEditThatChangesTheDesignIsOneStepToldOnce) {
    Project project;
    ProjectDocument doc(project);
    Recorder told;
    doc.addListener(&told);
    const Project start = project;

    const EditOutcome added = doc.apply({"Add Icon PLAY", DesignTable::Icons, 39}, addPlay);
    EXPECT_TRUE(added.changed);
    EXPECT_EQ(added.select, Selection::row(39));
    ASSERT_EQ(told.changes.size(), 1u);
    const DesignChange& change = told.changes[0];
    EXPECT_EQ(change.cause, ChangeCause::Edit);
    EXPECT_EQ(change.table, DesignTable::Icons);
    EXPECT_EQ(change.record, 39);
    EXPECT_EQ(change.tables, std::bitset<kDesignTables>().set(std::size_t(DesignTable::Icons)));
    EXPECT_EQ(told.steps, 1);
    EXPECT_EQ(told.unsavedStates, std::vector<bool>{true});
    EXPECT_EQ(doc.history().count(), 1);
    EXPECT_EQ(doc.history().undoLabel(), "Add Icon PLAY");
    const Project after = project;

    // Accepted without a change of a byte: no step, nothing told.
    const EditOutcome same = doc.apply({"Add Icon PLAY", DesignTable::Icons, 39}, addPlay);
    EXPECT_TRUE(same.accepted());
    EXPECT_FALSE(same.changed);
    // Refused after writing: the design is put back, nothing is told.
    const EditOutcome refused =
        doc.apply({"Clear All icons", DesignTable::Icons, -1}, [](Project& p) {
            p.iconTable = {};
            return EditOutcome::refuse("no");
        });
    EXPECT_TRUE(refused.refused());
    EXPECT_FALSE(refused.changed);
    EXPECT_TRUE(project == after);
    EXPECT_EQ(told.changes.size(), 1u);
    EXPECT_EQ(doc.history().count(), 1);

    // Undo and redo tell the same table and record with their own cause.
    ASSERT_TRUE(doc.undo());
    EXPECT_TRUE(project == start);
    ASSERT_EQ(told.changes.size(), 2u);
    EXPECT_EQ(told.changes[1].cause, ChangeCause::Undo);
    EXPECT_EQ(told.changes[1].table, DesignTable::Icons);
    EXPECT_EQ(told.changes[1].record, 39);
    EXPECT_EQ(told.unsavedStates, (std::vector<bool>{true, false}));
    EXPECT_FALSE(doc.undo());
    ASSERT_TRUE(doc.redo());
    EXPECT_TRUE(project == after);
    EXPECT_EQ(told.changes.back().cause, ChangeCause::Redo);
    EXPECT_FALSE(doc.redo());
    EXPECT_EQ(told.steps, 1);
}

TEST(ProjectDocument, TheSavedStepIsUnchangedAndALoadStartsTheHistoryAnew) {
    TempDir dir;
    Project project;
    ProjectDocument doc(project);
    Recorder told;
    doc.addListener(&told);
    doc.apply({"Add Icon PLAY", DesignTable::Icons, 39}, addPlay);
    ASSERT_TRUE(doc.save(dir / "front.vfd"));
    EXPECT_EQ(told.cleans, 1);
    EXPECT_TRUE(doc.history().atCleanIndex());

    doc.apply({"Clear Icon PLAY", DesignTable::Icons, 39}, [](Project& p) {
        p.iconTable[39].bitMask = 0;
        return EditOutcome::done();
    });
    EXPECT_TRUE(doc.changed());
    doc.undo();
    EXPECT_FALSE(doc.changed());
    doc.undo();
    EXPECT_TRUE(doc.changed());
    doc.redo();
    EXPECT_FALSE(doc.changed());
    EXPECT_EQ(told.unsavedStates, (std::vector<bool>{true, false, true, false, true, false}));

    // A load: the design replaced, every table told, no step to undo.
    Project other;
    other.wheelTable[0] = {1, 0x33, 0x08};
    ASSERT_TRUE(saveProjectFile(dir / "other.vfd", other));
    ASSERT_TRUE(doc.load(dir / "other.vfd"));
    EXPECT_EQ(told.resets, 1);
    EXPECT_EQ(told.changes.back().cause, ChangeCause::Load);
    EXPECT_TRUE(told.changes.back().tables.all());
    EXPECT_EQ(doc.history().count(), 0);
    EXPECT_FALSE(doc.undo());
    EXPECT_FALSE(doc.changed());
    EXPECT_EQ(project.wheelTable[0].ramAddress, 0x33);
}

TEST(ProjectDocument, AWithdrawnStepIsGoneAndTheDesignAsBefore) {
    Project project;
    ProjectDocument doc(project);
    Recorder told;
    doc.addListener(&told);
    const Project start = project;
    doc.apply({"Upper-case text names", DesignTable::Texts, -1}, [](Project& p) {
        p.textTable[0].setName("STOP");
        return EditOutcome::done();
    });
    ASSERT_TRUE(doc.withdraw());
    EXPECT_TRUE(project == start);
    EXPECT_EQ(doc.history().count(), 0);
    EXPECT_FALSE(doc.redo());
    EXPECT_EQ(told.resets, 1);
    EXPECT_EQ(told.changes.back().cause, ChangeCause::Undo);
    EXPECT_TRUE(told.changes.back().touches(DesignTable::Texts));
    EXPECT_FALSE(doc.withdraw());
}

}  // namespace
}  // namespace lumadex
