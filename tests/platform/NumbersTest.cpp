#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/Text.h"

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
}  // namespace

TEST(Numbers, DoubleToText) {
  struct Case {
    double value;
    Text want;
  };
  const Case cases[] = {
      {8888 * 3.1415926535, "27922.47550431"},
      {124.0, "124"},
      {0.1 + 0.2, "0.3"},
      {-0.0, "0"},
      {0.0, "0"},
      {100.0, "100"},
      {-2.5, "-2.5"},
      {1.0 / 3, "0.3333333333333"},
      {2.0 / 3, "0.6666666666667"},  // rounded at the 13th digit
      {123456.78901234567, "123456.7890123"},
      {0.99999999999999, "1"},
      // exponent form below 0.0001, the exponent always in three digits
      {0.0001, "0.0001"},
      {0.00012345, "0.00012345"},
      {0.00009999, "9.999E-005"},
      {0.00001, "1E-005"},
      {1.5e-5, "1.5E-005"},
      {-1e-7, "-1E-007"},
      {0.000099999999999999, "0.0001"},  // rounds up to the threshold
      {5e-324, "4.940656458412E-324"},
      // and from 10^13 on
      {1e12, "1000000000000"},
      {9999999999999.0, "9999999999999"},
      {9999999999999.5, "1E+013"},  // rounds up to the threshold
      {1e13, "1E+013"},
      {-1e13, "-1E+013"},
      {12345678901234.0, "1.234567890123E+013"},
      {1e14, "1E+014"},
      {99999999999999.0, "1E+014"},  // 14 nines round at the 13th digit
      {99999999999000.0, "9.9999999999E+013"},
      {1e100, "1E+100"},
      {1.7976931348623157e308, "1.797693134862E+308"},
      // nothing crashes on the values that are no numbers
      {kNaN, "NaN"},
      {kInf, "Inf"},
      {-kInf, "-Inf"},
  };
  for (const Case& c : cases) EXPECT_EQ(toText(c.value), c.want) << c.value;
}

TEST(Numbers, IntegerToText) {
  EXPECT_EQ(toText(0), Text("0"));
  EXPECT_EQ(toText(-5), Text("-5"));
  EXPECT_EQ(toText(std::numeric_limits<int>::min()), Text("-2147483648"));
  EXPECT_EQ(toText(std::numeric_limits<long long>::min()), Text("-9223372036854775808"));
  EXPECT_EQ(toText(9223372036854775807LL), Text("9223372036854775807"));
}

TEST(Numbers, TextToInteger) {
  struct Case {
    Text text;
    int want;
  };
  const Case cases[] = {
      {"123", 123},
      {"  42abc", 42},
      {"\t-7", -7},
      {"+8", 8},
      {"007", 7},
      {"12.9", 12},
      {"1e3", 1},
      {"", 0},
      {"abc", 0},
      {"-", 0},
      {"- 5", 0},
      {"--5", 0},
      {"+-5", 0},
      {"　12"_gbk, 12},  // full-width blank
      {"　 　-3"_gbk, -3},
      {"０９"_gbk, 9},  // full-width digits
      {"1２3"_gbk, 123},
      {"-２"_gbk, -2},
      {"－5"_gbk, 0},  // a full-width minus is no sign
      {"縷12"_gbk, 0},
      {Text::fromBytes(std::string_view("5\xA3")), 5},  // stray lead byte at the end
      {"2147483647", 2147483647},
      {"2147483648", 2147483647},
      {"99999999999999999999999", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"-2147483649", -2147483647 - 1},
      {"-99999999999999999999999", -2147483647 - 1},
      {"00000000000000000000042", 42},
  };
  for (const Case& c : cases) EXPECT_EQ(toInteger(c.text), c.want) << c.text;
}

