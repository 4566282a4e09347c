// The scheme editor as the user drives it, over a program directory of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Globals.h"
#include "betting/BetSchemeWindow.h"
#include "tests/betting/ProgramFolder.h"
#include "ui/Headless.h"

namespace {

using Strings = std::vector<std::string>;

// GBK bytes of a UTF-8 text, for comparing file contents.
std::string gbk(const char* utf8) { return fromUtf8(utf8).str(); }

// One row as typed into boxes 1 to 4: the round, which becomes the label 第N局, the multiple, and
// the rows to go to after a hit and after a miss.
struct RowInput {
  const char* round;
  const char* multiple;
  const char* afterHit;
  const char* afterMiss;
};

// The ProgramFolder member is built with the fixture, before SetUp, so the program directory
// already points at an empty temporary folder. open is left to each test so that files can be
// placed first.
class BetSchemeWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::headless::reset();
    allocateGlobals();
  }
  void TearDown() override {
    ui::headless::reset();
    releaseGlobals();
  }

  void open() { window = ui::loadWindow(betSchemeWindowLayout()); }
  // Closing through 超级按钮2 must destroy the window, so whatever the reopened window shows comes
  // from disk and globals alone.
  void reopen() {
    ui::headless::click(control("超级按钮2"));
    ASSERT_FALSE(window.exists());
    open();
  }
  ui::Control control(const char* name) const { return ui::controlByName(window, name); }
  ui::Control names() const { return control("高级倍投高级表格1"); }
  ui::Control rows() const { return control("高级倍投高级表格2"); }
  void type(const char* box, const char* text) { ui::headless::type(control(box), fromUtf8(text)); }
  void click(const char* button) { ui::headless::click(control(button)); }

  void addName(const char* name) {
    type("高级倍投编辑框10", name);
    click("超级按钮32");
  }
  void addRow(const RowInput& r) {
    type("高级倍投编辑框1", r.round);
    type("高级倍投编辑框2", r.multiple);
    type("高级倍投编辑框3", r.afterHit);
    type("高级倍投编辑框4", r.afterMiss);
    click("超级按钮33");
  }
  void save() { click("超级按钮36"); }
  void deleteScheme() { click("超级按钮31"); }
  // Names rows count from 1 because row 0 is the header; picking a name loads that scheme's rows.
  void pick(int namesRow) { ui::headless::clickCell(names(), namesRow, 0); }
  // op is the item index in 高级倍投组合框1: 0 adds, 1 subtracts, 2 multiplies and 3 divides.
  void scale(int op, const char* operand) {
    ui::headless::selectItem(control("高级倍投组合框1"), op);
    type("高级倍投编辑框5", operand);
    click("超级按钮37");
  }

  Strings messages() {
    Strings out;
    for (const auto& m : ui::headless::takeMessages()) out.push_back(toUtf8(m.text));
    return out;
  }
  static Strings column(const ui::Control& grid, int c) {
    Strings out;
    for (int r = 1; r < grid.rowCount(); ++r) out.push_back(toUtf8(grid.cellValue(r, c)));
    return out;
  }
  static Strings cells(const ui::Control& grid, int r) {
    Strings out;
    for (int c = 0; c < grid.columnCount(); ++c) out.push_back(toUtf8(grid.cellValue(r, c)));
    return out;
  }

  ProgramFolder folder;
  ui::Control window;
};

TEST_F(BetSchemeWindowTest, OpensWithTheFolderCreatedAndNoSchemes) {
  open();
  // Opening creates the gjbtfaq folder even when no schemes exist yet.
  EXPECT_TRUE(std::filesystem::is_directory(folder.path("gjbtfaq")));
  EXPECT_EQ(cells(names(), 0), Strings{"方案名称"});
  EXPECT_EQ(names().rowCount(), 1);
  EXPECT_EQ(cells(rows(), 0), (Strings{"局数", "倍数", "中后", "挂后"}));
  EXPECT_EQ(rows().rowCount(), 1);
  EXPECT_EQ(names().columnWidth(0), 181);
  EXPECT_EQ(rows().columnWidth(3), 126);
  EXPECT_EQ(toUtf8(control("高级倍投编辑框1").text()), "1");
  EXPECT_EQ(toUtf8(control("高级倍投编辑框4").text()), "3");
  EXPECT_EQ(control("高级倍投组合框1").selectedIndex(), 0);
  EXPECT_TRUE(messages().empty());
}

