#pragma once
// The program headless for a fuzz target: the calling thread is the window thread, every
// download is answered from memory by URL, the window thread's pauses pass at once and the
// draw-poll worker sleeps until the process ends, so the target itself polls when it wants.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "ui/Ui.h"

// The data server's address inside fuzz targets; start-up files are served under it.
inline constexpr const char* kFuzzServer = "http://fuzz.invalid";

class FuzzProgram {
 public:
  // files: body per URL; a URL not listed answers as a failed download (no bytes).
  explicit FuzzProgram(std::map<std::string, Bytes> files);
  ~FuzzProgram();
  FuzzProgram(const FuzzProgram&) = delete;
  FuzzProgram& operator=(const FuzzProgram&) = delete;

  static std::string startupUrl(const std::string& name) { return std::string(kFuzzServer) + "/" + name; }
  void put(const std::string& url, const Bytes& body) { files_[url] = body; }

  // Loads SplashWindow, which loads MainWindow; returns MainWindow.
  ui::Control start();
  ui::Control control(std::string_view name) const;
  // Selects lottery item index (from 0) and presses "彩种切换".
  void switchTo(int index);

 private:
  std::map<std::string, Bytes> files_;
};

// A broken expectation: says what and aborts, which the fuzzer reports with the input.
void fuzzCheck(bool holds, const char* what);

// Splits a fuzz input into parts at a marker line, so one input can carry several files.
std::vector<Bytes> splitFuzzInput(const std::uint8_t* data, std::size_t size, std::size_t parts);
