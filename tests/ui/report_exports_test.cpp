// What a Solve lets leave the program from the menu "Διαχυτήρας": the report viewer, which
// follows the reports written, the per-riser results as CSV and the calculation report as a PDF
// document.
#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>
#include <memory>
#include <optional>
#include <vector>

#include "conditions_tab.h"
#include "language.h"
#include "program.h"
#include "project_files.h"
#include "report_files.h"
#include "thalmuro/engine.h"
#include "ui_test_support.h"

using thalmuro::Program;
using thalmuro::testing::control;
using thalmuro::testing::ModalAnswerer;
using thalmuro::testing::nameReport;
using thalmuro::testing::readFile;
using thalmuro::testing::TemporaryHome;

Q_DECLARE_METATYPE(thalmuro::NumberLocale)
Q_DECLARE_METATYPE(thalmuro::Language)

namespace {

// Chooses `path` in the program's file dialog.
ModalAnswerer::Handler chooseFile(const QString& path, QString* suggested = nullptr) {
    return [path, suggested](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        if (suggested != nullptr) *suggested = dialog->selectedFiles().value(0);
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept");
    };
}

}  // namespace

class ReportExportsTest : public QObject {
    Q_OBJECT

    // Solves the form, naming the report `reportName` or cancelling; `failureTold` when the
    // report cannot be written there and a message says so.
    void solve(Program& program, std::optional<QString> reportName, bool failureTold = false) {
        ModalAnswerer answerer;
        answerer.then(nameReport(reportName));
        if (failureTold) answerer.then([](QWidget* message) { message->close(); });
        control<QPushButton>(&program.mainWindow(), "Command1")->click();
        QVERIFY(answerer.allAnswered());
        QCOMPARE(answerer.unexpected(), 0);
    }
    void loadExample(Program& program) {
        auto* check4 = control<QCheckBox>(&program.mainWindow(), "Check4");
        QTest::mouseClick(check4, Qt::LeftButton, {}, check4->rect().center());
    }

  private slots:
    void init() {
        // Reports named without a folder go to the documents folder.
        home_ = std::make_unique<TemporaryHome>();
        QVERIFY(home_->isValid());
        thalmuro::programSettings().remove(thalmuro::ReportFiles::kReportFolderKey);
    }
    void cleanup() {
        thalmuro::setInterfaceLanguage(thalmuro::Language::greek);
        home_.reset();
    }
    QString documents(const QString& name) const { return home_->documents() + "/" + name; }

    // Both entries are disabled at start; the first Solve enables the CSV export, and the
    // viewer waits for a Solve that writes its report.
    void entriesWaitForTheirSolve() {
        Program program(thalmuro::NumberLocale::greek());
        program.start();
        thalmuro::MainWindow& form1 = program.mainWindow();
        auto* view = control<QAction>(&form1, "provoli_anaforas");
        auto* csv = control<QAction>(&form1, "exagogi_apotelesmaton");
        QVERIFY(!view->isEnabled() && !csv->isEnabled());

        loadExample(program);
        solve(program, std::nullopt);
        QVERIFY(!view->isEnabled() && csv->isEnabled());
        solve(program, QString("χωρίς φάκελο/Δοκιμή1.txt"), true);
        QVERIFY(!view->isEnabled());
        solve(program, QString("Δοκιμή1.txt"));
        QVERIFY(view->isEnabled() && csv->isEnabled());
        solve(program, std::nullopt);
        QVERIFY(view->isEnabled());
    }

    // One viewer shows the last report written and follows the next; the report file stays
    // as the Solve wrote it.
    void viewerFollowsTheReports() {
        Program program(thalmuro::NumberLocale::greek());
        program.start();
        thalmuro::MainWindow& form1 = program.mainWindow();
        loadExample(program);
        solve(program, QString("Δοκιμή1.txt"));
        const QByteArray written = readFile(documents("Δοκιμή1.txt"));
        QVERIFY(!written.isEmpty());

        control<QAction>(&form1, "provoli_anaforas")->trigger();
        QPointer<thalmuro::ReportViewer> viewer = program.reportViewer();
        QVERIFY(viewer && viewer->isVisible() && viewer->parent() == nullptr);
        QCOMPARE(viewer->text(), QString::fromStdString(form1.lastReport().text));
        QVERIFY(viewer->text().contains("ΑΠΟΤΕΛΕΣΜΑΤΑ ΥΠΟΛΟΓΙΣΜΟΥ"));
        control<QAction>(&form1, "provoli_anaforas")->trigger();
        QCOMPARE(program.reportViewer(), viewer.data());

        // A Solve that writes no report leaves the viewer as it is; the next report shows.
        control<QLineEdit>(&form1, "Text5")->setText("0,5");
        const QString first = viewer->text();
        solve(program, std::nullopt);
        QCOMPARE(viewer->text(), first);
        solve(program, QString("Δοκιμή2.txt"));
        QVERIFY(viewer->text() != first);
        QVERIFY(viewer->text().contains("0,5"));
        QCOMPARE(viewer->windowTitle(), QString("Προβολή Αναφοράς — Δοκιμή2.txt"));
        QCOMPARE(readFile(documents("Δοκιμή1.txt")), written);
    }

