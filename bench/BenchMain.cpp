// The main program of the benchmarks: they run inside the base services, with the engine's texts.
#include "core/BaseServices.h"
#include "resources/strings/CoreStrings.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    BaseServices services(argv[0]);
    RegisterCoreStrings();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
