/*
 * Starts the program. The settings chosen before start supply the data server address.
 * startApplication installs the error box, creates the program-wide data, copies the address into
 * it, registers the end routine and shows the splash before running the message loop. At the end,
 * other threads are stopped before that data is freed.
 */
#include "app/Startup.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "app/Globals.h"
#include "app/ProgramThreads.h"
#include "app/SplashWindow.h"
#include "platform/InternalError.h"
#include "ui/Ui.h"

namespace {

ProgramSettings currentSettings;

std::string withoutTrailingSlash(std::string url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

void showInternalErrorBox(int code, const std::string& message) {
  ui::messageBox("运行时出错!"_gbk + Text::fromBytes("\r\n" + std::to_string(code) + ": ") + fromUtf8(message),
                 "错误"_gbk);
}

// Every other thread goes before the program-wide data it reads.
void endOfProgram() {
  stopProgramThreads();
  releaseGlobals();
}

}  // namespace

ProgramSettings settingsFromCommandLine(int argc, char** argv) {
  ProgramSettings settings;
  std::string chosen;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Both forms are read and a later one wins; a bare flag as the last argument is ignored.
    if (arg == "--data-server" && i + 1 < argc) {
      chosen = argv[++i];
    } else if (arg.starts_with("--data-server=")) {
      chosen = std::string(arg.substr(std::string_view("--data-server=").size()));
    }
  }
  // An empty value from the command line also falls back to the environment.
  if (chosen.empty()) {
    if (const char* fromEnv = std::getenv("VORLIX_DATA_SERVER")) chosen = fromEnv;
  }
  if (!chosen.empty()) settings.dataServerBase = withoutTrailingSlash(chosen);
  return settings;
}

void setProgramSettings(const ProgramSettings& settings) { currentSettings = settings; }

const ProgramSettings& programSettings() { return currentSettings; }

int startApplication() {
  setInternalErrorHandler(showInternalErrorBox);
  // Allocated before anything calls globals(), which raises an internal error otherwise; the
  // settings must be set before this point for their address to be copied.
  allocateGlobals();
  globals().dataServerBase = Text::fromBytes(programSettings().dataServerBase);
  ui::atProgramEnd(endOfProgram);
  ui::loadStartupWindow(splashWindowLayout());
  ui::runMessageLoop();
  return 0;
}
