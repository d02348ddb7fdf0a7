#include "loading_shaft_window.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include <cmath>

#include "accessible_names.h"
#include "language.h"
#include "screen_fit.h"
#include "secondary_window.h"
#include "thalmuro/engine.h"
#include "thalmuro/wording.h"
#include "twips.h"
#include "window_controls.h"

namespace thalmuro {
namespace {

// The client area, in twips: the original controls take the top 5610, the heads on each basis
// the part below them.
constexpr int kClientWidthTwips = 4620;
constexpr int kClientHeightTwips = 8250;

// The window and its labels are light yellow.
const QColor kLightYellow(255, 255, 192);

QString basisText(FigureBasis basis) {
    return QString::fromStdString(basisName(basis, interfaceLanguage()));
}

}  // namespace

LoadingShaftWindow::LoadingShaftWindow(const DiffuserResults& results, NumberLocale numberLocale,
                                       QWidget* parent)
    : QWidget(parent), results_(results), numberLocale_(std::move(numberLocale)) {
    setUpWindow(this, QStringLiteral("Form6"), QString());
    setAttribute(Qt::WA_DeleteOnClose);
    // The labels are transparent, so the window's colour is theirs too.
    setBackground(this, kLightYellow);
    setClientSize(this, kClientWidthTwips, kClientHeightTwips, WindowSizing::resizable);

    titleLabel_ = wrappedLabel(QString(), QStringLiteral("Label1"), {120, 120, 3975, 495}, this);
    titleLabel_->setFont(windowFont(9.75, true));
    requestLabel_ = wrappedLabel(QString(), QStringLiteral("Label2"), {480, 840, 3375, 375}, this);
    pipeLengthLabel_ =
        wrappedLabel(QString(), QStringLiteral("Label3"), {120, 1320, 1695, 255}, this);
    pipeLengthBox_ = placed(new QLineEdit(this), QStringLiteral("Text1"), {2040, 1320, 1215, 375});
    depthLabel_ = wrappedLabel(QString(), QStringLiteral("Label4"), {120, 1920, 1575, 855}, this);
    depthBox_ = placed(new QLineEdit(this), QStringLiteral("Text2"), {2040, 2040, 1215, 375});
    calculateButton_ =
        placed(new QPushButton(this), QStringLiteral("Command1"), {120, 3120, 1215, 495});
    headLabel_ = wrappedLabel(QString(), QStringLiteral("Label5"), {120, 4080, 1455, 1095}, this);
    headBox_ = placed(new QLineEdit(this), QStringLiteral("Text3"), {1920, 4320, 1695, 615});

    // The heads on each basis, below the original controls.
    basesCaption_ =
        wrappedLabel(QString(), QStringLiteral("vaseis_fortiou"), {120, 5400, 4380, 255}, this);
    asSolvedLabel_ = wrappedLabel(QString(), QStringLiteral("Label_os_epilythike"),
                                  {240, 5790, 2520, 315}, this);
    asSolvedBox_ = placed(new QLineEdit(this), QStringLiteral("fortio_os_epilythike"),
                          {2880, 5730, 1335, 375});
    balancedLabel_ = wrappedLabel(QString(), QStringLiteral("Label_exisorropimeno"),
                                  {240, 6210, 2520, 315}, this);
    balancedBox_ = placed(new QLineEdit(this), QStringLiteral("fortio_exisorropimeno"),
                          {2880, 6150, 1335, 375});
    for (QLineEdit* box : {asSolvedBox_, balancedBox_})
        box->setReadOnly(true);
    asSolvedLabel_->setBuddy(asSolvedBox_);
    balancedLabel_->setBuddy(balancedBox_);
    note_ =
        wrappedLabel(QString(), QStringLiteral("simeiosi_fortiou"), {120, 6630, 4380, 1500}, this);
    note_->setStyleSheet(
        QStringLiteral("QLabel { background: #ffdd96; color: #783c00; padding: 2px 4px; }"));
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    note_->hide();
    retranslate();

    // What a screen reader says of the boxes: each one's quantity and unit, with the caption
    // beside it as its buddy.
    nameInEachLanguage(this, [this] {
        nameBox(
            pipeLengthBox_,
            accessibleText(QT_TRANSLATE_NOOP("thalmuro::AccessibleNames", "Μήκος διαχυτήρα L (m)")),
            findChild<QLabel*>(QStringLiteral("Label3")));
        nameBox(depthBox_,
                accessibleText(
                    QT_TRANSLATE_NOOP("thalmuro::AccessibleNames",
                                      "Βάθος στην έξοδο του τελευταίου (ανάντη) ανυψωτήρα Ζτ (m)")),
                findChild<QLabel*>(QStringLiteral("Label4")));
        nameBox(headBox_,
                accessibleText(
                    QT_TRANSLATE_NOOP("thalmuro::AccessibleNames",
                                      "Αναγκαίο φορτίο για τη λειτουργία του διαχυτήρα (m)")),
                findChild<QLabel*>(QStringLiteral("Label5")));
        nameBox(asSolvedBox_,
                accessibleText(QT_TRANSLATE_NOOP("thalmuro::AccessibleNames",
                                                 "Αναγκαίο φορτίο, ως επιλύθηκε (m)")),
                asSolvedLabel_);
        nameBox(balancedBox_,
                accessibleText(QT_TRANSLATE_NOOP("thalmuro::AccessibleNames",
                                                 "Αναγκαίο φορτίο, εξισορροπημένη (Σq = Q) (m)")),
                balancedLabel_);
    });

    setTabOrder(pipeLengthBox_, depthBox_);
    setTabOrder(depthBox_, calculateButton_);
    setTabOrder(calculateButton_, headBox_);
    setTabOrder(headBox_, asSolvedBox_);
    setTabOrder(asSolvedBox_, balancedBox_);
    pipeLengthBox_->setFocus();

    connect(calculateButton_, &QPushButton::clicked, this, &LoadingShaftWindow::calculate);
}

QString LoadingShaftWindow::pipeLength() const {
    return pipeLengthBox_->text();
}

QString LoadingShaftWindow::depth() const {
    return depthBox_->text();
}

void LoadingShaftWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

void LoadingShaftWindow::retranslate() {
    setWindowTitle(tr("ΦΡΕΑΤΙΟ ΦΟΡΤΙΣΗΣ"));
    titleLabel_->setText(tr("ΥΠΟΛΟΓΙΣΜΟΣ ΦΡΕΑΤΙΟΥ ΦΟΡΤΙΣΗΣ") + QString(20, QLatin1Char(' ')));
    requestLabel_->setText(tr("Εισάγετε τα παρακάτω επιπλέον δεδομένα"));
    pipeLengthLabel_->setText(tr("Μήκος Διαχυτήρα (L)"));
    depthLabel_->setText(tr("Το βάθος στην έξοδο του τελευταίου (ανάντη) ανυψωτήρα (Ζτ)"));
    calculateButton_->setText(tr("Υπολογισμός"));
    headLabel_->setText(tr("Το αναγκαίο φορτίο για την λειτουργεία του διαχυτήρα είναι (m) :"));

    // What L and Zt are in the formula, in the words the calculation report uses.
    const QString formula = tr("H = %1 V² L f / (%2 D) + Ζτ Δρ/ρ + E(N)")
                                .arg(QString::fromStdString(formatGeneral(1.1, numberLocale_)),
                                     QString::fromStdString(formatGeneral(19.614, numberLocale_)));
    pipeLengthBox_->setToolTip(
        tr("Μήκος διαχυτήρα L (m): το μήκος του αγωγού από το φρεάτιο φόρτισης ως τον διαχυτήρα, "
           "στο οποίο λαμβάνονται οι απώλειες τριβής με την ταχύτητα του αγωγού στον ανυψωτήρα N. "
           "%1")
            .arg(formula));
    depthBox_->setToolTip(tr("Βάθος Ζτ (m) στην έξοδο του τελευταίου (ανάντη) ανυψωτήρα: δίνει "
                             "την άνωση Ζτ Δρ/ρ. %1")
                              .arg(formula));
    headBox_->setToolTip(tr("Το φορτίο H %1: %2.")
                             .arg(basisText(FigureBasis::as_solved),
                                  QString::fromStdString(
                                      basisMeaning(FigureBasis::as_solved, interfaceLanguage()))));
    basesCaption_->setText(tr("Το αναγκαίο φορτίο H σε κάθε βάση (m):"));
    asSolvedLabel_->setText(basisText(FigureBasis::as_solved) + QLatin1Char(':'));
    balancedLabel_->setText(basisText(FigureBasis::balanced) + QLatin1Char(':'));
    for (FigureBasis basis : {FigureBasis::as_solved, FigureBasis::balanced}) {
        QLineEdit* box = basis == FigureBasis::as_solved ? asSolvedBox_ : balancedBox_;
        box->setToolTip(QString::fromStdString(basisMeaning(basis, interfaceLanguage())) +
                        QLatin1Char('.'));
    }
    showHeads();
}

void LoadingShaftWindow::setSolvedDesign(const DiffuserInput& problem,
                                         const SolveOutcome& outcome) {
    balanced_ = solveBalanced(problem, numberLocale_);
    qcalc_ = outcome.balance.qcalc;
}

void LoadingShaftWindow::calculate() {
    // The store as the last Solve left it: its N and the Δρ/ρ text it read, whatever the main
    // window shows now. When no head can be computed (no riser N stored, a text that cannot be
    // read, a pipe diameter of zero, an overflow) the box keeps what it showed, silently.
    const Num head = loadingShaftHead(results_, pipeLengthBox_->text().toStdString(),
                                      depthBox_->text().toStdString(), numberLocale_);
    if (!head.ok()) return;
    headBox_->setText(QString::fromStdString(formatPattern(head.value(), "0.000", numberLocale_)));

    // The same formula on the store the march balanced to Q leaves, with the same L and Zt.
    Heads heads;
    heads.as_solved = head.value();
    heads.q = results_.q_total;
    heads.qcalc = qcalc_;
    if (balanced_) {
        heads.march = balanced_->summary;
        if (balanced_->summary.balanced) {
            const Num balanced =
                loadingShaftHead(balanced_->results, pipeLengthBox_->text().toStdString(),
                                 depthBox_->text().toStdString(), numberLocale_);
            if (balanced.ok()) heads.balanced = balanced.value();
        }
    }
    heads_ = heads;
    showHeads();
}

void LoadingShaftWindow::showHeads() {
    if (!heads_) return;
    const Heads& h = *heads_;
    const auto head = [this](double value) {
        return QString::fromStdString(formatPattern(value, "0.000", numberLocale_));
    };
    asSolvedBox_->setText(head(h.as_solved));
    balancedBox_->setText(h.balanced ? head(*h.balanced) : QStringLiteral("—"));

    QStringList notes;
    if (h.march && !h.march->balanced) {
        notes << tr("Ο υπολογισμός «%1» δεν βρέθηκε: %2.")
                     .arg(basisText(FigureBasis::balanced),
                          QString::fromStdString(
                              wordMarchReason(*h.march, interfaceLanguage(), numberLocale_)));
    }
    if (h.balanced) {
        const double difference = (*h.balanced - h.as_solved) / h.as_solved * 100.0;
        if (std::fabs(difference) > kBasisDifferenceLimit) {
            notes << tr("Διαφορά φορτίων: («%1» − «%2») / «%2» = %3 %.")
                         .arg(basisText(FigureBasis::balanced), basisText(FigureBasis::as_solved),
                              QString::fromStdString(
                                  formatPattern(difference, "0.0", numberLocale_)));
        }
    }
    if (const std::optional<double> shortfall =
            h.qcalc ? qShortfall(h.q, *h.qcalc) : std::nullopt) {
        notes << tr("Η Επίλυση δεν έφτασε την Q: Qcalc = %1 m³/s, %2 % κάτω από Q = %3 m³/s· το "
                    "φορτίο «%4» αφορά αυτή τη μικρότερη παροχή, το «%5» την Q.")
                     .arg(QString::fromStdString(formatPattern(*h.qcalc, "0.00000", numberLocale_)),
                          QString::fromStdString(formatPattern(*shortfall, "0.0", numberLocale_)),
                          QString::fromStdString(formatGeneral(h.q, numberLocale_)),
                          basisText(FigureBasis::as_solved), basisText(FigureBasis::balanced));
    }
    note_->setText(notes.join(QLatin1Char('\n')));
    note_->setVisible(!notes.isEmpty());
}

LoadingShaftWindow* showLoadingShaftWindow(QPointer<LoadingShaftWindow>& window,
                                           const DiffuserResults& results,
                                           const NumberLocale& numberLocale) {
    return showSecondaryWindow(window, results, numberLocale);
}

}  // namespace thalmuro
