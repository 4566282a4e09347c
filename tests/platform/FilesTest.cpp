/*
 * Checks the program's file helpers against a fresh temporary folder set as the program directory:
 * whole-file writes and reads, deletion, folder creation, GBK names with either separator, and
 * refusal of names that leave the folder. SetUp makes the folder with mkdtemp and TearDown
 * restores the default directory and deletes the folder, so each test starts empty. Writes are
 * expected to leave no temporary files behind.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Files.h"

namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "files-test-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, so the string's own writable buffer is passed.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
    setProgramDirectoryForTests(directory_);
  }
  void TearDown() override {
    // Empty text restores the executable's folder, which ProgramDirectoryTest expects later.
    setProgramDirectoryForTests("");
    std::filesystem::remove_all(directory_);
  }
  std::filesystem::path onDisk(const std::string& name) const { return std::filesystem::path(directory_) / name; }

  std::string directory_;
};

TEST_F(FilesTest, WholeFileRoundTrip) {
  // The count 17 includes the literal's closing zero, so the contents hold an inner NUL, a 0xff
  // byte and a final NUL, all of which must survive.
  const Bytes contents = std::string("line 1\r\n\0binary\xff", 17);
  EXPECT_FALSE(fileExists("a.txt"));
  ASSERT_TRUE(writeWholeFile("a.txt", contents));
  EXPECT_TRUE(fileExists("a.txt"));
  EXPECT_EQ(readWholeFile("a.txt"), contents);

  ASSERT_TRUE(writeWholeFile("a.txt", "shorter"));  // replaces, never appends
  EXPECT_EQ(readWholeFile("a.txt"), "shorter");
  ASSERT_TRUE(writeWholeFile("empty.txt", ""));
  EXPECT_EQ(readWholeFile("empty.txt"), "");

  EXPECT_TRUE(deleteFile("a.txt"));
  EXPECT_FALSE(fileExists("a.txt"));
  EXPECT_FALSE(deleteFile("a.txt"));
  // Nothing but the files written is left behind: no temporary files.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory_), {}), 1);
}

// The temporary file of a write has a name of its own, so the longest name a folder takes
// can be written, and replaced, and nothing else stays behind.
TEST_F(FilesTest, TheLongestFileNameIsWrittenAndReplacedLeavingNothingElse) {
  // A 255-byte name only fits if the temporary file of the write is not named by adding to it.
  const std::string name(255, 'n');
  ASSERT_TRUE(writeWholeFile(Text::fromBytes(name), "first"));
  ASSERT_TRUE(writeWholeFile(Text::fromBytes(name), "second"));
  EXPECT_EQ(readWholeFile(Text::fromBytes(name)), "second");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory_)) names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{name});
}

TEST_F(FilesTest, MissingFilesAndFoldersAreNotRead) {
  EXPECT_EQ(readWholeFile("missing.txt"), std::nullopt);
  ASSERT_TRUE(createFolder("folder"));
  EXPECT_EQ(readWholeFile("folder"), std::nullopt);
  EXPECT_FALSE(writeWholeFile("no-such-folder/x.txt", "x"));
}

TEST_F(FilesTest, FoldersWithBothSeparatorsAndGbkNames) {
  ASSERT_TRUE(createFolder("gjbtfaq"));
  EXPECT_TRUE(createFolder("gjbtfaq"));  // already there counts as done
  EXPECT_TRUE(fileExists("gjbtfaq"));    // a folder exists too
  // Backslash is taken as a separator, so the same file is read back with a forward slash.
  const Text name = "gjbtfaq\\"_gbk + "方案一"_gbk + ".txt";
  ASSERT_TRUE(writeWholeFile(name, "rows"));
  EXPECT_TRUE(std::filesystem::exists(onDisk("gjbtfaq/方案一.txt")));
  EXPECT_EQ(readWholeFile("gjbtfaq/"_gbk + "方案一"_gbk + ".txt"), "rows");

  // 0x5C is a trail byte of this character, not a separator.
  const Text tricky = "誠"_gbk;
  // The second byte of this character equals the backslash, and the write must keep it inside the
  // name instead of splitting the path.
  ASSERT_EQ(tricky.byteAt(1), '\\');
  ASSERT_TRUE(writeWholeFile(tricky, "t"));
  EXPECT_TRUE(std::filesystem::exists(onDisk("誠")));
}

TEST_F(FilesTest, NamesThatLeaveTheDirectoryAreRefused) {
  std::ofstream(onDisk("inside.txt")) << "secret";
  // Each name climbs out, is absolute, is empty or hides a NUL after "inside.txt", and every
  // operation must refuse it.
  for (const Text& name : {Text("../x"), Text("/etc/passwd"), Text("a/../../x"), Text(".."), Text("a/.."),
                           Text("..\\x"), Text("\\etc\\passwd"), Text(""),
                           Text::fromBytes(std::string("inside.txt\0x", 12))}) {
    EXPECT_FALSE(writeWholeFile(name, "x")) << name;
    EXPECT_EQ(readWholeFile(name), std::nullopt) << name;
    EXPECT_FALSE(fileExists(name)) << name;
    EXPECT_FALSE(deleteFile(name)) << name;
    EXPECT_FALSE(createFolder(name)) << name;
  }
  // Dots that are part of a name are fine.
  EXPECT_TRUE(writeWholeFile("..hidden", "x"));
  EXPECT_TRUE(writeWholeFile("./dot.txt", "x"));
  // The file is unchanged, so the NUL name was not cut short to "inside.txt".
  EXPECT_EQ(readWholeFile("inside.txt"), "secret");
}

TEST(ProgramDirectoryTest, IsTheExecutablesFolderUnlessOverridden) {
  // /proc/self/exe is the Linux link to the running executable.
  EXPECT_EQ(programDirectory(), std::filesystem::canonical("/proc/self/exe").parent_path().string());
  setProgramDirectoryForTests("/somewhere");
  EXPECT_EQ(programDirectory(), "/somewhere");
  setProgramDirectoryForTests("");
}

}  // namespace
