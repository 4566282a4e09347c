/*
 * Turns play codes "A-B-K" into their fields and position sets. setDigits maps A and B onto tables
 * of position subsets in lexicographic order, and positionSet turns the chosen digit string into
 * position numbers. splicePositionIndex maps the same pair onto the splice window's list by adding
 * a group offset to B. planButtons holds the fixed button table.
 */
#include "plan/PlayCode.h"

#include <string_view>

namespace {

// Lexicographic sets of A of the five positions, as digit strings.
constexpr std::array<std::string_view, 5> kOnePosition = {"1", "2", "3", "4", "5"};
// Each table lists every subset of positions 1 to 5 of its size: five for one and four positions,
// ten for two and three.
constexpr std::array<std::string_view, 10> kTwoPositions = {"12", "13", "14", "15", "23",
                                                            "24", "25", "34", "35", "45"};
constexpr std::array<std::string_view, 10> kThreePositions = {"123", "124", "125", "134", "135",
                                                              "145", "234", "235", "245", "345"};
constexpr std::array<std::string_view, 5> kFourPositions = {"1234", "1235", "1245", "1345", "2345"};

// A B out of range, or an A outside 1 to 5, gives an empty view, and A = 5 accepts only B = 1. For
// example, (2, 4) gives "15", positions 万 and 个.
std::string_view setDigits(int a, int b) {
  auto pick = [b](const auto& sets) -> std::string_view {
    if (b < 1 || b > static_cast<int>(sets.size())) return {};
    return sets[static_cast<std::size_t>(b - 1)];
  };
  switch (a) {
    case 1: return pick(kOnePosition);
    case 2: return pick(kTwoPositions);
    case 3: return pick(kThreePositions);
    case 4: return pick(kFourPositions);
    case 5: return b == 1 ? std::string_view("12345") : std::string_view();
    default: return {};
  }
}

}  // namespace

PlayCodeFields parsePlayCode(const Text& playCode) {
  // "-" is below every GBK trail byte, so a byte split never cuts a character.
  std::string_view rest = playCode.bytes();
  std::array<std::string_view, 3> fields{};
  // Reads at most three fields; each is cut at its dash, so anything after a third dash is
  // dropped. "2-10-d" gives 2, 10 and "d".
  for (std::size_t i = 0; i < fields.size() && !rest.empty(); ++i) {
    std::size_t dash = rest.find('-');
    fields[i] = rest.substr(0, dash);
    rest = dash == std::string_view::npos ? std::string_view() : rest.substr(dash + 1);
  }
  PlayCodeFields out;
  out.a = toInteger(Text::fromBytes(fields[0]));
  out.b = toInteger(Text::fromBytes(fields[1]));
  out.kind = Text::fromBytes(fields[2]);
  return out;
}

PositionSet positionSet(int a, int b) {
  PositionSet set;
  // Each character c becomes c − '0', so "135" gives positions 1, 3 and 5 with count 3.
  for (char c : setDigits(a, b)) set.positions[static_cast<std::size_t>(set.count++)] = c - '0';
  return set;
}

int splicePositionIndex(const Text& playCode) {
  std::string_view code = playCode.bytes();
  std::string_view a = code.substr(0, code.find('-'));
  // Field A must be the single character 1 to 4, so five-position codes give −1. For "3-4-d", set
  // "134", the result is 4 + 17 = 21.
  static constexpr std::array<int, 4> kGroupStart = {0, 6, 17, 28};
  if (a.size() != 1 || a[0] < '1' || a[0] > '4') return -1;
  int stars = a[0] - '0';
  int b = parsePlayCode(playCode).b;
  if (setDigits(stars, b).empty()) return -1;
  return b + kGroupStart[static_cast<std::size_t>(stars - 1)];
}

const List<PlanButton>& planButtons() {
  static const List<PlanButton> buttons = {
      {"1-1-d", "万位定码"_gbk, "超级按钮1"_gbk, 15, 80},
      {"1-2-d", "千位定码"_gbk, "超级按钮2"_gbk, 125, 80},
      {"1-3-d", "百位定码"_gbk, "超级按钮4"_gbk, 235, 80},
      {"1-4-d", "十位定码"_gbk, "超级按钮3"_gbk, 345, 80},
      {"1-5-d", "个位定码"_gbk, "超级按钮6"_gbk, 455, 80},
      {"2-1-d", "前二直选"_gbk, "超级按钮5"_gbk, 565, 80},
      {"2-2-d", "万百直选"_gbk, "超级按钮39"_gbk, 675, 80},
      {"2-3-d", "万十直选"_gbk, "超级按钮40"_gbk, 785, 80},
      {"2-4-d", "万个直选"_gbk, "超级按钮41"_gbk, 15, 135},
      {"2-5-d", "千百直选"_gbk, "超级按钮31"_gbk, 125, 135},
      {"2-6-d", "千十直选"_gbk, "超级按钮35"_gbk, 235, 135},
      {"2-7-d", "千个直选"_gbk, "超级按钮37"_gbk, 345, 135},
      {"2-8-d", "百十直选"_gbk, "超级按钮36"_gbk, 455, 135},
      {"2-9-d", "百个直选"_gbk, "超级按钮38"_gbk, 565, 135},
      {"2-10-d", "后二直选"_gbk, "超级按钮8"_gbk, 675, 135},
      {"3-1-d", "前三直选"_gbk, "超级按钮10"_gbk, 785, 136},
      {"3-2-d", "万千十直"_gbk, "超级按钮42"_gbk, 15, 193},
      {"3-3-d", "万千个直"_gbk, "超级按钮43"_gbk, 125, 193},
      {"3-4-d", "万百十直"_gbk, "超级按钮45"_gbk, 235, 193},
      {"3-5-d", "万百个直"_gbk, "超级按钮46"_gbk, 345, 193},
      {"3-6-d", "万十个直"_gbk, "超级按钮47"_gbk, 455, 194},
      {"3-7-d", "中三直选"_gbk, "超级按钮11"_gbk, 565, 194},
      {"3-8-d", "千百个直"_gbk, "超级按钮48"_gbk, 675, 194},
      {"3-9-d", "千十个直"_gbk, "超级按钮49"_gbk, 785, 194},
      {"3-10-d", "后三直选"_gbk, "超级按钮12"_gbk, 15, 250},
      {"4-1-d", "前四直选"_gbk, "超级按钮16"_gbk, 125, 252},
      {"4-5-d", "后四直选"_gbk, "超级按钮17"_gbk, 235, 252},
  };
  return buttons;
}
