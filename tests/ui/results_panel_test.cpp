// The result of the last Solve beside the main window's form: what the panel shows on each basis,
// the notice when Q is left unreached, its place in the free space of the window, and its links.
#include <QAccessible>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <memory>
#include <optional>

#include "check_texts.h"
#include "language.h"
#include "program.h"
#include "results_panel.h"
#include "shown_texts.h"
#include "thalmuro/wording.h"
#include "twips.h"
#include "ui_test_support.h"

using thalmuro::DiffuserInput;
using thalmuro::FlowMode;
using thalmuro::Language;
using thalmuro::NumberLocale;
using thalmuro::Program;
using thalmuro::testing::control;
using thalmuro::testing::ModalAnswerer;
using thalmuro::testing::nameReport;

Q_DECLARE_METATYPE(thalmuro::DiffuserInput)
Q_DECLARE_METATYPE(thalmuro::Language)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

const NumberLocale kGreek = NumberLocale::greek();

// Fourteen risers of one diameter on a wide pipe without elevation steps: their discharges are
// nearly equal, so that the optimised mode's first pass already gives less than Q.
DiffuserInput evenDiffuser() {
    DiffuserInput problem = thalmuro::workedExample(kGreek);
    problem.sections = "1";
    problem.total_discharge = "0,25";
    problem.rows = {};
    problem.rows[0] = {"1", "14", "0,8", "4", "0", "0,12"};
    problem.flow_mode = FlowMode::optimised;
    return problem;
}

DiffuserInput example(FlowMode mode) {
    DiffuserInput problem = thalmuro::workedExample(kGreek);
    problem.flow_mode = mode;
    return problem;
}

// Shows `problem` and solves it, answering the ratio question with `ratio` in the user flow mode
// and naming the report `report` (or asking for none).
void solve(thalmuro::MainWindow& form, const DiffuserInput& problem,
           const std::optional<QString>& report = std::nullopt) {
    form.showProblem(problem);
    ModalAnswerer answers;
    if (problem.flow_mode == FlowMode::user) {
        answers.then([ratio = QString::fromStdString(problem.ratio.value_or(""))](QWidget* modal) {
            auto* prompt = qobject_cast<QInputDialog*>(modal);
            QVERIFY(prompt);
            prompt->setTextValue(ratio);
            prompt->accept();
        });
    }
    answers.then(nameReport(report));
    control<QPushButton>(&form, "Command1")->click();
    QVERIFY(answers.allAnswered());
    QCOMPARE(answers.unexpected(), 0);
}

// The lowest or highest of risers 1..n: the figure and its riser.
std::pair<double, int> extreme(const thalmuro::RiserArray& values, int n, bool lowest) {
    int riser = 1;
    for (int k = 2; k <= n; ++k) {
        if (lowest ? values[k - 1] < values[riser - 1] : values[k - 1] > values[riser - 1])
            riser = k;
    }
    return {values[riser - 1], riser};
}

QString figure(double value, const char* pattern) {
    return QString::fromStdString(thalmuro::formatPattern(value, pattern, kGreek));
}

}  // namespace

class ResultsPanelTest : public QObject {
    Q_OBJECT

    thalmuro::ResultsPanel* panel() const {
        return control<thalmuro::ResultsPanel>(&program_->mainWindow(), "apotelesmata_epilysis");
    }
    QLabel* part(const char* name) const { return control<QLabel>(panel(), name); }

  private slots:
    void init() {
        home_ = std::make_unique<thalmuro::testing::TemporaryHome>();
        QVERIFY(home_->isValid());
        program_ = std::make_unique<Program>(kGreek);
        program_->start();
    }
    void cleanup() {
        thalmuro::setInterfaceLanguage(Language::greek);
        program_.reset();
        home_.reset();
    }

