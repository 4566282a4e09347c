#pragma once
// The script driver: runs line commands against the running program, as a user would,
// naming controls by window title and designed name ("超级按钮30#2" is the second living
// 超级按钮30: #1 is the hidden template the program clones, #2 its first copy). Every command
// waits until the handlers it triggered have returned.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class Lock;

namespace ui {

// Called by the draw-poll worker after each new draw has been fully processed; the
// driver's `draw` command waits for it.
void notifyDrawProcessed();

// The program's one re-entrant lock, under which its threads change several controls as
// one (a new draw: its grid row inserted, then the row's cells written). The driver holds
// it while it reads a control, so what it prints is a state the program was in. The
// program sets it once it has made it; until then reads go without it.
void setProgramLock(std::shared_ptr<Lock> lock);

namespace script {

struct Options {
  int drawTimeLimitMs = 60000;
  int idleTimeLimitMs = 30000;
  int quitTimeLimitMs = 10000;
};

// Fields split at blanks; a field in double quotes keeps its blanks. UTF-8.
std::vector<std::string> splitFields(const std::string& line);

// Runs every command of the script (UTF-8, one a line; empty lines and lines starting
// with '#' are skipped) and prints results to out as UTF-8. Returns 0 when every command
// ran; stops at the first unknown window, control, property or command (message on err)
// and returns 2; 3 when a wait ran out of time or a screenshot could not be made. A command
// after the program has ended is not run: the message says so and the program's exit
// status is returned. A control named "-" is the window itself.
int run(std::istream& script, std::ostream& out, std::ostream& err, const Options& options = {});

}  // namespace script
}  // namespace ui