TEST_F(BetSchemeWindowTest, CreateEditSaveReopenAndDelete) {
  open();
  addName("方案一");
  addRow({"1", "1", "1", "2"});
  addRow({"2", "2", "1", "3"});
  addRow({"3", "4", "1", "1"});
  // After three rows the round box has moved on to 4, one past the last round added.
  EXPECT_EQ(toUtf8(control("高级倍投编辑框1").text()), "4");
  save();
  EXPECT_EQ(messages(), Strings{"保存成功"});
  // Each scheme is stored in gjbtfaq as its name plus .txt, in the GBK form betSchemeText
  // produces. gjbtfamc.txt lists the saved names, each followed by a "|".
  const std::string stored = gbk("第1局★1★1★2\r\n第2局★2★1★3\r\n第3局★4★1★1\r\n");
  EXPECT_EQ(folder.get("gjbtfaq/方案一.txt"), stored);
  EXPECT_EQ(folder.get("gjbtfaq/gjbtfamc.txt"), gbk("方案一|"));

  reopen();
  EXPECT_EQ(column(names(), 0), Strings{"方案一"});
  // After reopening, the name is listed but no rows appear until it is picked.
  EXPECT_EQ(rows().rowCount(), 1);
  pick(1);
  // Targets stored as plain row numbers are shown as 第N局 labels. Those cells and the header are
  // read-only, while the multiple stays editable.
  EXPECT_EQ(cells(rows(), 2), (Strings{"第2局", "2", "第1局", "第3局"}));
  EXPECT_TRUE(rows().cellReadOnly(2, 2));
  EXPECT_TRUE(rows().cellReadOnly(0, 3));
  EXPECT_FALSE(rows().cellReadOnly(2, 1));
  EXPECT_EQ(rows().cellAlignment(3, 1), 2);
  save();  // unchanged: the same bytes
  EXPECT_EQ(messages(), Strings{"保存成功"});
  EXPECT_EQ(folder.get("gjbtfaq/方案一.txt"), stored);

  // The multiple of row 2, edited in the grid, is what the next save writes.
  ui::headless::editCell(rows(), 2, 1, "5");
  save();
  EXPECT_EQ(folder.get("gjbtfaq/方案一.txt"), gbk("第1局★1★1★2\r\n第2局★5★1★3\r\n第3局★4★1★1\r\n"));
  EXPECT_EQ(folder.get("gjbtfaq/gjbtfamc.txt"), gbk("方案一|"));  // saved again: the list stays

  // Draining earlier messages means the check after the deletion sees only what the deletion says,
  // which is nothing.
  messages();
  deleteScheme();
  EXPECT_TRUE(messages().empty());
  EXPECT_FALSE(folder.exists("gjbtfaq/方案一.txt"));
  // The deletion removes the file and removes the name from the list, leaving an empty list file.
  EXPECT_EQ(folder.get("gjbtfaq/gjbtfamc.txt"), "");
  EXPECT_EQ(names().rowCount(), 1);
  EXPECT_EQ(rows().rowCount(), 1);
  EXPECT_EQ(toUtf8(globals().currentSchemeName), "方案一");  // kept after the deletion
  reopen();
  EXPECT_EQ(names().rowCount(), 1);
}