    // After each Solve the panel shows that Solve's figures, each under its basis, as the engine
    // gives them on a state of its own; the notice shows exactly when Q is left unreached. An
    // earlier Solve of another design shows nothing of itself.
    void showsEachSolve_data() {
        QTest::addColumn<DiffuserInput>("problem");
        QTest::addColumn<Language>("language");
        QTest::addColumn<bool>("unreached");
        QTest::newRow("worked example, standard, Greek")
            << example(FlowMode::standard) << Language::greek << false;
        QTest::newRow("worked example, optimised, English")
            << example(FlowMode::optimised) << Language::english << false;
        QTest::newRow("even risers, optimised: the first pass below Q, Greek")
            << evenDiffuser() << Language::greek << true;
        QTest::newRow("even risers, optimised, English")
            << evenDiffuser() << Language::english << true;
        DiffuserInput userRatio = example(FlowMode::user);
        userRatio.ratio = "0,5";
        QTest::newRow("user ratio 0.5") << userRatio << Language::greek << true;
    }
    void showsEachSolve() {
        QFETCH(DiffuserInput, problem);
        QFETCH(Language, language);
        QFETCH(bool, unreached);
        thalmuro::setInterfaceLanguage(language);
        QVERIFY(!panel()->isVisible());

        DiffuserInput earlier = example(FlowMode::none);
        earlier.total_discharge = "0,5";
        solve(program_->mainWindow(), earlier);
        QVERIFY(panel()->isVisible());
        solve(program_->mainWindow(), problem);

        thalmuro::SharedState state;
        const thalmuro::SolveOutcome outcome = thalmuro::Solve(problem, state, kGreek);
        const thalmuro::DiffuserResults& r = state.results;
        const thalmuro::CrossCheck cross = thalmuro::crossCheck(problem, kGreek);
        const thalmuro::ChecksVerdict verdict =
            thalmuro::overallVerdict(thalmuro::checkDesign(problem, state, outcome, kGreek), cross);
        const std::optional<thalmuro::SolveSummary>& summary = panel()->summary();
        QVERIFY(summary.has_value());
        QCOMPARE(summary->balance.qcalc, outcome.balance.qcalc);
        QCOMPARE(summary->q, r.q_total);
        QCOMPARE(*summary->balance_error,
                 (outcome.balance.qcalc - r.q_total) / outcome.balance.qcalc * 100.0);
        QCOMPARE(summary->q_unreached, unreached);
        QCOMPARE(*summary->landward_head, r.specific_energy[13]);
        QVERIFY(cross.program.balanced);
        QCOMPARE(*summary->balanced_head, cross.program.landward_head);
        QCOMPARE(summary->verdict.overall, verdict.overall);
        QCOMPARE(summary->verdict.warnings, verdict.warnings);

        // What the panel says, in the language shown and the user's format: the verdict in a
        // word with the checks that warn, the whole sentence for a screen reader; the figures
        // under the names of their bases, each extreme with its riser.
        const auto words = [](const std::string& text) { return QString::fromStdString(text); };
        QLabel* verdictLabel = part("krisi_epilysis");
        const QString sentence = words(thalmuro::checksVerdictLine(verdict, language));
        QVERIFY(verdictLabel->text().startsWith(
            "<b>" + thalmuro::verdictCaption(verdict.overall).toHtmlEscaped() + "</b>"));
        for (const thalmuro::CheckId check : verdict.warnings) {
            const QString caption = thalmuro::shortCaption(check).replace(' ', QChar(0x00A0));
            QVERIFY2(verdictLabel->text().remove(QChar(0x2060)).contains(caption.toHtmlEscaped()),
                     qPrintable(caption));
        }
        QCOMPARE(verdictLabel->toolTip(), sentence);
        QVERIFY(verdictLabel->accessibleName().endsWith(": " + sentence));

        const QString figures = part("times_epilysis")->accessibleName();
        const auto [froudeMin, froudeMinRiser] = extreme(r.froude, 14, true);
        const auto [qMax, qMaxRiser] = extreme(r.q_riser, 14, false);
        const bool greek = language == Language::greek;
        const QString asSolved =
            words(thalmuro::basisName(thalmuro::FigureBasis::as_solved, language));
        const QString balanced =
            words(thalmuro::basisName(thalmuro::FigureBasis::balanced, language));
        const QString error = (*summary->balance_error > 0 ? "+" : "") +
                              figure(*summary->balance_error, "0.00") + " %";
        for (const QString& shown : {
                 asSolved + ": " + "Qcalc " + figure(outcome.balance.qcalc, "0.00000") + " m³/s",
                 "e " + error,
                 figure(r.specific_energy[13], "0.0000") + " m " +
                     (greek ? "Froude ελάχ. " : "Froude min. ") + figure(froudeMin, "0.00") +
                     (greek ? " στον ανυψωτήρα " : " at riser ") + QString::number(froudeMinRiser),
                 figure(qMax, "0.00000") + (greek ? " στον ανυψωτήρα " : " at riser ") +
                     QString::number(qMaxRiser) + " " + balanced + ": ",
                 figure(cross.program.landward_head, "0.0000") + " m",
             }) {
            QVERIFY2(figures.contains(shown), qPrintable(shown + "\n in " + figures));
        }
        // As a table, with blanks that do not break.
        QVERIFY(part("times_epilysis")
                    ->text()
                    .contains(figure(outcome.balance.qcalc, "0.00000") + "&nbsp;m³/s"));

        QLabel* notice = part("q_den_epitefchthike");
        QCOMPARE(notice->isVisible(), unreached);
        if (unreached) {
            QCOMPARE(notice->text(),
                     "⚠ " +
                         words(thalmuro::qUnreachedNotice(outcome.balance, r.q_total,
                                                          problem.flow_mode, language, kGreek)) +
                         '.');
        }
        QCOMPARE(notice->text().contains("qc"),
                 unreached && problem.flow_mode == FlowMode::optimised);

        // Every text in the language shown; the balanced basis keeps its symbol Σq in English, and
        // the Froude checks their symbol Fr in Greek.
        const QStringList other = thalmuro::testing::otherLanguageTexts(
            *panel(), language, {"Σq = Q", "Fr\u00a0≤", "Fr\u00a0≥"});
        QVERIFY2(other.isEmpty(), qPrintable(other.join('\n')));
    }

