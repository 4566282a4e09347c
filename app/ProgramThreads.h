#pragma once
// The program's own threads (the draw-poll worker, table builders, searches) register a
// routine that stops them; the end of the program runs them all before the program-wide
// data is released. A stopper returns only when its thread has ended.

using ThreadStopper = void (*)();

void addThreadStopper(ThreadStopper stopper);  // registering the same routine twice keeps one
void stopProgramThreads();