TEST_F(BetSchemeWindowTest, HostileNamesAreRefusedAndTouchNothing) {
  open();
  const std::string before = folder.snapshot();
  // Each of these is refused with its own message: path characters, the list file's own name in
  // any case, blank or empty names, and names of dots or with a trailing dot. The snapshot shows
  // nothing was written.
  const std::pair<const char*, const char*> cases[] = {
      {"../x", "方案名称不能含有 | / \\ : * ? \" < > 或控制字符，请先重新输入"},
      {"a|b", "方案名称不能含有 | / \\ : * ? \" < > 或控制字符，请先重新输入"},
      {"gjbtfamc", "方案名称不能是gjbtfamc，请先重新输入"},
      {"GJBTFAMC", "方案名称不能是gjbtfamc，请先重新输入"},
      {"  ", "请先输入高级倍投方案名称后再添加"},
      {"", "请先输入高级倍投方案名称后再添加"},
      {"..", "方案名称不能是.或..，也不能以空格或点开头或结尾，请先重新输入"},
      {"a.", "方案名称不能是.或..，也不能以空格或点开头或结尾，请先重新输入"},
  };
  for (const auto& [name, message] : cases) {
    addName(name);
    EXPECT_EQ(messages(), Strings{message}) << name;
  }
  EXPECT_EQ(names().rowCount(), 1);
  EXPECT_TRUE(globals().currentSchemeName.empty());
  save();
  // With no name accepted there is no current scheme and no rows, and save answers with the rounds
  // message.
  EXPECT_EQ(messages(), Strings{"局数设置不足，请检查后再保存"});
  EXPECT_EQ(folder.snapshot(), before);
}

TEST_F(BetSchemeWindowTest, ANamesFileWithHostileNamesListsOnlyTheUsableOnes) {
  // Only a and b are usable, and the list text is kept raw in savedSchemeNames. x.txt sits in the
  // program directory, where "../x" would lead from gjbtfaq.
  folder.put("gjbtfaq/gjbtfamc.txt", "../x|a|b|gjbtfamc|  |");
  folder.put("x.txt", "outside");
  open();
  EXPECT_EQ(column(names(), 0), (Strings{"a", "b"}));
  EXPECT_EQ(messages(), Strings{"方案名称列表中有无法使用的名称，已略过"});
  EXPECT_EQ(toUtf8(globals().savedSchemeNames), "../x|a|b|gjbtfamc|  |");

  addName("c");
  addRow({"1", "1", "1", "1"});
  save();
  EXPECT_EQ(messages(), Strings{"保存成功"});
  // The unusable names stay in the list as they were; none became a path.
  EXPECT_EQ(folder.get("gjbtfaq/gjbtfamc.txt"), "../x|a|b|gjbtfamc|  |c|");
  EXPECT_EQ(folder.get("x.txt"), "outside");
}

TEST_F(BetSchemeWindowTest, NamesAreWholeEntriesOfTheList) {
  // Entries are matched whole: deleting b must leave ab, adding a is not a duplicate of ab, and
  // adding ab is one.
  folder.put("gjbtfaq/gjbtfamc.txt", "ab|b");  // the last "|" missing
  folder.put("gjbtfaq/b.txt", gbk("第1局★1★1★1\r\n"));
  open();
  EXPECT_EQ(column(names(), 0), (Strings{"ab", "b"}));
  pick(2);
  deleteScheme();
  EXPECT_EQ(folder.get("gjbtfaq/gjbtfamc.txt"), "ab|");
  EXPECT_FALSE(folder.exists("gjbtfaq/b.txt"));
  addName("a");
  EXPECT_TRUE(messages().empty());
  addRow({"1", "1", "1", "1"});
  save();
  EXPECT_EQ(folder.get("gjbtfaq/gjbtfamc.txt"), "ab|a|");
  addName("ab");
  // The earlier save message is still queued because nothing drained it, so it comes first.
  EXPECT_EQ(messages(), (Strings{"保存成功", "方案名称重复，请先重新输入"}));
}

