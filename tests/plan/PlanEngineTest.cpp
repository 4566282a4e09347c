/*
 * Pins the plan engine and play codes with tables of expected results. It covers the seed table,
 * the digits a play takes from a draw, and the plan sets built from two draws and a table. It also
 * covers hit counting in text, mask and packed forms, whole tab plans with their bets and labels,
 * the button and position-set tables, and scoring with expiry. Rows are compared one by one and
 * echoed on failure, so a broken case names itself.
 */
#include "plan/PlanEngine.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "plan/PlayCode.h"

namespace {

// A seed text and the exact table text it must give, including its exponent spelling.
struct SeedCase {
  Text seed;
  Text table;
};

TEST(PlanEngine, SeedTable) {
  const SeedCase cases[] = {
      {"8888", "2792247550431"},  // 13 significant digits, point removed
      {"01234", "3876725334419"},  // read as the value 1234
      {"2", "6283185307"},        // trailing zeros dropped: ten characters
      {"12101", "380164127"},     // nine characters
      {"00000", "0"},
      {"", "0"},
      {"1e13", "31415926535"},          // the seed is read up to the letter
      {"１２.５"_gbk, "3926990816875"},  // full-width digits
      // from 10^13 on and below 0.0001 the product prints with a three-digit exponent
      {"3183098861928", "9999999999997"},
      {"3183098861929", "1E+013"},
      {"3183098861928.85", "1E+013"},  // 9999999999999.887 rounds up to 10^13
      {"10000000000000", "31415926535E+013"},
      {"0.0000319", "00001002168056467"},
      {"0.00001", "31415926535E-005"},
      {"0.000004774648292893", "15E-005"},
  };
  // The table is compared as text, so its digit count and any exponent form are part of each
  // expectation.
  for (const auto& c : cases) EXPECT_EQ(seedTable(c.seed), c.table) << c.seed;
}

// A draw, the play code's a and b, and the digits the play reads from that draw.
struct DigitsCase {
  Text draw;
  int a;
  int b;
  Text digits;
};

TEST(PlanEngine, PlayDigits) {
  // Worked row: 3-8 means positions 2, 3 and 5, so 01234 gives 124. The draw 012 has no fifth
  // character and gives 12. A pair outside the position table, such as 2-11, 1-0 or 4-6, gives
  // nothing.
  const DigitsCase cases[] = {
      {"01234", 3, 8, "124"},  {"01234", 5, 1, "01234"}, {"01234", 2, 11, ""},     {"01234", 1, 0, ""},
      {"01234", 0, 0, ""},     {"01234", 5, 2, ""},      {"01234", 4, 6, ""},      {"01234", 3, 11, ""},
      {"01234", 1, 5, "4"},    {"01234", 2, 1, "01"},    {"01234", 2, 10, "34"},   {"01234", 3, 6, "034"},
      {"01234", 4, 5, "1234"}, {"01234", 4, 3, "0134"},  {"38271", 3, 10, "271"},  {"012", 3, 8, "12"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(playDigits(c.draw, c.a, c.b), c.digits) << c.draw << " " << c.a << "-" << c.b;
  }
}

// Two draws, a table, the set size, and the raw sets each ended by a dash.
struct NumbersCase {
  Text first;
  Text second;
  Text table;
  int count;
  Text raw;
};

TEST(PlanEngine, GeneratePlanNumbers) {
  // For each digit position, the difference between the two draws picks a base: the table
  // character at that zero-based offset. The set is then the count digits that follow the base,
  // wrapping past 9. Worked row: 271 against 465 gives differences 2, 1 and 4, characters 9, 7 and
  // 2, and sets 01, 89 and 34. In the first row, base 8 with count 3 gives 901, which is not
  // sorted.
  const NumbersCase cases[] = {
      // Difference 9 finds no character in the nine-character table: position 2's character
      // becomes position 1's base and position 2 gets base 0.
      {"95", "04", "380164127", 3, "901-123-"},
      {"271", "465", "2792247550431", 2, "01-89-34-"},
      {"465", "271", "2792247550431", 2, "01-89-34-"},  // order of the draws does not matter
      {"2", "4", "2792247550431", 5, "01234-"},
      {"12", "", "2792247550431", 1, "3-3-"},           // missing second digit: difference 0
      {"00000", "00000", "0", 9, "123456789-123456789-123456789-123456789-123456789-"},
      {"5", "5", "", 2, "12-"},                         // empty table: base 0
      {"21", "00", "3e+10", 2, "12-12-"},               // letters and signs read as 0
  };
  for (const auto& c : cases) {
    EXPECT_EQ(generatePlanNumbers(c.first, c.second, c.table, c.count), c.raw) << c.first << " " << c.second;
  }
}

// The search's fixed-buffer form must agree with the text form the tabs use.
TEST(PlanEngine, MaskFormMatchesRawText) {
  // Six draws, each paired with every draw including itself, four tables and counts 1 to 9 make
  // 1296 combinations, each checked on all five masks.
  const char* draws[] = {"38271", "90465", "00000", "99999", "19283", "55055"};
  const char* tables[] = {"2792247550431", "380164127", "0", "6283185307"};
  for (const char* first : draws) {
    for (const char* second : draws) {
      for (const char* table : tables) {
        for (int count = 1; count <= 9; ++count) {
          PlanMasks masks;
          generatePlanMasks(first, second, table, count, masks);
          Text raw = generatePlanNumbers(Text::fromBytes(std::string_view(first)), Text::fromBytes(std::string_view(second)),
                                         Text::fromBytes(std::string_view(table)), count);
          // The text form is parsed back into masks so both paths meet in one representation. The
          // first mismatch stops the test and prints the raw sets.
          PlanMasks fromRaw = planMasksFromSets(raw);
          ASSERT_EQ(masks.size, 5);
          for (int k = 0; k < 5; ++k) ASSERT_EQ(masks.masks[k], fromRaw.masks[k]) << raw;
        }
      }
    }
  }
}

// Plan sets, a drawn text, how many positions it covers, the reverse flag, how many drawn digits
// fall in their sets, and the hit verdict.
struct HitCase {
  Text planSets;
  Text drawn;
  int a;
  bool reversed;
  int inSets;
  bool hit;
};

TEST(PlanEngine, HitRule) {
  const HitCase cases[] = {
      {"01-89-34", "083", 3, false, 3, true},
      {"01-89-34", "194", 3, false, 3, true},
      {"01-89-34", "283", 3, false, 2, false},
      {"01-89-34", "275", 3, false, 0, false},
      {"01-89-34", "083", 3, true, 3, false},  // reversed: a hit needs a digit outside its set
      {"01-89-34", "085", 3, true, 2, true},
      {"01-89-34", "08", 3, false, 3, true},   // a missing digit is found in a non-empty set
      {"01--34", "083", 3, false, 2, false},   // an empty set holds nothing
      {"01234", "4", 1, false, 1, true},
      {"01234", "5", 1, false, 0, false},
      {"0123456789-9-0", "9x0", 3, false, 2, false},  // a character that is no digit is in no set
      {"9-9-9-9", "9999", 4, false, 4, true},
      {"9-9-9-0", "9999", 4, false, 3, false},
  };
  for (const auto& c : cases) {
    // Without reverse, a hit needs all a digits in their sets, as 083 against 01-89-34 (3 of 3).
    // With reverse, a hit needs at least one digit outside, as 085 (2 of 3).
    PlanMasks plan = planMasksFromSets(c.planSets);
    EXPECT_EQ(countDigitsInPlan(c.drawn.bytes(), c.a, plan), c.inSets) << c.planSets << " " << c.drawn;
    EXPECT_EQ(isPlanHit(c.drawn.bytes(), c.a, plan, c.reversed), c.hit) << c.planSets << " " << c.drawn;
    // The packed words give the same verdict as the count (not reversed).
    const DrawnDigitBits drawn = drawnDigitBits(c.drawn.bytes(), c.a);
    // The plan masks and drawn bits are each packed into one word over the drawn positions.
    // holding the draw must agree with a full count.
    EXPECT_EQ(planHoldsDraw(packedDigitBits(plan.masks.data(), drawn.positions),
                            packedDigitBits(drawn.bits.data(), drawn.positions), packedPositionTops(drawn.positions)),
              c.inSets == c.a)
        << c.planSets << " " << c.drawn;
  }
}

// Arguments to generateTabPlan and the fields expected back. An empty planSets skips the set and
// text checks.
struct TabCase {
  int a;
  int b;
  Text seed;
  int codeCount;
  int reverse;
  Text planSets;
  Text planText;
  int betCount;
  Text betsStart;
};

TEST(PlanEngine, GenerateTabPlan) {
  const Text reversedSets = "01-89-34"_gbk + " 反集"_gbk;
  // Count 2 over three positions gives 2^3 = 8 bets, and count 9 over four gives 9^4 = 6561.
  // Reverse gives the rest: 1000 - 8 = 992 and 10000 - 6561 = 3439. A reverse value of 2 acts as
  // no reverse.
  const TabCase cases[] = {
      {3, 10, "8888", 2, 0, "01-89-34", "01-89-34", 8, "083 084 093 094 183 184 193 194 "},
      {3, 10, "8888", 2, 1, "01-89-34", reversedSets, 992, "000 001 002 "},
      {1, 3, "8888", 5, 0, "01234", "01234", 5, "0 1 2 3 4 "},
      {4, 1, "8888", 9, 0, "", "", 6561, ""},
      {4, 1, "8888", 9, 1, "", "", 3439, ""},
      {3, 10, "", 3, 0, "123-123-123", "123-123-123", 27, "111 112 113 121 "},  // seed 0: base 0
      {3, 10, "8888", 2, 2, "01-89-34", "01-89-34", 8, "083 "},                // only 1 reverses
      // tables in exponent form: differences 2, 1, 4 read "+", "E" and "1" of 1E+013 ...
      {3, 10, "3183098861929", 2, 0, "12-12-23", "12-12-23", 8, "112 113 122 "},
      // ... and "E", "5" and "0" of 15E-005
      {3, 10, "0.000004774648292893", 2, 0, "12-67-12", "12-67-12", 8, "161 162 171 "},
  };
  for (const auto& c : cases) {
    // Every row plays 90465 against 38271 with three periods after 20240059, so the period range
    // is 060-062 for all of them.
    TabPlan plan = generateTabPlan(c.a, c.b, "后三直选"_gbk, c.seed, c.codeCount, 3, "90465", "38271",
                                   "20240059", c.reverse);
    SCOPED_TRACE(testing::Message() << c.a << "-" << c.b << " count " << c.codeCount << " reverse " << c.reverse);
    if (!c.planSets.empty()) {
      EXPECT_EQ(plan.planSets, c.planSets);
      EXPECT_EQ(plan.planText, c.planText);
    }
    EXPECT_EQ(plan.betCount, c.betCount);
    // Each bet is a digits plus a space, so 8 three-digit bets fill 32 bytes.
    EXPECT_EQ(plan.betList.size(), static_cast<std::size_t>(c.betCount * (c.a + 1)));
    EXPECT_EQ(plan.betList.bytes().substr(0, c.betsStart.size()), c.betsStart.bytes());
    EXPECT_EQ(plan.copyCaption, toText(c.betCount) + "注/复制"_gbk);
    EXPECT_EQ(plan.periodRange, "060-062期"_gbk);
    EXPECT_EQ(plan.playName, "后三直选"_gbk);
    EXPECT_EQ(plan.codeCountLabel, toText(c.codeCount) + "码"_gbk);
    EXPECT_EQ(plan.marker, "等待"_gbk + Text::fromBytes(std::string_view("\xA1\xA4\xA1\xA4\xA1\xA4")));
  }
}

TEST(PlanEngine, TabPlanExampleBetListWhole) {
  // The same plan as the first tab-plan row, but with a bare three-character latest period.
  TabPlan plan = generateTabPlan(3, 10, "后三直选"_gbk, "8888", 2, 3, "90465", "38271", "059", 0);
  EXPECT_EQ(plan.betList, Text("083 084 093 094 183 184 193 194 "));
  EXPECT_EQ(plan.copyCaption, "8注/复制"_gbk);
  // Every reversed bet lies outside the plan, and together they cover every number once.
  TabPlan reversed = generateTabPlan(3, 10, "后三直选"_gbk, "8888", 2, 3, "90465", "38271", "059", 1);
  // (8 + 992) bets of four bytes each make 4000 bytes, one bet for each of the 1000 three-digit
  // numbers.
  std::string all = std::string(plan.betList.bytes()) + std::string(reversed.betList.bytes());
  EXPECT_EQ(all.size(), 4000u);
  // Two of the plan's own bets must be absent from the reversed list.
  for (const char* bet : {"083 ", "194 "}) EXPECT_EQ(reversed.betList.bytes().find(bet), std::string_view::npos);
}

TEST(PlayCode, PositionsAndSpliceIndex) {
  struct Case {
    Text code;
    int a;
    int b;
    int spliceIndex;
  };
  // Splice indexes run on across a. The index is b for 1-b, 6 + b for 2-b, 17 + b for 3-b and 28 +
  // b for 4-b, so 2-1 is 7 and 3-10 is 27. An a of 5, a b past the table or an empty code gives
  // -1.
  const Case cases[] = {
      {"1-1-d", 1, 1, 1},   {"1-5-d", 1, 5, 5},   {"2-1-d", 2, 1, 7},  {"2-10-d", 2, 10, 16},
      {"3-1-d", 3, 1, 18},  {"3-8-d", 3, 8, 25},  {"3-10-d", 3, 10, 27}, {"4-1-d", 4, 1, 29},
      {"4-5-d", 4, 5, 33},  {"5-1-d", 5, 1, -1},  {"2-11-d", 2, 11, -1}, {"", 0, 0, -1},
  };
  for (const auto& c : cases) {
    PlayCodeFields f = parsePlayCode(c.code);
    EXPECT_EQ(f.a, c.a) << c.code;
    EXPECT_EQ(f.b, c.b) << c.code;
    EXPECT_EQ(splicePositionIndex(c.code), c.spliceIndex) << c.code;
  }
  // The third field of the code is kept as its kind.
  EXPECT_EQ(parsePlayCode("3-8-d").kind, Text("d"));
}

TEST(PlayCode, PlanButtons) {
  const List<PlanButton>& buttons = planButtons();
  // The list is 1-based. Each name is eight bytes, and each code's position set holds exactly a
  // positions.
  ASSERT_EQ(buttons.count(), 27);
  for (int i = 1; i <= buttons.count(); ++i) {
    const PlanButton& button = buttons[i];
    EXPECT_EQ(button.playName.size(), 8u) << button.playCode;
    PlayCodeFields f = parsePlayCode(button.playCode);
    EXPECT_EQ(positionSet(f.a, f.b).count, f.a) << button.playCode;
    EXPECT_EQ(f.kind, Text("d"));
    // Each button is checked against every earlier one, so no name or code repeats.
    for (int j = 1; j < i; ++j) {
      EXPECT_NE(buttons[j].playName, button.playName);
      EXPECT_NE(buttons[j].playCode, button.playCode);
    }
  }
  EXPECT_EQ(buttons[23].playCode, Text("3-8-d"));
  EXPECT_EQ(buttons[23].playName, "千百个直"_gbk);
}

// Written out by hand from the button table and the position sets, apart from the program's
// own table: two swapped entries there show here.
TEST(PlayCode, EveryPlanButtonNamesItsPositions) {
  struct Expected {
    const char* code;
    const char* caption;
    const char* formName;
    int left, top;
    std::vector<int> positions;
  };
  const Expected expected[] = {
      {"1-1-d", "万位定码", "超级按钮1", 15, 80, {1}},
      {"1-2-d", "千位定码", "超级按钮2", 125, 80, {2}},
      {"1-3-d", "百位定码", "超级按钮4", 235, 80, {3}},
      {"1-4-d", "十位定码", "超级按钮3", 345, 80, {4}},
      {"1-5-d", "个位定码", "超级按钮6", 455, 80, {5}},
      {"2-1-d", "前二直选", "超级按钮5", 565, 80, {1, 2}},
      {"2-2-d", "万百直选", "超级按钮39", 675, 80, {1, 3}},
      {"2-3-d", "万十直选", "超级按钮40", 785, 80, {1, 4}},
      {"2-4-d", "万个直选", "超级按钮41", 15, 135, {1, 5}},
      {"2-5-d", "千百直选", "超级按钮31", 125, 135, {2, 3}},
      {"2-6-d", "千十直选", "超级按钮35", 235, 135, {2, 4}},
      {"2-7-d", "千个直选", "超级按钮37", 345, 135, {2, 5}},
      {"2-8-d", "百十直选", "超级按钮36", 455, 135, {3, 4}},
      {"2-9-d", "百个直选", "超级按钮38", 565, 135, {3, 5}},
      {"2-10-d", "后二直选", "超级按钮8", 675, 135, {4, 5}},
      {"3-1-d", "前三直选", "超级按钮10", 785, 136, {1, 2, 3}},
      {"3-2-d", "万千十直", "超级按钮42", 15, 193, {1, 2, 4}},
      {"3-3-d", "万千个直", "超级按钮43", 125, 193, {1, 2, 5}},
      {"3-4-d", "万百十直", "超级按钮45", 235, 193, {1, 3, 4}},
      {"3-5-d", "万百个直", "超级按钮46", 345, 193, {1, 3, 5}},
      {"3-6-d", "万十个直", "超级按钮47", 455, 194, {1, 4, 5}},
      {"3-7-d", "中三直选", "超级按钮11", 565, 194, {2, 3, 4}},
      {"3-8-d", "千百个直", "超级按钮48", 675, 194, {2, 3, 5}},
      {"3-9-d", "千十个直", "超级按钮49", 785, 194, {2, 4, 5}},
      {"3-10-d", "后三直选", "超级按钮12", 15, 250, {3, 4, 5}},
      {"4-1-d", "前四直选", "超级按钮16", 125, 252, {1, 2, 3, 4}},
      {"4-5-d", "后四直选", "超级按钮17", 235, 252, {2, 3, 4, 5}},
  };
  const List<PlanButton>& buttons = planButtons();
  // expected is 0-based and the button list is 1-based, hence i - 1. Captions are written in UTF-8
  // and converted before comparing.
  ASSERT_EQ(buttons.count(), static_cast<int>(std::size(expected)));
  for (int i = 1; i <= buttons.count(); ++i) {
    const Expected& e = expected[i - 1];
    const PlanButton& button = buttons[i];
    SCOPED_TRACE(e.code);
    EXPECT_EQ(button.playCode, fromUtf8(e.code));
    EXPECT_EQ(button.playName, fromUtf8(e.caption));
    EXPECT_EQ(button.formName, fromUtf8(e.formName));
    EXPECT_EQ(button.left, e.left);
    EXPECT_EQ(button.top, e.top);
    const PlayCodeFields f = parsePlayCode(button.playCode);
    const PositionSet set = positionSet(f.a, f.b);
    EXPECT_EQ(std::vector<int>(set.positions.begin(), set.positions.begin() + set.count), e.positions);
  }
}

// Every set of the position table, including the four-position ones without a button.
TEST(PlayCode, PositionSetsInLexicographicOrder) {
  // For each a, the sets of a positions out of five, in lexicographic order; b counts from 1
  // within its row.
  const std::vector<std::vector<int>> byA[] = {
      {{1}, {2}, {3}, {4}, {5}},
      {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}},
      {{1, 2, 3}, {1, 2, 4}, {1, 2, 5}, {1, 3, 4}, {1, 3, 5}, {1, 4, 5}, {2, 3, 4}, {2, 3, 5}, {2, 4, 5}, {3, 4, 5}},
      {{1, 2, 3, 4}, {1, 2, 3, 5}, {1, 2, 4, 5}, {1, 3, 4, 5}, {2, 3, 4, 5}},
  };
  for (int a = 1; a <= 4; ++a) {
    const auto& sets = byA[a - 1];
    for (int b = 1; b <= static_cast<int>(sets.size()); ++b) {
      const PositionSet set = positionSet(a, b);
      EXPECT_EQ(std::vector<int>(set.positions.begin(), set.positions.begin() + set.count), sets[b - 1])
          << a << "-" << b;
    }
    // A b of 0, or one past the last set, gives an empty position set.
    EXPECT_EQ(positionSet(a, static_cast<int>(sets.size()) + 1).count, 0) << a;
    EXPECT_EQ(positionSet(a, 0).count, 0) << a;
  }
}

}  // namespace

