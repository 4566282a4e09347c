#include "combined_plan/PlanGroupHistory.h"

#include <gtest/gtest.h>

namespace {

TEST(PlanGroupHistory, NewLineReplacesThePendingOne) {
  struct Case {
    Text history;
    Text merged;
  };
  const Case cases[] = {
      {"", "new"},
      {"pending", "new"},
      {"a\r\npending", "a\r\nnew"},
      {"a\r\nb\r\npending", "a\r\nb\r\nnew"},
  };
  for (const Case& c : cases) EXPECT_EQ(mergeHistoryLine(c.history, "new"), c.merged) << c.history;
}

TEST(PlanGroupHistory, ResultLineJoinsCellsBeforeTheMarker) {
  // An empty cell still has its blank: the five-star row of the odd/even group.
  EXPECT_EQ(resultLine({"1-3"_gbk, "x", "67", ""}, missLineMarker()), Text("1-3 x 67 ") + " 挂"_gbk);
  EXPECT_EQ(resultLine({"a", "b", "c"}, pendingLineMarker()), Text("a b c") + " 等开"_gbk);
}

}  // namespace