TEST_F(BetSchemeWindowTest, ALastNameWithoutItsBarIsNotMergedWithTheNext) {
  folder.put("gjbtfaq/gjbtfamc.txt", "x|y");
  open();
  addName("z");
  addRow({"1", "1", "1", "1"});
  save();
  // y gets its bar before z is appended, giving x|y|z| rather than x|yz|.
  EXPECT_EQ(folder.get("gjbtfaq/gjbtfamc.txt"), "x|y|z|");
}

// A last name ending in half a double-byte character would take the "|" written after it as
// its second byte, and the next name with it.
TEST_F(BetSchemeWindowTest, ALastNameEndingInHalfACharacterSwallowsNoBar) {
  folder.put("gjbtfaq/gjbtfamc.txt", "x|a\x81");
  open();
  // Only x is listed; the entry cut off in the middle of a character is not.
  EXPECT_EQ(column(names(), 0), Strings{"x"});
  messages();
  addName("c");
  addRow({"1", "1", "1", "1"});
  save();
  EXPECT_EQ(messages(), Strings{"保存成功"});
  reopen();
  // c comes back as its own entry after the save, and it is still there after x is deleted below.
  EXPECT_EQ(column(names(), 0), (Strings{"x", "c"}));
  pick(1);
  deleteScheme();
  reopen();
  EXPECT_EQ(column(names(), 0), Strings{"c"});
}

TEST_F(BetSchemeWindowTest, SaveChecksEveryTargetAndTheWayBack) {
  struct Case {
    const char* what;
    std::vector<RowInput> rows;
    const char* message;
  };
  // A miss target of 3 with two rows points past the end, and in the third case the last row
  // points only to rows 2 and 3. Labels play no part in the check, so round 5 on row 2 saves.
  const Case cases[] = {
      {"(H1,G2), (H1,G1)", {{"1", "1", "1", "2"}, {"2", "2", "1", "1"}}, "保存成功"},
      {"(H1,G3), (H1,G1)", {{"1", "1", "1", "3"}, {"2", "2", "1", "1"}}, "局数设置不足，请检查后再保存"},
      {"last row (H2,G3)", {{"1", "1", "1", "2"}, {"2", "2", "1", "3"}, {"3", "4", "2", "3"}},
       "局数设置不足，请检查后再保存"},
      {"no rows", {}, "局数设置不足，请检查后再保存"},
      {"a label counts by its place", {{"1", "1", "1", "2"}, {"5", "2", "1", "1"}}, "保存成功"},
  };
  open();
  addName("s");
  for (const Case& c : cases) {
    click("超级按钮34");  // 清空方案
    for (const RowInput& r : c.rows) addRow(r);
    const std::string before = folder.snapshot();
    save();
    EXPECT_EQ(messages(), Strings{c.message}) << c.what;
    // Only refused saves are checked against the snapshot, because a successful save rewrites
    // s.txt.
    if (std::string(c.message) != "保存成功") {
      EXPECT_EQ(folder.snapshot(), before) << c.what;
    }
  }
  // The file holds the last case that saved; the refused cases in between left it alone.
  EXPECT_EQ(folder.get("gjbtfaq/s.txt"), gbk("第1局★1★1★2\r\n第5局★2★1★1\r\n"));
}

TEST_F(BetSchemeWindowTest, EditedCellsAreCheckedAtSave) {
  open();
  addName("s");
  addRow({"1", "1", "1", "1"});
  save();
  messages();
  const std::string before = folder.snapshot();
  struct Case {
    int column;
    const char* text;
    const char* message;
  };
  // A ★ or line break in a label, a multiple that is not a positive number, and a target cell not
  // in the 第N局 shape are each refused. The cell is restored after each case, so only one cell is
  // wrong at a time.
  const Case cases[] = {
      {0, "第1★局", "方案数据不能含有★或换行，请检查后再保存"},
      {0, "a\r\nb", "方案数据不能含有★或换行，请检查后再保存"},
      {1, "x", "倍数必须是大于0的数字，请检查后再保存"},
      {1, "0", "倍数必须是大于0的数字，请检查后再保存"},
      {2, "1", "局数设置不足，请检查后再保存"},       // not 第1局
      {3, "第0局", "局数设置不足，请检查后再保存"},
  };
  for (const Case& c : cases) {
    const Text kept = rows().cellValue(1, c.column);
    ASSERT_TRUE(ui::headless::editCell(rows(), 1, c.column, fromUtf8(c.text)));
    save();
    EXPECT_EQ(messages(), Strings{c.message}) << c.text;
    ui::headless::editCell(rows(), 1, c.column, kept);
  }
  // None of the refused saves touched the disk after the first good one.
  EXPECT_EQ(folder.snapshot(), before);
}

