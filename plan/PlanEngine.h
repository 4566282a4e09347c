#pragma once
// The plan engine: from two draws, a seed and a digit count, one digit set per position of
// a play code, the plan's bet list and its plan-row texts.
//
// Each computation comes in two forms: texts for the handlers, and fixed buffers for the
// scheme search, which runs the plan and its hit test about ten million times per search.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/Text.h"

// Digits of a seed's plan table: toNumber(seed) × 3.1415926535 printed as every double is
// printed (a product from 10^13 on or below 0.0001 as "1E+013"), with every "." removed.
// Characters 1 to 10 are the ones read.
Text seedTable(const Text& seed);

// The draw's digits at the positions that A and B name (PlayCode order), or the whole draw for
// A = 5, B = 1; "" for any other pair. Positions beyond the end of the draw give nothing.
Text playDigits(const Text& draw, int a, int b);

// The raw plan text: for each position k of firstDigits, the digits (base + l) mod 10 for
// l = 1 … count, each set followed by "-". The base of position k comes from the seed
// table at the difference of the two draws' k-th digits (see PlanEngine.cpp).
Text generatePlanNumbers(const Text& firstDigits, const Text& secondDigits, const Text& tableText, int count);

// ---- fixed-buffer forms

inline constexpr int kMaxPlanPositions = 5;

struct PlayDigitBuffer {
  int size = 0;
  std::array<char, kMaxPlanPositions> chars{};
  std::string_view view() const { return {chars.data(), static_cast<std::size_t>(size)}; }
};
void playDigitsInto(std::string_view draw, int a, int b, PlayDigitBuffer& out);

// A plan as one digit mask per position: bit d set when digit d lies in the position's set.
struct PlanMasks {
  int size = 0;
  std::array<std::uint16_t, kMaxPlanPositions> masks{};
};
// generatePlanNumbers into masks; reads at most kMaxPlanPositions positions.
void generatePlanMasks(std::string_view firstDigits, std::string_view secondDigits, std::string_view tableText,
                       int count, PlanMasks& out);
// The same in two steps, for a caller that plans from the same two draws with many tables:
// the differences of the draws' digits, position by position, then the masks from them.
struct PlanDifferences {
  int size = 0;
  std::array<std::uint8_t, kMaxPlanPositions> values{};
};
void planDifferences(std::string_view firstDigits, std::string_view secondDigits, PlanDifferences& out);
// A seed table read once for plans of count digits.
struct PlanTable {
  int characters = 0;  // of the ten that can be read
  int count = 0;
  std::array<std::uint8_t, 10> bases{};   // the characters' digit values
  std::array<std::uint16_t, 10> masks{};  // the set each base gives
};
PlanTable preparePlanTable(std::string_view tableText, int count);
void planMasksFromDifferences(const PlanDifferences& differences, const PlanTable& table, PlanMasks& out);
// planSets text ("01-89-34") into masks; at most kMaxPlanPositions sets.
PlanMasks planMasksFromSets(const Text& planSets);

// Positions k = 1 … a whose drawn digit (character k) lies in set k. A drawn digit that is
// missing counts as lying in any non-empty set, as a search for the empty text finds it.
int countDigitsInPlan(std::string_view drawnDigits, int a, const PlanMasks& plan);

// The same test for a draw tested against many plans: its digits at positions 1 … a (at most
// kMaxPlanPositions) as bits, bit d for digit d, none for another character, and all ten for
// a digit that is missing.
struct DrawnDigitBits {
  int positions = 0;
  std::array<std::uint16_t, kMaxPlanPositions> bits{};
};
DrawnDigitBits drawnDigitBits(std::string_view drawnDigits, int a);
// The same as one word per side, twelve bits a position: a draw is in the plan when every
// position of the draw's word meets the plan's word (see planHoldsDraw).
inline std::uint64_t packedDigitBits(const std::uint16_t* bits, int positions) {
  std::uint64_t word = 0;
  for (int k = 0; k < positions; ++k) word |= static_cast<std::uint64_t>(bits[k]) << (12 * k);
  return word;
}
inline std::uint64_t packedPositionTops(int positions) {
  std::uint64_t tops = 0;
  for (int k = 0; k < positions; ++k) tops |= std::uint64_t{0x800} << (12 * k);
  return tops;
}
// A position's ten bits plus 0x7FF reach bit 11, and never the next position, exactly when
// one of them is set.
inline bool planHoldsDraw(std::uint64_t planWord, std::uint64_t drawnWord, std::uint64_t tops) {
  constexpr std::uint64_t kCarry = 0x7FF7FF7FF7FF7FFull;
  return (((planWord & drawnWord) + kCarry) & tops) == tops;
}
inline int countDigitsInPlan(const DrawnDigitBits& drawn, const PlanMasks& plan) {
  int inSets = 0;
  for (int k = 0; k < drawn.positions; ++k) {
    inSets += (plan.masks[static_cast<std::size_t>(k)] & drawn.bits[static_cast<std::size_t>(k)]) != 0 ? 1 : 0;
  }
  return inSets;
}
// Not reversed: every drawn digit lies in its set. Reversed: at least one does not.
bool isPlanHit(std::string_view drawnDigits, int a, const PlanMasks& plan, bool reversed);

// What a new draw does to a tab's pending plan. elapsed counts the draws the plan has seen,
// this one included; a plan expires only at the draw on which elapsed equals the cycle, so a
// cycle of 0 or less, or one already passed, leaves the plan waiting for a hit.
enum class PlanOutcome { Pending, Hit, Expired };
PlanOutcome scorePlan(const Text& drawnDigits, const Text& planSets, int a, bool reversed, int elapsed, int cycle);

// ---- the plan of a plan tab

// Everything generateTabPlan puts on the tab: the window code writes the cells of the new
// row (column 0 is the row number, which the grid knows), the bet list and the caption.
struct TabPlan {
  Text planSets;        // stored in the tab's planSets; "" when A names no positions
  Text periodRange;     // column 1
  Text playName;        // column 2
  Text codeCountLabel;  // column 3: "5码"
  Text planText;        // column 4: planSets, + " 反集" when reversed
  Text marker;          // column 5: "等待···"
  Text betList;         // each bet followed by one blank
  int betCount = 0;
  Text copyCaption;  // betCount + "注/复制"
};

TabPlan generateTabPlan(int a, int b, const Text& playName, const Text& seedText, int codeCount, int planCycle,
                        const Text& previousDraw, const Text& latestDraw, const Text& latestPeriod,
                        int reverseChecked);

// Every a-digit number (leading zeros) whose digits all lie in their sets, or with reversed
// those with at least one digit outside; ascending, each followed by one blank.
Text planBetList(const PlanMasks& plan, int a, bool reversed, int* betCount = nullptr);
Text betCountCaption(int betCount);
