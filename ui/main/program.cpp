#include "program.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <iterator>
#include <string_view>
#include <utility>

#include "conditions_tab.h"
#include "file_saving.h"
#include "information_windows.h"
#include "language.h"
#include "pdf_render.h"
#include "project_files.h"
#include "report_files.h"
#include "sizing_tab.h"

namespace thalmuro {
namespace {

// Sets the texts of something that is no widget of its own (a menu entry) in the language of
// `window`: at once and again on every change of the language, for as long as it lives.
class LanguageFollower : public QObject {
  public:
    LanguageFollower(QObject* owner, QWidget* window, std::function<void()> setTexts)
        : QObject(owner), setTexts_(std::move(setTexts)) {
        setTexts_();
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange) setTexts_();
        return false;
    }

  private:
    std::function<void()> setTexts_;
};

}  // namespace

Program::Program(const NumberLocale& numberLocale)
    : numberLocale_(numberLocale), mainWindow_(state_, numberLocale) {
    // Each modeless window opens on its request, or comes to the front when it is open; the
    // About window is modal over the main window.
    QObject::connect(&mainWindow_, &MainWindow::instructionsRequested,
                     [this] { help::showInstructionsWindow(instructionsWindow_); });
    QObject::connect(&mainWindow_, &MainWindow::generalitiesRequested,
                     [this] { help::showGeneralitiesWindow(generalitiesWindow_); });
    QObject::connect(&mainWindow_, &MainWindow::graphsRequested, [this] { openGraphWindow(); });
    QObject::connect(&mainWindow_, &MainWindow::loadingShaftRequested,
                     [this] { openLoadingShaftWindow(); });
    QObject::connect(&mainWindow_, &MainWindow::aboutRequested,
                     [this] { help::showAboutWindow(&mainWindow_); });
    // The report viewer shows the last report written, and follows the next one while open.
    QObject::connect(&mainWindow_, &MainWindow::reportViewRequested, [this] {
        showReportViewer(reportViewer_, mainWindow_.lastReport(), mainWindow_.lastReportFile());
    });
    QObject::connect(&mainWindow_, &MainWindow::reportWritten, [this] {
        if (reportViewer_) {
            reportViewer_->showReport(mainWindow_.lastReport(), mainWindow_.lastReportFile());
        }
    });
    // The design checks follow every Solve; their entry waits for the first, as Command2.
    QAction* checksEntry =
        mainWindow_.addSolvedDesignEntry(QString(), QStringLiteral("elegxos_sxediasmou"));
    new LanguageFollower(checksEntry, &mainWindow_, [checksEntry] {
        checksEntry->setText(
            QCoreApplication::translate("thalmuro::Program", "Έλεγχος Σχεδιασμού"));
    });
    QObject::connect(checksEntry, &QAction::triggered, [this] { openChecksWindow(); });
    QObject::connect(&mainWindow_, &MainWindow::checksRequested, [this] { openChecksWindow(); });
    // The calculation report follows it, and waits for the first Solve too.
    QAction* reportEntry =
        mainWindow_.addSolvedDesignEntry(QString(), QStringLiteral("texniki_ekthesi"));
    new LanguageFollower(reportEntry, &mainWindow_, [reportEntry] {
        reportEntry->setText(
            QCoreApplication::translate("thalmuro::Program", "Τεχνική Έκθεση (PDF)…"));
    });
    QObject::connect(reportEntry, &QAction::triggered, [this] { saveCalculationReport(); });
    // The status line's link after a Solve that skipped steps opens them there.
    QObject::connect(&mainWindow_, &MainWindow::skippedStepsRequested, [this] {
        if (ChecksWindow* window = openChecksWindow()) window->goToSkippedSteps();
    });
    QObject::connect(
        &mainWindow_, &MainWindow::solved,
        [this](const DiffuserInput& problem, const SolveOutcome& outcome,
               const SharedState& solvedState) { followSolve(problem, outcome, solvedState); });
}

Program::~Program() {
    // Windows still open when the program ends read the store that goes with it.
    delete instructionsWindow_;
    delete generalitiesWindow_;
    delete graphWindow_;
    delete loadingShaftWindow_;
    delete reportViewer_;
    delete checksWindow_;
}

void Program::start() {
    mainWindow_.show();
}

void Program::openGraphWindow() {
    const bool created = graphWindow_.isNull();
    GraphWindow* window = showGraphWindow(graphWindow_, state_.results, numberLocale_);
    if (created) {
        // Its legend label "Μέγιστος Επιτρεπόμενος (10)" opens the nomograph, modal over it.
        QObject::connect(window, &GraphWindow::nomographRequested, window,
                         [window] { help::showNomographWindow(window); });
        if (lastDesign_) window->setSolvedDesign(lastDesign_->problem, lastDesign_->state);
    }
}

