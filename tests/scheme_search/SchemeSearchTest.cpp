// The scheme search: its trials, keep test and order, against worked examples, the plan
// tabs' own plan, and a plain text-based search.

#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <string>

#include "SearchReference.h"
#include "betting/SchemeSearch.h"
#include "plan/PlayCode.h"

namespace {

// A history scripted so that a seed's plans meet the wanted outcomes: each new draw's play
// digits lie in the pending plan's sets ('H') or all outside them ('M'). The plan comes from
// the text plan engine the plan tabs use, from the two draws before the plan's first draw.
List<Text> scriptedHistory(int seed, int a, int b, int codeCount, int cycle, std::string_view outcomes) {
  List<Text> draws = {"90465", "38271"};
  const Text table = seedTable(toText(seed));
  int cyclePosition = 0;
  for (char outcome : outcomes) {
    ++cyclePosition;
    const int next = draws.count() + 1;
    const List<Text> sets = splitText(generatePlanNumbers(playDigits(draws[next - cyclePosition - 1], a, b),
                                                          playDigits(draws[next - cyclePosition], a, b), table,
                                                          codeCount),
                                      "-");
    std::string draw = std::to_string(10000 + next * 7 % 90000).substr(0, 5);
    const PositionSet positions = positionSet(a, b);
    for (int k = 1; k <= positions.count; ++k) {
      const std::string_view set = sets[k].bytes();
      char digit = set.front();
      if (outcome == 'M') {
        for (digit = '0'; set.find(digit) != std::string_view::npos; ++digit) {
        }
      }
      draw[static_cast<std::size_t>(positions.positions[static_cast<std::size_t>(k - 1)] - 1)] = digit;
    }
    draws.append(Text::fromBytes(draw));
    if (outcome == 'H' || cyclePosition == cycle) cyclePosition = 0;
  }
  return draws;
}

SearchCondition oneDigitPlay(int periods, int cycle) {
  SearchCondition c;
  c.periods = periods;
  c.codeCount = 5;
  c.cycle = cycle;
  c.comparison = ProfitComparison::AtLeast;
  c.profitTarget = -1e9;
  c.unitCost = 1;
  c.unitPrize = 10;
  c.a = 1;
  c.b = 3;
  c.scoringKind = "d";
  return c;
}

SchemeTrial trialOver(const SearchCondition& c, int seed, std::string_view outcomes) {
  const List<Text> history = scriptedHistory(seed, c.a, c.b, c.codeCount, c.cycle, outcomes);
  return runSchemeTrial(c, playDigitHistory(history, c.a, c.b), seed);
}

TEST(SchemeSearch, TrialSeedTables) {
  const struct {
    int seed;
    Text table;
  } cases[] = {{1, "31415926535"}, {2, "6283185307"}, {7, "219911485745"}, {12101, "380164127"}};
  for (const auto& c : cases) EXPECT_EQ(seedTable(toText(c.seed)), c.table) << c.seed;
}

// The search plans with the very plan a tab makes from the same seed and draws, short seed
// tables included (12101's nine characters shift the bases), for every seed it can reach.
TEST(SchemeSearch, PlansAsThePlanTabsDoForEverySeed) {
  SearchCondition c = oneDigitPlay(1, 1);
  c.a = 2;
  c.b = 5;  // 千百
  c.codeCount = 3;
  std::vector<int> seeds = {12101};
  for (int seed = 1; seed <= 2000; ++seed) seeds.push_back(seed);
  for (int seed = 99990; seed <= 100999; ++seed) seeds.push_back(seed);
  // Differences 9 and 1 at the play's positions: the ninth table character is read.
  const Text older = "09500", newer = "00400";
  for (int seed : seeds) {
    const TabPlan tab = generateTabPlan(c.a, c.b, "千百直选"_gbk, toText(seed), c.codeCount, 1, older, newer, "P0001", 0);
    const List<Text> sets = splitText(tab.planSets, "-");
    for (bool inside : {true, false}) {
      std::string drawn = "00000";
      for (int k = 1; k <= 2; ++k) {
        char digit = sets[k].bytes().front();
        if (!inside) {
          for (digit = '0'; findText(sets[k], Text::fromBytes(std::string(1, digit))) > 0; ++digit) {
          }
        }
        drawn[static_cast<std::size_t>(k)] = digit;
      }
      const List<Text> history = {older, newer, Text::fromBytes(drawn)};
      const SchemeTrial t = runSchemeTrial(c, playDigitHistory(history, c.a, c.b), seed);
      ASSERT_EQ(t.hits, inside ? 1 : 0) << "seed " << seed << " plan " << tab.planSets << " draw " << drawn;
    }
  }
}

struct MultipleCase {
  const char* what;
  Text straight;  // "" for a scheme
  int cycle;
  const char* outcomes;
  double profit, maxProfit, maxLoss;
  int hits, failed;
};

TEST(SchemeSearch, StraightMultiplesFollowThePlanAndStartAgain) {
  // One position, five codes: a draw costs m × 5; a hit wins m × 10.
  const MultipleCase cases[] = {
      // 1, 2, 4, 1, 2, then the cycle fails and the next plan starts again at 1, 2, 4.
      {"cycle runs out", "1,2,4", 5, "MMMMMMMH", -13 * 5 + 4 * 10 - 4 * 5, 0, -13 * 5, 1, 1},
      // after a hit the list starts again at 1
      {"hit restarts", "1,2,4", 5, "MHM", -5 + 20 - 10 - 5, 5, -5, 1, 0},
      {"hit at once", "1,2,4", 5, "HM", 10 - 5 - 5, 5, 0, 1, 0},
      // a hit on the last draw of a cycle is a hit, not a failed cycle
      {"hit on the last draw", "1", 3, "MMH", -10 + 10 - 5, 0, -10, 1, 0},
      {"miss on the last draw", "1", 3, "MMM", -15, 0, -15, 0, 1},
      // cycle 0: the plan never fails and stays until a hit
      {"cycle 0", "1", 0, "MMMMMH", -25 + 10 - 5, 0, -25, 1, 0},
      // elements that are empty or not numbers bet nothing
      {"empty and wrong elements", "2,,x", 5, "MMM", -10, 0, -10, 0, 0},
      // an element is read up to its first other character: no exponent
      {"exponents", "1e3,2E+001", 5, "MM", -5 - 10, 0, -15, 0, 0},
  };
  for (const MultipleCase& m : cases) {
    SCOPED_TRACE(m.what);
    SearchCondition c = oneDigitPlay(static_cast<int>(std::string_view(m.outcomes).size()), m.cycle);
    c.straightOn = true;
    c.straightMultiples = m.straight;
    const SchemeTrial t = trialOver(c, 77, m.outcomes);
    EXPECT_DOUBLE_EQ(t.profit, m.profit);
    EXPECT_DOUBLE_EQ(t.maxProfit, m.maxProfit);
    EXPECT_DOUBLE_EQ(t.maxLoss, m.maxLoss);
    EXPECT_EQ(t.hits, m.hits);
    EXPECT_EQ(t.failedCycles, m.failed);
  }
}

TEST(SchemeSearch, SchemeRowsMoveAfterHitsAndMisses) {
  // (multiple 1, after a hit 1, after a miss 2), (3, 1, 3), (9, 1, 1)
  SearchCondition c = oneDigitPlay(4, 9);
  c.schemeOn = true;
  c.schemeSteps = {{1, 1, 2}, {3, 1, 3}, {9, 1, 1}};
  // Bet at 1, 3, 9, 1; each draw costs m × 5, the hit wins 90.
  EXPECT_DOUBLE_EQ(trialOver(c, 31, "MMHM").profit, -5 - 15 + 90 - 45 - 5);
  // ... and stands on row 2 after it: a fifth miss is bet at 3.
  c.periods = 5;
  EXPECT_DOUBLE_EQ(trialOver(c, 31, "MMHMM").profit, -5 - 15 + 90 - 45 - 5 - 15);

  // The scheme pays for every bet the plan covers: two positions of five codes are 25 bets.
  SearchCondition two = c;
  two.periods = 1;
  two.a = 2;
  two.b = 5;
  two.unitCost = 2;
  two.schemeSteps = {{3, 1, 1}};
  EXPECT_DOUBLE_EQ(trialOver(two, 31, "M").profit, -3 * 2 * 25);
  // Both modes set: the straight list wins.
  two.straightOn = true;
  two.straightMultiples = "1";
  EXPECT_DOUBLE_EQ(trialOver(two, 31, "M").profit, -1 * 2 * 25);
}

TEST(SchemeSearch, WithoutMultiplesOnlyHitsAndFailedCyclesCount) {
  SearchCondition c = oneDigitPlay(6, 2);
  const SchemeTrial t = trialOver(c, 5, "MMHMMH");
  EXPECT_EQ(t, (SchemeTrial{5, 0, 0, 0, 2, 2}));
}

TEST(SchemeSearch, OtherScoringKindsNeverHit) {
  SearchCondition c = oneDigitPlay(3, 0);
  c.scoringKind = "z";
  c.straightOn = true;
  c.straightMultiples = "1";
  const SchemeTrial t = trialOver(c, 5, "HHH");
  EXPECT_EQ(t.hits, 0);
  EXPECT_DOUBLE_EQ(t.profit, -15);
}

TEST(SchemeSearch, KeepTestWithItsTolerance) {
  const struct {
    ProfitComparison comparison;
    double target, profit;
    bool kept;
  } cases[] = {
      {ProfitComparison::Equal, 5, 5.00000009, true},   {ProfitComparison::Equal, 5, 5.0000002, false},
      {ProfitComparison::AtMost, 5, 5.00000009, true},  {ProfitComparison::AtMost, 5, 5.0000002, false},
      {ProfitComparison::AtMost, 0, -3, true},          {ProfitComparison::AtLeast, -100, -100, true},
      {ProfitComparison::AtLeast, -100, -99.5, true},   {ProfitComparison::AtLeast, -100, -100.0000002, false},
      {ProfitComparison::AtLeast, 0, 0, true},          {ProfitComparison::None, 0, 0, false},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(keepsTrial(k.comparison, k.target, k.profit), k.kept)
        << static_cast<int>(k.comparison) << " " << k.target << " " << k.profit;
  }
}

TEST(SchemeSearch, EqualProfitsAsTheExchangeSortLeavesThem) {
  const struct {
    std::vector<double> profits;  // in trial order; seeds 1, 2, 3
    std::vector<int> seeds;       // listed order
  } cases[] = {
      {{5, 5, 9}, {3, 2, 1}},
      {{5, 9, 5}, {2, 1, 3}},
      {{1, 2, 3}, {3, 2, 1}},
      {{5, 5.00000005, 4}, {1, 2, 3}},  // within the tolerance: no exchange
  };
  for (const auto& c : cases) {
    std::vector<SchemeTrial> trials;
    for (std::size_t i = 0; i < c.profits.size(); ++i) trials.push_back({static_cast<int>(i) + 1, c.profits[i]});
    sortTrialsByProfit(trials);
    std::vector<int> seeds;
    for (const SchemeTrial& t : trials) seeds.push_back(t.seed);
    EXPECT_EQ(seeds, c.seeds);
  }
}

TEST(SchemeSearch, SeedsComeFromTheCounterPastItsWrap) {
  std::atomic<int> counter{99999};
  const std::vector<int> seeds = takeSearchSeeds(counter);
  ASSERT_EQ(seeds.size(), 1000u);
  EXPECT_EQ(seeds.front(), 100000);
  EXPECT_EQ(seeds.back(), 100999);
  EXPECT_EQ(counter.load(), 100999);
}

TEST(SchemeSearch, WhatCannotRunShowsNothing) {
  const List<Text> history = {"01234", "56789", "13579", "24680"};
  const PlayDigitHistory draws = playDigitHistory(history, 1, 1);
  const std::vector<int> seeds = {1, 2, 3};
  SearchCondition c = oneDigitPlay(2, 3);
  EXPECT_EQ(searchSchemes(c, draws, seeds).size(), 3u);
  c.periods = 3;  // the first simulated draw needs two before it
  EXPECT_FALSE(searchCanRun(c, draws));
  EXPECT_TRUE(searchSchemes(c, draws, seeds).empty());

  c.periods = 2;
  c.schemeOn = true;
  const std::vector<std::vector<SchemeStep>> broken = {{}, {{1, 2, 1}}, {{1, 1, 0}}, {{1, 1, 1}, {2, 3, 1}}};
  for (const auto& steps : broken) {
    c.schemeSteps = steps;
    EXPECT_FALSE(searchCanRun(c, draws));
    EXPECT_TRUE(searchSchemes(c, draws, seeds).empty());
  }
  // A broken scheme does not matter when the straight list is used.
  c.straightOn = true;
  EXPECT_EQ(searchSchemes(c, draws, seeds).size(), 3u);
}

TEST(SchemeSearch, NoPeriodsGiveZeroTrialsKeptWhenZeroPasses) {
  const PlayDigitHistory draws = playDigitHistory({"01234", "56789"}, 1, 1);
  const std::vector<int> seeds = {4, 5};
  for (int periods : {0, -3}) {
    SearchCondition c = oneDigitPlay(periods, 3);
    c.straightOn = true;
    c.straightMultiples = "1";
    c.profitTarget = 0;
    EXPECT_EQ(searchSchemes(c, draws, seeds), (std::vector<SchemeTrial>{{4}, {5}}));
    c.profitTarget = 1;
    EXPECT_TRUE(searchSchemes(c, draws, seeds).empty());
  }
}

TEST(SchemeSearch, AmountsPrintAsNumbers) {
  EXPECT_EQ(trialCells({1, 120.0, 120.0, -37.5, 3, 12}),
            (std::vector<Text>{"120", "120", "-37.5", "3", "12"}));
}

List<Text> randomHistory(std::mt19937& random, int count) {
  List<Text> history;
  for (int i = 0; i < count; ++i) {
    std::string draw;
    for (int k = 0; k < 5; ++k) draw.push_back(static_cast<char>('0' + random() % 10));
    history.append(Text::fromBytes(draw));
  }
  return history;
}

TEST(SchemeSearch, SeveralThreadsGiveTheSequentialResult) {
  std::mt19937 random(7);
  const List<Text> history = randomHistory(random, 2000);
  SearchCondition c = oneDigitPlay(1500, 4);
  c.a = 4;
  c.b = 2;
  c.codeCount = 7;
  c.straightOn = true;
  c.straightMultiples = "1,2,4,8";
  c.unitCost = 0.5;
  c.unitPrize = 9.7;
  c.profitTarget = -1e12;
  const PlayDigitHistory draws = playDigitHistory(history, c.a, c.b);
  std::atomic<int> counter{0};
  const std::vector<int> seeds = takeSearchSeeds(counter);
  const std::vector<SchemeTrial> sequential = searchSchemes(c, draws, seeds, 1);
  ASSERT_EQ(sequential.size(), 1000u);
  EXPECT_EQ(searchSchemes(c, draws, seeds, 3), sequential);
  EXPECT_EQ(searchSchemes(c, draws, seeds, 0), sequential);
}

TEST(SchemeSearch, CancelledSearchKeepsNothing) {
  std::mt19937 random(3);
  const List<Text> history = randomHistory(random, 600);
  SearchCondition c = oneDigitPlay(500, 3);
  const std::atomic<bool> cancel{true};
  std::atomic<int> counter{0};
  EXPECT_TRUE(searchSchemes(c, playDigitHistory(history, 1, 3), takeSearchSeeds(counter), 2, &cancel).empty());
}

Text numberText(std::mt19937& random) {
  static const char* const amounts[] = {"0", "1", "2", "0.5", "1.95", "3", "10", "9.8", "-1", "12.5", "", "x"};
  return Text::fromBytes(std::string(amounts[random() % std::size(amounts)]));
}

// Random small histories and conditions: the search gives the plain search's rows and seeds.
TEST(SchemeSearch, MatchesThePlainTextSearch) {
  std::mt19937 random(20261214);
  const char* const playCodes[] = {"1-1-d", "1-5-d", "2-3-d", "2-10-d", "3-8-d", "3-1-d", "4-1-d", "4-5-d", "3-2-k"};
  const int starts[] = {0, 12095, 99990, 777};
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const List<Text> history = randomHistory(random, 3 + static_cast<int>(random() % 30));
    ReferenceCondition r;
    const int s = history.count();
    const int periods = static_cast<int>(random() % static_cast<unsigned>(s + 1)) - 1;  // -1 … S - 1
    r.periods = toText(periods);
    r.codeCountIndex = static_cast<int>(random() % 9);
    r.cycle = toText(static_cast<int>(random() % 6) - 1);
    r.comparatorIndex = static_cast<int>(random() % 4) - 1;
    r.profitTarget = toText(static_cast<double>(static_cast<int>(random() % 81) - 40) / 2);
    r.straightOn = random() % 3 == 0;
    r.schemeOn = random() % 2 == 0;
    r.straightMultiples = numberText(random);
    for (unsigned n = random() % 4; n > 0; --n) r.straightMultiples += Text(",") + numberText(random);
    const int rows = static_cast<int>(random() % 4);
    std::vector<SchemeStep> steps;
    for (int row = 1; row <= rows; ++row) {
      const Text multiple = numberText(random);
      // Now and then a target past the last row, which stops the scheme.
      const int hit = 1 + static_cast<int>(random() % static_cast<unsigned>(rows + (random() % 8 == 0)));
      const int miss = 1 + static_cast<int>(random() % static_cast<unsigned>(rows));
      r.schemeFile += "第"_gbk + toText(row) + "局★"_gbk + multiple + "★"_gbk + toText(hit) + "★"_gbk + toText(miss) + "\r\n";
      steps.push_back({toNumber(multiple), hit, miss});
    }
    r.unitCost = numberText(random);
    r.unitPrize = numberText(random);
    r.playCode = Text::fromBytes(std::string(playCodes[random() % std::size(playCodes)]));
    const int start = starts[random() % std::size(starts)];

    SearchCondition c;
    c.periods = periods;
    c.codeCount = r.codeCountIndex + 1;
    c.cycle = toInteger(r.cycle);
    c.comparison = static_cast<ProfitComparison>(r.comparatorIndex + 1);
    c.profitTarget = toNumber(r.profitTarget);
    c.straightOn = r.straightOn;
    c.straightMultiples = r.straightMultiples;
    c.schemeOn = r.schemeOn;
    c.schemeSteps = steps;
    c.unitCost = toNumber(r.unitCost);
    c.unitPrize = toNumber(r.unitPrize);
    const List<Text> code = splitText(r.playCode, "-");
    c.a = toInteger(code[1]);
    c.b = toInteger(code[2]);
    c.scoringKind = code[3];

    int referenceCounter = start;
    const ReferenceResult expected = referenceSearch(r, history, referenceCounter);

    std::atomic<int> counter{start};
    const PlayDigitHistory draws = playDigitHistory(history, c.a, c.b);
    List<List<Text>> rows_;
    List<Text> seeds_;
    if (searchCanRun(c, draws)) {
      for (const SchemeTrial& t : searchSchemes(c, draws, takeSearchSeeds(counter), 2)) {
        List<Text> row = {toText(rows_.count() + 1)};
        for (const Text& cell : trialCells(t)) row.append(cell);
        rows_.append(row);
        seeds_.append(toText(t.seed));
      }
    }
    EXPECT_EQ(counter.load(), referenceCounter);
    ASSERT_EQ(rows_.count(), expected.rows.count());
    for (int i = 1; i <= rows_.count(); ++i) {
      for (int col = 1; col <= 6; ++col) ASSERT_EQ(rows_[i][col], expected.rows[i][col]) << "row " << i << " column " << col;
    }
    EXPECT_EQ(seeds_, expected.seeds);
  }
}

}  // namespace
