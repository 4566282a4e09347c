// A history file as the data server might send it, read with either separator: the parse
// keeps the lists in step, and the lottery switch loads what it found (grid, latest draw,
// balls) or says nothing came, keeping the lottery it had.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzProgram.h"
#include "app/Globals.h"
#include "draw/DrawFiles.h"
#include "draw/DrawSeparator.h"
#include "ui/Headless.h"

namespace {

const char* const kHistory[] = {"http://fuzz.invalid/h1", "http://fuzz.invalid/h2", "http://fuzz.invalid/h3"};

void checkParse(const Text& text, const Text& separator) {
  const DrawLines lines = parseHistoryFile(text, separator);
  fuzzCheck(lines.periods.count() == lines.numbers.count(), "periods and numbers in step");
  fuzzCheck(lines.periods.count() <= splitText(text, "\r\n").count(), "at most one draw a line");
  for (const Text& period : lines.periods) {
    fuzzCheck(findText(period, separator) == -1, "a period holds no separator");
    fuzzCheck(findText(period, "\r\n") == -1, "a period holds no line break");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Bytes body(reinterpret_cast<const char*>(data), size);
  const Text text = toText(body);
  checkParse(text, drawSeparator(1));
  checkParse(text, drawSeparator(3));

  // One program for every input: lottery 2 always loads, so switching to it first gives each
  // input the same starting point, and a failed switch to 1 or 3 must leave it in place.
  static FuzzProgram& program = *[] {
    auto* p = new FuzzProgram({
        {FuzzProgram::startupUrl("qvxmc3.txt"), "one,two,three"},
        {FuzzProgram::startupUrl("qvxlssj3.txt"),
         std::string(kHistory[0]) + "\r\n" + kHistory[1] + "\r\n" + kHistory[2]},
        {kHistory[1], "P1Tavrino12345\r\nP2Tavrino54321\r\n"},
    });
    p->start();
    return p;
  }();
  program.put(kHistory[0], body);
  program.put(kHistory[2], body);
  const Globals& g = globals();
  program.switchTo(1);
  fuzzCheck(g.currentLottery == 2, "lottery 2 loads");
  for (const int lottery : {1, 3}) {
    ui::headless::takeMessages();
    const int draws = parseHistoryFile(text, drawSeparator(lottery)).numbers.count();
    const int before = g.currentLottery;
    const Text latestBefore = g.latestPeriod;
    program.switchTo(lottery - 1);
    if (draws == 0) {
      fuzzCheck(g.currentLottery == before && g.latestPeriod == latestBefore, "a history without draws changes nothing");
      fuzzCheck(ui::headless::takeMessages().size() == 1, "a history without draws says so");
      continue;
    }
    fuzzCheck(g.currentLottery == lottery, "the switch loads the lottery");
    fuzzCheck(g.historyNumbers.count() == draws && g.historyPeriods.count() == draws, "every draw loaded");
    fuzzCheck(g.lastSeenPeriod == g.historyPeriods[draws], "the last line is the last seen");
    fuzzCheck(program.control("高级表格1").rowCount() == 1 + std::min(draws, 500), "the grid shows at most 500 draws");
    fuzzCheck(program.control("标签7").caption() == "第"_gbk + g.latestPeriod + "期"_gbk, "latest period shown");
  }
  return 0;
}
