#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "filters/FourDigitFilterWindow.h"
#include "filters/ThreeDigitFilterWindow.h"
#include "filters/TwoDigitFilterWindow.h"

namespace {

// A window's designed size is its size on screen. A filter window has a frame, so its panels
// must fill what the frame leaves: no control cut off, and no empty band along the right or
// bottom edge where the frame's own size was counted twice.
struct Case {
  const char* name;
  const ui::WindowLayout& (*layout)();
};

class FilterWindowSize : public ::testing::TestWithParam<Case> {};

TEST_P(FilterWindowSize, PanelsFillTheWindowInsideItsFrame) {
  const ui::WindowLayout& l = GetParam().layout();
  int right = 0;
  int bottom = 0;
  for (const ui::ControlSpec& c : l.controls) {
    if (!c.parent.empty()) continue;
    right = std::max(right, c.left + c.width);
    bottom = std::max(bottom, c.top + c.height);
  }
  EXPECT_LE(right, l.width);
  EXPECT_LE(bottom, l.height);
  EXPECT_GE(right, l.width - 2);
  EXPECT_GE(bottom, l.height - 2);
}

INSTANTIATE_TEST_SUITE_P(Windows, FilterWindowSize,
                         ::testing::Values(Case{"TwoDigit", twoDigitFilterWindowLayout},
                                           Case{"ThreeDigit", threeDigitFilterWindowLayout},
                                           Case{"FourDigit", fourDigitFilterWindowLayout}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
