/*
 * Derives the feature texts of a filter candidate from its digit characters. Counts and patterns
 * test each character against kClassMembers or kRoadMembers, picked by class or road number minus
 * one. The shape tags first turn the characters into digit values and need at least four of them.
 */
#include "filters/NumberFeatures.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "plan/DrawMetrics.h"

namespace {

// Index k is class - 1: 0 big, 1 odd, 2 prime, and the prime set includes 1.
constexpr std::array<std::string_view, 3> kClassMembers{"56789", "13579", "12357"};
// Road r holds the digits whose remainder mod 3 is r.
constexpr std::array<std::string_view, 3> kRoadMembers{"0369", "147", "258"};

std::vector<int> digitsOf(const Text& number) {
  std::vector<int> digits;
  for (char c : number.bytes()) digits.push_back(digitValue(c));
  return digits;
}

int countIn(const Text& number, std::string_view members) {
  const std::string_view bytes = number.bytes();
  return static_cast<int>(std::count_if(bytes.begin(), bytes.end(),
                                        [&](char c) { return members.find(c) != std::string_view::npos; }));
}

// Works on the sorted digits, where g1, g2 and g3 mark a step of 1 between neighbours. A spread of
// 8 or 9 with no step also gives 二连, and tags can repeat: 0129 sorts to 0, 1, 2, 9 and gets 三连
// from g1 and g2, then again from width 9 with g1.
Text runTags(const std::vector<int>& d, const Text& number) {
  std::array<int, 4> s{d[0], d[1], d[2], d[3]};
  std::sort(s.begin(), s.end());
  const bool g1 = s[1] - s[0] == 1, g2 = s[2] - s[1] == 1, g3 = s[3] - s[2] == 1;
  const bool noGap = !g1 && !g2 && !g3;
  const int width = s[3] - s[0];
  Text tags;
  if (findText(distinctPairSpans(number), "1") == -1) tags += "不连,"_gbk;
  if (g3 && !g2 && !g1) tags += "二连,"_gbk;
  if (!g3 && g2 && !g1) tags += "二连,"_gbk;
  if (!g3 && !g2 && g1) tags += "二连,"_gbk;
  if (noGap && width == 8) tags += "二连,"_gbk;
  if (noGap && width == 9) tags += "二连,"_gbk;
  if (g3 && g2) tags += "三连,"_gbk;
  if (g2 && g1) tags += "三连,"_gbk;
  if (width == 9 && g1) tags += "三连,"_gbk;
  if (g3 && s[2] - s[0] == 8) tags += "三连,"_gbk;
  if (g1 && g2 && g3) tags += "四连,"_gbk;
  return tags;
}

// Counts each digit 0 to 9: four distinct digits give 散号, three one pair, two either 3+1 (1121:
// most 3, 三同号) or 2+2, and one 豹子.
Text repeatTags(const std::vector<int>& d) {
  std::array<int, 10> seen{};
  for (int digit : d) ++seen[static_cast<std::size_t>(digit)];
  const int distinct = static_cast<int>(std::count_if(seen.begin(), seen.end(), [](int n) { return n > 0; }));
  const int most = *std::max_element(seen.begin(), seen.end());
  switch (distinct) {
    case 4: return "散号,"_gbk;
    case 3: return "对子号,"_gbk;
    case 2: return most == 3 ? "三同号,"_gbk : "两个对子,"_gbk;
    default: return "豹子,"_gbk;
  }
}

// Comparisons are not strict, so 5555 gets 上山, 下山, 凸型 and 凹型; N型 and 反N型 need a strict zigzag.
Text trendTags(const std::vector<int>& d) {
  Text tags;
  if (d[0] >= d[1] && d[1] >= d[2] && d[2] >= d[3]) tags += "上山,"_gbk;
  if (d[0] <= d[1] && d[1] <= d[2] && d[2] <= d[3]) tags += "下山,"_gbk;
  if (d[0] <= d[1] && d[2] >= d[3]) tags += "凸型,"_gbk;
  if (d[0] >= d[1] && d[2] <= d[3]) tags += "凹型,"_gbk;
  if (d[0] < d[1] && d[1] > d[2] && d[2] < d[3]) tags += "N型,"_gbk;
  if (d[0] > d[1] && d[1] < d[2] && d[2] > d[3]) tags += "反N型,"_gbk;
  return tags;
}

}  // namespace

