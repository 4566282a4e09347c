/*
 * Drives a program harness through plan-tab scenarios. startWith loads lottery 1 from a given
 * history and an empty latest file. open clicks a plan button from the home tab. draw serves a new
 * latest draw and ticks until the program polls it. drawFor builds a draw that hits or misses a
 * tab's plan.
 */
#include "PlanTabFixture.h"

#include <cstdio>

#include "plan/PlayCode.h"

void PlanTabFixture::startWith(const Text& history) {
  h.serveDefaultStartupFiles();
  h.server().put(ProgramHarness::historyPath(1), history);
  h.server().put(ProgramHarness::latestPath(1), Text());
  h.start();
  h.switchTo(0);
}

ui::Control PlanTabFixture::planButton(const Text& name) const {
  for (const PlanButton& b : planButtons()) {
    if (b.playName == name) return h.control(toUtf8(b.formName));
  }
  ADD_FAILURE() << "no plan button " << name;
  return ui::Control();
}

void PlanTabFixture::open(const Text& name) {
  if (tabs().currentTab() != 0) ui::headless::selectTab(tabs(), 0);
  ASSERT_TRUE(ui::headless::click(planButton(name)));
}

void PlanTabFixture::draw(const Text& numbers) {
  char period[16];
  std::snprintf(period, sizeof period, "P%04d", nextPeriod++);
  const std::string latest = ProgramHarness::latestPath(1);
  h.server().put(latest, Text::fromBytes(std::string(period)) + "Tavrino" + numbers);
  const int polls = h.server().requests(latest);
  while (h.server().requests(latest) == polls) h.ticks(1);
}

Text PlanTabFixture::drawFor(int tab, bool inSets) const {
  const Globals& g = globals();
  const PlayCodeFields code = parsePlayCode(g.playCode[tab]);
  const List<Text> sets = splitText(g.planSets[tab], "-");
  const PositionSet positions = positionSet(code.a, code.b);
  std::string digits = "00000";
  for (int k = 0; k < positions.count; ++k) {
    const std::string_view set = sets[k + 1].bytes();
    // For a miss, the lowest digit absent from the set replaces the first one. Sets are 1-based
    // and positions run from 1 to 5.
    char chosen = set.front();
    if (!inSets) {
      for (char d = '0'; d <= '9'; ++d) {
        if (set.find(d) == std::string_view::npos) {
          chosen = d;
          break;
        }
      }
    }
    digits[static_cast<std::size_t>(positions.positions[static_cast<std::size_t>(k)] - 1)] = chosen;
  }
  return Text::fromBytes(digits);
}
