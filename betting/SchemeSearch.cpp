#include "betting/SchemeSearch.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>

namespace {

enum class MultipleSource { None, Straight, Scheme };

// What every trial of a search shares, worked out once.
struct TrialSetup {
  TrialSetup(const SearchCondition& c, const PlayDigitHistory& d) : condition(c), draws(d) {}
  const SearchCondition& condition;
  const PlayDigitHistory& draws;
  MultipleSource source = MultipleSource::None;
  std::vector<double> straight;
  // For the draw at index i, the differences of the two draws before it, from which a plan
  // starting at that draw is made.
  std::vector<PlanDifferences> planStarts;
  std::vector<std::uint64_t> drawn;  // each draw's digits, packed for planHoldsDraw
  int positions = 0;
  std::uint64_t positionTops = 0;
  double betCount = 0;
  bool scored = false;  // the scoring kind can hit at all
};

TrialSetup setUp(const SearchCondition& c, const PlayDigitHistory& draws) {
  TrialSetup s(c, draws);
  if (c.straightOn) {
    s.source = MultipleSource::Straight;
    for (const Text& piece : splitText(c.straightMultiples, ",")) s.straight.push_back(toNumber(piece));
  } else if (c.schemeOn) {
    s.source = MultipleSource::Scheme;
  }
  s.betCount = std::pow(static_cast<double>(c.codeCount), static_cast<double>(c.a));
  s.scored = c.scoringKind == Text("d");
  s.planStarts.resize(draws.size());
  for (const PlayDigitBuffer& draw : draws) {
    const DrawnDigitBits bits = drawnDigitBits(draw.view(), c.a);
    s.positions = bits.positions;
    s.drawn.push_back(packedDigitBits(bits.bits.data(), bits.positions));
  }
  s.positionTops = packedPositionTops(s.positions);
  // A play of more positions than a plan holds never hits.
  s.scored = s.scored && c.a >= 1 && c.a <= kMaxPlanPositions;
  for (std::size_t i = 2; i < draws.size(); ++i) planDifferences(draws[i - 2].view(), draws[i - 1].view(), s.planStarts[i]);
  return s;
}

// One trial; the source of the multiples is a template argument so that the loop over the
// draws carries no test of it.
template <MultipleSource source>
SchemeTrial runTrialWith(const TrialSetup& s, int seed) {
  const SearchCondition& c = s.condition;
  const PlanTable table = preparePlanTable(seedTable(toText(seed)).bytes(), c.codeCount);
  const int straightCount = static_cast<int>(s.straight.size());
  const int first = static_cast<int>(s.draws.size()) - c.periods;  // 0-based index of draw j = 1

  // Locals rather than the result's fields, which the compiler would store at every draw.
  double profit = 0, maxProfit = 0, maxLoss = 0;
  int hits = 0, failedCycles = 0;
  int cyclePosition = 0;
  int straightIndex = 0;
  int schemeRow = 1;
  PlanMasks plan;
  std::uint64_t planWord = 0;
  for (int j = 0; j < c.periods; ++j) {
    const std::size_t tested = static_cast<std::size_t>(first + j);
    ++cyclePosition;
    if (++straightIndex > straightCount) straightIndex = 1;
    // A plan is made from the two draws before its first draw and holds for its cycle.
    if (cyclePosition == 1) {
      planMasksFromDifferences(s.planStarts[tested], table, plan);
      planWord = packedDigitBits(plan.masks.data(), s.positions);
    }
    const bool hit = s.scored && planHoldsDraw(planWord, s.drawn[tested], s.positionTops);

    double m = 0;
    const SchemeStep* step = nullptr;
    if constexpr (source == MultipleSource::Straight) {
      m = straightIndex <= straightCount ? s.straight[static_cast<std::size_t>(straightIndex - 1)] : 0;
    } else if constexpr (source == MultipleSource::Scheme) {
      step = &c.schemeSteps[static_cast<std::size_t>(schemeRow - 1)];
      m = step->multiple;
    }
    constexpr bool betting = source != MultipleSource::None;

    if (hit) {
      ++hits;
      if constexpr (betting) profit = profit + c.unitPrize * m - m * c.unitCost * s.betCount;
      if constexpr (source == MultipleSource::Scheme) schemeRow = step->afterHit;
      if (profit - maxProfit > kProfitTolerance) maxProfit = profit;
      cyclePosition = 0;
      straightIndex = 0;
    } else {
      if constexpr (betting) profit = profit - m * c.unitCost * s.betCount;
      if constexpr (source == MultipleSource::Scheme) schemeRow = step->afterMiss;
      if (profit < -kProfitTolerance && maxLoss - profit > kProfitTolerance) maxLoss = profit;
      if (cyclePosition == c.cycle) {
        ++failedCycles;
        cyclePosition = 0;
        straightIndex = 0;
      }
    }
  }
  return SchemeTrial{seed, profit, maxProfit, maxLoss, hits, failedCycles};
}

SchemeTrial runTrial(const TrialSetup& s, int seed) {
  switch (s.source) {
    case MultipleSource::Straight:
      return runTrialWith<MultipleSource::Straight>(s, seed);
    case MultipleSource::Scheme:
      return runTrialWith<MultipleSource::Scheme>(s, seed);
    case MultipleSource::None:
      break;
  }
  return runTrialWith<MultipleSource::None>(s, seed);
}

}  // namespace

