#include "betting/BetCalculator.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

constexpr double kTolerance = 0.0000001;
constexpr std::int64_t kMaxMultiple = std::numeric_limits<int>::max();
constexpr std::int64_t kMinMultiple = std::numeric_limits<int>::min();

struct Amounts {
  double stake, total, payout, profit;
};

// In the order of operations the table has always used, so every figure prints the same.
Amounts amountsFor(double multiple, double totalBefore, const BetInputs& in) {
  Amounts a;
  a.stake = in.betCount * in.betAmount * multiple;
  a.total = totalBefore + a.stake;
  a.payout = multiple * in.prize;
  a.profit = a.payout - a.total;
  return a;
}

class TableWriter {
 public:
  explicit TableWriter(BetTable& table) : table_(table) {}
  // False once the table holds as many rows as it may.
  bool full() {
    if (static_cast<int>(table_.rows.size()) < kMaxBetTableRows) return false;
    table_.stop = BetTableStop::TooManyRows;
    return true;
  }
  void write(const Text& multiple, const Amounts& a) {
    const int number = static_cast<int>(table_.rows.size()) + 1;
    table_.rows.push_back({toText(number), multiple, toText(a.stake), toText(a.total), toText(a.payout),
                           toText(a.profit), betRateText(a.profit, a.total)});
  }

 private:
  BetTable& table_;
};

// Modes 1 to 3: each row takes the smallest multiple above the previous one that passes
// the mode's test. The test grows with the multiple, so the bound comes in closed form and
// the test itself, tolerance included, settles the last step either way.
class MultipleSearch {
 public:
  MultipleSearch(BetMode mode, const BetInputs& in) : mode_(mode), in_(in) {}

  double target = 0;
  double totalBefore = 0;

  bool passes(std::int64_t m) const {
    const Amounts a = amountsFor(static_cast<double>(m), totalBefore, in_);
    if (mode_ == BetMode::FixedRate) return a.profit / a.total * 100 - target >= -kTolerance;
    return a.profit - target >= -kTolerance;
  }

  // The smallest passing multiple from `from` on, or the reason there is none.
  std::optional<std::int64_t> firstPassing(std::int64_t from, BetTableStop& why) const {
    if (from > kMaxMultiple) {
      why = BetTableStop::MultipleOutOfRange;
      return std::nullopt;
    }
    if (passes(from)) return from;
    std::int64_t m = 0;
    const Bound bound = closedForm();
    if (bound.kind == Bound::Never) {
      why = unreachable();
      return std::nullopt;
    }
    if (bound.kind == Bound::Unknown) {
      if (!passes(kMaxMultiple)) {
        why = unreachable();
        return std::nullopt;
      }
      m = firstPassingIn(from + 1, kMaxMultiple);
    } else {
      const long double ceiling = std::ceil(bound.value);
      m = ceiling > kMaxMultiple ? kMaxMultiple + 1 : static_cast<std::int64_t>(ceiling);
      if (m <= from) m = from + 1;
      m = confirm(from, m);
    }
    if (m > kMaxMultiple) {
      why = BetTableStop::MultipleOutOfRange;
      return std::nullopt;
    }
    return m;
  }

 private:
  struct Bound {
    enum Kind { Value, Never, Unknown } kind;
    long double value = 0;
  };

  BetTableStop unreachable() const {
    return mode_ == BetMode::FixedRate ? BetTableStop::RateUnreachable : BetTableStop::ProfitUnreachable;
  }

  // The real bound of the test with its tolerance; called only after a multiple failed.
  Bound closedForm() const {
    const long double unitStake = static_cast<long double>(in_.betCount * in_.betAmount);
    const long double prize = in_.prize;
    const long double before = totalBefore;
    if (mode_ != BetMode::FixedRate) {
      // m * prize - (before + m * unitStake) >= target - tolerance
      const long double gain = prize - unitStake;
      if (!(gain > 0)) return {Bound::Never};
      return {Bound::Value, (before + target - kTolerance) / gain};
    }
    // With every stake positive the total is too:
    // 100 * (m * (prize - unitStake) - before) >= rate * (before + m * unitStake).
    if (!(unitStake > 0) || before < 0) return {Bound::Unknown};
    const long double rate = static_cast<long double>(target) - kTolerance;
    const long double slope = 100 * (prize - unitStake) - rate * unitStake;
    const long double need = before * (100 + rate);
    if (slope > 0) return {Bound::Value, need / slope};
    if (need > 0) return {Bound::Never};
    return {Bound::Unknown};
  }

