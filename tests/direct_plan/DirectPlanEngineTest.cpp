#include "direct_plan/DirectPlanEngine.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Every difference 0-9 occurs among adjacent digits: full digit orders, whatever the newest draw.
List<Text> fullHistoryEndingIn(const Text& latest) {
  List<Text> history = {"00000", "01010", "02020", "03030", "04040", "05050", "09182"};
  history.append(latest);
  return history;
}

struct PlanCase {
  Text latest;
  int play;
  int type;
  int size;
  int numbers;  // 直选: count of numbers; 组选 / 胆码: -1, the text is given whole
  Text start;   // the whole plan when numbers is -1
  Text end;
};

TEST(DirectPlanEngine, WorkedExamples) {
  const PlanCase cases[] = {
      {"13579", 1, 1, 1, 64, "10 13 14 15 ", "86 87 88 89 "},
      {"13579", 2, 1, 1, 64, "00 01 02 03 04 05 06 09 10 ", "96 99 "},
      {"13579", 1, 2, 1, -1, "234567", ""},
      {"13579", 1, 3, 1, -1, "456", ""},
      {"13579", 2, 3, 1, -1, "678", ""},
      {"13579", 3, 2, 3, -1, "03456789", ""},
      {"13579", 3, 3, 1, -1, "019", ""},
      {"13579", 4, 2, 1, -1, "012349", ""},
      {"13579", 3, 1, 3, 810, "100 ", "999 "},
      {"99999", 3, 3, 3, -1, "01789", ""},     // sum 27 wraps to its last digit
      {"99999", 3, 2, 3, -1, "01234789", ""},  // tail 7 + span 0
      {"00000", 1, 1, 1, 64, "00 01 02 03 04 05 06 07 10 ", "75 76 77 "},
  };
  for (const auto& c : cases) {
    Text plan = computeDirectPlan(fullHistoryEndingIn(c.latest), c.latest, c.play, c.type, c.size);
    SCOPED_TRACE(testing::Message() << c.latest << " play " << c.play << " type " << c.type << " size " << c.size);
    if (c.numbers < 0) {
      EXPECT_EQ(plan, c.start);
      continue;
    }
    int width = c.play <= 2 ? 3 : 4;
    EXPECT_EQ(plan.size(), static_cast<std::size_t>(c.numbers * width));
    std::string_view text = plan.bytes();
    EXPECT_EQ(text.substr(0, c.start.size()), c.start.bytes());
    EXPECT_EQ(text.substr(text.size() - c.end.size()), c.end.bytes());
  }
}

// Each place of a three-position plan starts at its own anchor: with 13579 and size 1 (9, 8, 9
// digits) every place leaves out the digits just below its anchor.
TEST(DirectPlanEngine, PlacesStartAtTheirOwnAnchors) {
  struct Case {
    int play;
    std::array<std::set<char>, 3> missing;
  };
  const Case cases[] = {
      {3, {{{'0'}, {'1', '2'}, {'4'}}}},  // anchors 1, 3, 5
      {4, {{{'2'}, {'3', '4'}, {'6'}}}},  // anchors 3, 5, 7
      {5, {{{'4'}, {'5', '6'}, {'8'}}}},  // anchors 5, 7, 9
  };
  for (const auto& c : cases) {
    std::string expected;
    for (int v = 0; v < 1000; ++v) {
      char t[4];
      std::snprintf(t, sizeof t, "%03d", v);
      bool keep = true;
      for (int k = 0; k < 3; ++k) keep = keep && !c.missing[k].count(t[k]);
      if (keep) expected.append(t).push_back(' ');
    }
    EXPECT_EQ(computeDirectPlan(fullHistoryEndingIn("13579"), "13579", c.play, 1, 1), Text::fromBytes(expected))
        << "play " << c.play;
  }
}

