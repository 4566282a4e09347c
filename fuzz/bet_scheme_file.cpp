// A bet scheme's file as it may lie in the scheme folder, edited by hand or cut short: the
// parse keeps every line, a checked scheme's rows come back from their own text, and the
// store reads back what it wrote.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzProgram.h"
#include "betting/BetScheme.h"
#include "betting/BetSchemeStore.h"
#include "platform/Files.h"

// The folder lives in memory: the store syncs every write, which a disk makes slow.

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static std::string folder = "/dev/shm/vorlix-fuzz-schemes-XXXXXX";
  fuzzCheck(mkdtemp(folder.data()) != nullptr, "a scheme folder");
  setProgramDirectoryForTests(folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Text text = toText(Bytes(reinterpret_cast<const char*>(data), size));
  const ParsedBetScheme parsed = parseBetSchemeText(text);
  fuzzCheck(static_cast<int>(parsed.rows.size()) + parsed.badLines == splitText(text, "\r\n").count(),
            "every line is a row or a bad line");
  const std::vector<BetSchemeRow> again = parseBetSchemeText(betSchemeText(parsed.rows)).rows;
  const BetSchemeFault fault = checkBetSchemeRows(parsed.rows);
  if (fault == BetSchemeFault::None || fault == BetSchemeFault::NoWayBack) {
    fuzzCheck(again == parsed.rows, "checked rows come back from their own text");
    for (const BetSchemeRow& row : parsed.rows) {
      const std::optional<double> multiple = schemeMultipleValue(row.multiple);
      fuzzCheck(multiple && *multiple > 0, "a checked multiple is above 0");
      const std::optional<int> hit = schemeRowNumber(row.afterHit);
      const std::optional<int> miss = schemeRowNumber(row.afterMiss);
      fuzzCheck(hit && miss && *hit >= 1 && *miss >= 1 && *hit <= static_cast<int>(parsed.rows.size()) &&
                    *miss <= static_cast<int>(parsed.rows.size()),
                "a checked target is a row");
    }
  }

  fuzzCheck(ensureBetSchemeFolder(), "the scheme folder");
  fuzzCheck(writeBetSchemeText("fuzz", text), "the scheme is written");
  fuzzCheck(readBetSchemeText("fuzz") == text, "the scheme reads back");
  const std::optional<std::vector<BetSchemeRow>> checked = readCheckedBetScheme("fuzz", false);
  fuzzCheck(checked.has_value() == (parsed.badLines == 0 && (fault == BetSchemeFault::None || fault == BetSchemeFault::NoWayBack)),
            "a stored scheme is offered exactly when it parses whole and checks");
  return 0;
}
