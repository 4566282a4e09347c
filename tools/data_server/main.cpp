// vorlix-data-server: the sample data server the program and its end-to-end tests talk to.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "tools/data_server/DataServer.h"

namespace {

const char* const kUsage = R"(usage: vorlix-data-server [options]
Serves sample lottery data on 127.0.0.1, GBK text with CR LF.
  --port N          port to listen on (default 18345; 0 picks a free port)
  --interval S      seconds between new draws (default 45; 0 never)
  --interval-ms MS  the same in milliseconds, for tests
  --history N       draws in each history file at start (default 1200)
  --lotteries N     number of lotteries (default 5; lottery 3 uses the separator "Kestrun软件")
  --seed N          seed of the draws and banners (default 1)
  --serve-dir DIR   serve DIR as-is instead of generated data
  --hostile MODE    spoil the answers as a broken server would: stall, 404, 500, huge,
                    long-lines, not-gbk, other-schemes, no-urls or bad-pictures
  --log-requests    print "request PATH" as each request arrives (tests follow the client)
Paths: /hftpdz.txt /qvxmc3.txt /qvxlssj3.txt /qvxzxsj3.txt /ggxx.txt
       /draws/K/history.txt /draws/K/latest.txt /banner/1.png /banner/2.jpg /banner/3.png
       /control/next-draw[?lottery=K]  adds a draw at once
)";

// Only whole decimal text passes: empty text, trailing characters or a value below min fail and
// leave out untouched.
bool parseNumber(const char* text, long long min, long long& out) {
  char* end = nullptr;
  const long long value = std::strtoll(text, &end, 10);
  if (end == text || *end != '\0' || value < min) return false;
  out = value;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  DataServerOptions options;
  // Every option other than --help and --log-requests takes the next argument as its value; the
  // ++i at the end of the loop skips it.
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--help" || option == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (option == "--log-requests") {
      options.onRequest = [](const std::string& path) {
        // printf holds the stream for the whole line, so lines of several threads never mix.
        std::printf("request %s\n", path.c_str());
        std::fflush(stdout);
      };
      continue;
    }
    long long value = 0;
    // A value option at the end of the command line finds no value: ok starts false and the
    // argument is "", so it takes the same error path as a bad value.
    const bool hasValue = i + 1 < argc;
    const char* argument = hasValue ? argv[i + 1] : "";
    bool ok = hasValue;
    if (option == "--serve-dir") {
      options.serveDir = argument;
    } else if (option == "--hostile") {
      const std::optional<Hostility> mode = hostilityByName(argument);
      ok = ok && mode.has_value();
      if (mode) options.hostility = *mode;
    } else if (option == "--port") {
      ok = ok && parseNumber(argument, 0, value) && value <= 65535;
      options.port = static_cast<int>(value);
    } else if (option == "--interval" || option == "--interval-ms") {
      ok = ok && parseNumber(argument, 0, value) && value <= 86400000;
      // `--interval 45` and `--interval-ms 45000` both give 45000.
      options.intervalMs = static_cast<int>(option == "--interval" ? value * 1000 : value);
    } else if (option == "--history") {
      ok = ok && parseNumber(argument, 1, value) && value <= 1000000;
      options.historyLength = static_cast<int>(value);
    } else if (option == "--lotteries") {
      ok = ok && parseNumber(argument, 1, value) && value <= 99;
      options.lotteries = static_cast<int>(value);
    } else if (option == "--seed") {
      ok = ok && parseNumber(argument, 0, value);
      options.seed = static_cast<std::uint64_t>(value);
    } else {
      // Any unknown option, and any argument that is not an option name, ends here.
      ok = false;
    }
    if (!ok) {
      std::cerr << "vorlix-data-server: bad option " << option << "\n" << kUsage;
      // Status 2 for a bad command line; status 1 below when the port cannot be bound.
      return 2;
    }
    ++i;
  }

  // Signals are taken by sigwait below, so every thread must have them blocked.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // Threads inherit the calling thread's signal mask, so the mask has to be set before DataServer
  // starts its threads; otherwise one of them could take SIGINT or SIGTERM and stop the process
  // before sigwait.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  DataServer server(options);
  if (!server.start()) {
    std::cerr << "vorlix-data-server: cannot listen on 127.0.0.1:" << options.port << "\n";
    return 1;
  }
  // Scripts read the address from this first line.
  std::cout << "serving " << server.baseUrl() << std::endl;
  int received = 0;
  // Blocks until SIGINT or SIGTERM arrives while the server's threads go on answering; stop() then
  // ends them before main returns.
  sigwait(&signals, &received);
  server.stop();
  return 0;
}