namespace {

// The drawn digits, the reverse flag, the draws elapsed since the plan started, the cycle length,
// and the verdict.
struct OutcomeCase {
  Text drawn;
  bool reversed;
  int elapsed;
  int cycle;
  PlanOutcome outcome;
};

TEST(PlanEngine, ScoringAndExpiry) {
  const OutcomeCase cases[] = {
      {"083", false, 1, 3, PlanOutcome::Hit},
      {"283", false, 1, 3, PlanOutcome::Pending},
      {"283", false, 3, 3, PlanOutcome::Expired},
      {"083", false, 3, 3, PlanOutcome::Hit},      // a hit at the last draw of the cycle is a hit
      {"283", false, 1, 1, PlanOutcome::Expired},  // cycle 1: the first miss expires it
      {"283", false, 4, 0, PlanOutcome::Pending},  // cycle 0: never expires
      {"283", false, 5, 3, PlanOutcome::Pending},  // cycle lowered below the count: waits for a hit
      {"283", true, 2, 3, PlanOutcome::Hit},       // reversed
      {"083", true, 3, 3, PlanOutcome::Expired},
  };
  for (const auto& c : cases) {
    // Every row is scored against the sets 01-89-34 over three positions. In these rows a hit wins
    // over expiry, and a miss expires when elapsed equals a non-zero cycle.
    EXPECT_EQ(scorePlan(c.drawn, "01-89-34", 3, c.reversed, c.elapsed, c.cycle), c.outcome)
        << c.drawn << " elapsed " << c.elapsed << " cycle " << c.cycle;
  }
}

}  // namespace
