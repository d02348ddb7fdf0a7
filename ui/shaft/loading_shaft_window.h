// Form6, the loading-shaft window "ΦΡΕΑΤΙΟ ΦΟΡΤΙΣΗΣ": the head that the loading shaft on shore
// must provide, from the last Solve and the length and depth the user types. Below the original
// controls it gives the head on each basis: as solved (the head of Text3) and on the march
// balanced to Q, with a note when they differ or the Solve left Q unreached.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

#include "thalmuro/engine.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace thalmuro {

class LoadingShaftWindow : public QWidget {
    Q_OBJECT
  public:
    // `results` is the program's results store, read afresh at every press of "Υπολογισμός";
    // `numberLocale` is the regional format in which L, Zt and Δρ/ρ are read and the head is
    // written.
    LoadingShaftWindow(const DiffuserResults& results, NumberLocale numberLocale,
                       QWidget* parent = nullptr);

    // The length L and the depth Zt as typed.
    QString pipeLength() const;
    QString depth() const;

    // The design the store's last Solve solved, as the program hands it on after every Solve,
    // for the head on the march balanced to Q and the Solve's Qcalc. Nothing shown changes
    // until the next press of "Υπολογισμός".
    void setSolvedDesign(const DiffuserInput& problem, const SolveOutcome& outcome);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    // Sets every text of the window in the interface language; the typed texts and the head
    // shown stay as they are.
    void retranslate();
    void calculate();
    // The heads of the last calculation on each basis and the note beside them, worded in the
    // interface language.
    void showHeads();

    const DiffuserResults& results_;
    const NumberLocale numberLocale_;
    // The length L of the pipe to the shaft (Text1), the depth Zt at the outlet of the last
    // riser (Text2) and the head H the loading shaft must provide (Text3).
    QLineEdit* pipeLengthBox_ = nullptr;
    QLineEdit* depthBox_ = nullptr;
    QLineEdit* headBox_ = nullptr;
    // The window's heading (Label1), the request for more data (Label2), the captions of L
    // (Label3), Zt (Label4) and the head (Label5), and the button "Υπολογισμός" (Command1).
    QLabel* titleLabel_ = nullptr;
    QLabel* requestLabel_ = nullptr;
    QLabel* pipeLengthLabel_ = nullptr;
    QLabel* depthLabel_ = nullptr;
    QLabel* headLabel_ = nullptr;
    QPushButton* calculateButton_ = nullptr;

    // The design of the last Solve balanced to Q, and the Solve's Qcalc; nothing before the
    // program hands a design on.
    std::optional<BalancedSolution> balanced_;
    std::optional<double> qcalc_;
    // What the last calculation found: H as solved, H on the balanced march (nothing when that
    // march was not balanced), the march's summary, and Q and Qcalc of the Solve it read.
    struct Heads {
        double as_solved = 0.0;
        std::optional<double> balanced;
        std::optional<MarchSummary> march;
        double q = 0.0;
        std::optional<double> qcalc;
    };
    std::optional<Heads> heads_;
    // The heads on each basis (vaseis_fortiou): a caption, each basis's name and its head, and
    // the note on them (simeiosi_fortiou).
    QLabel* basesCaption_ = nullptr;
    QLabel* asSolvedLabel_ = nullptr;
    QLineEdit* asSolvedBox_ = nullptr;
    QLabel* balancedLabel_ = nullptr;
    QLineEdit* balancedBox_ = nullptr;
    QLabel* note_ = nullptr;
};

// Shows the loading-shaft window held in `window`: creates it, with three empty boxes, when
// there is none, or brings the open one to the front with its texts. The window has no owner
// and destroys itself when closed, which clears `window`.
LoadingShaftWindow* showLoadingShaftWindow(QPointer<LoadingShaftWindow>& window,
                                           const DiffuserResults& results,
                                           const NumberLocale& numberLocale);

}  // namespace thalmuro
