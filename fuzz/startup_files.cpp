// The five start-up files, and whatever their URL lists point at, as the data server might
// send them: the program starts, lists the lotteries, shows the announcement and switches
// to the first lottery without ending.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "FuzzProgram.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "ui/Headless.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // hftpdz.txt, qvxmc3.txt, qvxlssj3.txt, qvxzxsj3.txt, ggxx.txt, then the body every
  // other URL answers (banner pictures, draw files).
  const std::vector<Bytes> parts = splitFuzzInput(data, size, 6);
  std::map<std::string, Bytes> files = {
      {FuzzProgram::startupUrl("hftpdz.txt"), parts[0]}, {FuzzProgram::startupUrl("qvxmc3.txt"), parts[1]},
      {FuzzProgram::startupUrl("qvxlssj3.txt"), parts[2]}, {FuzzProgram::startupUrl("qvxzxsj3.txt"), parts[3]},
      {FuzzProgram::startupUrl("ggxx.txt"), parts[4]},
  };
  for (const std::size_t list : {0u, 2u, 3u}) {
    for (const Text& url : splitText(toText(parts[list]), "\r\n")) {
      if (!files.contains(url.str())) files[url.str()] = parts[5];
    }
  }

  FuzzProgram program(files);
  program.start();
  const Globals& g = globals();
  fuzzCheck(mainWindow().exists(), "MainWindow is open");
  fuzzCheck(g.bannerPictures.count() == splitText(toText(parts[0]), "\r\n").count(), "one banner per line");
  fuzzCheck(program.control("组合框3").itemCount() == g.lotteryNames.count(), "one combo item per lottery name");
  const Text announcement = toText(parts[4]);
  fuzzCheck(program.control("标签15").width() == textLength(announcement) * 10 - 25, "marquee width");
  fuzzCheck(program.control("标签15").caption() == announcement, "marquee caption");

  if (g.lotteryNames.count() > 0) {
    program.switchTo(0);
    if (g.currentLottery == 0) {
      fuzzCheck(!ui::headless::takeMessages().empty(), "a failed switch says so");
    } else {
      fuzzCheck(g.historyNumbers.count() == g.historyPeriods.count(), "history lists in step");
      fuzzCheck(g.latestPeriod == g.historyPeriods[g.historyPeriods.count()], "latest period is the last");
    }
  }
  return 0;
}
