/*
 * Describes the two-digit window's filter panel as data: seventeen rows, one per TwoDigitCondition
 * and in the same order, plus the 全 and 清 buttons over those rows and the clear-all button. Each
 * row is tied to its condition string and to either copies of a hidden template cell or fixed
 * labels. The panel is built once, on the first call. The window's creation handler builds its
 * rows from it and the layout binds it, so control names and positions here must agree with the
 * layout.
 */
#include "app/Globals.h"
#include "filters/TwoDigitFilterEngine.h"
#include "filters/TwoDigitFilterWindow.h"

namespace {

using C = TwoDigitCondition;

// Condition strings start at index 1 of globals().twoDigitConditions, so BankerDigits1 (0) reads
// entry 1 and Special (16) reads entry 17, the same shift runTwoDigitFilter applies.
int condition(C c) { return static_cast<int>(c) + 1; }

// Ten digit cells in one line, 24 pixels apart.
CopiedCells digitLine(int cellArray, std::string templateName, std::string container, int left, int top) {
  return {cellArray, std::move(templateName), std::move(container), cellLines(10, 10, left, top, 24, 0), 24, 24};
}

// Rows follow TwoDigitCondition member for member, so kSum (6) holds KillSum (6) and kRowCount is
// 17; the buttons name rows by these values.
enum Row {
  kBanker1,
  kBankerCounts1,
  kBanker2,
  kBankerCounts2,
  kBanker3,
  kBankerCounts3,
  kSum,
  kSpan,
  kSumTail,
  kReducedSum,
  kTens,
  kUnits,
  kBigSmall,
  kOddEven,
  kPrimeComposite,
  kRoads,
  kSpecial,
  kRowCount
};

}  // namespace

const FilterPanel& twoDigitFilterPanel() {
  static const FilterPanel panel = [] {
    FilterPanel p;
    // Both accessors fetch from globals() on each call, so the panel, built only once, follows
    // globals that are released and allocated again.
    p.conditions = []() -> List<Text>& { return globals().twoDigitConditions; };
    p.cellArrays = []() -> List<CellArray>& { return globals().twoDigitCellArrays; };
    p.rows.resize(kRowCount);
    // Copied rows are built in this order, which numbers their CellArrays.
    p.rows[kBanker1] = copiedRow(condition(C::BankerDigits1), false, indexCaptions(10), digitLine(1, "标签50", "外形框1", 8, 29));
    p.rows[kBankerCounts1] = fixedRow(condition(C::BankerCounts1), false, indexCaptions(3), {"标签29", "标签34", "标签35"});
    p.rows[kBanker2] = copiedRow(condition(C::BankerDigits2), false, indexCaptions(10), digitLine(2, "标签3", "外形框1", 8, 54));
    p.rows[kBankerCounts2] = fixedRow(condition(C::BankerCounts2), false, indexCaptions(3), {"标签14", "标签15", "标签27"});
    p.rows[kBanker3] = copiedRow(condition(C::BankerDigits3), false, indexCaptions(10), digitLine(3, "标签16", "外形框1", 8, 79));
    p.rows[kBankerCounts3] = fixedRow(condition(C::BankerCounts3), false, indexCaptions(3), {"标签30", "标签31", "标签32"});
    // Sums run 0 to 18, giving nineteen padded captions whose cells start at x 86, y 7, where the
    // layout puts template 标签104.
    p.rows[kSum] = copiedRow(condition(C::KillSum), true, paddedIndexCaptions(19),
                             {4, "标签104", "外形框2", cellLines(19, 10, 86, 7, 24, 27), 24, 24});
    p.rows[kSpan] = copiedRow(condition(C::KillSpan), false, indexCaptions(10), digitLine(5, "标签36", "外形框4", 81, 28));
    p.rows[kSumTail] = copiedRow(condition(C::KillSumTail), false, indexCaptions(10), digitLine(6, "标签39", "外形框4", 81, 53));
    p.rows[kReducedSum] =
        copiedRow(condition(C::KillReducedSum), false, indexCaptions(10), digitLine(7, "标签60", "外形框4", 81, 78));
    p.rows[kTens] = copiedRow(condition(C::KillTens), false, indexCaptions(10), digitLine(8, "标签92", "外形框5", 81, 28));
    p.rows[kUnits] = copiedRow(condition(C::KillUnits), false, indexCaptions(10), digitLine(9, "标签79", "外形框5", 81, 53));
    p.rows[kBigSmall] = fixedRow(condition(C::BigSmall), true, listCaptions("大大,大小,小大,小小"),
                                 {"标签122", "标签124", "标签149", "标签123"});
    p.rows[kOddEven] = fixedRow(condition(C::OddEven), true, listCaptions("单单,单双,双单,双双"),
                                {"标签125", "标签126", "标签128", "标签127"});
    p.rows[kPrimeComposite] = fixedRow(condition(C::PrimeComposite), true, listCaptions("质质,质合,合质,合合"),
                                       {"标签131", "标签132", "标签134", "标签133"});
    p.rows[kRoads] = copiedRow(condition(C::KillRoads), true, listCaptions("00,01,02,10,11,12,20,21,22"),
                               {10, "标签138", "外形框6", cellLines(9, 9, 8, 114, 28, 0), 28, 27});
    p.rows[kSpecial] = fixedRow(condition(C::Special), true, listCaptions("杀对子,杀连号,杀杂号,十 > 个,十 = 个,十 < 个"),
                                {"标签156", "标签151", "标签152", "标签153", "标签154", "标签155"});

    using A = RowButton::Action;
    // Banker pairs get only a 清 button, which clears digits and counts together; 按钮6 and 按钮7 cover
    // all three shape rows, and 特别排除 has no button of its own.
    p.buttons = {
        {"按钮1", A::Clear, {kBanker1, kBankerCounts1}},
        {"按钮2", A::Clear, {kBanker2, kBankerCounts2}},
        {"按钮3", A::Clear, {kBanker3, kBankerCounts3}},
        {"按钮5", A::SelectAll, {kSum}},
        {"按钮4", A::Clear, {kSum}},
        {"按钮8", A::SelectAll, {kSpan}},
        {"按钮11", A::Clear, {kSpan}},
        {"按钮9", A::SelectAll, {kSumTail}},
        {"按钮12", A::Clear, {kSumTail}},
        {"按钮10", A::SelectAll, {kReducedSum}},
        {"按钮13", A::Clear, {kReducedSum}},
        {"按钮18", A::SelectAll, {kTens}},
        {"按钮16", A::Clear, {kTens}},
        {"按钮19", A::SelectAll, {kUnits}},
        {"按钮17", A::Clear, {kUnits}},
        {"按钮6", A::SelectAll, {kBigSmall, kOddEven, kPrimeComposite}},
        {"按钮7", A::Clear, {kBigSmall, kOddEven, kPrimeComposite}},
        {"按钮14", A::SelectAll, {kRoads}},
        {"按钮15", A::Clear, {kRoads}},
    };
    p.clearAllButton = "超级按钮3";
    // 清空条件 also empties the junk, base and result boxes.
    p.clearedBoxes = {"编辑框1", "编辑框2", "编辑框3"};
    return p;
  }();
  return panel;
}
