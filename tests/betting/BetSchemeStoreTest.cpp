#include <gtest/gtest.h>

#include "ProgramFolder.h"
#include "betting/BetSchemeStore.h"

namespace {

const std::string kRows = "\xB5\xDA" "1\xBE\xD6\xA1\xEF" "1\xA1\xEF" "1\xA1\xEF" "2\r\n"   // 第1局★1★1★2
                          "\xB5\xDA" "2\xBE\xD6\xA1\xEF" "2\xA1\xEF" "1\xA1\xEF" "1\r\n";  // 第2局★2★1★1

class BetSchemeStoreTest : public ::testing::Test {
 protected:
  ProgramFolder folder;
};

TEST_F(BetSchemeStoreTest, HostileNamesInTheNamesListAreNeverOffered) {
  // "a|b" is two names to the list; "  ", "../x", "gjbtfamc" and a name with a tab are not names.
  folder.put("gjbtfaq/gjbtfamc.txt", "../x|a|b|gjbtfamc|  |\xBA\xC3|c\td||last");
  folder.put("x.txt", "outside");
  EXPECT_EQ(listBetSchemeNames(), (List<Text>{"a", "b", "好"_gbk, "last"}));
  EXPECT_EQ(readStoredSchemeNames(),
            (List<Text>{"../x", "a", "b", "gjbtfamc", "  ", "好"_gbk, "c\td", "last"}));
  EXPECT_EQ(readBetSchemeText("../x"), std::nullopt);
  EXPECT_EQ(readBetSchemeText("gjbtfamc"), std::nullopt);  // would be the names list itself
  EXPECT_FALSE(writeBetSchemeText("../x", "rows"));
  EXPECT_FALSE(deleteBetSchemeFile("../x"));
  EXPECT_EQ(folder.get("x.txt"), "outside");
}

TEST_F(BetSchemeStoreTest, NamesJoinEachFollowedByABar) {
  EXPECT_EQ(joinSchemeNames({"ab", "b"}), Text("ab|b|"));
  EXPECT_EQ(joinSchemeNames({}), Text(""));
  EXPECT_EQ(splitSchemeNames("ab|b"), (List<Text>{"ab", "b"}));  // the last "|" missing
  EXPECT_EQ(splitSchemeNames("|ab||b|"), (List<Text>{"ab", "b"}));
  // A name cut after a lead byte would join with its "|" into one character.
  EXPECT_EQ(joinSchemeNames({"a", Text::fromBytes(std::string("b\x81")), "c"}), Text("a|c|"));
  EXPECT_EQ(splitSchemeNames(joinSchemeNames({"好"_gbk, "c"})), (List<Text>{"好"_gbk, "c"}));
  EXPECT_EQ(readStoredSchemeNames(), List<Text>{});  // no file
}

TEST_F(BetSchemeStoreTest, WritesReplaceWholeFilesAndLeaveNothingElse) {
  ASSERT_TRUE(ensureBetSchemeFolder());
  ASSERT_TRUE(writeBetSchemeText("好"_gbk, Text::fromBytes(kRows)));
  ASSERT_TRUE(writeSchemeNames("好|"_gbk));
  EXPECT_EQ(folder.get("gjbtfaq/好.txt"), kRows);
  EXPECT_EQ(readBetSchemeText("好"_gbk), Text::fromBytes(kRows));
  ASSERT_TRUE(writeBetSchemeText("好"_gbk, "x"));
  EXPECT_EQ(folder.get("gjbtfaq/好.txt"), "x");
  EXPECT_EQ(folder.snapshot(), "gjbtfaq=<dir>\ngjbtfaq/gjbtfamc.txt=\xBA\xC3|\ngjbtfaq/好.txt=x\n");

  EXPECT_TRUE(deleteBetSchemeFile("好"_gbk));
  EXPECT_FALSE(folder.exists("gjbtfaq/好.txt"));
  EXPECT_TRUE(deleteBetSchemeFile("好"_gbk));  // already gone
}

TEST_F(BetSchemeStoreTest, ACheckedSchemeParsesWholeAndPassesTheRowCheck) {
  folder.put("gjbtfaq/ok.txt", kRows);
  folder.put("gjbtfaq/bad line.txt", kRows + "junk\r\n");
  folder.put("gjbtfaq/empty.txt", "");
  folder.put("gjbtfaq/cut.txt", std::string("\xB5\xDA" "1\xBE\xD6\xA1\xEF" "1\xA1\xEF" "1\xA1\xEF" "1\r\n\0more", 21));
  // Its last row leads on to row 2 after a hit and after a miss.
  folder.put("gjbtfaq/no way back.txt", "a\xA1\xEF" "1\xA1\xEF" "2\xA1\xEF" "2\r\nb\xA1\xEF" "2\xA1\xEF" "2\xA1\xEF" "2\r\n");

  const auto ok = readCheckedBetScheme("ok");
  ASSERT_TRUE(ok.has_value());
  EXPECT_EQ(ok->size(), 2u);
  EXPECT_EQ((*ok)[1].multiple, Text("2"));
  EXPECT_EQ(readCheckedBetScheme("bad line"), std::nullopt);
  EXPECT_EQ(readCheckedBetScheme("empty"), std::nullopt);
  EXPECT_EQ(readCheckedBetScheme("missing"), std::nullopt);
  const auto cut = readCheckedBetScheme("cut");  // read up to the first zero byte
  ASSERT_TRUE(cut.has_value());
  EXPECT_EQ(cut->size(), 1u);
  EXPECT_EQ(readCheckedBetScheme("no way back"), std::nullopt);
  EXPECT_TRUE(readCheckedBetScheme("no way back", false).has_value());
}

// Where the folder or a file should be, something else is: writes fail even for root.
TEST_F(BetSchemeStoreTest, WritesIntoAnUnusableFolderReportFailure) {
  folder.put("gjbtfaq", "a file in the folder's place");
  EXPECT_FALSE(ensureBetSchemeFolder());
  EXPECT_FALSE(writeBetSchemeText("a", "rows"));
  EXPECT_FALSE(writeSchemeNames("a|"));
  EXPECT_EQ(listBetSchemeNames(), List<Text>{});
  EXPECT_EQ(folder.snapshot(), "gjbtfaq=a file in the folder's place\n");
}

TEST_F(BetSchemeStoreTest, AFolderInAFilesPlaceIsNotWrittenOverNorDeleted) {
  std::filesystem::create_directories(folder.path("gjbtfaq/gjbtfamc.txt"));
  std::filesystem::create_directories(folder.path("gjbtfaq/a.txt"));
  EXPECT_TRUE(ensureBetSchemeFolder());
  EXPECT_FALSE(writeSchemeNames("a|"));
  EXPECT_FALSE(writeBetSchemeText("a", "rows"));
  EXPECT_FALSE(deleteBetSchemeFile("a"));
  EXPECT_EQ(folder.snapshot(), "gjbtfaq=<dir>\ngjbtfaq/a.txt=<dir>\ngjbtfaq/gjbtfamc.txt=<dir>\n");
}

}  // namespace
