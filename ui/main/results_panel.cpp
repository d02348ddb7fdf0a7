#include "results_panel.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "check_texts.h"
#include "language.h"
#include "thalmuro/wording.h"
#include "window_controls.h"

namespace thalmuro {
namespace {

// The lowest (or highest) finite figure of risers 1..n in `values`, the first riser of a tie.
std::optional<SolveSummary::Extreme> extreme(const RiserArray& values, int n, bool lowest) {
    std::optional<SolveSummary::Extreme> found;
    for (int riser = 1; riser <= n; ++riser) {
        const double value = values[static_cast<std::size_t>(riser - 1)];
        if (!std::isfinite(value)) continue;
        if (!found || (lowest ? value < found->value : value > found->value))
            found = SolveSummary::Extreme{value, riser};
    }
    return found;
}

std::optional<double> finite(double value) {
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// A label that leads to another window: its text a link, reached by the mouse and the keyboard.
QLabel* linkLabel(const QString& name, QWidget* parent) {
    auto* label = named(new QLabel(parent), name);
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setFocusPolicy(Qt::TabFocus);
    return label;
}

// `text` for a cell of a rich-text table, its blanks not breaking.
QString nowrap(const QString& text) {
    return text.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
}

// Paints a notice in the colours of `verdict`.
void paint(QLabel* label, Verdict verdict) {
    const VerdictLook look = verdictLook(verdict);
    setBackground(label, look.background);
    setTextColour(label, look.text);
}

void showLink(QLabel* label, const QString& text) {
    label->setText(QStringLiteral("<a href=\"#\">%1</a>").arg(text.toHtmlEscaped()));
    label->setAccessibleName(text);
}

}  // namespace

SolveSummary summariseSolve(const DiffuserInput& problem, const SolveOutcome& outcome,
                            const SharedState& solvedState, const NumberLocale& locale) {
    SolveSummary summary;
    const DiffuserResults& results = solvedState.results;
    summary.mode = problem.flow_mode;
    summary.balance = outcome.balance;
    summary.q = results.q_total;
    const double qcalc = outcome.balance.qcalc;
    if (qcalc != 0.0) summary.balance_error = finite((qcalc - summary.q) / qcalc * 100.0);
    summary.q_unreached = qShortfall(summary.q, outcome.balance.qcalc).has_value();

    const int n = results.n_risers;
    if (n >= 1 && n <= kMaxRisers) {
        summary.landward_head = finite(results.specific_energy[static_cast<std::size_t>(n - 1)]);
        summary.froude_min = extreme(results.froude, n, true);
        summary.froude_max = extreme(results.froude, n, false);
        summary.q_min = extreme(results.q_riser, n, true);
        summary.q_max = extreme(results.q_riser, n, false);
    }

    const CrossCheck cross = crossCheck(problem, locale);
    if (cross.program.balanced) summary.balanced_head = finite(cross.program.landward_head);
    summary.verdict =
        overallVerdict(checkDesign(problem, solvedState, outcome, locale, CheckSettings{}), cross);
    return summary;
}

ResultsPanel::ResultsPanel(NumberLocale numberLocale, QWidget* parent)
    : QFrame(parent), numberLocale_(std::move(numberLocale)) {
    named(this, QStringLiteral("apotelesmata_epilysis"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setBackground(this, QApplication::palette().color(QPalette::ToolTipBase));
    setFont(windowFont());

    title_ = new QLabel(this);
    title_->setFont(windowFont(8.25, true));
    verdict_ = named(new QLabel(this), QStringLiteral("krisi_epilysis"));
    unreached_ = named(new QLabel(this), QStringLiteral("q_den_epitefchthike"));
    figures_ = named(new QLabel(this), QStringLiteral("times_epilysis"));
    for (QLabel* label : {title_, verdict_, unreached_, figures_}) {
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    verdict_->setTextFormat(Qt::RichText);
    figures_->setTextFormat(Qt::RichText);
    for (QLabel* notice : {verdict_, unreached_})
        notice->setMargin(2);
    paint(unreached_, Verdict::warning);
    reportLink_ = linkLabel(QStringLiteral("syndesmos_anaforas"), this);
    graphsLink_ = linkLabel(QStringLiteral("syndesmos_grafikon"), this);
    checksLink_ = linkLabel(QStringLiteral("syndesmos_elegxon"), this);
    connect(reportLink_, &QLabel::linkActivated, this, &ResultsPanel::reportRequested);
    connect(graphsLink_, &QLabel::linkActivated, this, &ResultsPanel::graphsRequested);
    connect(checksLink_, &QLabel::linkActivated, this, &ResultsPanel::checksRequested);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(3);
    for (QWidget* part : std::initializer_list<QWidget*>{title_, verdict_, unreached_, figures_,
                                                         reportLink_, graphsLink_, checksLink_})
        layout->addWidget(part);
    layout->addStretch(1);
    unreached_->hide();
}

void ResultsPanel::showSolve(const DiffuserInput& problem, const SolveOutcome& outcome,
                             const SharedState& solvedState, bool reportWritten) {
    summary_ = summariseSolve(problem, outcome, solvedState, numberLocale_);
    reportWritten_ = reportWritten;
    showTexts();
    show();
}

void ResultsPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) showTexts();
    QFrame::changeEvent(event);
}

void ResultsPanel::showTexts() {
    // Before the first Solve the panel is hidden and says nothing.
    if (!summary_) return;
    title_->setText(tr("Αποτελέσματα επίλυσης"));
    setAccessibleName(title_->text());
    showLink(reportLink_, tr("Αναφορά"));
    showLink(graphsLink_, tr("Γραφικές παραστάσεις"));
    showLink(checksLink_, tr("Έλεγχος σχεδιασμού"));
    reportLink_->setVisible(reportWritten_);
    const SolveSummary& s = *summary_;
    const Language language = interfaceLanguage();
    const auto words = [](const std::string& text) { return QString::fromStdString(text); };
    const auto at = [this](double value, std::string_view pattern) {
        return number(value, pattern, numberLocale_);
    };
    const QString dash = QStringLiteral("—");

    // The verdict in a word, then the checks that warn or could not be judged by their short
    // captions; the whole sentence in the tooltip and for a screen reader.
    const ChecksVerdict& verdict = s.verdict;
    QStringList concerned;
    for (const CheckId check : verdict.warnings)
        concerned << shortCaption(check);
    for (const CheckId check : verdict.not_judged)
        concerned << QStringLiteral("– ") + shortCaption(check);
    if (verdict.cross_check == Verdict::warning) concerned << tr("διασταύρωση");
    QString shown =
        QStringLiteral("<b>%1</b>").arg(verdictCaption(verdict.overall).toHtmlEscaped());
    for (qsizetype i = 0; i < concerned.size(); ++i) {
        // A caption breaks only between two captions: its blanks do not break, nor does a line
        // after its "|" (a word joiner holds "|e|" together).
        QString caption = concerned[i];
        caption.replace(QLatin1Char(' '), QChar(0x00A0))
            .replace(QLatin1Char('|'), QStringLiteral("|\u2060"));
        shown +=
            (i == 0 ? QStringLiteral("<br>") : QStringLiteral(" · ")) + caption.toHtmlEscaped();
    }
    verdict_->setText(shown);
    const QString sentence = words(checksVerdictLine(verdict, language));
    verdict_->setToolTip(sentence);
    verdict_->setAccessibleName(tr("Έλεγχος σχεδιασμού: %1").arg(sentence));
    paint(verdict_, verdict.overall);

    unreached_->setVisible(s.q_unreached);
    if (s.q_unreached) {
        unreached_->setText(
            QStringLiteral("⚠ ") +
            words(qUnreachedNotice(s.balance, s.q, s.mode, language, numberLocale_)) +
            QLatin1Char('.'));
        unreached_->setAccessibleName(unreached_->text());
    }

    // The figures as a table under the name of each basis: what, the value with its unit, and
    // for an extreme the riser it belongs to.
    QString html;
    QStringList spoken;
    const auto heading = [&](FigureBasis basis) {
        const QString name = words(basisName(basis, language));
        html +=
            QStringLiteral("<tr><td colspan=\"3\"><i>%1</i></td></tr>\n").arg(name.toHtmlEscaped());
        spoken << name + QLatin1Char(':');
    };
    // A figure without a riser takes the riser's column too.
    const auto row = [&](const QString& what, const QString& value, const QString& riser) {
        html += riser.isEmpty() ? QStringLiteral("<tr><td>%1</td> <td colspan=\"2\">%2</td></tr>\n")
                                      .arg(nowrap(what), nowrap(value))
                                : QStringLiteral(
                                      "<tr><td>%1</td> <td>%2</td> <td align=\"right\">%3</td>"
                                      "</tr>\n")
                                      .arg(nowrap(what), nowrap(value), riser.toHtmlEscaped());
        spoken << (riser.isEmpty() ? QStringLiteral("%1 %2").arg(what, value)
                                   : tr("%1 %2 στον ανυψωτήρα %3").arg(what, value, riser));
    };
    const auto extreme = [&](const QString& what, const std::optional<SolveSummary::Extreme>& e,
                             std::string_view pattern) {
        if (e)
            row(what, at(e->value, pattern), QString::number(e->riser));
        else
            row(what, dash, QString());
    };
    const QString cubic = QStringLiteral(" m³/s");
    const QString metres = QStringLiteral(" m");
    QString error = dash;
    if (s.balance_error) {
        error = (*s.balance_error > 0.0 ? QStringLiteral("+") : QString()) +
                at(*s.balance_error, "0.00") + QStringLiteral(" %");
    }
    html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\">\n");
    heading(FigureBasis::as_solved);
    row(tr("Qcalc"), at(s.balance.qcalc, "0.00000") + cubic, QString());
    row(QStringLiteral("Q"), at(s.q, "0.00000") + cubic, QString());
    row(QStringLiteral("e"), error, QString());
    row(tr("E χερσ. άκρου"), s.landward_head ? at(*s.landward_head, "0.0000") + metres : dash,
        QString());
    html += QStringLiteral("<tr><td colspan=\"3\" align=\"right\"><small>%1</small></td></tr>\n")
                .arg(tr("ανυψωτήρας").toHtmlEscaped());
    extreme(tr("Froude ελάχ."), s.froude_min, "0.00");
    extreme(tr("Froude μέγ."), s.froude_max, "0.00");
    extreme(tr("q ελάχ. (m³/s)"), s.q_min, "0.00000");
    extreme(tr("q μέγ. (m³/s)"), s.q_max, "0.00000");
    heading(FigureBasis::balanced);
    row(tr("E χερσ. άκρου"),
        s.balanced_head ? at(*s.balanced_head, "0.0000") + metres : tr("δεν εξισορροπήθηκε"),
        QString());
    html += QStringLiteral("</table>");
    figures_->setText(html);
    figures_->setAccessibleName(spoken.join(QLatin1Char(' ')));
    figures_->setToolTip(words(basisName(FigureBasis::as_solved, language)) + QStringLiteral(": ") +
                         words(basisMeaning(FigureBasis::as_solved, language)) +
                         QStringLiteral(".\n") + words(basisName(FigureBasis::balanced, language)) +
                         QStringLiteral(": ") +
                         words(basisMeaning(FigureBasis::balanced, language)) +
                         QStringLiteral(".\n") + tr("e = (Qcalc − Q) / Qcalc × 100 %"));
}

}  // namespace thalmuro
