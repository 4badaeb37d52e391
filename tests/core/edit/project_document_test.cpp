#include "core/edit/project_document.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/model/project_file.h"
#include "support/temp_dir.h"

namespace lumadex {
namespace {

namespace fs = std::filesystem;

using test::TempDir;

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

}  // namespace
}  // namespace lumadex
