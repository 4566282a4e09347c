// vorlix-drive [--data-server URL] [--tick-ms N] [--view none|offscreen|xcb] [SCRIPT]
// Starts the program and runs a script of user actions and reads against it (see README).

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

#include "app/Startup.h"
#include "ui/Headless.h"
#include "ui/Model.h"
#include "ui/ScriptDriver.h"
#include "ui/Ui.h"

namespace {

constexpr int kUsageError = 2;

int usage(const std::string& problem) {
  std::cerr << "vorlix-drive: " << problem << "\n"
            << "usage: vorlix-drive [--data-server URL] [--tick-ms N] [--view none|offscreen|xcb] [SCRIPT]\n";
  return kUsageError;
}

// The program runs on its own thread (the window thread); the script on the calling one.
int driveProgram(std::istream& script) {
  std::thread program([] { startApplication(); });
  // The start routine's first load counts as busy once its window exists.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (ui::openWindows().empty() && !ui::headless::programExitCode() &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  int status = 0;
  if (!ui::model::waitUntilIdle()) {
    std::cerr << "vorlix-drive: the program did not settle after starting\n";
    status = 3;
  } else {
    status = ui::script::run(script, std::cout, std::cerr);
  }
  // A script that ended the program (its close button) ends with the program's own status.
  if (status == 0) status = ui::headless::programExitCode().value_or(0);
  std::istringstream quit(ui::headless::programExitCode() ? "" : "quit\n");
  const int quitStatus = ui::script::run(quit, std::cout, std::cerr);
  std::cout.flush();
  if (quitStatus != 0) {
    // The program would not end: leave it behind.
    std::fflush(nullptr);
    std::_Exit(status != 0 ? status : quitStatus);
  }
  program.join();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  ProgramSettings settings = settingsFromCommandLine(argc, argv);
  std::string view = "none";
  std::string scriptPath;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (arg == "--data-server") {
      if (!value()) return usage("--data-server needs a URL");
    } else if (arg.starts_with("--data-server=")) {
    } else if (arg == "--tick-ms") {
      const char* v = value();
      if (!v || std::atoi(v) <= 0) return usage("--tick-ms needs a positive number");
      settings.workerTickMs = std::atoi(v);
    } else if (arg == "--view") {
      const char* v = value();
      if (!v) return usage("--view needs none, offscreen or xcb");
      view = v;
      if (view != "none" && view != "offscreen" && view != "xcb") return usage("unknown view " + view);
    } else if (arg.starts_with("--")) {
      return usage("unknown option " + std::string(arg));
    } else if (scriptPath.empty()) {
      scriptPath = arg;
    } else {
      return usage("one script only");
    }
  }
  setProgramSettings(settings);

  std::ifstream file;
  if (!scriptPath.empty()) {
    file.open(scriptPath);
    if (!file) return usage("cannot read " + scriptPath);
  }
  std::istream& script = scriptPath.empty() ? std::cin : file;

  // Headless services and an observable end; a view replaces the services with its own.
  ui::headless::reset();
  int status = 0;
  if (view == "none") {
    status = driveProgram(script);
  } else {
#ifdef VORLIX_WITH_VIEW
    std::unique_ptr<ui::model::ViewHost> host = ui::model::makeQtViewHost(argc, argv, view);
    ui::model::setViewHost(host.get());
    status = host->run([&] {
      // The view's own boxes are modal: nobody would answer them, and the script would stall.
      ui::headless::answerMessageBoxes();
      return driveProgram(script);
    });
    ui::model::setViewHost(nullptr);
#else
    return usage("no view: this vorlix-drive was built without the Qt view");
#endif
  }
  std::fflush(nullptr);
  std::_Exit(status);
}