Text reducedDigitSum(const Text& number) {
  const Text sum = toText(drawSumValue(number.bytes()));
  // A one-character sum is returned as it is; otherwise its first two characters are added, so 29
  // gives 11.
  if (sum.size() == 1) return sum;
  return toText(digitValue(static_cast<char>(sum.byteAt(0))) + digitValue(static_cast<char>(sum.byteAt(1))));
}

Text maxMinDigit(const Text& number, int which) {
  const std::vector<int> d = digitsOf(number);
  if (d.empty()) return Text();
  // which 1 picks the largest digit and any other value the smallest; an empty number gives an
  // empty text.
  return toText(which == 1 ? *std::max_element(d.begin(), d.end()) : *std::min_element(d.begin(), d.end()));
}

Text roadDigitCount(const Text& number, int road) {
  return toText(countIn(number, kRoadMembers[static_cast<std::size_t>(road - 1)]));
}

Text digitClassCount(const Text& number, int digitClass) {
  return toText(countIn(number, kClassMembers[static_cast<std::size_t>(digitClass - 1)]));
}

Text digitClassPattern(const Text& number, int digitClass) {
  static const std::array<std::array<const Text*, 2>, 3> names{
      {{&"大"_gbk, &"小"_gbk}, {&"单"_gbk, &"双"_gbk}, {&"质"_gbk, &"合"_gbk}}};
  const std::size_t k = static_cast<std::size_t>(digitClass - 1);
  TextBuilder out;
  // names[k][0] for a member of the class, [1] otherwise: class 1 on "5820" gives 大大小小.
  for (char c : number.bytes()) out.append(*names[k][kClassMembers[k].find(c) == std::string_view::npos ? 1 : 0]);
  return out.take();
}

Text roadPattern(const Text& number) {
  std::string out;
  for (char c : number.bytes()) {
    // A character in neither 0369 nor 147 gets road 2: "4705" gives "1102".
    out += kRoadMembers[0].find(c) != std::string_view::npos   ? '0'
           : kRoadMembers[1].find(c) != std::string_view::npos ? '1'
                                                               : '2';
  }
  return Text::fromBytes(std::move(out));
}

Text distinctPairSpans(const Text& number) {
  const std::string_view bytes = number.bytes();
  Text spans;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    for (std::size_t j = i + 1; j < bytes.size(); ++j) {
      // Each pair (i, j) with i < j goes to drawSpan as a two-character text; a span is added only
      // if findText does not already find it.
      const Text span = drawSpan(Text::fromBytes(std::string{bytes[i], bytes[j]}), 1);
      if (findText(spans, span) == -1) spans += span;
    }
  }
  return spans;
}

Text shapeTags(const Text& number, int family) {
  const std::vector<int> d = digitsOf(number);
  // Fewer than four digits give no tags; only the first four are read, and any family other than 1
  // or 2 gives the trend tags.
  if (d.size() < 4) return Text();
  switch (family) {
    case 1: return runTags(d, number);
    case 2: return repeatTags(d);
    default: return trendTags(d);
  }
}

Text twoDigitTags(const Text& number) {
  const std::vector<int> d = digitsOf(number);
  if (d.size() < 2) return Text();
  const int a = d[0], b = d[1];
  // No separator before the second tag: "34" gives "十 < 个杀连号", "27" gives "十 < 个杀杂号", and "33"
  // ends at 杀对子.
  Text tags = a > b ? "十 > 个"_gbk : a < b ? "十 < 个"_gbk : "十 = 个,杀对子"_gbk;
  if (a - b == 1 || b - a == 1) {
    tags += "杀连号"_gbk;
  } else if (a != b) {
    tags += "杀杂号"_gbk;
  }
  return tags;
}
