/*
 * Tests the splice intersection and the pieces under it. spliceIntersect takes a list of
 * conditions (a number list, a position choice, a kill flag and a tolerance flag), a target
 * position choice, a least..most window of misses and a reverse flag. It returns the matching
 * target numbers as text together with their count. The keep, kill and range helpers build
 * conditions and expected lists from the texts of the position list items. Further tests cover
 * item decoding, relative places, projecting a condition onto a target (once compared by brute
 * force over every pair of sets), counters that stop at 255, rendering, and list parsing.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "plan/PlayCode.h"
#include "splice/NumberList.h"
#include "splice/NumberSpace.h"
#include "splice/PositionChoice.h"
#include "splice/SpliceEngine.h"
#include "splice/SpreadToTarget.h"

namespace {

// The choice of a position list item, by its text ("千百十").
PositionChoice choice(const char* item) {
  // Looks the text up among the position list items and decodes that index. An unknown text
  // records a test failure and returns a default choice, so the remaining cases still run.
  const Text wanted = fromUtf8(item);
  for (int i = 0; i < kPositionItemCount; ++i) {
    if (positionItems()[static_cast<std::size_t>(i)] == wanted) return decodePositionItem(i)->choice;
  }
  ADD_FAILURE() << "no item " << item;
  return {};
}

// The fields are the numbers, the position choice, the kill flag and the tolerance flag. The
// numbers go in as raw bytes. A false tolerance is the case named "without 容错" below.
SpliceCondition keep(const char* position, const char* numbers, bool tolerance = true) {
  return {Text::fromBytes(std::string(numbers)), choice(position), false, tolerance};
}
// A kill condition always keeps tolerance on.
SpliceCondition kill(const char* position, const char* numbers) {
  return {Text::fromBytes(std::string(numbers)), choice(position), true, true};
}

// Every number of digits digits from first to last, each with its blank, except those listed.
std::string range(int first, int last, int digits, std::set<int> except = {}) {
  // Each value is zero-padded to digits characters and followed by a blank, the same form
  // renderNumberList produces. For example, range(8, 10, 2, {9}) gives "08 10 ".
  std::string out;
  for (int v = first; v <= last; ++v) {
    if (except.count(v)) continue;
    std::string number = std::to_string(v);
    out += std::string(static_cast<std::size_t>(digits) - number.size(), '0') + number + " ";
  }
  return out;
}

TEST(SpliceIntersect, Cases) {
  struct Case {
    const char* what;
    std::vector<SpliceCondition> conditions;
    const char* target;  // "" for none
    int least, most;
    bool reverse;
    std::string result;
  };
  // Three hundred copies of "07 " in one list, used to check that repeats count as a single
  // number.
  const std::string sevenRepeated = [] {
    std::string s;
    for (int i = 0; i < 300; ++i) s += "07 ";
    return s;
  }();
  // Worked example, "exactly one miss": the conditions are 前二 {12, 34, 56} and 万位 {1, 3}. A number
  // 1x other than 12 misses only the second condition, and 3x other than 34 is the same. 56 misses
  // only the first condition. 12 and 34 miss none, and a number such as 20 misses both. "Reversed"
  // keeps what falls outside the window, so 0..0 reversed drops only 12 and 34.
  const Case cases[] = {
      {"no slot keeps every number", {}, "前二", 0, 0, false, range(0, 99, 2)},
      {"no slot, reversed", {}, "前二", 0, 0, true, ""},
      {"no target", {keep("前二", "12 ")}, "", 0, 0, false, ""},
      {"one star within two", {keep("前二", "12 34 56 "), keep("万位", "1 3 ")}, "前二", 0, 0, false, "12 34 "},
      {"a kill condition", {keep("前二", "12 34 56 "), kill("万位", "1 3 ")}, "前二", 0, 0, false, "56 "},
      {"exactly one miss",
       {keep("前二", "12 34 56 "), keep("万位", "1 3 ")}, "前二", 1, 1, false,
       range(10, 19, 2, {12}) + range(30, 39, 2, {34}) + "56 "},
      {"same stars count on any positions",
       {keep("前二", "12 34 56 "), keep("十位", "1 3 ")}, "后二", 0, 0, false, "12 34 "},
      {"two conditions make a three-star number", {keep("前二", "12 "), keep("百位", "5 ")}, "前三", 0, 0, false,
       "125 "},
      {"every one-star slot counts for a one-star target",
       {keep("个位", "1 2 "), keep("万位", "2 3 ")}, "千位", 0, 0, false, "2 "},
      {"a slot without 容错 lowers the misses",
       {keep("个位", "1 2 "), keep("万位", "2 3 ", false)}, "千位", 0, 0, false, "1 3 "},
      {"a window past every condition keeps all",
       {keep("个位", "1 2 "), keep("万位", "2 3 ")}, "千位", 0, 3, false, range(0, 9, 1)},
      {"least above most keeps nothing", {keep("个位", "1 2 "), keep("万位", "2 3 ")}, "千位", 2, 1, false, ""},
      {"more positions than the target is left out", {keep("前三", "123 ")}, "前二", 0, 0, false, range(0, 99, 2)},
      {"a position outside the target is left out", {keep("前二", "12 "), keep("个位", "5 ")}, "前二", 0, 0,
       false, "12 "},
      {"a number listed twice counts once", {keep("前二", "12 12 34 "), keep("前二", "12 ")}, "前二", 0, 0,
       false, "12 "},
      {"a number listed 300 times counts once",
       {keep("前二", sevenRepeated.c_str()), keep("前二", "07 ")}, "前二", 0, 0, false, "07 "},
      {"a same-star kill condition", {kill("前二", "12 ")}, "前二", 0, 0, false, range(0, 99, 2, {12})},
      {"a reversed window", {keep("前二", "12 34 56 "), keep("万位", "1 3 ")}, "前二", 0, 0, true,
       range(0, 99, 2, {12, 34})},
      {"a kill condition within five stars",
       {kill("百位", "4 "), keep("前四", "1234 2345 ")}, "五星", 0, 0, false,
       "12340 12341 12342 12343 12344 12345 12346 12347 12348 12349 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An empty target text gives a default PositionChoice, and the cases expect an empty result
    // for it.
    const PositionChoice target = *c.target ? choice(c.target) : PositionChoice{};
    const SpliceResult r = spliceIntersect(c.conditions, target, c.least, c.most, c.reverse);
    EXPECT_EQ(r.numbers, Text::fromBytes(c.result));
    // The count must equal a recount of the returned text at the target's star count, so the text
    // and the count cannot disagree.
    EXPECT_EQ(r.count, countNumbers(r.numbers, target.stars));
  }
}

// Numbers are the runs of digits between any other characters; a run of another length is
// no number of the list.
TEST(SpliceIntersect, ListsAreSplitAtAnySeparator) {
  struct Case {
    const char* what;
    const char* numbers;
    const char* result;
    int count;
  };
  const Case cases[] = {
      {"blanks", "12 34 ", "12 34 ", 2},
      {"CR LF", "12\r\n34\r\n56", "12 34 56 ", 3},
      {"commas and tabs", "12,34\t56,,", "12 34 56 ", 3},
      {"a run of blanks", "12    34", "12 34 ", 2},
      {"a letter splits a record", "12 3a 45 6", "12 45 ", 2},
      {"a run too long or too short", "12 345 6 78 ", "12 78 ", 2},
      {"Chinese text between numbers", "12\xA3\xAC" "34", "12 34 ", 2},
      {"no digit at all", " ,\r\n", "", 0},
  };
  // Every list is read at two digits, so a run of another length is not a number of the list: "12
  // 345 6 78 " keeps only 12 and 78.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Text list = Text::fromBytes(std::string(c.numbers));
    EXPECT_EQ(countNumbers(list, 2), c.count);
    // One keep condition whose position equals the target, with window 0..0, returns exactly the
    // parsed list, rewritten with one blank after each number.
    const SpliceResult r = spliceIntersect({{list, {2, 1}, false, true}}, {2, 1}, 0, 0, false);
    EXPECT_EQ(r.numbers, Text::fromBytes(std::string(c.result)));
    EXPECT_EQ(r.count, c.count);
  }
}

// With no conditions, the five-star target keeps every number: 100000 numbers of five digits plus
// a blank each, which is 600000 characters.
TEST(SpliceIntersect, FullFiveStarResult) {
  const SpliceResult r = spliceIntersect({}, {5, 1}, 0, 0, false);
  EXPECT_EQ(r.count, 100000);
  EXPECT_EQ(textLength(r.numbers), 600000);
  EXPECT_EQ(leftText(r.numbers, 12), Text("00000 00001 "));
  EXPECT_EQ(rightText(r.numbers, 6), Text("99999 "));
}

// Each item decodes to {stars, index} and a shown item. Some items share a shown item: 0 and 1
// both show 1, and 34 and 35 both show 35. The values -1 and 36 lie outside the list.
TEST(PositionItems, DecodeToTheirStarsAndIndex) {
  struct Case {
    int item;
    PositionChoice choice;
    int shown;
  };
  const Case cases[] = {
      {0, {1, 1}, 1},  {1, {1, 1}, 1},   {5, {1, 5}, 5},   {6, {2, 1}, 7},   {16, {2, 10}, 16},
      {17, {3, 1}, 18}, {27, {3, 10}, 27}, {28, {4, 1}, 29}, {33, {4, 5}, 33}, {34, {5, 1}, 35},
      {35, {5, 1}, 35},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const auto decoded = decodePositionItem(c.item);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->choice, c.choice);
    EXPECT_EQ(decoded->shownItem, c.shown);
  }
  EXPECT_FALSE(decodePositionItem(-1).has_value());
  EXPECT_FALSE(decodePositionItem(36).has_value());
  EXPECT_EQ(choice("千百个"), (PositionChoice{3, 8}));
  EXPECT_EQ(choice("后二"), (PositionChoice{2, 10}));
}

// The play codes and the lists number the position sets alike.
TEST(PositionItems, PlayCodeItemNamesThePlaysPositions) {
  // Walks a from 1 to 4 and b upward until positionSet returns an empty set. The play code "a-b-d"
  // must map through splicePositionIndex to an item that decodes to {a, b} and shows itself.
  for (int a = 1; a <= 4; ++a) {
    for (int b = 1; positionSet(a, b).count > 0; ++b) {
      const Text code = toText(a) + "-" + toText(b) + "-d";
      const auto decoded = decodePositionItem(splicePositionIndex(code));
      ASSERT_TRUE(decoded.has_value()) << code;
      EXPECT_EQ(decoded->choice, (PositionChoice{a, b})) << code;
      EXPECT_EQ(decoded->shownItem, splicePositionIndex(code)) << code;
    }
  }
}

// relativePlaces gives the 1-based places of the condition's positions within the target, for
// example {2, 3} for 百十 in 千百十. It returns no value when a position lies outside the target, when
// the two sets are equal (后二 in 后二), or when the condition has more positions than the target.
TEST(RelativePlaces, Examples) {
  struct Case {
    const char* condition;
    const char* target;
    std::vector<int> places;  // empty: not inside
  };
  const Case cases[] = {
      {"百十", "千百十", {2, 3}},   {"十位", "千百十", {3}},          {"万位", "千百十", {}},
      {"千个", "五星", {2, 5}},     {"万千百个", "五星", {1, 2, 3, 5}}, {"万位", "后二", {}},
      {"个位", "后二", {2}},        {"后二", "后二", {}},             {"前三", "前二", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.condition) + " in " + c.target);
    const auto places = relativePlaces(choice(c.condition), choice(c.target));
    if (c.places.empty()) {
      EXPECT_FALSE(places.has_value());
      continue;
    }
    ASSERT_TRUE(places.has_value());
    EXPECT_EQ(std::vector<int>(places->places.begin(), places->places.begin() + places->count), c.places);
  }
}

TEST(SpreadToTarget, Examples) {
  struct Case {
    const char* what;
    SpliceCondition condition;
    const char* target;
    std::string raised;
  };
  // The 3-digit numbers ending in 5 (005, 015, ... 995), and every 3-digit number whose last digit
  // is not 5.
  std::string endsInFive;
  for (int v = 5; v < 1000; v += 10) endsInFive += range(v, v, 3);
  std::string notEndingInFive;
  for (int v = 0; v < 1000; ++v) {
    if (v % 10 != 5) notEndingInFive += range(v, v, 3);
  }
  // 十位 is the last place of 千百十, so keeping 5 there keeps every number ending in 5. 百位 is the last
  // place of 前三, so killing 5 there keeps every other number.
  const Case cases[] = {
      {"two places of three", keep("百十", "45 "), "千百十",
       "045 145 245 345 445 545 645 745 845 945 "},
      {"the last place", keep("十位", "5 "), "千百十", endsInFive},
      {"a kill condition", kill("百位", "5 "), "前三", notEndingInFive},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(spliceIntersect({c.condition}, choice(c.target), 0, 0, false).numbers, Text::fromBytes(c.raised));
  }
}

TEST(SpreadToTarget, OnlyMembershipCountsAndCountersStopAt255) {
  // One place, the first digit of the target. An empty source space spreads nothing.
  const RelativePlaces first{1, {1}};
  NumberSpace none(1);
  NumberSpace target(2);
  spreadToTarget(none, target, first);
  EXPECT_EQ(renderNumberList(target), Text());

  // Raising 4 three times still gives target[45] only 1 after one spread, and target[54] stays 0.
  // Only membership is carried over, not the source's count.
  NumberSpace thrice(1);
  for (int i = 0; i < 3; ++i) thrice.raise(4);
  spreadToTarget(thrice, target, first);
  EXPECT_EQ(target[45], 1);
  EXPECT_EQ(target[54], 0);

  // Three hundred spreads of a full one-star space take the target counters to 255 and hold them
  // there. Adding a full two-star space on top keeps 99 at 255.
  NumberSpace all(1);
  invertMembership(all);
  for (int i = 0; i < 300; ++i) spreadToTarget(all, target, first);
  EXPECT_EQ(target[45], 255);
  EXPECT_EQ(target[0], 255);
  NumberSpace full(2);
  invertMembership(full);
  addMembership(full, target);
  EXPECT_EQ(target[99], 255);
}

// Every target set against every condition set: containment as the positions say, and the
// projection as a plain walk over the target's numbers gives it.
TEST(SpreadToTarget, AgreesWithBruteForceOverEveryPairOfSets) {
  // Keeps only the items whose shown item is their own index, which leaves one item per position
  // set. The five positions have 31 non-empty subsets.
  std::vector<PositionChoice> sets;
  for (int item = 0; item < kPositionItemCount; ++item) {
    const PositionChoice c = decodePositionItem(item)->choice;
    if (decodePositionItem(item)->shownItem == item) sets.push_back(c);
  }
  ASSERT_EQ(sets.size(), 31u);
  std::set<std::tuple<int, int, std::vector<int>>> patterns;
  unsigned seed = 7;
  for (const PositionChoice target : sets) {
    const PositionSet t = positionSet(target.stars, target.index);
    for (const PositionChoice condition : sets) {
      const PositionSet c = positionSet(condition.stars, condition.index);
      // A condition is inside only when it has fewer positions than the target and each of its
      // positions occurs in the target. at collects each position's 0-based index among the
      // target's digits.
      bool inside = c.count < t.count;
      std::vector<int> at;  // the condition's positions' indexes among the target's digits
      for (int i = 0; i < c.count && inside; ++i) {
        int found = -1;
        for (int j = 0; j < t.count; ++j) {
          if (t.positions[static_cast<std::size_t>(j)] == c.positions[static_cast<std::size_t>(i)]) found = j;
        }
        inside = found >= 0;
        at.push_back(found);
      }
      const auto places = relativePlaces(condition, target);
      ASSERT_EQ(places.has_value(), inside);
      if (!inside) continue;
      // Collects the distinct (target stars, condition stars, places) patterns; 52 are expected
      // over all pairs.
      patterns.insert({target.stars, condition.stars,
                       std::vector<int>(places->places.begin(), places->places.begin() + places->count)});

      NumberSpace cond(c.count);
      std::vector<bool> member(static_cast<std::size_t>(cond.size()));
      for (int v = 0; v < cond.size(); ++v) {
        // A fixed-seed linear congruential step marks roughly one value in three as a member, so
        // every run sees the same sets.
        seed = seed * 1103515245u + 12345u;
        member[static_cast<std::size_t>(v)] = (seed >> 16) % 3 == 0;
        if (member[static_cast<std::size_t>(v)]) cond.raise(v);
      }
      NumberSpace spread(t.count);
      spreadToTarget(cond, spread, *places);
      // The target digits at the indexes in at, read in order, form a condition number. The spread
      // counter must be 1 exactly when that number is a member. For example, with target 千百十 and
      // condition 百十, the target number 345 reads as 45.
      for (int v = 0; v < spread.size(); ++v) {
        std::string digits = std::to_string(v);
        digits.insert(0, static_cast<std::size_t>(t.count) - digits.size(), '0');
        int number = 0;
        for (int j : at) number = number * 10 + (digits[static_cast<std::size_t>(j)] - '0');
        ASSERT_EQ(spread[v], member[static_cast<std::size_t>(number)] ? 1 : 0) << v;
      }
    }
  }
  EXPECT_EQ(patterns.size(), 52u);
}

// Three hundred raises of 5 stop at 255. The window 2..300 keeps only 05, because the other
// members were raised once. The window -3..0 then keeps every counter at 0, which is all numbers
// but 05. An empty six-star space renders as empty text.
TEST(NumberSpace, RaisesStopAt255AndRenderingPadsEveryNumber) {
  NumberSpace space(2);
  for (int i = 0; i < 300; ++i) space.raise(5);
  EXPECT_EQ(space[5], 255);
  for (int v : {0, 23, 99}) space.raise(v);
  EXPECT_EQ(renderNumberList(space), Text("00 05 23 99 "));
  filterByHitWindow(space, 2, 300);
  EXPECT_EQ(renderNumberList(space), Text("05 "));
  filterByHitWindow(space, -3, 0);
  EXPECT_EQ(renderNumberList(space), Text::fromBytes(range(0, 99, 2, {5})));
  EXPECT_EQ(renderNumberList(NumberSpace(6)), Text());
}

TEST(NumberList, FirstNumberSeparatorsAndWholeNumbers) {
  // firstNumberLength skips leading separators, and a text with no digit gives 0. listsNumber
  // matches whole numbers only: "012" is found in "01 012 345 " but not inside "0123", and an
  // empty number is never listed.
  EXPECT_EQ(firstNumberLength("\r\n012 34"), 3);
  EXPECT_EQ(firstNumberLength(" ,"), 0);
  EXPECT_TRUE(hasSeparator("12\r\n"));
  EXPECT_FALSE(hasSeparator("12"));
  EXPECT_FALSE(hasSeparator(""));
  EXPECT_TRUE(listsNumber("01 012 345 ", "012"));
  EXPECT_FALSE(listsNumber("0123 ", "012"));
  EXPECT_FALSE(listsNumber("0123 ", "123"));
  EXPECT_FALSE(listsNumber("012 ", ""));
}

}  // namespace