// Every group and banker plan of one draw, and direct plans given by the digits each place
// leaves out, worked out by hand for 80426 (d1..d5 = 8 0 4 2 6) with full digit orders.
TEST(DirectPlanEngine, HandWorkedPlansOfAnotherDraw) {
  struct Fixed {
    int play, type, size;
    const char* plan;
  };
  const Fixed fixed[] = {
      // 组选: anchors span 8, span 4, tail 2 + span 8, tail 6 + span 4, tail 2 + span 4.
      {1, 2, 1, "012389"}, {1, 2, 2, "0123489"}, {1, 2, 3, "01234589"},
      {2, 2, 1, "456789"}, {2, 2, 2, "0456789"}, {2, 2, 3, "01456789"},
      {3, 2, 1, "012345"}, {3, 2, 2, "0123456"}, {3, 2, 3, "01234567"},
      {4, 2, 1, "012345"}, {4, 2, 2, "0123456"}, {4, 2, 3, "01234567"},
      {5, 2, 1, "016789"}, {5, 2, 2, "0126789"}, {5, 2, 3, "01236789"},
      // 胆码: anchors the sums 8, 8, 12, 6, 12.
      {1, 3, 1, "089"}, {1, 3, 2, "0189"}, {1, 3, 3, "01289"},
      {2, 3, 1, "089"}, {2, 3, 2, "0189"}, {2, 3, 3, "01289"},
      {3, 3, 1, "234"}, {3, 3, 2, "2345"}, {3, 3, 3, "23456"},
      {4, 3, 1, "678"}, {4, 3, 2, "6789"}, {4, 3, 3, "06789"},
      {5, 3, 1, "234"}, {5, 3, 2, "2345"}, {5, 3, 3, "23456"},
  };
  const List<Text> history = fullHistoryEndingIn("80426");
  for (const Fixed& c : fixed) {
    EXPECT_EQ(computeDirectPlan(history, "80426", c.play, c.type, c.size), Text::fromBytes(std::string_view(c.plan)))
        << "play " << c.play << " type " << c.type << " size " << c.size;
  }

  struct Direct {
    int play, size;
    std::vector<std::string> missing;  // per place, the digits its set leaves out
  };
  const Direct direct[] = {
      {1, 1, {"67", "89"}}, {1, 2, {"7", "89"}}, {1, 3, {"7", "9"}},
      {2, 1, {"01", "45"}}, {2, 3, {"1", "5"}},
      {3, 1, {"7", "89", "3"}}, {4, 2, {"9", "3", "1"}}, {5, 3, {"3", "1", ""}},
  };
  for (const Direct& c : direct) {
    const int places = static_cast<int>(c.missing.size());
    std::string expected;
    for (int v = 0; v < (places == 2 ? 100 : 1000); ++v) {
      char t[4];
      std::snprintf(t, sizeof t, places == 2 ? "%02d" : "%03d", v);
      bool keep = true;
      for (int k = 0; k < places; ++k) keep = keep && c.missing[k].find(t[k]) == std::string::npos;
      if (keep) expected.append(t).push_back(' ');
    }
    EXPECT_EQ(computeDirectPlan(history, "80426", c.play, 1, c.size), Text::fromBytes(expected))
        << "play " << c.play << " size " << c.size;
  }
}

TEST(DirectPlanEngine, SizesGiveTheirCounts) {
  const int directTwo[] = {64, 72, 81};
  const int directThree[] = {648, 729, 810};
  const int group[] = {6, 7, 8};
  const int banker[] = {3, 4, 5};
  for (const char* latest : {"13579", "00000", "99999", "90817", "45454"}) {
    List<Text> history = fullHistoryEndingIn(Text::fromBytes(std::string_view(latest)));
    for (int play = 1; play <= 5; ++play) {
      for (int size = 1; size <= 3; ++size) {
        SCOPED_TRACE(testing::Message() << latest << " play " << play << " size " << size);
        int width = play <= 2 ? 3 : 4;
        int numbers = play <= 2 ? directTwo[size - 1] : directThree[size - 1];
        EXPECT_EQ(computeDirectPlan(history, Text::fromBytes(std::string_view(latest)), play, 1, size).size(),
                  static_cast<std::size_t>(numbers * width));
        EXPECT_EQ(computeDirectPlan(history, Text::fromBytes(std::string_view(latest)), play, 2, size).size(),
                  static_cast<std::size_t>(group[size - 1]));
        EXPECT_EQ(computeDirectPlan(history, Text::fromBytes(std::string_view(latest)), play, 3, size).size(),
                  static_cast<std::size_t>(banker[size - 1]));
      }
    }
  }
}

