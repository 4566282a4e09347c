#include "app/Startup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "FileServer.h"
#include "app/MainWindow.h"
#include "draw/DrawPollWorker.h"
#include "platform/Clock.h"
#include "platform/InternalError.h"
#include "ui/Headless.h"
#include "ui/Model.h"

namespace {

struct SettingsCase {
  const char* what;
  std::vector<const char*> args;
  const char* env;  // nullptr: not set
  std::string expected;
};

TEST(SettingsFromCommandLine, ArgumentThenEnvironmentThenDefault) {
  const std::vector<SettingsCase> cases = {
      {"default", {}, nullptr, "http://127.0.0.1:18345"},
      {"environment", {}, "http://data.example:8080/", "http://data.example:8080"},
      {"argument wins", {"--data-server", "http://10.0.0.2:9000/"}, "http://data.example:8080", "http://10.0.0.2:9000"},
      {"argument with =", {"--data-server=http://h:1"}, nullptr, "http://h:1"},
      {"other arguments ignored", {"-platform", "offscreen"}, nullptr, "http://127.0.0.1:18345"},
  };
  for (const SettingsCase& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.env) {
      setenv("VORLIX_DATA_SERVER", c.env, 1);
    } else {
      unsetenv("VORLIX_DATA_SERVER");
    }
    std::vector<char*> argv = {const_cast<char*>("vorlix")};
    for (const char* arg : c.args) argv.push_back(const_cast<char*>(arg));
    EXPECT_EQ(settingsFromCommandLine(static_cast<int>(argv.size()), argv.data()).dataServerBase, c.expected);
  }
  unsetenv("VORLIX_DATA_SERVER");
}

// The whole program from its start routine to MainWindow's close button, on the real clock:
// the end routine stops the worker before it releases the program-wide data.
TEST(StartApplication, CloseButtonStopsTheWorkerAndEndsWithZero) {
  ui::headless::reset();
  setClock(nullptr);
  FileServer server;
  ProgramSettings settings;
  settings.dataServerBase = server.base() + "/";
  setProgramSettings(settings);

  int result = -1;
  std::thread program([&] { result = startApplication(); });
  // Polled at a pace that leaves the start-up the locks it needs.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!mainWindow().exists() || !drawPollWorkerRunning()) {
    if (std::chrono::steady_clock::now() > deadline) {
      // The start-up's thread cannot be stopped from here: end the test program with the failure.
      ADD_FAILURE() << "the main window and the worker were not there within a minute";
      std::abort();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(ui::model::waitUntilIdle());
  EXPECT_EQ(ui::openWindows().size(), 1u);  // the splash went

  ui::model::Action close;
  close.type = ui::model::ActionType::Click;
  close.target = ui::controlByName(mainWindow(), "超级按钮29").ref();
  ASSERT_TRUE(ui::model::post(close));
  program.join();

  EXPECT_EQ(result, 0);
  EXPECT_EQ(ui::headless::programExitCode(), 0);
  EXPECT_FALSE(drawPollWorkerRunning());
  setInternalErrorHandler(nullptr);
  ui::headless::reset();
}

}  // namespace
