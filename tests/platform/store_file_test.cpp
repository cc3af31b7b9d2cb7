// The store files' path parts and folder making, as the preference and
// history stores use them.
#include "platform/store_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "support/temp_dir.h"

namespace orv::files {
namespace {

TEST(StorePaths, ParentAndBaseByTheLastSeparator) {
    // ParentPath and ParentOf differ here only for a bare name: "prefs" gives "" from the first
    // and "." from the second. A run of separators before the base counts as one, so "a//b" has
    // the parent "a", and a trailing separator leaves an empty base.
    const struct {
        const char* path;
        const char* parent;
        const char* of;
        const char* base;
    } cases[] = {
        {"dir/prefs", "dir", "dir", "prefs"},
        {"a/b/c.txt", "a/b", "a/b", "c.txt"},
        {"prefs", "", ".", "prefs"},
        {"/prefs", "/", "/", "prefs"},
        {"a//b", "a", "a", "b"},
        {"a/b/", "a/b", "a/b", ""},
        {"//x/y", "//x", "//x", "y"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParentPath(c.path), c.parent) << c.path;
        EXPECT_EQ(ParentOf(c.path), c.of) << c.path;
        EXPECT_EQ(BaseOf(c.path), c.base) << c.path;
    }
}

TEST(StorePaths, FoldersAreMadeDownToTheLastOrRefusedWithTheReason) {
    const test::TempDir tmp("orvandel-folders");
    const std::string& dir = tmp.path();
    struct stat st {};
    EXPECT_EQ(MakeFolders(dir + "/a/b/c"), "");
    EXPECT_EQ(::stat((dir + "/a/b/c").c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(MakeFolders(dir + "/a/b"), "") << "a folder that is there already";
    // The unnamed stream is closed at the end of this statement, so the file is on disk before the
    // two calls below meet it, first as the last part and then as a parent.
    std::ofstream(dir + "/file") << "x";
    EXPECT_EQ(MakeFolders(dir + "/file"), "File exists");
    EXPECT_EQ(MakeFolders(dir + "/file/sub/deeper"), "Not a directory");
}

}  // namespace
}  // namespace orv::files