TEST(DirectPlanEngine, OutsideTheTableIsEmpty) {
  List<Text> history = fullHistoryEndingIn("13579");
  const std::tuple<int, int, int> cases[] = {{1, 1, 0}, {0, 1, 1}, {6, 1, 1}, {1, 0, 1}, {1, 4, 1}, {1, 1, 4}};
  for (const auto& [play, type, size] : cases) {
    EXPECT_EQ(computeDirectPlan(history, "13579", play, type, size), Text("")) << play << type << size;
    EXPECT_EQ(directPlanEntry(play, type, size), nullptr);
  }
}

TEST(DirectPlanEngine, TableHasEveryCombinationOnce) {
  std::set<std::tuple<int, int, int>> seen;
  for (const DirectPlanEntry& e : directPlanTable()) {
    seen.insert({e.play, e.type, e.size});
    EXPECT_EQ(directPlanEntry(e.play, e.type, e.size), &e);
    // Room: with full lists no place reads past the end of its work text.
    for (int i = 0; i < e.placeCount; ++i) {
      const DirectPlace& p = e.places[static_cast<std::size_t>(i)];
      int highestAnchor = p.anchor == DirectAnchor::Digit ? 9 : p.anchor == DirectAnchor::Span ? 9
                          : p.anchor == DirectAnchor::Sum ? 9 * p.positionCount : 18;
      EXPECT_LE(highestAnchor + p.offset + p.digitCount, e.listCount * 10);
    }
  }
  EXPECT_EQ(seen.size(), 45u);
}

// With a history short of some differences, places read only the characters there are.
TEST(DirectPlanEngine, ShortHistory) {
  List<Text> history = {"12345", "90817"};  // digit order 98761
  EXPECT_EQ(computeDirectPlan(history, "90817", 1, 1, 1), Text(""));  // place 1 finds no digit
  EXPECT_EQ(computeDirectPlan(history, "90817", 1, 2, 1), Text(""));  // anchor 9 lies past the text
  // 胆码 后二: L3 L4 L5 = "16" + "16789" + "167"; from anchor 1 + 7 only "67" is left.
  EXPECT_EQ(computeDirectPlan(history, "90817", 2, 3, 3), Text("67"));
}

struct HitCase {
  Text plan;
  Text latest;
  int play;
  int type;
  bool hit;
};

TEST(DirectPlanEngine, HitRule) {
  const HitCase cases[] = {
      {"10 13 14 ", "13000", 1, 1, true},
      {"10 13 14 ", "31000", 1, 1, false},
      {"10 13 14 ", "01000", 1, 1, false},
      {"13 ", "00013", 2, 1, true},   // 后二 reads positions 4 and 5
      {"13 ", "13000", 2, 1, false},
      {"100 101 ", "10100", 3, 1, true},
      {"100 101 ", "01010", 4, 1, true},  // 中三: 101
      {"100 101 ", "00101", 5, 1, true},
      {"234567", "23000", 1, 2, true},
      {"234567", "28000", 1, 2, false},
      {"1", "11000", 1, 2, true},     // a repeated digit needs to occur once
      {"456", "14000", 1, 3, true},
      {"456", "12000", 1, 3, false},
      {"019", "88819", 2, 3, true},
      {"019", "22288", 5, 3, false},
      {"019", "00221", 5, 3, true},
      {"1", "1", 1, 2, true},         // a missing digit is found in any non-empty text
      {"", "13000", 1, 1, false},     // an empty plan never hits
      {"10 13 ", "13000", 0, 1, false},
      {"10 13 ", "13000", 1, 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isDirectPlanHit(c.plan, c.latest, c.play, c.type), c.hit)
        << c.plan << " " << c.latest << " play " << c.play << " type " << c.type;
  }
}

}  // namespace

namespace {

TEST(DirectPlanEngine, ScoringAndExpiry) {
  struct Case {
    Text latest;
    int misses;
    int periods;
    DirectOutcome outcome;
  };
  const Case cases[] = {
      {"23000", 0, 3, DirectOutcome::Hit},
      {"28000", 1, 3, DirectOutcome::Pending},
      {"28000", 3, 3, DirectOutcome::Expired},
      {"28000", 1, 1, DirectOutcome::Expired},
      {"28000", 4, 3, DirectOutcome::Pending},  // equality, not at least
      {"28000", 1, 0, DirectOutcome::Pending},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(scoreDirectPlan("234567", c.latest, 1, 2, c.misses, c.periods), c.outcome)
        << c.latest << " misses " << c.misses << " periods " << c.periods;
  }
}

}  // namespace