// A label edited in the grid is saved only in a shape 添加 writes: 第, a row number, 局. It
// need not be the row's own number.
TEST_F(BetSchemeWindowTest, EditedLabelsAreCheckedAtSave) {
  struct Case {
    const char* label;
    const char* message;
  };
  const Case cases[] = {
      {"第12局", "保存成功"},  // first, so that a refused save would have a file to spoil
      {"", "局数必须是第N局，N为大于0的整数，请检查后再保存"},
      {"abc", "局数必须是第N局，N为大于0的整数，请检查后再保存"},
      {"2", "局数必须是第N局，N为大于0的整数，请检查后再保存"},
      {"第0局", "局数必须是第N局，N为大于0的整数，请检查后再保存"},
      {"第-1局", "局数必须是第N局，N为大于0的整数，请检查后再保存"},
      {"第局", "局数必须是第N局，N为大于0的整数，请检查后再保存"},
      {"第１局", "局数必须是第N局，N为大于0的整数，请检查后再保存"},  // a full-width digit
      {" 第1局", "局数必须是第N局，N为大于0的整数，请检查后再保存"},
      {"第1局 ", "局数必须是第N局，N为大于0的整数，请检查后再保存"},
      {"第1.5局", "局数必须是第N局，N为大于0的整数，请检查后再保存"},
      {"第2147483648局", "局数必须是第N局，N为大于0的整数，请检查后再保存"},
      {"第1局", "保存成功"},
      {"第012局", "保存成功"},  // as 添加 writes a round typed 012
  };
  open();
  addName("s");
  addRow({"1", "1", "1", "2"});
  addRow({"2", "2", "1", "1"});
  for (const Case& c : cases) {
    // The label of row 2 is edited in place; with row 1 fixed, that label alone decides each save.
    ASSERT_TRUE(ui::headless::editCell(rows(), 2, 0, fromUtf8(c.label)));
    const std::string before = folder.snapshot();
    save();
    EXPECT_EQ(messages(), Strings{c.message}) << c.label;
    if (std::string(c.message) == "保存成功") {
      // A saved label is written exactly as edited, so 第012局 keeps its zero.
      EXPECT_EQ(folder.get("gjbtfaq/s.txt"), gbk("第1局★1★1★2\r\n") + gbk(c.label) + gbk("★2★1★1\r\n")) << c.label;
    } else {
      EXPECT_EQ(folder.snapshot(), before) << c.label;
    }
  }
}