    // The CSV written is the engine's table of the store, in the window's number format under
    // a header in the windows' language, suggested beside the last report under its name.
    void exportsTheResults_data() {
        QTest::addColumn<thalmuro::NumberLocale>("locale");
        QTest::addColumn<QString>("fieldSeparator");
        QTest::addColumn<thalmuro::Language>("language");
        QTest::addColumn<QString>("header");
        const QString greek =
            "ανυψωτήρας;E (m);Cd;ταχύτητα αγωγού (m/s);"
            "ταχύτητα ανυψωτήρα (m/s);παροχή (m³/s);Froude";
        const QString english =
            "riser;E (m);Cd;pipe velocity (m/s);riser velocity (m/s);discharge (m³/s);Froude";
        QTest::newRow("Greek") << thalmuro::NumberLocale::greek() << ";"
                               << thalmuro::Language::greek << greek;
        QTest::newRow("English") << thalmuro::NumberLocale::english() << ","
                                 << thalmuro::Language::english
                                 << QString(english).replace(';', ',');
        QTest::newRow("Greek numbers, English windows")
            << thalmuro::NumberLocale::greek() << ";" << thalmuro::Language::english << english;
    }
    void exportsTheResults() {
        QFETCH(thalmuro::NumberLocale, locale);
        QFETCH(QString, fieldSeparator);
        QFETCH(thalmuro::Language, language);
        QFETCH(QString, header);
        Program program(locale);
        thalmuro::setInterfaceLanguage(language);
        program.start();
        loadExample(program);
        solve(program, QString("Δοκιμή1.txt"));

        QString suggested;
        ModalAnswerer answerer;
        const QString name = QString("ανυψωτήρες ") + QTest::currentDataTag();
        answerer.then(chooseFile(documents(name), &suggested));
        control<QAction>(&program.mainWindow(), "exagogi_apotelesmaton")->trigger();
        QVERIFY(answerer.allAnswered());
        QCOMPARE(answerer.unexpected(), 0);
        QCOMPARE(suggested, documents("Δοκιμή1.csv"));

        const QByteArray csv = readFile(documents(name + ".csv"));
        QCOMPARE(csv, QByteArray::fromStdString(thalmuro::resultsCsv(
                          program.state().results, locale, thalmuro::resultsCsvHeader(language))));
        const QList<QByteArray> lines = csv.split('\n');
        QCOMPARE(QString::fromUtf8(lines[0]), "\uFEFF" + header + "\r");
        QCOMPARE(lines.size(), 16);  // the header, risers 1..14 and the end of the last line
        QCOMPARE(lines[1].split(fieldSeparator.toLatin1()[0]).size(), 7);
        QVERIFY(lines[1].startsWith("1" + fieldSeparator.toUtf8()));
    }

    // The calculation report's entry comes after the design checks' in the menu "Διαχυτήρας"
    // and, like it, waits for the first Solve.
    void calculationReportEntry_data() {
        QTest::addColumn<thalmuro::Language>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("Greek") << thalmuro::Language::greek << "Τεχνική Έκθεση (PDF)…";
        QTest::newRow("English") << thalmuro::Language::english << "Calculation Report (PDF)…";
    }
    void calculationReportEntry() {
        QFETCH(thalmuro::Language, language);
        QFETCH(QString, text);
        thalmuro::setInterfaceLanguage(language);
        Program program(thalmuro::NumberLocale::greek());
        program.start();
        QStringList names;
        for (const QAction* entry : control<QMenu>(&program.mainWindow(), "Thalmuro")->actions())
            names << entry->objectName();
        QCOMPARE(names, (QStringList{"genika_Thalmuro", "provoli_anaforas", "exagogi_apotelesmaton",
                                     "elegxos_sxediasmou", "texniki_ekthesi"}));
        auto* entry = control<QAction>(&program.mainWindow(), "texniki_ekthesi");
        QCOMPARE(entry->text(), text);
        QVERIFY(!entry->isEnabled());

        loadExample(program);
        solve(program, std::nullopt);
        QVERIFY(entry->isEnabled());
    }

