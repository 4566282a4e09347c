#pragma once
// The scheme search: for successive plan seeds, replays a plan tab's plan over the newest
// draws as if the tab had run with that seed, bets every draw with a straight list of
// multiples or a bet scheme, and keeps the seeds whose final profit passes a comparison.
//
// Pure: the caller takes the seeds from the program-wide counter and a copy of the draws,
// and shows what comes back.

#include <atomic>
#include <span>
#include <vector>

#include "plan/PlanEngine.h"
#include "platform/List.h"
#include "platform/Text.h"

inline constexpr int kSearchTrials = 1000;
// Two amounts closer than this count as equal.
inline constexpr double kProfitTolerance = 0.0000001;

// One row of a bet scheme as the search runs it; rows count from 1.
struct SchemeStep {
  double multiple = 0;
  int afterHit = 1;   // row to go to after a hit
  int afterMiss = 1;  // row to go to after a miss
};

// A scheme runs when it has a row and every target names one of its rows.
bool schemeStepsRunnable(const std::vector<SchemeStep>& steps);

// The comparison of a trial's final profit with the target (组合框1's index + 1).
enum class ProfitComparison { None = 0, Equal = 1, AtMost = 2, AtLeast = 3 };

struct SearchCondition {
  int periods = 0;    // newest draws simulated
  int codeCount = 1;  // digits per position, 1-9
  int cycle = 0;      // draws a plan stays before it fails; 0 or less: until it hits
  ProfitComparison comparison = ProfitComparison::None;
  double profitTarget = 0;
  bool straightOn = false;
  Text straightMultiples;  // multiples separated by ","
  bool schemeOn = false;
  std::vector<SchemeStep> schemeSteps;
  double unitCost = 0;
  double unitPrize = 0;
  // The served plan tab's play code.
  int a = 0;
  int b = 0;
  Text scoringKind;
};

// The outcome of one seed.
struct SchemeTrial {
  int seed = 0;
  double profit = 0;
  double maxProfit = 0;  // highest profit after a hit, 0 when never above 0
  double maxLoss = 0;    // lowest profit after a miss, 0 when never below 0
  int hits = 0;
  int failedCycles = 0;
  friend bool operator==(const SchemeTrial&, const SchemeTrial&) = default;
};

// The play's digits of every draw, oldest first: what a search needs of the history.
using PlayDigitHistory = std::vector<PlayDigitBuffer>;
PlayDigitHistory playDigitHistory(const List<Text>& history, int a, int b);

// The draws hold the two before the first simulated draw, and a chosen scheme can run.
// A search that cannot run takes no seeds and shows nothing.
bool searchCanRun(const SearchCondition& condition, const PlayDigitHistory& draws);

// The next `trials` values of the counter, one increment per trial, as the trials begin.
std::vector<int> takeSearchSeeds(std::atomic<int>& counter, int trials = kSearchTrials);

// One trial per seed over the newest condition.periods draws. Returns the kept trials, best
// profit first (ties as the exchange sort leaves them). Nothing is kept when the search
// cannot run or cancel is set before the trials end. workers: threads for the trials, 0 for
// the machine's cores; the result does not depend on it.
std::vector<SchemeTrial> searchSchemes(const SearchCondition& condition, const PlayDigitHistory& draws,
                                       std::span<const int> seeds, int workers = 0,
                                       const std::atomic<bool>* cancel = nullptr);

// A trial alone, unfiltered; the draws must be enough for the periods.
SchemeTrial runSchemeTrial(const SearchCondition& condition, const PlayDigitHistory& draws, int seed);

bool keepsTrial(ProfitComparison comparison, double profitTarget, double profit);
// Highest profit first; a later trial moves before an earlier one only when its profit is
// higher by more than the tolerance, and exchanges may reorder equal profits.
void sortTrialsByProfit(std::vector<SchemeTrial>& trials);

// Columns 1 to 5 of a result row: profit, highest profit, lowest profit, hits, failed cycles.
std::vector<Text> trialCells(const SchemeTrial& trial);