TEST_F(BetSchemeWindowTest, RowsAreCheckedWhenAdded) {
  open();
  // A row typed before any scheme name is chosen is refused.
  addRow({"1", "1", "1", "1"});
  EXPECT_EQ(messages(), Strings{"请先选择一个方案后在添加数据"});
  addName("s");
  const std::pair<RowInput, const char*> refused[] = {
      {{"", "1", "1", "1"}, "请先设置好参数后在添加"},
      {{"1", "1", "1", ""}, "请先设置好参数后在添加"},
      {{"0", "1", "1", "1"}, "局数必须是大于0的整数，请检查后再添加"},
      {{"-1", "1", "1", "1"}, "局数必须是大于0的整数，请检查后再添加"},
      {{"1.5", "1", "1", "1"}, "局数必须是大于0的整数，请检查后再添加"},
      {{"1", "0", "1", "1"}, "倍数必须是大于0的数字，请检查后再添加"},
      {{"1", "★", "1", "1"}, "倍数必须是大于0的数字，请检查后再添加"},
      {{"1", "1", "0", "1"}, "中后和挂后必须是大于0的整数，请检查后再添加"},
      {{"1", "1", "1", "x"}, "中后和挂后必须是大于0的整数，请检查后再添加"},
  };
  for (const auto& [row, message] : refused) {
    addRow(row);
    // Each refusal leaves the grid with only its header, as checked after the loop.
    EXPECT_EQ(messages(), Strings{message}) << row.round << " " << row.multiple << " " << row.afterMiss;
  }
  EXPECT_EQ(rows().rowCount(), 1);

  addRow({"1", "1", "1", "2"});
  addRow({"2", "2", "1", "3"});
  addRow({"5", "2.5", "1", "1"});  // appended as row 3, its label as typed
  EXPECT_EQ(cells(rows(), 3), (Strings{"第5局", "2.5", "第1局", "第1局"}));
  // The round box shows the typed round plus one, here 6, not a value based on the row count.
  EXPECT_EQ(toUtf8(control("高级倍投编辑框1").text()), "6");
  addRow({"2", "7", "1", "1"});  // overwrites row 2
  EXPECT_EQ(cells(rows(), 2), (Strings{"第2局", "7", "第1局", "第1局"}));
  EXPECT_EQ(rows().rowCount(), 4);
  // After the overwrite the box follows the round typed: 2 + 1 = 3.
  EXPECT_EQ(toUtf8(control("高级倍投编辑框1").text()), "3");
  addRow({"2147483647", "1", "1", "1"});
  // The box shows 2147483648, one past the int maximum, without wrapping.
  EXPECT_EQ(toUtf8(control("高级倍投编辑框1").text()), "2147483648");
  EXPECT_TRUE(messages().empty());
}

TEST_F(BetSchemeWindowTest, ScalingTheMultiples) {
  open();
  scale(1, "5");  // no rows: nothing, not even a message
  EXPECT_TRUE(messages().empty());
  addName("s");
  struct Case {
    std::vector<const char*> multiples;
    int op;  // + - * /
    const char* operand;
    Strings result;
  };
  // Stored multiples are read as integers before the operation, so 2.5 × 2 gives 4 and
  // 4.611686014132E+018 × 3 gives 12. A result of 3 − 5 = −2 is raised to 1, and 2147483647
  // squared is printed in exponent form.
  const Case cases[] = {
      {{"3", "10"}, 1, "5", {"1", "5"}},
      {{"10"}, 3, "4", {"2.5"}},
      {{"2.5"}, 2, "2", {"4"}},
      {{"7"}, 0, "2", {"9"}},
      {{"2147483647"}, 2, "2147483647", {"4.611686014132E+018"}},
      {{"4.611686014132E+018"}, 2, "3", {"12"}},  // the cell reads as the integer 4
      {{"1"}, 3, "3", {"1"}},  // below 1 becomes 1
  };
  for (const Case& c : cases) {
    click("超级按钮34");
    int round = 1;
    // Rounds count 1, 2 and so on with targets of 1, so each case starts from a valid scheme after
    // 超级按钮34 clears the rows.
    for (const char* m : c.multiples) {
      const std::string r = std::to_string(round++);
      addRow({r.c_str(), m, "1", "1"});
    }
    scale(c.op, c.operand);
    EXPECT_EQ(column(rows(), 1), c.result) << c.multiples.front() << " op " << c.op << " " << c.operand;
  }
  // With the single row left from the last case, a zero divisor and an empty operand are both
  // refused, and the multiple stays 1.
  scale(3, "0");
  EXPECT_EQ(messages(), Strings{"倍数不能除以0，请重新设置后再修改"});
  scale(2, "");
  EXPECT_EQ(messages(), Strings{"请先设置需要修改的倍数后在修改"});
  EXPECT_EQ(column(rows(), 1), Strings{"1"});
}

