/*
 * Describes the four-digit window's filter panel, built once on first request. It lists the rows
 * whose cells are copied from a template control and laid out in a container, the rows over
 * controls already placed in the layout, and the select-all and clear button pairs. Each button
 * pair refers to rows by the index add returns, so rows must be added before any button names
 * them. Every row is tied to a one-based slot of globals().fourDigitConditions, the same slots
 * readInput in the window code reads back for the engine.
 */
#include "app/Globals.h"
#include "filters/FourDigitFilterEngine.h"
#include "filters/FourDigitFilterWindow.h"

namespace {

using C = FourDigitCondition;
using A = RowButton::Action;

// The condition list is one-based, so condition 0 goes in slot 1, matching readInput's
// conditions[i + 1].
int cond(C c) { return static_cast<int>(c) + 1; }

// Joins the prefix and each number: names({5, 6}, "选择框") gives "选择框5" and "选择框6".
std::vector<std::string> names(std::initializer_list<int> numbers, const char* prefix = "标签") {
  std::vector<std::string> out;
  for (int n : numbers) out.push_back(prefix + std::to_string(n));
  return out;
}

// Ten digit cells "0" to "9" in one line.
FilterRow digitRow(C c, int cellArray, std::string templ, std::string container, int left, int top, int step, int width,
                   int height) {
  // Ten cells captioned by index, from 0 to 9, in a single line of ten starting at left and top
  // and spaced by step.
  return copiedRow(cond(c), false, indexCaptions(10),
                   CopiedCells{cellArray, std::move(templ), std::move(container), cellLines(10, 10, left, top, step, 0),
                               width, height});
}

// The 16 four-place patterns the captions list, in cells of 80 by 24. The engine looks their row
// up by whole comma-ended entries.
FilterRow patternBoxes(C c, int cellArray, std::string templ, std::string container, std::string_view captions) {
  return copiedRow(cond(c), true, listCaptions(captions),
                   CopiedCells{cellArray, std::move(templ), std::move(container), cellColumns(16, 8, 5, 35, 25, 84), 80, 24});
}

// All 81 four-digit base-3 strings from "0000" to "2222", comma-separated. For n = 5 this gives 0,
// 0, 1, 2, so "0012".
std::string roadNumerals() {
  std::string out;
  for (int n = 0; n < 81; ++n) {
    if (n > 0) out += ",";
    out += {static_cast<char>('0' + n / 27), static_cast<char>('0' + n / 9 % 3), static_cast<char>('0' + n / 3 % 3),
            static_cast<char>('0' + n % 3)};
  }
  return out;
}

// The conditions and cellArrays lambdas look up the globals each time they are called. add returns
// the new row's index, which buttons use to name rows. buttons adds a SelectAll button and a Clear
// button over the same rows.
FilterPanel makePanel() {
  FilterPanel p;
  p.conditions = []() -> List<Text>& { return globals().fourDigitConditions; };
  p.cellArrays = []() -> List<CellArray>& { return globals().fourDigitCellArrays; };
  const auto add = [&](FilterRow row) {
    p.rows.push_back(std::move(row));
    return static_cast<int>(p.rows.size()) - 1;
  };
  const auto buttons = [&](const char* all, const char* clear, std::vector<int> rows) {
    p.buttons.push_back({all, A::SelectAll, rows});
    p.buttons.push_back({clear, A::Clear, std::move(rows)});
  };

  // The copied rows, in the order they are built (their CellArrays 1 to 22).
  const int thousands = add(digitRow(C::KillThousands, 1, "标签401", "外形框3", 86, 30, 24, 24, 24));
  const int hundreds = add(digitRow(C::KillHundreds, 2, "标签414", "外形框3", 86, 56, 24, 24, 24));
  const int tens = add(digitRow(C::KillTens, 3, "标签427", "外形框3", 86, 81, 24, 24, 24));
  const int units = add(digitRow(C::KillUnits, 4, "标签8", "外形框3", 86, 106, 24, 24, 24));
  const char* bankerTemplates[] = {"标签442", "标签457", "标签472", "标签487"};
  const int bankerTops[] = {39, 66, 93, 120};
  int bankerDigits[4];
  for (int r = 0; r < 4; ++r) {
    // cond(BankerDigits1) - 1 + 2r is BankerDigits1 + 2r, the digits slot of banker row r, and the
    // rows use cell arrays 5 to 8.
    bankerDigits[r] = add(digitRow(static_cast<C>(cond(C::BankerDigits1) - 1 + 2 * r), 5 + r, bankerTemplates[r],
                                   "外形框4", 8, bankerTops[r], 22, 21, 26));
  }
  const int sumTail = add(digitRow(C::KillSumTail, 9, "标签37", "外形框1", 86, 6, 24, 24, 24));
  const int span = add(digitRow(C::KillSpan, 10, "标签50", "外形框1", 86, 32, 24, 24, 24));
  const int reducedSum = add(digitRow(C::KillReducedSum, 11, "标签63", "外形框1", 86, 57, 24, 24, 24));
  const int anyDigit = add(digitRow(C::KillAnyDigit, 12, "标签21", "外形框1", 86, 82, 24, 24, 24));
  const int largest = add(digitRow(C::LargestDigit, 13, "标签29", "外形框2", 86, 8, 24, 24, 24));
  const int smallest = add(digitRow(C::SmallestDigit, 14, "标签83", "外形框2", 86, 37, 24, 24, 24));
  // 81 cells in lines of nine, one for each base-3 pattern.
  add(copiedRow(cond(C::KillRoads), true, listCaptions(roadNumerals()),
                CopiedCells{15, "选择框62", "外形框8", cellLines(81, 9, 8, 28, 58, 23), 53, 22}));
  const int bigSmall = add(patternBoxes(C::KillBigSmall, 16, "选择框14", "外形框5",
                                        "大大大大,大大大小,大大小大,大大小小,大小大大,大小大小,大小小大,大小小小,"
                                        "小大大大,小大大小,小大小大,小大小小,小小大大,小小大小,小小小大,小小小小"));
  const int primeComposite = add(patternBoxes(C::KillPrimeComposite, 17, "选择框46", "外形框7",
                                              "质质质质,质质质合,质质合质,质质合合,质合质质,质合质合,质合合质,质合合合,"
                                              "合质质质,合质质合,合质合质,合质合合,合合质质,合合质合,合合合质,合合合合"));
  const int oddEven = add(patternBoxes(C::KillOddEven, 18, "选择框30", "外形框6",
                                       "单单单单,单单单双,单单双单,单单双双,单双单单,单双单双,单双双单,单双双双,"
                                       "双单单单,双单单双,双单双单,双单双双,双双单单,双双单双,双双双单,双双双双"));
  const int pairSpanValues = add(digitRow(C::PairSpanValues, 19, "标签61", "图片框4", 2, 1, 32, 30, 30));
  const int pairSumValues = add(digitRow(C::PairSumValues, 20, "标签18", "图片框4", 2, 31, 32, 30, 30));
  const int tripleSumValues = add(digitRow(C::TripleSumValues, 21, "标签19", "图片框4", 2, 61, 32, 30, 30));
  // 37 cells for the sums 0 to 36, with padded captions to match entries from "00," to "36,".
  const int sums = add(copiedRow(cond(C::KillSum), true, paddedIndexCaptions(37),
                                 CopiedCells{22, "标签31", "图片框1", cellLines(37, 19, 6, 6, 39, 46), 32, 32}));

  // Rows of cells and boxes placed in the layout.
  const std::vector<std::string> bankerCounts[] = {names({453, 454, 455, 456, 1}), names({468, 469, 470, 471, 2}),
                                                   names({483, 484, 485, 486, 3}), names({498, 499, 500, 501, 4})};
  const char* bankerButtons[][2] = {{"按钮9", "按钮10"}, {"按钮12", "按钮11"}, {"按钮14", "按钮13"}, {"按钮16", "按钮15"}};
  for (int r = 0; r < 4; ++r) {
    // Five cells for 0 to 4 positions. Each pair of buttons covers both the banker's digits row
    // and its counts row.
    const int counts = add(fixedRow(cond(C::BankerCounts1) + 2 * r, false, indexCaptions(5), bankerCounts[r]));
    buttons(bankerButtons[r][0], bankerButtons[r][1], {bankerDigits[r], counts});
  }
  const int runs = add(fixedRow(cond(C::KillRunShape), true, listCaptions("不连,二连,三连,四连"),
                                names({5, 6, 7, 8}, "选择框")));
  const int repeats = add(fixedRow(cond(C::KillRepeatShape), true, listCaptions("散号,对子号,三同号,两个对子,豹子"),
                                   names({143, 144, 145, 146, 147}, "选择框")));
  const int trends = add(fixedRow(cond(C::KillTrendShape), true, listCaptions("反N型,N型,上山,下山,凸型,凹型"),
                                  names({10, 11, 12, 13, 9, 148}, "选择框")));
  // Seven cells because a number has six pairs, so 0 to 6 can match. The triple row below has
  // five, for 0 to 4 triples.
  const int pairSpanCounts =
      add(fixedRow(cond(C::PairSpanCounts), false, indexCaptions(7), names({168, 169, 170, 171, 116, 117, 118})));
  const int pairSumCounts =
      add(fixedRow(cond(C::PairSumCounts), false, indexCaptions(7), names({132, 133, 134, 135, 136, 137, 138})));
  const int tripleSumCounts =
      add(fixedRow(cond(C::TripleSumCounts), false, indexCaptions(5), names({165, 166, 167, 172, 173})));
  const int big = add(fixedRow(cond(C::BigCount), false, indexCaptions(5), names({251, 252, 253, 254, 255})));
  const int odd = add(fixedRow(cond(C::OddCount), false, indexCaptions(5), names({183, 184, 185, 186, 187})));
  const int prime = add(fixedRow(cond(C::PrimeCount), false, indexCaptions(5), names({199, 200, 201, 202, 203})));
  const int road0 = add(fixedRow(cond(C::Road0Count), false, indexCaptions(5), names({257, 258, 259, 260, 261})));
  const int road1 = add(fixedRow(cond(C::Road1Count), false, indexCaptions(5), names({191, 192, 193, 194, 195})));
  const int road2 = add(fixedRow(cond(C::Road2Count), false, indexCaptions(5), names({207, 230, 231, 232, 233})));

  buttons("按钮17", "按钮18", {thousands});
  buttons("按钮19", "按钮20", {hundreds});
  buttons("按钮21", "按钮22", {tens});
  buttons("按钮23", "按钮24", {units});
  buttons("按钮31", "按钮32", {sumTail});
  buttons("按钮30", "按钮29", {span});
  buttons("按钮27", "按钮28", {reducedSum});
  buttons("按钮26", "按钮25", {anyDigit});
  buttons("按钮34", "按钮35", {largest});
  buttons("按钮33", "按钮36", {smallest});
  buttons("按钮3", "按钮4", {bigSmall});
  buttons("按钮5", "按钮6", {oddEven});
  buttons("按钮7", "按钮8", {primeComposite});
  buttons("按钮1", "按钮2", {sums});
  buttons("按钮37", "按钮38", {runs});
  buttons("按钮39", "按钮40", {repeats});
  buttons("按钮41", "按钮42", {trends});
  buttons("按钮43", "按钮44", {pairSpanValues, pairSpanCounts});
  buttons("按钮45", "按钮46", {pairSumValues, pairSumCounts});
  buttons("按钮47", "按钮48", {tripleSumValues, tripleSumCounts});
  buttons("按钮49", "按钮50", {big});
  buttons("按钮51", "按钮52", {odd});
  buttons("按钮53", "按钮54", {prime});
  buttons("按钮55", "按钮56", {road0});
  buttons("按钮57", "按钮58", {road1});
  buttons("按钮59", "按钮60", {road2});

  // The boxes cleared together with the panel include the seven number boxes readInput reads and
  // the result box named in kResultTools.
  p.clearAllButton = "超级按钮3";
  p.clearedBoxes = {"编辑框17", "编辑框1", "编辑框2", "编辑框3", "编辑框4", "编辑框5",
                    "编辑框6",  "编辑框7", "超级编辑框1", "编辑框19"};
  return p;
}

}  // namespace

// Built on the first call and shared after that.
const FilterPanel& fourDigitFilterPanel() {
  static const FilterPanel panel = makePanel();
  return panel;
}
