#include "filters/TwoDigitFilterEngine.h"

#include <string>
#include <vector>

#include "plan/DrawMetrics.h"

namespace {

using C = TwoDigitCondition;

// The features of a two-digit number that the panel's captions name.
Text reducedDigitSum(const Text& number) {
  const int sum = drawSumValue(number.bytes());
  return toText(sum < 10 ? sum : sum / 10 + sum % 10);
}

Text digitClassPattern(const Text& number, int cls) {
  static const std::array<std::array<const Text*, 2>, 3> names{{
      {&"大"_gbk, &"小"_gbk}, {&"单"_gbk, &"双"_gbk}, {&"质"_gbk, &"合"_gbk}}};
  static constexpr std::array<std::string_view, 3> members{"56789", "13579", "12357"};
  const std::size_t k = static_cast<std::size_t>(cls - 1);
  Text out;
  for (char c : number.bytes()) out += *names[k][members[k].find(c) == std::string_view::npos ? 1 : 0];
  return out;
}

Text roadPattern(const Text& number) {
  std::string out;
  for (char c : number.bytes()) out += static_cast<char>('0' + digitValue(c) % 3);
  return Text::fromBytes(std::move(out));
}

Text twoDigitTags(const Text& number) {
  const int a = digitValue(number.bytes()[0]);
  const int b = digitValue(number.bytes()[1]);
  Text tags = a > b ? "十 > 个"_gbk : a < b ? "十 < 个"_gbk : "十 = 个,杀对子"_gbk;
  if (a - b == 1 || b - a == 1) {
    tags += "杀连号"_gbk;
  } else if (a != b) {
    tags += "杀杂号"_gbk;
  }
  return tags;
}

// The entries of a comma string, empty pieces dropped: a set is tested entry by entry, so a
// caption never matches across the "," between two others.
std::vector<Text> entriesOf(const Text& commaString) {
  std::vector<Text> entries;
  for (const Text& piece : splitText(commaString, ",")) {
    if (!piece.empty()) entries.push_back(piece);
  }
  return entries;
}

bool listed(const std::vector<Text>& entries, const Text& entry) {
  for (const Text& e : entries) {
    if (e == entry) return true;
  }
  return false;
}

// A plain string holds one-character captions run together.
bool holdsCharacter(const Text& plain, char c) { return plain.bytes().find(c) != std::string_view::npos; }

// A box that holds nothing but blanks and line breaks lists no number.
bool holdsNumbers(const Text& box) {
  return box.bytes().find_first_not_of(" \t\r\n") != std::string_view::npos;
}

struct BankerRow {
  const Text& digits;
  const Text& counts;
};

// One test per active condition; each answers whether the candidate passes it.
struct ActiveConditions {
  std::vector<BankerRow> bankerRows;
  std::vector<std::pair<C, const Text*>> killDigitSets;  // plain sets of one feature digit
  std::vector<Text> killSums;
  std::array<std::vector<Text>, 3> classPatterns;  // 大小, 单双, 质合; an empty one is inactive
  std::vector<Text> killRoads;
  std::vector<Text> special;
  const Text* junk = nullptr;
  const Text* base = nullptr;

  int count() const {
    int n = static_cast<int>(bankerRows.size() + killDigitSets.size());
    n += !killSums.empty() + !killRoads.empty() + !special.empty();
    for (const auto& p : classPatterns) n += !p.empty();
    return n + (junk != nullptr) + (base != nullptr);
  }
};

ActiveConditions activeConditions(const TwoDigitFilterInput& in) {
  ActiveConditions a;
  const std::array<std::pair<C, C>, 3> banker{
      {{C::BankerDigits1, C::BankerCounts1}, {C::BankerDigits2, C::BankerCounts2}, {C::BankerDigits3, C::BankerCounts3}}};
  for (auto [digits, counts] : banker) {
    if (!in[digits].empty() && !in[counts].empty()) a.bankerRows.push_back({in[digits], in[counts]});
  }
  for (C c : {C::KillSpan, C::KillSumTail, C::KillReducedSum, C::KillTens, C::KillUnits}) {
    if (!in[c].empty()) a.killDigitSets.emplace_back(c, &in[c]);
  }
  a.killSums = entriesOf(in[C::KillSum]);
  a.classPatterns = {entriesOf(in[C::BigSmall]), entriesOf(in[C::OddEven]), entriesOf(in[C::PrimeComposite])};
  a.killRoads = entriesOf(in[C::KillRoads]);
  a.special = entriesOf(in[C::Special]);
  if (holdsNumbers(in.junkNumbers)) a.junk = &in.junkNumbers;
  if (holdsNumbers(in.baseNumbers)) a.base = &in.baseNumbers;
  return a;
}

// The feature digit that a plain kill set is tested with.
char featureDigit(C set, const Text& candidate) {
  switch (set) {
    case C::KillSpan:
      return drawSpan(candidate, 1).bytes()[0];
    case C::KillSumTail:
      return drawSumTail(candidate, 1).bytes()[0];
    case C::KillReducedSum:
      return reducedDigitSum(candidate).bytes()[0];
    case C::KillTens:
      return candidate.bytes()[0];
    default:
      return candidate.bytes()[1];
  }
}

int passedConditions(const ActiveConditions& a, const Text& candidate) {
  int passed = 0;
  for (const BankerRow& row : a.bankerRows) {
    const int k = holdsCharacter(row.digits, candidate.bytes()[0]) + holdsCharacter(row.digits, candidate.bytes()[1]);
    passed += holdsCharacter(row.counts, static_cast<char>('0' + k));
  }
  if (!a.killSums.empty()) passed += !listed(a.killSums, drawSum(candidate, 1));
  for (const auto& [set, digits] : a.killDigitSets) passed += !holdsCharacter(*digits, featureDigit(set, candidate));
  if (a.junk) passed += findText(*a.junk, candidate) == -1;
  for (int cls = 1; cls <= 3; ++cls) {
    const std::vector<Text>& patterns = a.classPatterns[static_cast<std::size_t>(cls - 1)];
    if (!patterns.empty()) passed += !listed(patterns, digitClassPattern(candidate, cls));
  }
  if (!a.killRoads.empty()) passed += !listed(a.killRoads, roadPattern(candidate));
  if (!a.special.empty()) {
    // Fails only when every ticked exclusion describes the number.
    const Text tags = twoDigitTags(candidate);
    bool someEntryMissing = false;
    for (const Text& entry : a.special) someEntryMissing = someEntryMissing || findText(tags, entry) == -1;
    passed += someEntryMissing;
  }
  if (a.base) passed += findText(*a.base, candidate) != -1;
  return passed;
}

}  // namespace

TwoDigitFilterResult runTwoDigitFilterEngine(const TwoDigitFilterInput& input) {
  const ActiveConditions active = activeConditions(input);
  const int conditionCount = active.count();
  TwoDigitFilterResult result;
  TextBuilder numbers;
  for (int n = 0; n < 100; ++n) {
    const Text candidate = Text::fromBytes(std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)});
    const int failures = conditionCount - passedConditions(active, candidate);
    if (failures >= input.leastFailures && failures <= input.mostFailures) {
      numbers.append(candidate).append(' ');
      ++result.kept;
    }
  }
  result.numbers = numbers.take();
  return result;
}
