/*
 * Holds one constant design per group, looked up by group number through planGroupDesign, so the
 * window's shared start and per-draw code read a design instead of branching on the group. Each
 * design binds the group's control names, grid shape, start column widths and row labels. It also
 * binds accessors for the group's plan, counter and history lists in Globals, and the group's
 * functions for making plans, mapping rows to plans, filling cells and scoring a row.
 */
#include "combined_plan/PlanGroupDesigns.h"

#include "combined_plan/KillDigitGroup.h"
#include "combined_plan/NineDigitGroup.h"
#include "combined_plan/OddEvenGroup.h"
#include "combined_plan/PositionGroup.h"

namespace {

// Groups whose plan fills a single cell pass the plan through as that cell.
List<Text> onePlanCell(int, const Text& plan) { return {plan}; }
// Kill and nine-digit rows show plans element row + 1, since the plans lists are indexed from 1.
int rowsOwnPlan(int row) { return row + 1; }

const std::array<PlanGroupDesign, 4> kDesigns{{
    {.group = 1,
     .planGrid = "高级表格2",
     .historyGrid = "高级表格9",
     .periodsEdit = "编辑框2",
     .rows = kPositionGroupRows,
     .columns = 3,
     .startWidths = {75, 40, 90, 0},
     .mergesFiveStarPlan = false,
     .labels = {"个", "十", "百", "千", "万", "五星"},
     .plans = [](Globals& g) -> List<Text>& { return g.positionGroupPlans; },
     .counters = [](Globals& g) -> List<int>& { return g.positionGroupCounters; },
     .history = [](Globals& g) -> List<Text>& { return g.positionGroupHistory; },
     .makePlans = positionGroupPlansFor,
     .planOfRow = positionPlanOfRow,
     .planCells = onePlanCell,
     .isHit = [](int row, const std::vector<Text>& cells, const Text& draw) {
       // Scoring reads the row's plan from cell 2, after the range and label columns.
       return isPositionRowHit(row, cells[2], draw);
     }},
    {.group = 2,
     .planGrid = "高级表格3",
     .historyGrid = "高级表格10",
     .periodsEdit = "编辑框3",
     .rows = kOddEvenGroupRows,
     .columns = 4,
     .startWidths = {75, 40, 50, 50},
     .mergesFiveStarPlan = true,
     .labels = {"个", "十", "百", "千", "万", "五星"},
     .plans = [](Globals& g) -> List<Text>& { return g.oddEvenGroupPlans; },
     .counters = [](Globals& g) -> List<int>& { return g.oddEvenGroupCounters; },
     .history = [](Globals& g) -> List<Text>& { return g.oddEvenGroupHistory; },
     .makePlans = oddEvenGroupPlansFor,
     .planOfRow = oddEvenPlanOfRow,
     .planCells = oddEvenPlanCells,
     .isHit = [](int row, const std::vector<Text>& cells, const Text& draw) {
       // Both class cells are passed; on row 5, cell 2 holds the merged five-star digits.
       return isOddEvenRowHit(row, cells[2], cells[3], draw);
     }},
    {.group = 3,
     .planGrid = "高级表格4",
     .historyGrid = "高级表格11",
     .periodsEdit = "编辑框4",
     .rows = kKillGroupRows,
     .columns = 3,
     .startWidths = {75, 40, 110, 0},
     .mergesFiveStarPlan = false,
     .labels = {"前三", "中三", "后三", "前二", "后二", ""},
     .plans = [](Globals& g) -> List<Text>& { return g.killGroupPlans; },
     .counters = [](Globals& g) -> List<int>& { return g.killGroupCounters; },
     .history = [](Globals& g) -> List<Text>& { return g.killGroupHistory; },
     .makePlans = killGroupPlansFor,
     .planOfRow = rowsOwnPlan,
     .planCells = onePlanCell,
     .isHit = [](int row, const std::vector<Text>& cells, const Text& draw) {
       // Cell 2 holds the comma-separated kill text that isKillRowHit splits.
       return isKillRowHit(row, cells[2], draw);
     }},
    {.group = 4,
     .planGrid = "高级表格5",
     .historyGrid = "高级表格12",
     .periodsEdit = "编辑框5",
     .rows = kNineDigitGroupRows,
     .columns = 3,
     .startWidths = {75, 40, 90, 0},
     .mergesFiveStarPlan = false,
     .labels = {"前三", "中三", "后三", "", "", ""},
     .plans = [](Globals& g) -> List<Text>& { return g.nineDigitGroupPlans; },
     .counters = [](Globals& g) -> List<int>& { return g.nineDigitGroupCounters; },
     .history = [](Globals& g) -> List<Text>& { return g.nineDigitGroupHistory; },
     .makePlans = nineDigitGroupPlansFor,
     .planOfRow = rowsOwnPlan,
     .planCells = onePlanCell,
     .isHit = [](int row, const std::vector<Text>& cells, const Text& draw) {
       return isNineDigitRowHit(row, cells[2], draw);
     }},
}};

}  // namespace

// group must be 1-4; it maps to kDesigns index group - 1.
const PlanGroupDesign& planGroupDesign(int group) { return kDesigns[static_cast<std::size_t>(group - 1)]; }
