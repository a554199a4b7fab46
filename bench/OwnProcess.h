#pragma once
// The game's figures each run in a process of their own: the game's holders keep their state for the life of a
// process, and the resident memory of a process that has run other benchmarks says nothing of the game's. A
// benchmark asks for a run by name; the program starts itself again with that one run registered, which writes its
// figures to a file as "name value" lines and leaves its log beside it.
#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace own_process {

using Figures = std::map<std::string, double>;

// Registers `body` as the run called `name`, in the process started for it only; the body fills in its figures.
// Answers true so that it can stand in a namespace-level initialiser.
bool Define(const std::string& name, std::function<void(Figures&)> body);

// Starts the program again for the run `name` (extra environment lines in `env`) and answers its figures, empty when
// the run failed; `log` names the file that holds the child's output.
Figures Run(const std::string& name, const std::vector<std::string>& env, std::string& log);

// Copies the figures into the benchmark's counters.
void Count(benchmark::State& state, const Figures& figures);

// The process's resident memory now and at its highest so far, in MB.
double ResidentMB();
double PeakResidentMB();

}  // namespace own_process
