// The design marched on its own states with qc balanced to Q: as the program marches and by the
// classical port formulation, and the figures of the design on each basis.
#pragma once

#include <optional>
#include <vector>

#include "thalmuro/checks.h"
#include "thalmuro/messages.h"
#include "thalmuro/numbers.h"
#include "thalmuro/problem.h"
#include "thalmuro/results.h"
#include "thalmuro/solve.h"

namespace thalmuro {

// ---- Cross-check by the classical port formulation ---------------------------------------------
//
// The design marched twice on states of their own (the program's shared variables are not
// touched), with the flow mode set aside: once as the program marches, where the nine
// substitutions that fix a riser's discharge form X = 8 q^2 / (p^2 D^4 g E) from the riser's own
// discharge q, and once as the classical port-flow method does, with X formed from the pipe
// discharge at the riser (the discharges of the risers seaward of it plus the riser's own
// iterate, the flow the reported Cd already uses). Each march is balanced by bisection on qc
// until the riser discharges add up to Q within 1e-9 relative.

// Above this difference between the classical and the program's landward head, in %, the
// cross-check warns.
inline constexpr double kCrossCheckHeadLimit = 5.0;

// One balanced march. When it could not be balanced, `balanced` is false, `reason` says why
// and the figures are those of the last march tried, or zero.
struct MarchSummary {
    bool balanced = false;
    Message reason;
    // The first cause of the skipped steps, when the reason is that steps were skipped.
    std::optional<SkippedCause> skipped_cause;
    // Set when the march could not be balanced because it could not compute the discharge of
    // some risers at the last qc tried.
    std::optional<DischargeFailure> discharge_failure;
    double qc = 0.0;             // discharge of riser 1, m^3/s
    double q_sum = 0.0;          // the risers' discharges added up, m^3/s
    double landward_head = 0.0;  // E of riser N, m
    double q_max = 0.0;          // the largest riser discharge, m^3/s
    double q_min = 0.0;          // the smallest riser discharge, m^3/s
    int riser_q_max = 0;         // which risers, numbered from 1
    int riser_q_min = 0;
    double froude_min = 0.0;  // the lowest densimetric Froude number
    int riser_froude_min = 0;
    double froude_max = 0.0;  // the highest densimetric Froude number
    int riser_froude_max = 0;
    long marches = 0;  // how many marches the bisection ran
};

struct CrossCheck {
    MarchSummary program;
    MarchSummary classical;
    // (classical - program) / program x 100 of the landward head, when both were balanced.
    std::optional<double> head_difference;
    // warning: the classical head exceeds the program's by more than kCrossCheckHeadLimit %;
    // not_judged: either march could not be balanced.
    Verdict verdict = Verdict::not_judged;
    int landward_riser = 0;  // N, when both marches were balanced
};

CrossCheck crossCheck(const DiffuserInput& input, const NumberLocale& locale);

// ---- The design's figures on each basis --------------------------------------------------------
//
// The same quantities (qc, the risers' discharges added up, the landward head, the extremes of
// the discharges and of the Froude numbers) as a Solve gives them, as the program's march
// balanced to Q gives them and as the classical march gives them, so that the hosts can show
// them side by side, each under the name of its basis.

// The program's march of a design balanced to Q, as the cross-check's `program` march runs it:
// its summary and the results store it leaves. When the march was balanced, the store holds the
// figures of risers 1..N at the balancing qc (its other members as the design's Solve writes
// them: N, Δρ/ρ as typed, Q, the pipe diameters and friction factors), so that whatever reads a
// Solve's store (the loading-shaft head, the hydraulic profile) can read it. When it was not,
// the store is that of the last march tried and no figure of it should be used.
struct BalancedSolution {
    MarchSummary summary;
    DiffuserResults results;
};

BalancedSolution solveBalanced(const DiffuserInput& input, const NumberLocale& locale);

// The figures of a Solve in the terms of a march's summary: the qc and the passes of its
// balancing, Qcalc as the discharges added up, E of riser N and the extremes of the risers'
// discharges and Froude numbers in `results`, the store the Solve left. `balanced` tells whether
// the risers' discharges add up to Q within 1e-9 of Q, as a balanced march's do. Nothing when N
// lies outside 1..101 or the Solve skipped a step of the computation (its figures then mix in
// an earlier Solve's).
std::optional<MarchSummary> solvedSummary(const DiffuserResults& results,
                                          const SolveOutcome& outcome);

}  // namespace thalmuro