TEST(Numbers, DoubleToInteger) {
  struct Case {
    double value;
    int want;
  };
  const Case cases[] = {
      {3.9, 3},
      {-3.9, -3},
      {-0.5, 0},
      {2147483646.9, 2147483646},
      {2147483647.0, 2147483647},
      {1e10, 2147483647},
      {-2147483648.0, -2147483647 - 1},
      {-2147483648.9, -2147483647 - 1},
      {-1e10, -2147483647 - 1},
      {kInf, 2147483647},
      {-kInf, -2147483647 - 1},
      {kNaN, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(toInteger(c.value), c.want) << c.value;
}

TEST(Numbers, TextToNumber) {
  struct Case {
    Text text;
    double want;
  };
  const Case cases[] = {
      {"3.5abc", 3.5},
      {".5", 0.5},
      {"-.5", -0.5},
      {"5.", 5.0},
      {"0.1", 0.1},
      {"12.34.56", 12.34},
      {"+7", 7.0},
      {" \t-2.25", -2.25},
      {" -3.5x", -3.5},
      {"　２.５"_gbk, 2.5},
      {"１２.５"_gbk, 12.5},  // full-width digits on both sides of the point
      {"0.０５"_gbk, 0.05},
      {"１２．５"_gbk, 12.0},  // a full-width point ends the number
      {"－1.5"_gbk, 0.0},     // and a full-width minus is no sign
      {"", 0.0},
      {".", 0.0},
      {"-", 0.0},
      {"- 1.5", 0.0},
      {"abc", 0.0},
      {"e5", 0.0},
      {"-0", 0.0},
      // no exponent: the number ends at the letter, as toInteger's does
      {"1e3", 1.0},
      {"2E-2", 2.0},
      {"1.5E-005", 1.5},
      {"1.234567890123E+013", 1.234567890123},
      {"1e999", 1.0},
      // digits past the double range
      {"99999999999999999999999", 1e23},
      {Text::fromBytes("1" + std::string(400, '0')), kInf},
      {Text::fromBytes("-" + std::string(400, '9') + ".5"), -kInf},
      {Text::fromBytes("0." + std::string(400, '0') + "1"), 0.0},
      {Text::fromBytes(std::string(400, '0') + "1.25"), 1.25},
  };
  for (const Case& c : cases) EXPECT_EQ(toNumber(c.text), c.want) << c.text;
}

TEST(Numbers, SortNumbers) {
  std::vector<int> ints{3, -1, 2, 2, 10};
  sortNumbers(ints);
  EXPECT_EQ(ints, (std::vector<int>{-1, 2, 2, 3, 10}));
  sortNumbers(ints, false);
  EXPECT_EQ(ints, (std::vector<int>{10, 3, 2, 2, -1}));

  // NaN goes last in either order and never upsets the sort.
  std::vector<double> doubles{2.5, kNaN, -1.0, 7.0, kNaN, 0.0};
  sortNumbers(doubles);
  EXPECT_EQ(std::vector<double>(doubles.begin(), doubles.begin() + 4), (std::vector<double>{-1.0, 0.0, 2.5, 7.0}));
  EXPECT_TRUE(std::isnan(doubles[4]) && std::isnan(doubles[5]));
  sortNumbers(doubles, false);
  EXPECT_EQ(std::vector<double>(doubles.begin(), doubles.begin() + 4), (std::vector<double>{7.0, 2.5, 0.0, -1.0}));
  EXPECT_TRUE(std::isnan(doubles[4]) && std::isnan(doubles[5]));
}

TEST(Numbers, RgbColor) {
  EXPECT_EQ(rgbColor(255, 0, 0), 255);
  EXPECT_EQ(rgbColor(236, 236, 236), 0xECECEC);
  EXPECT_EQ(rgbColor(238, 243, 251), 238 + 243 * 256 + 251 * 65536);
  EXPECT_EQ(rgbColor(0, 0, 255), 0xFF0000);
  EXPECT_EQ(rgbColor(256, -1, 0), 0xFF00);  // each component cut to its low byte
}