TEST_F(BetSchemeWindowTest, DeleteButtonsNeverTakeTheHeaderAndFindTheSchemeByName) {
  folder.put("gjbtfaq/gjbtfamc.txt", "a|b|");
  folder.put("gjbtfaq/a.txt", gbk("第1局★1★1★1\r\n"));
  folder.put("gjbtfaq/b.txt", gbk("第1局★1★1★2\r\n第2局★1★1★1\r\n"));
  open();
  // 超级按钮35 deletes the current row of the rows grid. With nothing current it does nothing and says
  // nothing, so the only message is the one from the scheme deletion.
  click("超级按钮35");  // no current row
  deleteScheme();       // no current scheme
  EXPECT_EQ(messages(), Strings{"请先选择一个方案后再删除"});
  pick(2);
  ui::headless::clickCell(rows(), 0, 0);
  click("超级按钮35");  // the header is current: nothing goes
  EXPECT_EQ(rows().rowCount(), 3);
  ui::headless::clickCell(rows(), 1, 1);
  click("超级按钮35");
  EXPECT_EQ(column(rows(), 0), Strings{"第2局"});  // the others keep their labels

  // The names grid's current row is the header now; the scheme is still found by name,
  // and with its rows cleared it is deleted all the same.
  click("超级按钮34");
  ui::headless::clickCell(names(), 0, 0);
  deleteScheme();
  // b goes from the grid, the list and the disk, and the names header and a column width of 180
  // are restored.
  EXPECT_EQ(column(names(), 0), Strings{"a"});
  EXPECT_EQ(folder.get("gjbtfaq/gjbtfamc.txt"), "a|");
  EXPECT_FALSE(folder.exists("gjbtfaq/b.txt"));
  EXPECT_EQ(cells(names(), 0), Strings{"方案名称"});
  EXPECT_EQ(names().columnWidth(0), 180);

  addName("listed only");
  deleteScheme();  // not saved: only its row goes
  EXPECT_EQ(column(names(), 0), Strings{"a"});
  EXPECT_EQ(folder.get("gjbtfaq/gjbtfamc.txt"), "a|");

  // Not saved but with rows: the first press takes the rows, the name stays listed and
  // current; the next press, with no rows left, takes the name.
  addName("with rows");
  addRow({"1", "1", "1", "1"});
  messages();
  deleteScheme();
  EXPECT_EQ(column(names(), 0), (Strings{"a", "with rows"}));
  EXPECT_EQ(rows().rowCount(), 1);
  EXPECT_EQ(toUtf8(globals().currentSchemeName), "with rows");
  deleteScheme();
  EXPECT_EQ(column(names(), 0), Strings{"a"});
  EXPECT_EQ(folder.get("gjbtfaq/gjbtfamc.txt"), "a|");
  EXPECT_TRUE(messages().empty());
}

TEST_F(BetSchemeWindowTest, ABadLineIsSkippedAndSaid) {
  folder.put("gjbtfaq/gjbtfamc.txt", "s|");
  folder.put("gjbtfaq/s.txt", gbk("第1局★1★1★2\r\nnot a row\r\n第2局★3★1★1\r\n"));
  open();
  pick(1);
  // The bad middle line is dropped and the rows around it move up; the stored targets 1 and 2 show
  // as labels.
  EXPECT_EQ(cells(rows(), 1), (Strings{"第1局", "1", "第1局", "第2局"}));
  EXPECT_EQ(cells(rows(), 2), (Strings{"第2局", "3", "第1局", "第1局"}));
  EXPECT_EQ(rows().rowCount(), 3);
  EXPECT_EQ(messages(), Strings{"方案文件中有格式不正确的行，已略过，保存后这些行不再保留"});
}

