// The engine's public interface: the problem as typed, the results store, the number rules,
// Solve, the report and its safe writer, problem files, the loading-shaft head, the hydraulic
// profile, the design checks, the operating conditions and the riser sizing. The windows, the
// command-line runner, the tests, the benchmarks and the fuzz targets include this header and
// nothing else of the engine; the march, the flow modes and the report's layout are the
// library's own.
//
// The engine runs one way: the host gathers everything first (the typed texts and, in the user
// flow mode, the answer to the ratio question), Solve computes and returns the results, the
// report and the steps it skipped, and the host then decides where the report goes. The only
// call back into the host is progress and stop during a long balancing.
#pragma once

#include "thalmuro/checks.h"
#include "thalmuro/conditions.h"
#include "thalmuro/constants.h"
#include "thalmuro/cross_check.h"
#include "thalmuro/figure_basis.h"
#include "thalmuro/input_findings.h"
#include "thalmuro/landward_end.h"
#include "thalmuro/messages.h"
#include "thalmuro/numbers.h"
#include "thalmuro/overall_verdict.h"
#include "thalmuro/problem.h"
#include "thalmuro/problem_file.h"
#include "thalmuro/report.h"
#include "thalmuro/results.h"
#include "thalmuro/safe_file.h"
#include "thalmuro/sizing.h"
#include "thalmuro/solve.h"