    // What the calculation report is made of follows the other windows: the loading shaft's L
    // and Zt once both are typed, the self-cleansing velocity of the design-check window while
    // it is open, the operating conditions it has solved for this design and none of an earlier
    // one.
    void calculationReportTakesTheOtherWindows() {
        Program program(thalmuro::NumberLocale::greek());
        program.start();
        thalmuro::MainWindow& form1 = program.mainWindow();
        QVERIFY(!program.calculationReportSources());
        loadExample(program);
        solve(program, std::nullopt);
        std::optional<thalmuro::ReportSources> sources = program.calculationReportSources();
        QVERIFY(sources);
        QCOMPARE(sources->problem.total_discharge, std::string("0,3528"));
        QCOMPARE(sources->checks.size(), thalmuro::kCheckCount);
        QVERIFY(sources->cross_check);
        QCOMPARE(sources->settings.min_pipe_velocity, thalmuro::kDefaultSelfCleansingVelocity);
        QVERIFY(sources->conditions.empty());
        QVERIFY(!sources->shaft);
        QCOMPARE(sources->file_name, std::string());
        QVERIFY(QDate::fromString(QString::fromStdString(sources->date), Qt::ISODate).isValid());
        QCOMPARE(sources->language, thalmuro::Language::greek);
        QCOMPARE(sources->locale.decimal_separator, std::string(","));
        // The project's details as they stand when the report is made, edited after the Solve.
        QCOMPARE(sources->problem.details.title, std::string());
        {
            ModalAnswerer answerer;
            answerer.then([](QWidget* dialog) {
                control<QLineEdit>(dialog, "detailsTitleBox")->setText("Διαχυτήρας Ψαθόπυργου");
                control<QDialogButtonBox>(dialog, "detailsButtons")
                    ->button(QDialogButtonBox::Ok)
                    ->click();
            });
            control<QAction>(&form1, "arxeio_idiotites_ergou")->trigger();
            QVERIFY(answerer.allAnswered());
        }
        QCOMPARE(program.calculationReportSources()->problem.details.title,
                 std::string("Διαχυτήρας Ψαθόπυργου"));

        control<QPushButton>(&form1, "Command3")->click();
        thalmuro::LoadingShaftWindow* shaft = program.loadingShaftWindow();
        control<QLineEdit>(shaft, "Text1")->setText("1200");
        QVERIFY(!program.calculationReportSources()->shaft);
        control<QLineEdit>(shaft, "Text2")->setText("12,5");
        const std::optional<thalmuro::ShaftFigures> figures =
            program.calculationReportSources()->shaft;
        QVERIFY(figures);
        QCOMPARE(figures->length, std::string("1200"));
        QCOMPARE(figures->depth, std::string("12,5"));

        control<QAction>(&form1, "elegxos_sxediasmou")->trigger();
        QPointer<thalmuro::ChecksWindow> checks = program.checksWindow();
        auto* velocity = control<QLineEdit>(checks, "taxytita_aftokatharismou");
        velocity->selectAll();
        QTest::keyClicks(velocity, "0,9");
        sources = program.calculationReportSources();
        QCOMPARE(sources->settings.min_pipe_velocity, 0.9);
        const std::vector<thalmuro::CheckResult> atThatVelocity =
            thalmuro::checkDesign(sources->problem, sources->state, sources->outcome,
                                  thalmuro::NumberLocale::greek(), {0.9});
        QCOMPARE(sources->checks.size(), atThatVelocity.size());
        for (std::size_t i = 0; i < atThatVelocity.size(); ++i)
            QVERIFY(sources->checks[i].verdict == atThatVelocity[i].verdict);

        thalmuro::ConditionsTab* tab = checks->conditionsTab();
        QSignalSpy finished(tab, &thalmuro::ConditionsTab::runFinished);
        control<QPushButton>(tab, "ypologismos")->click();
        QVERIFY(finished.wait(60000));
        QCOMPARE(tab->results().size(), std::size_t{5});
        QCOMPARE(program.calculationReportSources()->conditions.size(), std::size_t{5});

        // Another Solve: the conditions shown are an earlier design's.
        control<QLineEdit>(&form1, "Text5")->setText("0,5");
        solve(program, std::nullopt);
        sources = program.calculationReportSources();
        QCOMPARE(sources->problem.total_discharge, std::string("0,5"));
        QVERIFY(sources->conditions.empty());
        QVERIFY(sources->shaft);

        checks->close();
        QTRY_VERIFY(checks.isNull());
        QCOMPARE(program.calculationReportSources()->settings.min_pipe_velocity,
                 thalmuro::kDefaultSelfCleansingVelocity);
    }