bool searchCanRun(const SearchCondition& c, const PlayDigitHistory& draws) {
  if (static_cast<long long>(c.periods) > static_cast<long long>(draws.size()) - 2) return false;
  return c.straightOn || !c.schemeOn || schemeStepsRunnable(c.schemeSteps);
}

bool schemeStepsRunnable(const std::vector<SchemeStep>& steps) {
  const int rows = static_cast<int>(steps.size());
  if (rows == 0) return false;
  return std::all_of(steps.begin(), steps.end(), [rows](const SchemeStep& s) {
    return s.afterHit >= 1 && s.afterHit <= rows && s.afterMiss >= 1 && s.afterMiss <= rows;
  });
}

PlayDigitHistory playDigitHistory(const List<Text>& history, int a, int b) {
  PlayDigitHistory draws(static_cast<std::size_t>(history.count()));
  for (int i = 1; i <= history.count(); ++i) playDigitsInto(history[i].bytes(), a, b, draws[static_cast<std::size_t>(i - 1)]);
  return draws;
}

std::vector<int> takeSearchSeeds(std::atomic<int>& counter, int trials) {
  std::vector<int> seeds;
  seeds.reserve(static_cast<std::size_t>(trials > 0 ? trials : 0));
  for (int i = 0; i < trials; ++i) seeds.push_back(counter.fetch_add(1) + 1);
  return seeds;
}

SchemeTrial runSchemeTrial(const SearchCondition& condition, const PlayDigitHistory& draws, int seed) {
  return runTrial(setUp(condition, draws), seed);
}

std::vector<SchemeTrial> searchSchemes(const SearchCondition& condition, const PlayDigitHistory& draws,
                                       std::span<const int> seeds, int workers, const std::atomic<bool>* cancel) {
  if (!searchCanRun(condition, draws)) return {};

  const TrialSetup setup = setUp(condition, draws);
  std::vector<SchemeTrial> trials(seeds.size());
  std::atomic<bool> cancelled{false};
  auto runRange = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      if (cancel && cancel->load(std::memory_order_relaxed)) {
        cancelled = true;
        return;
      }
      trials[i] = runTrial(setup, seeds[i]);
    }
  };

  // Each trial stands alone, so splitting them over threads changes no result.
  std::size_t threads = workers > 0 ? static_cast<std::size_t>(workers) : std::max(1u, std::thread::hardware_concurrency());
  const long long work = static_cast<long long>(seeds.size()) * std::max(condition.periods, 0);
  if (work < 200000) threads = 1;  // too little to pay for starting threads
  threads = std::min(threads, std::max<std::size_t>(seeds.size(), 1));
  if (threads <= 1) {
    runRange(0, seeds.size());
  } else {
    std::vector<std::thread> pool;
    const std::size_t chunk = (seeds.size() + threads - 1) / threads;
    for (std::size_t from = 0; from < seeds.size(); from += chunk) {
      pool.emplace_back(runRange, from, std::min(seeds.size(), from + chunk));
    }
    for (std::thread& t : pool) t.join();
  }
  if (cancelled) return {};

  std::vector<SchemeTrial> kept;
  for (const SchemeTrial& t : trials) {
    if (keepsTrial(condition.comparison, condition.profitTarget, t.profit)) kept.push_back(t);
  }
  sortTrialsByProfit(kept);
  return kept;
}

bool keepsTrial(ProfitComparison comparison, double profitTarget, double profit) {
  switch (comparison) {
    case ProfitComparison::Equal:
      return std::fabs(profit - profitTarget) <= kProfitTolerance;
    case ProfitComparison::AtMost:
      return profit - profitTarget <= kProfitTolerance;
    case ProfitComparison::AtLeast:
      return profit - profitTarget >= -kProfitTolerance;
    case ProfitComparison::None:
      break;
  }
  return false;
}

void sortTrialsByProfit(std::vector<SchemeTrial>& trials) {
  // The exchange sort the results have always been listed by: its order of equal profits is
  // what users see, so it is kept rather than a stable sort.
  for (std::size_t i = 0; i < trials.size(); ++i) {
    for (std::size_t k = i + 1; k < trials.size(); ++k) {
      if (trials[k].profit - trials[i].profit > kProfitTolerance) std::swap(trials[i], trials[k]);
    }
  }
}

std::vector<Text> trialCells(const SchemeTrial& trial) {
  return {toText(trial.profit), toText(trial.maxProfit), toText(trial.maxLoss), toText(trial.hits),
          toText(trial.failedCycles)};
}
