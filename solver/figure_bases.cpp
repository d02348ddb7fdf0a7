// The design's figures on each basis: the program's march balanced to Q with the store it
// leaves, a Solve's figures in the same terms, and whether a Solve leaves Q unreached.

#include <cmath>
#include <optional>

#include "balanced_march.h"
#include "thalmuro/engine.h"

namespace thalmuro {

BalancedSolution solveBalanced(const DiffuserInput& input, const NumberLocale& locale) {
    BalancedMarch march(input, locale, DischargeX::riser);
    BalancedSolution solution;
    solution.summary = march.balance();
    solution.results = march.results();
    return solution;
}

std::optional<MarchSummary> solvedSummary(const DiffuserResults& results,
                                          const SolveOutcome& outcome) {
    const long n = results.n_risers;
    if (n < 1 || n > kMaxRisers) return std::nullopt;
    for (const Skip& skip : outcome.skipped) {
        if (skip.kind != StepKind::report_line) return std::nullopt;
    }
    MarchSummary summary;
    summarizeRisers(results, summary);
    summary.qc = outcome.balance.qc;
    summary.q_sum = outcome.balance.qcalc;
    summary.marches = outcome.balance.passes;
    const double q = results.q_total;
    summary.balanced = std::fabs(summary.q_sum - q) <= kBalanceTolerance * q;
    return summary;
}

std::optional<double> qShortfall(double q, double qcalc) {
    if (!(q > 0.0) || !std::isfinite(q) || !std::isfinite(qcalc)) return std::nullopt;
    const double shortfall = (q - qcalc) / q * 100.0;
    if (!(shortfall > kQUnreachedLimit)) return std::nullopt;
    return shortfall;
}

}  // namespace thalmuro
