// The result of the last Solve beside the main window's form: the overall verdict of the design
// checks, Qcalc against Q with the balance error, the landward head as solved and balanced, the
// extremes of the Froude number and of the riser discharge, a notice when Q was left unreached,
// and the ways to the report, the graphs and the design checks.
#pragma once

#include <QFrame>
#include <optional>

#include "thalmuro/engine.h"

class QEvent;
class QLabel;

namespace thalmuro {

// The figures the panel shows of one Solve, each on the basis it names.
struct SolveSummary {
    // A per-riser figure at its riser, numbered from 1.
    struct Extreme {
        double value = 0.0;
        int riser = 0;
    };

    FlowMode mode = FlowMode::none;  // of the Solve
    Balance balance;                 // qc, Qcalc and the passes, as solved
    double q = 0.0;                  // Q as the Solve read it, m^3/s
    // e = (Qcalc - Q) / Qcalc x 100, signed; nothing when Qcalc is zero or not finite.
    std::optional<double> balance_error;
    bool q_unreached = false;  // qShortfall gives a shortfall
    // E of riser N as solved, and on the balanced march (Σq = Q); nothing when N lies outside
    // 1..101 or the figure is not finite, or the balanced march could not be balanced.
    std::optional<double> landward_head;
    std::optional<double> balanced_head;
    // The lowest and highest densimetric Froude number and riser discharge of risers 1..N as
    // solved; nothing when N lies outside 1..101 or no riser's figure is finite.
    std::optional<Extreme> froude_min;
    std::optional<Extreme> froude_max;
    std::optional<Extreme> q_min;
    std::optional<Extreme> q_max;
    // The checks as the design-check window runs them with its default settings, over the
    // cross-check.
    ChecksVerdict verdict;
};

// The summary of the Solve that solved `problem` into `solvedState` and returned `outcome`,
// numbers read by `locale`'s rule as the Solve read them.
SolveSummary summariseSolve(const DiffuserInput& problem, const SolveOutcome& outcome,
                            const SharedState& solvedState, const NumberLocale& locale);

class ResultsPanel : public QFrame {
    Q_OBJECT
  public:
    // `numberLocale` is the regional format of the figures shown and of the design solved.
    explicit ResultsPanel(NumberLocale numberLocale, QWidget* parent = nullptr);

    // Shows the result of a Solve, and the panel with it; `reportWritten` tells whether that
    // Solve wrote a report, to which the panel then leads.
    void showSolve(const DiffuserInput& problem, const SolveOutcome& outcome,
                   const SharedState& solvedState, bool reportWritten);

    // What the panel shows; nothing before the first Solve.
    const std::optional<SolveSummary>& summary() const { return summary_; }

  signals:
    // The links to the report viewer, the graph window and the design-check window.
    void reportRequested();
    void graphsRequested();
    void checksRequested();

  protected:
    // Words the result again when the language of the windows changes.
    void changeEvent(QEvent* event) override;

  private:
    void showTexts();

    const NumberLocale numberLocale_;
    std::optional<SolveSummary> summary_;
    bool reportWritten_ = false;

    QLabel* title_ = nullptr;
    QLabel* verdict_ = nullptr;    // krisi_epilysis
    QLabel* unreached_ = nullptr;  // q_den_epitefchthike
    QLabel* figures_ = nullptr;    // times_epilysis
    QLabel* reportLink_ = nullptr;
    QLabel* graphsLink_ = nullptr;
    QLabel* checksLink_ = nullptr;
};

}  // namespace thalmuro