void Program::openLoadingShaftWindow() {
    const bool created = loadingShaftWindow_.isNull();
    LoadingShaftWindow* window =
        showLoadingShaftWindow(loadingShaftWindow_, state_.results, numberLocale_);
    if (created && lastDesign_) window->setSolvedDesign(lastDesign_->problem, lastDesign_->outcome);
}

ChecksWindow* Program::openChecksWindow() {
    if (!lastDesign_) return nullptr;
    const bool created = checksWindow_.isNull();
    ChecksWindow* window = showChecksWindow(checksWindow_, numberLocale_);
    if (created) {
        window->showDesign(*lastDesign_);
        // The sizing's proposal goes into the main window's section table, and back out.
        QObject::connect(window->sizingTab(), &SizingTab::applyRequested, &mainWindow_,
                         &MainWindow::applySectionTable);
        QObject::connect(window->sizingTab(), &SizingTab::undoRequested, &mainWindow_,
                         &MainWindow::restoreSectionTable);
    }
    return window;
}

void Program::followSolve(const DiffuserInput& problem, const SolveOutcome& outcome,
                          const SharedState& solvedState) {
    lastDesign_ = SolvedDesign{problem, outcome, solvedState};
    if (checksWindow_) checksWindow_->showDesign(*lastDesign_);
    // The graph window's hydraulic profile places the risers by this Solve's section table.
    if (graphWindow_) graphWindow_->setSolvedDesign(problem, solvedState);
    // The loading-shaft window gives the head on the march balanced to Q beside the Solve's.
    if (loadingShaftWindow_) loadingShaftWindow_->setSolvedDesign(problem, outcome);
}

void Program::saveCalculationReport() {
    const std::optional<ReportSources> sources = calculationReportSources();
    if (!sources) return;
    const QByteArray pdf = renderCalculationReport(calculationReport(*sources));
    saveFile(&mainWindow_,
             {QStringLiteral("calculationReportDialog"),
              QCoreApplication::translate("thalmuro::Program", "Τεχνική Έκθεση (PDF)"),
              QCoreApplication::translate("thalmuro::Program", "Έγγραφα PDF (*.pdf)"),
              QStringLiteral("pdf")},
             calculationReportName(),
             std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

std::optional<ReportSources> Program::calculationReportSources() {
    if (!lastDesign_) return std::nullopt;
    ReportSources sources;
    sources.problem = lastDesign_->problem;
    // The details are not part of the computation: the report takes them as they stand now,
    // edited since the Solve or not.
    sources.problem.details = mainWindow_.projectFiles().details();
    sources.outcome = lastDesign_->outcome;
    sources.state = lastDesign_->state;
    if (checksWindow_) sources.settings = checksWindow_->settings();
    sources.checks = checkDesign(sources.problem, sources.state, sources.outcome, numberLocale_,
                                 sources.settings);
    sources.cross_check = crossCheck(sources.problem, numberLocale_);
    // The conditions go in only when they are this design's and their run has ended.
    if (checksWindow_) {
        const ConditionsTab& tab = *checksWindow_->conditionsTab();
        if (!tab.running() && !tab.resultsOutdated()) {
            std::copy_if(tab.results().begin(), tab.results().end(),
                         std::back_inserter(sources.conditions),
                         [](const ConditionResult& result) { return result.solved; });
        }
    }
    if (loadingShaftWindow_ && !loadingShaftWindow_->pipeLength().trimmed().isEmpty() &&
        !loadingShaftWindow_->depth().trimmed().isEmpty()) {
        sources.shaft = ShaftFigures{loadingShaftWindow_->pipeLength().toStdString(),
                                     loadingShaftWindow_->depth().toStdString()};
    }
    sources.file_name = QFileInfo(mainWindow_.projectFiles().fileName()).fileName().toStdString();
    sources.program_version = THALMURO_VERSION;
    sources.date = QDate::currentDate().toString(Qt::ISODate).toStdString();
    sources.language = interfaceLanguage();
    sources.locale = numberLocale_;
    return sources;
}

QString Program::calculationReportName() {
    const QString problem = mainWindow_.projectFiles().fileName();
    const QString named = problem.isEmpty() ? mainWindow_.lastReportFile() : problem;
    if (named.isEmpty()) {
        return QDir(mainWindow_.reportFiles().reportFolder())
            .filePath(QCoreApplication::translate("thalmuro::Program", "Τεχνική Έκθεση.pdf"));
    }
    const QFileInfo file(named);
    return file.absoluteDir().filePath(file.completeBaseName() + QStringLiteral(".pdf"));
}

}  // namespace thalmuro
