#pragma once
// The program's entry routine and the few settings a launcher passes in.

#include <string>

struct ProgramSettings {
  // Base address of the data server: scheme and host[:port], no trailing slash.
  std::string dataServerBase = "http://127.0.0.1:18345";
  // The draw-poll worker's tick; 200 ms in the program, shorter in tests.
  int workerTickMs = 200;
};

// Picks the data server: --data-server URL, else VORLIX_DATA_SERVER, else the sample server.
ProgramSettings settingsFromCommandLine(int argc, char** argv);

void setProgramSettings(const ProgramSettings& settings);
const ProgramSettings& programSettings();

// Runs on the thread that becomes the window thread; returns 0 when the message loop ends.
int startApplication();