    // The panel stands in the free space under Command3, right of the scroll bar, covers no
    // original control, and holds its longest texts within its height in both languages.
    void fitsBesideTheForm_data() {
        QTest::addColumn<Language>("language");
        QTest::newRow("Greek") << Language::greek;
        QTest::newRow("English") << Language::english;
    }
    void fitsBesideTheForm() {
        QFETCH(Language, language);
        thalmuro::setInterfaceLanguage(language);
        thalmuro::MainWindow& form = program_->mainWindow();
        solve(form, evenDiffuser());
        QWidget* client = form.centralWidget();
        QCOMPARE(client->size(), QSize(911, 645));
        const QRect place = panel()->geometry();
        QVERIFY(client->rect().contains(place));
        for (const char* name : {"Command1", "Command2", "Command3", "VScroll1", "Frame1",
                                 "Label37", "Label1_0", "Check4"}) {
            QVERIFY2(!control<QWidget>(&form, name)->geometry().intersects(place), name);
        }
        QCOMPARE(control<QWidget>(&form, "Command3")->geometry(),
                 thalmuro::twipsToPixels(thalmuro::TwipsRect{11280, 2520, 1695, 615}));
        QLayout* layout = panel()->layout();
        QVERIFY(layout->totalHeightForWidth(panel()->width()) <= panel()->height());
        for (QLabel* label : panel()->findChildren<QLabel*>()) {
            if (!label->isVisible()) continue;
            QVERIFY2(panel()->rect().contains(label->geometry()), qPrintable(label->text()));
            // What a screen reader says of it: words, never markup.
            const QString name =
                QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty() && !name.contains('<'), qPrintable(label->text()));
        }
    }

    // The links lead to the report written by that Solve, the graphs and the design checks; a
    // Solve without a report offers no way to one.
    void linksOpenTheirWindows() {
        thalmuro::MainWindow& form = program_->mainWindow();
        solve(form, example(FlowMode::standard));
        QVERIFY(!part("syndesmos_anaforas")->isVisible());
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        solve(form, example(FlowMode::standard), folder.filePath("Δοκιμή1.txt"));
        for (const char* link : {"syndesmos_anaforas", "syndesmos_grafikon", "syndesmos_elegxon"}) {
            QLabel* label = part(link);
            QVERIFY2(label->isVisible(), link);
            QVERIFY(label->focusPolicy() & Qt::TabFocus);
            emit label->linkActivated("#");
        }
        QVERIFY(program_->reportViewer() != nullptr);
        QVERIFY(program_->graphWindow() != nullptr);
        QVERIFY(program_->checksWindow() != nullptr);
        // The checks window judges the design as the panel did.
        QVERIFY(control<QLabel>(program_->checksWindow(), "synoliki_krisi")
                    ->text()
                    .endsWith(part("krisi_epilysis")->toolTip()));
    }

  private:
    std::unique_ptr<thalmuro::testing::TemporaryHome> home_;
    std::unique_ptr<Program> program_;
};

QTEST_MAIN(ResultsPanelTest)
#include "results_panel_test.moc"
