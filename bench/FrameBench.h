#pragma once
// The main routine of the benchmarks that need the program's windows: the base services, an
// offscreen application with the program's resources and one main frame. The frame's settings
// file, and whatever the benchmarks write, go into a folder of the run's own, removed at the end.
#include <functional>
#include <string>

class MainWindow;

// Runs the benchmarks of the program with one frame. `setUp` prepares the frame (size, printing
// device, kinds, globals) before they run; `tearDown` lets go of what the benchmarks made before
// the frame goes. Returns the program's exit code.
int RunFrameBenchmarks(int argc, char** argv, const std::function<void(MainWindow&)>& setUp,
                       const std::function<void()>& tearDown = {});

// The run's own folder while the benchmarks run.
const std::string& BenchFolder();