    // Chosen, it offers the open problem file's name, else the last report's, with ".pdf" in
    // that file's folder, else a name of its own in the folder where reports go; it writes the
    // PDF document where the user says, or tells why it could not and leaves no file. The text
    // report stays as the Solve wrote it.
    void writesTheCalculationReport_data() {
        QTest::addColumn<thalmuro::Language>("language");
        QTest::addColumn<QString>("problemFile");  // opened before the Solve; empty for none
        QTest::addColumn<QString>("report");       // written by the Solve; empty for none
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("failure");  // the reason told; empty when written
        const auto greek = thalmuro::Language::greek;
        QTest::newRow("nothing saved") << greek << ""
                                       << ""
                                       << "Τεχνική Έκθεση.pdf"
                                       << "έκθεση.pdf"
                                       << "";
        QTest::newRow("nothing saved, English windows") << thalmuro::Language::english << ""
                                                        << ""
                                                        << "Calculation Report.pdf"
                                                        << "έκθεση.pdf"
                                                        << "";
        QTest::newRow("beside the report") << greek << ""
                                           << "Δοκιμή1.txt"
                                           << "Δοκιμή1.pdf"
                                           << "έκθεση.pdf"
                                           << "";
        QTest::newRow("beside the problem file") << greek << "έργο/διαχυτήρας.json"
                                                 << "Δοκιμή1.txt"
                                                 << "έργο/διαχυτήρας.pdf"
                                                 << "έκθεση.pdf"
                                                 << "";
        QTest::newRow("missing folder") << greek << ""
                                        << "Δοκιμή1.txt"
                                        << "Δοκιμή1.pdf"
                                        << "χωρίς φάκελο/έκθεση.pdf"
                                        << "Ο φάκελος που δόθηκε δεν υπάρχει.";
    }
    void writesTheCalculationReport() {
        QFETCH(thalmuro::Language, language);
        QFETCH(QString, problemFile);
        QFETCH(QString, report);
        QFETCH(QString, suggested);
        QFETCH(QString, chosen);
        QFETCH(QString, failure);
        thalmuro::setInterfaceLanguage(language);
        Program program(thalmuro::NumberLocale::greek());
        program.start();
        if (problemFile.isEmpty()) {
            loadExample(program);
        } else {
            QVERIFY(QDir(home_->documents()).mkpath(QFileInfo(problemFile).path()));
            thalmuro::DiffuserInput problem =
                thalmuro::workedExample(thalmuro::NumberLocale::greek());
            problem.flow_mode = thalmuro::FlowMode::standard;
            thalmuro::testing::writeFile(documents(problemFile),
                                         QByteArray::fromStdString(thalmuro::problemText(problem)));
            QVERIFY(program.mainWindow().projectFiles().openFile(documents(problemFile)));
        }
        solve(program, report.isEmpty() ? std::nullopt : std::optional<QString>(report));
        const QString reportFile = program.mainWindow().lastReportFile();
        const QByteArray reportBytes = readFile(reportFile);

        QString offered;
        QString message;
        ModalAnswerer answerer;
        answerer.then(chooseFile(documents(chosen), &offered));
        if (!failure.isEmpty()) {
            answerer.then([&message](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                QVERIFY(box);
                message = box->text();
                box->accept();
            });
        }
        control<QAction>(&program.mainWindow(), "texniki_ekthesi")->trigger();
        QVERIFY(answerer.allAnswered());
        QCOMPARE(answerer.unexpected(), 0);
        QCOMPARE(offered, documents(suggested));

        const QByteArray pdf = readFile(documents(chosen));
        if (failure.isEmpty()) {
            QVERIFY2(pdf.startsWith("%PDF-"), pdf.left(16).constData());
        } else {
            QCOMPARE(message, "Το αρχείο «έκθεση.pdf» δεν γράφτηκε.\n" + failure);
            QVERIFY(!QFileInfo::exists(documents(chosen)));
        }
        QCOMPARE(program.mainWindow().lastReportFile(), reportFile);
        QCOMPARE(readFile(reportFile), reportBytes);
    }

  private:
    std::unique_ptr<TemporaryHome> home_;
};

QTEST_MAIN(ReportExportsTest)
#include "report_exports_test.moc"
