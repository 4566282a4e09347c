// Scheme names: a name typed by the user and the names list as it lies in the scheme folder.
// A name that passes the check is a file of its own in the scheme folder and nowhere else,
// and the list offers only such names.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzProgram.h"
#include "betting/BetSchemeName.h"
#include "betting/BetSchemeStore.h"
#include "platform/Files.h"

// The folder lives in memory: the store syncs every write, which a disk makes slow.

namespace {

std::string folder = "/dev/shm/vorlix-fuzz-names-XXXXXX";

// Every file under the program's directory, by path relative to it.
std::vector<std::string> filesUnder() {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(std::filesystem::relative(entry.path(), folder).string());
  }
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzCheck(mkdtemp(folder.data()) != nullptr, "a program folder");
  setProgramDirectoryForTests(folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Text input = toText(Bytes(reinterpret_cast<const char*>(data), size));
  std::filesystem::remove_all(std::filesystem::path(folder) / "gjbtfaq");
  fuzzCheck(ensureBetSchemeFolder(), "the scheme folder");

  // The input as one typed name.
  if (isValidBetSchemeName(input)) {
    fuzzCheck(writeBetSchemeText(input, "1"), "a valid name is written");
    const std::vector<std::string> files = filesUnder();
    fuzzCheck(files.size() == 1 && files[0] == "gjbtfaq/" + toUtf8(input) + ".txt",
              "a valid name is one file inside the scheme folder");
    fuzzCheck(readBetSchemeText(input) == Text("1"), "a valid name reads back");
    fuzzCheck(deleteBetSchemeFile(input) && filesUnder().empty(), "a valid name is deleted");
  } else {
    fuzzCheck(!writeBetSchemeText(input, "1") && filesUnder().empty(), "an invalid name makes no file");
  }

  // The input as the names list.
  fuzzCheck(writeSchemeNames(input), "the names list is written");
  const List<Text> stored = readStoredSchemeNames();
  fuzzCheck(joinSchemeNames(stored) == joinSchemeNames(splitSchemeNames(input)), "the list reads back as written");
  for (const Text& name : listBetSchemeNames()) {
    fuzzCheck(isValidBetSchemeName(name), "only valid names are offered");
    fuzzCheck(findText(name, "|") == -1, "a name holds no separator");
  }
  return 0;
}
