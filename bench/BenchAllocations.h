#pragma once
// Allocations made so far on the calling thread; the benchmark program counts every operator new.
#include <cstddef>

size_t BenchAllocations();
// Allocations made so far on every thread together.
size_t BenchAllocationsAllThreads();
