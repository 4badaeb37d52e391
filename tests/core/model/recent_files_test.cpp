/*
 * Tests the recent-file list. Opening a file puts it first, paths are compared after normalising
 * so another spelling of a listed file moves that entry, and the list is cut to its limit. A list
 * read back from storage is cleaned of empty, relative and repeated entries.
 */
#include "core/model/recent_files.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

using List = std::vector<std::string>;

TEST(RecentFiles, MostRecentFirstEachOnceAtMostTheLimit) {
    struct Case {
        const char* what;
        List list;
        std::string file;
        List expected;
        std::size_t limit = kRecentFileLimit;
    };
    const Case cases[] = {
        {"into an empty list", {}, "/p/a.vfd", {"/p/a.vfd"}},
        {"a new file goes first",
         {"/p/a.vfd", "/p/b.vfd"},
         "/p/c.vfd",
         {"/p/c.vfd", "/p/a.vfd", "/p/b.vfd"}},
        {"a listed file moves to the head",
         {"/p/a.vfd", "/p/b.vfd", "/p/c.vfd"},
         "/p/c.vfd",
         {"/p/c.vfd", "/p/a.vfd", "/p/b.vfd"}},
        {"the same file spelt another way", {"/p/a.vfd"}, "/p/x/../a.vfd", {"/p/a.vfd"}},
        {"the oldest fall off", {"/1", "/2", "/3"}, "/4", {"/4", "/1"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(withRecentFile(c.list, c.file, c.limit), c.expected);
    }
}

// After the first path, an empty entry, a relative path and a repeat of "/designs/0.vfd" are
// inserted. Cleaning drops all three and keeps the first kRecentFileLimit of the twelve paths in
// order.
TEST(RecentFiles, AListReadBackIsCleaned) {
    List stored;
    for (int i = 0; i < 12; ++i) stored.push_back("/designs/" + std::to_string(i) + ".vfd");
    stored.insert(stored.begin() + 1, {"", "relative.vfd", "/designs/0.vfd"});
    const List clean = cleanRecentFiles(stored);
    ASSERT_EQ(clean.size(), kRecentFileLimit);
    for (std::size_t i = 0; i < clean.size(); ++i)
        EXPECT_EQ(clean[i], "/designs/" + std::to_string(i) + ".vfd");
}

}  // namespace
}  // namespace lumadex
