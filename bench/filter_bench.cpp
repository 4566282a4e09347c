// The four-digit filter with every kind of condition active and 50 KB pasted into each number
// box, beside a straight run that computes every feature per number and searches the boxes'
// bytes for every pair and triple of every number.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "filters/ConditionString.h"
#include "filters/FourDigitFilterEngine.h"
#include "filters/NumberBox.h"
#include "filters/NumberFeatures.h"
#include "plan/DrawMetrics.h"

namespace {

using C = FourDigitCondition;
// Each pasted box grows until it reaches at least this many bytes. The last entry may go past it.
constexpr std::size_t kBoxBytes = 50 * 1024;

std::uint32_t nextRandom(std::uint32_t& state) {
  // This is a linear congruential step. Shifting right by 8 drops the low bits, which repeat with
  // short periods, and leaves a 24-bit value.
  state = state * 1664525u + 1013904223u;
  return state >> 8;
}

// Numbers of `digits` digits, each followed by `separator`, up to kBoxBytes.
Text pastedNumbers(int digits, const char* separator, std::uint32_t seed) {
  std::string out;
  // Size is checked only before each new entry, so every box ends with a separator.
  while (out.size() < kBoxBytes) {
    for (int i = 0; i < digits; ++i) out += static_cast<char>('0' + nextRandom(seed) % 10);
    out += separator;
  }
  return Text::fromBytes(std::move(out));
}

Text junkLines(std::uint32_t seed) {
  std::string out;
  while (out.size() < kBoxBytes) {
    // Each line has four '*'-separated parts. Each part lists the digits 0 to 9 in ascending
    // order, each kept when the random value is divisible by 3, so a part can be empty, as in
    // "02*159**37".
    for (int part = 0; part < 4; ++part) {
      if (part > 0) out += '*';
      for (int d = 0; d < 10; ++d) {
        if (nextRandom(seed) % 3 == 0) out += static_cast<char>('0' + d);
      }
    }
    out += "\r\n";
  }
  return Text::fromBytes(std::move(out));
}

FourDigitFilterInput everyConditionActive() {
  FourDigitFilterInput in;
  // A distinct seed per box keeps the boxes different from one another and the same on every run.
  in.keepNumbers = pastedNumbers(4, " ", 1);
  in.killNumbers = pastedNumbers(4, "\r\n", 2);
  in.junkLines = junkLines(3);
  in.killPairs = pastedNumbers(2, " ", 4);
  in.keepPairs = pastedNumbers(2, " ", 5);
  in.killTriples = pastedNumbers(3, " ", 6);
  in.keepTriples = pastedNumbers(3, " ", 7);
  in[C::KillThousands] = "09";
  in[C::KillHundreds] = "1";
  in[C::KillTens] = "2";
  in[C::KillUnits] = "3";
  in[C::BankerDigits1] = "135";
  in[C::BankerCounts1] = "12";
  in[C::BankerDigits2] = "0246";
  in[C::BankerCounts2] = "123";
  in[C::KillSumTail] = "0";
  in[C::KillSpan] = "0";
  in[C::KillReducedSum] = "9";
  in[C::KillAnyDigit] = "7";
  in[C::LargestDigit] = "56789";
  in[C::SmallestDigit] = "01234";
  in[C::KillBigSmall] = "大大大大,小小小小,"_gbk;
  in[C::KillOddEven] = "单单单单,双双双双,"_gbk;
  in[C::KillPrimeComposite] = "合合合合,"_gbk;
  in[C::KillRoads] = "0000,1111,2222,";
  in[C::KillSum] = "00,01,35,36,";
  in[C::KillRunShape] = "三连,三连,"_gbk;
  in[C::KillRepeatShape] = "豹子,"_gbk;
  in[C::KillTrendShape] = "反N型,N型,"_gbk;
  in[C::PairSpanValues] = "0123";
  in[C::PairSpanCounts] = "23456";
  in[C::PairSumValues] = "56789";
  in[C::PairSumCounts] = "1234";
  in[C::TripleSumValues] = "012345";
  in[C::TripleSumCounts] = "234";
  in[C::BigCount] = "123";
  in[C::OddCount] = "123";
  in[C::PrimeCount] = "0123";
  in[C::Road0Count] = "0123";
  in[C::Road1Count] = "0123";
  in[C::Road2Count] = "0123";
  in.mostFailures = 20;  // keep everything: the result is the longest
  in.mostKilledPositions = 4;
  in.mostUnmetBankers = 4;
  return in;
}

// findText returns -1 when part does not occur in condition.
bool occurs(const Text& condition, const Text& part) { return findText(condition, part) != -1; }

// Every feature computed per number and every box searched byte by byte per number.
int straightRun(const FourDigitFilterInput& in, TextBuilder& numbers) {
  // 9999 is passed as the largest number. The returned listed array is indexed directly by every n
  // from 0 to 9999.
  const NumberList keep = readNumberBox(in.keepNumbers, 9999);
  const NumberList kill = readNumberBox(in.killNumbers, 9999);
  std::vector<List<Text>> lines;
  for (const Text& line : splitText(in.junkLines, "\n")) lines.push_back(splitText(line, "*"));
  // Failures are worked out later as conditionCount minus pass, so this total must match the
  // number of pass terms the loop adds for this input.
  int conditionCount = countActiveCellConditions(in) + 3 + 4 + 1;
  int kept = 0;
  for (int n = 0; n < 10000; ++n) {
    std::string digits = std::to_string(n);
    // Numbers are zero-padded to four digits, so 7 becomes "0007".
    const Text c = Text::fromBytes(std::string(4 - digits.size(), '0') + digits);
    // Positions are 1-based, and d(1) is the leftmost digit.
    const auto d = [&](int position) { return midText(c, position, 1); };
    // A number scores one pass for being in the keep box and one for being absent from the kill
    // box.
    int pass = keep.listed[static_cast<std::size_t>(n)] + !kill.listed[static_cast<std::size_t>(n)];
    bool everyLine = true;
    for (const List<Text>& parts : lines) {
      // A junk line covers the number when it has at least four parts and each of its first four
      // parts contains the matching digit. The number passes only when some line fails to cover
      // it.
      bool covers = parts.count() >= 4;
      for (int p = 1; covers && p <= 4; ++p) covers = occurs(parts[p], d(p));
      everyLine = everyLine && covers;
    }
    pass += !everyLine;
    // These are the position pairs and triples in order. For example, 1234 gives the pairs 12, 13,
    // 14, 23, 24 and 34.
    const Text pairs[] = {d(1) + d(2), d(1) + d(3), d(1) + d(4), d(2) + d(3), d(2) + d(4), d(3) + d(4)};
    const Text triples[] = {d(1) + d(2) + d(3), d(1) + d(2) + d(4), d(1) + d(3) + d(4), d(2) + d(3) + d(4)};
    bool killedPair = false, keptPair = false, killedTriple = false, keptTriple = false;
    for (const Text& pair : pairs) {
      // Each box is searched as raw bytes, so any occurrence anywhere in the box counts.
      killedPair = killedPair || occurs(in.killPairs, pair);
      keptPair = keptPair || occurs(in.keepPairs, pair);
    }
    for (const Text& triple : triples) {
      killedTriple = killedTriple || occurs(in.killTriples, triple);
      keptTriple = keptTriple || occurs(in.keepTriples, triple);
    }
    pass += !killedPair + keptPair + !killedTriple + keptTriple;
    int complete = 0, met = 0;
    for (int r = 0; r < 4; ++r) {
      // Banker digit and count conditions alternate in the enum, so row r is at BankerDigits1 +
      // 2r. Four rows are read, and rows with empty digits are skipped.
      const Text& values = in.conditions[static_cast<std::size_t>(static_cast<int>(C::BankerDigits1) + 2 * r)];
      const Text& counts = in.conditions[static_cast<std::size_t>(static_cast<int>(C::BankerCounts1) + 2 * r)];
      if (values.empty()) continue;
      complete += !counts.empty();
      int k = 0;
      // k counts the positions whose digit is among the row's digits. For example, with digits
      // "135" and number 1305, k is 3. The counts "12" do not contain "3", so that row stays
      // unmet.
      for (int p = 1; p <= 4; ++p) k += occurs(values, d(p));
      met += !counts.empty() && occurs(counts, toText(k));
    }
    // The number passes when the unmet rows, complete minus met, fall within the least-to-most
    // range.
    pass += complete - met >= in.leastUnmetBankers && complete - met <= in.mostUnmetBankers;
    int kills = 0;
    for (int p = 1; p <= 4; ++p) {
      // The four per-position kill strings are read as consecutive enum members, starting at
      // KillThousands.
      const Text& s = in.conditions[static_cast<std::size_t>(static_cast<int>(C::KillThousands) + p - 1)];
      kills += !s.empty() && occurs(s, d(p));
    }
    pass += kills >= in.leastKilledPositions && kills <= in.mostKilledPositions;
    int spans = 0, pairSums = 0, tripleSums = 0;
    for (const Text& pair : pairs) {
      spans += occurs(in[C::PairSpanValues], drawSpan(pair, 1));
      pairSums += occurs(in[C::PairSumValues], reducedDigitSum(pair));
    }
    for (const Text& triple : triples) tripleSums += occurs(in[C::TripleSumValues], reducedDigitSum(triple));
    // Each tally is written as text and must occur in its counts string. For example, 2 of the six
    // pairs having a listed span passes when PairSpanCounts contains "2".
    pass += occurs(in[C::PairSpanCounts], toText(spans)) + occurs(in[C::PairSumCounts], toText(pairSums)) +
            occurs(in[C::TripleSumCounts], toText(tripleSums));
    pass += occurs(in[C::LargestDigit], maxMinDigit(c, 1)) + occurs(in[C::SmallestDigit], maxMinDigit(c, 2));
    for (int r = 1; r <= 3; ++r) {
      // Each r walks three consecutive enum members per family, so these families must keep their
      // order in the enum.
      pass += occurs(in[static_cast<C>(static_cast<int>(C::Road0Count) + r - 1)], roadDigitCount(c, r));
      pass += occurs(in[static_cast<C>(static_cast<int>(C::BigCount) + r - 1)], digitClassCount(c, r));
      // A comma is appended so the pattern lines up with the comma-ended entries of the kill
      // string.
      pass += findEntry(in[static_cast<C>(static_cast<int>(C::KillBigSmall) + r - 1)], digitClassPattern(c, r) + Text(",")) == -1;
    }
    pass += !occurs(in[C::KillSumTail], drawSumTail(c, 1)) + !occurs(in[C::KillReducedSum], reducedDigitSum(c)) +
            !occurs(in[C::KillSpan], drawSpan(c, 1));
    pass += findEntry(in[C::KillSum], drawSum(c, 1) + Text(",")) == -1;
    pass += findEntry(in[C::KillRoads], roadPattern(c) + Text(",")) == -1;
    // Shape tags are searched without an appended comma.
    pass += findEntry(in[C::KillRunShape], shapeTags(c, 1)) == -1;
    pass += findEntry(in[C::KillRepeatShape], shapeTags(c, 2)) == -1;
    pass += findEntry(in[C::KillTrendShape], shapeTags(c, 3)) == -1;
    bool any = false;
    for (int p = 1; p <= 4; ++p) any = any || occurs(in[C::KillAnyDigit], d(p));
    pass += !any;
    const int failures = conditionCount - pass;
    // Only numbers whose failures fall within the range are written out, each followed by a space.
    if (failures >= in.leastFailures && failures <= in.mostFailures) {
      numbers.append(c).append(' ');
      ++kept;
    }
  }
  return kept;
}

// The same input both ways gives the same numbers, or the figures compare nothing.
bool sameResult(const FourDigitFilterInput& in) {
  TextBuilder straight;
  straightRun(in, straight);
  // The comparison is byte for byte, so the engine must give the same order and the same trailing
  // space.
  return straight.take() == runFourDigitFilterEngine(in).numbers;
}

// The first run of a program also tabulates the features of the 10,000 numbers, once (the
// window does that when it opens).
void BM_FourDigitFilterFirstRun(benchmark::State& state) {
  const FourDigitFilterInput in = everyConditionActive();
  for (auto _ : state) benchmark::DoNotOptimize(runFourDigitFilterEngine(in).numbers);
}
BENCHMARK(BM_FourDigitFilterFirstRun)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FourDigitFilterEveryCondition(benchmark::State& state) {
  FourDigitFilterInput in = everyConditionActive();
  // The argument is either 20 or 8. At 8, numbers with more than eight failures are left out.
  in.mostFailures = static_cast<int>(state.range(0));
  // The check runs once before timing. If it fails, the skip stops the timed loop from running.
  if (!sameResult(in)) state.SkipWithError("the straight run keeps other numbers");
  int kept = 0;
  for (auto _ : state) {
    const FourDigitFilterResult result = runFourDigitFilterEngine(in);
    kept = result.kept;
    benchmark::DoNotOptimize(result.numbers);
  }
  state.counters["kept"] = kept;
}
BENCHMARK(BM_FourDigitFilterEveryCondition)->Arg(20)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_FourDigitFilterStraightByteSearch(benchmark::State& state) {
  FourDigitFilterInput in = everyConditionActive();
  in.mostFailures = static_cast<int>(state.range(0));
  int kept = 0;
  for (auto _ : state) {
    TextBuilder numbers;
    kept = straightRun(in, numbers);
    benchmark::DoNotOptimize(numbers.text());
  }
  state.counters["kept"] = kept;
}
// The straight run is timed for a single pass.
BENCHMARK(BM_FourDigitFilterStraightByteSearch)->Arg(20)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
