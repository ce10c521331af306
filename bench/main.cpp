// vantrell-bench [NAME]: measures the game against its budgets. Use the release build.

#include "budget.h"

int main(int argc, char** argv) { return vantrell::RunBenchmarks(argc > 1 ? argv[1] : "") ? 0 : 1; }