TEST_F(BetSchemeWindowTest, ManyNamesNarrowTheColumnForTheScrollBar) {
  std::string list;
  for (int i = 1; i <= 17; ++i) list += "n" + std::to_string(i) + "|";
  folder.put("gjbtfaq/gjbtfamc.txt", list);
  open();
  EXPECT_EQ(names().columnWidth(0), 181);  // 18 rows with the header
  addName("n18");
  // A nineteenth row narrows the column to 173; after that row is deleted the column is set back
  // to 180, not 181.
  EXPECT_EQ(names().columnWidth(0), 173);
  deleteScheme();
  EXPECT_EQ(names().columnWidth(0), 180);
}

TEST_F(BetSchemeWindowTest, TheCurrentNameOutlivesTheWindow) {
  open();
  addName("kept");
  // The name was never saved, so the reopened list is empty. It stays current in globals, though,
  // and the next save writes under it.
  reopen();
  EXPECT_EQ(names().rowCount(), 1);  // listed, never saved
  addRow({"1", "1", "1", "1"});
  save();
  EXPECT_EQ(messages(), Strings{"保存成功"});
  EXPECT_EQ(folder.get("gjbtfaq/gjbtfamc.txt"), "kept|");
}

// Failures are made with things in the way, not permissions, which root ignores.
TEST_F(BetSchemeWindowTest, AFileWhereTheFolderShouldBeFailsEverySave) {
  // A plain file named gjbtfaq stands where the folder should go, so the folder cannot be made and
  // saves fail.
  folder.put("gjbtfaq", "not a folder");
  open();
  EXPECT_EQ(messages(), Strings{"方案文件夹gjbtfaq无法创建，方案将无法保存"});
  addName("s");
  addRow({"1", "1", "1", "1"});
  const std::string before = folder.snapshot();
  save();
  EXPECT_EQ(messages(), Strings{"保存失败，方案文件无法写入，请检查程序目录下的gjbtfaq文件夹"});
  // The failed save writes nothing and records no saved name, but the typed name and row stay in
  // the grids.
  EXPECT_EQ(folder.snapshot(), before);
  EXPECT_TRUE(globals().savedSchemeNames.empty());
  EXPECT_EQ(column(names(), 0), Strings{"s"});
  EXPECT_EQ(rows().rowCount(), 2);
}

TEST_F(BetSchemeWindowTest, ANamesListThatCannotBeWrittenTakesBackTheSchemeFile) {
  folder.put("gjbtfaq/old.txt", "old rows");
  // A folder with the list file's name makes the list unwritable, so the scheme file written
  // before it must be undone.
  std::filesystem::create_directories(folder.path("gjbtfaq/gjbtfamc.txt"));
  open();
  const std::string before = folder.snapshot();
  for (const char* name : {"new", "old"}) {  // a new file goes, an earlier one comes back
    addName(name);
    addRow({"1", "1", "1", "1"});
    save();
    EXPECT_EQ(messages(), Strings{"保存失败，方案文件无法写入，请检查程序目录下的gjbtfaq文件夹"}) << name;
    // For new, the new file is gone again; for old, the earlier contents "old rows" are back, so
    // the snapshot matches.
    EXPECT_EQ(folder.snapshot(), before) << name;
  }
  EXPECT_TRUE(globals().savedSchemeNames.empty());
}

TEST_F(BetSchemeWindowTest, AFailedDeletionChangesNothing) {
  folder.put("gjbtfaq/gjbtfamc.txt", "a|b|");
  std::filesystem::create_directories(folder.path("gjbtfaq/b.txt"));  // cannot be deleted as a file
  open();
  pick(2);
  const std::string before = folder.snapshot();
  deleteScheme();
  EXPECT_EQ(messages(), Strings{"删除失败，方案文件无法删除，请检查程序目录下的gjbtfaq文件夹"});
  // The failed deletion leaves the disk, the grid and savedSchemeNames as they were.
  EXPECT_EQ(folder.snapshot(), before);
  EXPECT_EQ(column(names(), 0), (Strings{"a", "b"}));
  EXPECT_EQ(toUtf8(globals().savedSchemeNames), "a|b|");
}

}  // namespace
