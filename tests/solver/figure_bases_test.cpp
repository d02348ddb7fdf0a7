// The design's figures on each basis: the program's march balanced to Q with the store it
// leaves (the cross-check's program march, whose store the loading shaft can read), a Solve's
// figures in the same terms, whether a Solve leaves Q unreached, and the balance error as the
// report file's own line writes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "thalmuro/engine.h"

namespace thalmuro {
namespace {

const NumberLocale kGreek = NumberLocale::greek();

DiffuserInput withBell() {
    DiffuserInput in = workedExample(kGreek);
    in.fitting = FittingType::Bell;
    return in;
}

DiffuserInput optimised() {
    DiffuserInput in = workedExample(kGreek);
    in.flow_mode = FlowMode::optimised;
    return in;
}

DiffuserInput unreadableQ() {
    DiffuserInput in = workedExample(kGreek);
    in.total_discharge = "Q";
    return in;
}

void expectSameSummary(const MarchSummary& a, const MarchSummary& b) {
    EXPECT_EQ(a.balanced, b.balanced);
    EXPECT_EQ(a.reason.kind, b.reason.kind);
    EXPECT_EQ(a.qc, b.qc);
    EXPECT_EQ(a.q_sum, b.q_sum);
    EXPECT_EQ(a.landward_head, b.landward_head);
    EXPECT_EQ(a.q_max, b.q_max);
    EXPECT_EQ(a.riser_q_max, b.riser_q_max);
    EXPECT_EQ(a.q_min, b.q_min);
    EXPECT_EQ(a.riser_q_min, b.riser_q_min);
    EXPECT_EQ(a.froude_min, b.froude_min);
    EXPECT_EQ(a.riser_froude_min, b.riser_froude_min);
    EXPECT_EQ(a.froude_max, b.froude_max);
    EXPECT_EQ(a.riser_froude_max, b.riser_froude_max);
    EXPECT_EQ(a.marches, b.marches);
}

// The balanced march is the cross-check's program march, whatever the flow mode typed; its
// store holds risers 1..N at the balancing qc, adding up to Q, with the extremes the summary
// names, and the loading-shaft head with L = Zt = 0 is its E of riser N.
TEST(BalancedSolution, IsTheCrossChecksProgramMarchWithItsStore) {
    const struct {
        const char* name;
        DiffuserInput input;
        bool balanced;
    } cases[] = {
        {"worked example", workedExample(kGreek), true},
        {"bell-mouthed", withBell(), true},
        {"optimised flow mode", optimised(), true},
        {"Q unreadable", unreadableQ(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BalancedSolution solution = solveBalanced(c.input, kGreek);
        expectSameSummary(solution.summary, crossCheck(c.input, kGreek).program);
        ASSERT_EQ(solution.summary.balanced, c.balanced);
        if (!c.balanced) continue;
        const DiffuserResults& r = solution.results;
        ASSERT_EQ(r.n_risers, 14);
        EXPECT_EQ(r.drho, c.input.drho);
        double sum = 0.0;
        for (int i = 0; i < 14; ++i)
            sum += r.q_riser[static_cast<std::size_t>(i)];
        EXPECT_EQ(sum, solution.summary.q_sum);
        EXPECT_NEAR(sum, 0.3528, 0.3528e-9);
        EXPECT_EQ(r.specific_energy[13], solution.summary.landward_head);
        EXPECT_EQ(*std::max_element(r.froude.begin(), r.froude.begin() + 14),
                  solution.summary.froude_max);
        EXPECT_EQ(r.froude[static_cast<std::size_t>(solution.summary.riser_froude_max - 1)],
                  solution.summary.froude_max);
        const Num head = loadingShaftHead(r, "0", "0", kGreek);
        ASSERT_TRUE(head.ok());
        EXPECT_EQ(head.value(), solution.summary.landward_head);
    }
}

// A Solve's figures: its qc, Qcalc and passes, and the store's extremes; nothing when the
// Solve skipped a step of the computation or N lies outside 1..101.
TEST(SolvedSummary, GivesTheSolvesFiguresOrNothing) {
    DiffuserInput unreadableManning = workedExample(kGreek);
    unreadableManning.manning = "0,01x";
    DiffuserInput noRisers = workedExample(kGreek);
    noRisers.risers = "0";
    const struct {
        const char* name;
        DiffuserInput input;
        bool given;
    } cases[] = {
        {"worked example", workedExample(kGreek), true},
        {"optimised flow mode", optimised(), true},
        {"Manning unreadable", unreadableManning, false},
        {"no risers", noRisers, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SharedState state;
        const SolveOutcome outcome = Solve(c.input, state, kGreek);
        const std::optional<MarchSummary> summary = solvedSummary(state.results, outcome);
        ASSERT_EQ(summary.has_value(), c.given);
        if (!summary) continue;
        const DiffuserResults& r = state.results;
        EXPECT_EQ(summary->qc, outcome.balance.qc);
        EXPECT_EQ(summary->q_sum, outcome.balance.qcalc);
        EXPECT_EQ(summary->marches, outcome.balance.passes);
        EXPECT_FALSE(summary->balanced);
        EXPECT_EQ(summary->landward_head, r.specific_energy[13]);
        EXPECT_EQ(summary->q_max, *std::max_element(r.q_riser.begin(), r.q_riser.begin() + 14));
        EXPECT_EQ(summary->q_min, *std::min_element(r.q_riser.begin(), r.q_riser.begin() + 14));
        EXPECT_EQ(summary->froude_min, *std::min_element(r.froude.begin(), r.froude.begin() + 14));
        EXPECT_EQ(summary->froude_max, *std::max_element(r.froude.begin(), r.froude.begin() + 14));
    }
    // The worked example's risers pass more the farther landward they are.
    SharedState state;
    const std::optional<MarchSummary> worked =
        solvedSummary(state.results, Solve(workedExample(kGreek), state, kGreek));
    ASSERT_TRUE(worked);
    EXPECT_EQ(worked->riser_q_min, 1);
    EXPECT_EQ(worked->riser_q_max, 14);
    EXPECT_EQ(worked->riser_froude_min, 1);
    EXPECT_EQ(worked->riser_froude_max, 14);
}

// Q is left unreached when Qcalc falls short of it by more than 1 % of Q.
TEST(QShortfall, OnlyBeyondOnePerCentOfQ) {
    const struct {
        double q, qcalc;
        std::optional<double> shortfall;
    } cases[] = {
        {0.25, 0.2442, 2.32},        {0.25, 0.2476, std::nullopt},  // 0.96 %
        {0.25, 0.2474, 1.04},        {0.25, 0.26, std::nullopt},    // above Q
        {0.0, 0.1, std::nullopt},                                   // no Q to reach
        {-0.25, -0.3, std::nullopt}, {0.25, std::nan(""), std::nullopt}, {0.25, 0.0, 100.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.q) + " " + std::to_string(c.qcalc));
        const std::optional<double> shortfall = qShortfall(c.q, c.qcalc);
        ASSERT_EQ(shortfall.has_value(), c.shortfall.has_value());
        if (shortfall) {
            EXPECT_NEAR(*shortfall, *c.shortfall, 1e-9);
        }
    }
}

// The report file's line gives e rounded by its pattern, without its sign; the same Solve's
// signed e is what every other place gives.
TEST(ReportedBalanceError, IsTheReportLinesFigure) {
    const struct {
        double qcalc, q;
        const char* greek;  // in the general format, as the line writes it; nullptr: no line
    } cases[] = {
        {0.379140769095, 0.3528, "7,1"},  // e = +6.95 %
        {0.2442, 0.25, "2,1"},            // e = -2.38 %
        {0.25, 0.25, "0,1"},              // e = 0: the pattern's last digit is always 1
        {0.0, 0.25, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.qcalc);
        const Num reported = reportedBalanceError(c.qcalc, c.q, kGreek);
        ASSERT_EQ(reported.ok(), c.greek != nullptr);
        if (reported.ok()) {
            EXPECT_EQ(formatGeneral(reported.value(), kGreek), c.greek);
        }
    }
    SharedState state;
    const SolveOutcome outcome = Solve(workedExample(kGreek), state, kGreek);
    const Num reported = reportedBalanceError(outcome.balance.qcalc, 0.3528, kGreek);
    ASSERT_TRUE(reported.ok());
    EXPECT_NE(outcome.report.text.find(
                  " Δηλαδή έχουμε σφάλμα  e= " + formatGeneral(reported.value(), kGreek) + " %"),
              std::string::npos);
}

}  // namespace
}  // namespace thalmuro