  // Rounding may let the test pass a little below the bound or only a little above it.
  std::int64_t confirm(std::int64_t from, std::int64_t m) const {
    for (int step = 0; m - 1 > from && passes(m - 1); ++step) {
      if (step == kWalk) return firstPassingIn(from + 1, m - 1);
      --m;
    }
    for (int step = 0; m <= kMaxMultiple && !passes(m); ++step) {
      if (step == kWalk) return passes(kMaxMultiple) ? firstPassingIn(m, kMaxMultiple) : kMaxMultiple + 1;
      ++m;
    }
    return m;
  }

  // The first passing multiple in [low, high], where high passes.
  std::int64_t firstPassingIn(std::int64_t low, std::int64_t high) const {
    while (low < high) {
      const std::int64_t middle = low + (high - low) / 2;
      if (passes(middle)) {
        high = middle;
      } else {
        low = middle + 1;
      }
    }
    return high;
  }

  static constexpr int kWalk = 64;
  BetMode mode_;
  const BetInputs& in_;
};

void searchRows(BetMode mode, const BetInputs& in, BetTable& table) {
  TableWriter writer(table);
  MultipleSearch search(mode, in);
  search.target = mode == BetMode::FixedRate     ? in.rateTarget
                  : mode == BetMode::FixedProfit ? in.profitTarget
                                                 : in.profitStep;
  std::int64_t m = 0;
  for (int row = 0; row < in.periods; ++row) {
    if (writer.full()) return;
    BetTableStop why = BetTableStop::None;
    const std::optional<std::int64_t> next = search.firstPassing(m + 1, why);
    if (!next) {
      table.stop = why;
      return;
    }
    m = *next;
    const Amounts a = amountsFor(static_cast<double>(m), search.totalBefore, in);
    writer.write(toText(static_cast<int>(m)), a);
    search.totalBefore = a.total;
    if (mode == BetMode::RisingProfit) search.target = a.profit + in.profitStep;
  }
}

void ladderRows(const BetInputs& in, BetTable& table) {
  TableWriter writer(table);
  std::int64_t m = 0;
  double total = 0;
  for (int row = 0; row < in.periods; ++row) {
    if (writer.full()) return;
    m = m == 0 ? in.startMultiple : m + in.multipleStep;
    if (m > kMaxMultiple || m < kMinMultiple) {
      table.stop = BetTableStop::MultipleOutOfRange;
      return;
    }
    const Amounts a = amountsFor(static_cast<double>(m), total, in);
    writer.write(toText(static_cast<int>(m)), a);
    total = a.total;
  }
}

void freeListRows(const BetInputs& in, BetTable& table) {
  TableWriter writer(table);
  double total = 0;
  for (const Text& piece : splitText(in.freeMultiples, ",")) {
    if (writer.full()) return;
    const Amounts a = amountsFor(toInteger(piece), total, in);
    writer.write(piece, a);
    total = a.total;
  }
}

}  // namespace

Text betRateText(double profit, double totalStake) {
  if (totalStake == 0) return "-";
  const Text printed = toText(profit / totalStake * 100);
  const int point = findText(printed, ".");
  if (point == -1) return printed + "%";
  return leftText(printed, point + 2) + "%";
}

BetTable computeBetTable(BetMode mode, const BetInputs& inputs) {
  BetTable table;
  switch (mode) {
    case BetMode::FixedProfit:
    case BetMode::FixedRate:
    case BetMode::RisingProfit:
      searchRows(mode, inputs, table);
      break;
    case BetMode::Ladder:
      ladderRows(inputs, table);
      break;
    case BetMode::FreeList:
      freeListRows(inputs, table);
      break;
    case BetMode::None:
      break;
  }
  return table;
}
