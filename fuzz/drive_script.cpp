// Script lines for the driver, run against the program headless: whatever a line holds, the
// driver answers with an exit status and the program never ends by itself.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "FuzzProgram.h"
#include "ui/Headless.h"
#include "ui/ScriptDriver.h"

namespace {

// `wait` sleeps as long as it is told; a long one is no finding, only lost fuzzing time.
bool waitsLong(const std::string& script) {
  std::istringstream lines(script);
  std::string line;
  while (std::getline(lines, line)) {
    const auto fields = ui::script::splitFields(line);
    if (fields.size() >= 2 && fields[0] == "wait" && fields[1].size() > 1 && fields[1][0] != '-') return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string script(reinterpret_cast<const char*>(data), size);
  if (waitsLong(script)) return -1;  // not added to the corpus

  FuzzProgram program({
      {FuzzProgram::startupUrl("qvxmc3.txt"), "one,two"},
      {FuzzProgram::startupUrl("qvxlssj3.txt"), "http://fuzz.invalid/h\r\nhttp://fuzz.invalid/h"},
      {FuzzProgram::startupUrl("qvxzxsj3.txt"), "http://fuzz.invalid/l\r\nhttp://fuzz.invalid/l"},
      {"http://fuzz.invalid/h", "P0058Tavrino90465\r\nP0059Tavrino38271\r\n"},
  });
  program.start();
  std::istringstream in(script);
  std::ostringstream out, err;
  ui::script::Options options;
  options.drawTimeLimitMs = 0;
  options.idleTimeLimitMs = 5000;
  options.quitTimeLimitMs = 1000;
  const int status = ui::script::run(in, out, err, options);
  fuzzCheck(status == 0 || status == 2 || status == 3, "the driver ends with a known status");
  fuzzCheck(!ui::headless::programExitCode() || *ui::headless::programExitCode() == 0, "the program ends only as asked");
  return 0;
}
