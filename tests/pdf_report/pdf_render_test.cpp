// The calculation report drawn as a PDF document. Reports are made up here (the real content is
// tested with its own code) and the documents read back with poppler's tools: pdftotext for the
// text of every page, pdffonts for the fonts, pdfinfo for the properties. Those tools do not
// run under Wine: there only what the bytes themselves show is checked, the rest is skipped.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QHashSeed>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "calculation_report.h"
#include "pdf_render.h"
#include "report_document.h"
#include "thalmuro/engine.h"
#include "thalmuro/wording.h"

namespace thalmuro {
namespace {

// A case of a table of cases is named by its name when a test of it fails.
template <class Case, class = decltype(std::declval<const Case&>().name)>
std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.name;
}

// A report's text as Qt's.
QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// ---- Reports made up for the tests ---------------------------------------------------------

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();

CalculationReport greekReport() {
    CalculationReport report;
    report.title = "Υδραυλικός υπολογισμός διαχυτήρα";
    report.running_header = "Αγωγός διάθεσης Θερμαϊκού — Διαχυτήρας Α";
    report.page_label = "Σελίδα %1 από %2";
    report.author = "Γ. Παπαδόπουλος";
    report.locale = NumberLocale::greek();
    return report;
}

CalculationReport englishReport() {
    CalculationReport report;
    report.title = "Hydraulic design of the diffuser";
    report.running_header = "Thermaikos outfall — Diffuser A";
    report.page_label = "Page %1 of %2";
    report.author = "G. Papadopoulos";
    report.locale = NumberLocale::english();
    return report;
}

// "R007": a mark that names one row, with three digits so that no mark holds another.
std::string rowMark(long row) {
    const std::string digits = formatCount(row);
    return "R" + std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
}

// Paragraphs of a few lines each, numbered so that each can be found.
void addParagraphs(CalculationReport& report, int count) {
    for (int i = 1; i <= count; ++i) {
        report.blocks.push_back(ReportParagraph{
            "Παράγραφος " + formatCount(i) +
                ": η παροχή κατανέμεται στους ανυψωτήρες ώστε η αραίωση να είναι ομοιόμορφη "
                "κατά μήκος του διαχυτήρα, and the densimetric Froude number of every port "
                "stays above one, so that sea water does not enter the risers.",
            false});
    }
}

// A table of `rows` rows: with headings, the riser, its distance and its discharge and a note
// of two lines; without them, names and values.
ReportTable longTable(int rows, bool withHeadings) {
    ReportTable table;
    if (withHeadings) {
        table.headings = {"Ανυψωτήρας", "Απόσταση\nm", "Παροχή\nm³/s", "Σημείωση"};
        table.widths = {1.0, 1.0, 1.0, 2.0};
        table.numeric = {false, true, true, false};
    } else {
        table.widths = {2.0, 1.0};
    }
    for (int i = 1; i <= rows; ++i) {
        const std::string mark = rowMark(i);
        if (withHeadings) {
            table.rows.push_back(
                {mark, formatPattern(4.0 * i, "0.0", NumberLocale::greek()),
                 formatPattern(0.0252 + 0.0001 * i, "0.0000", NumberLocale::greek()),
                 "σειρά " + mark + "\nτέλος " + mark});
        } else {
            table.rows.push_back(
                {"Μέγεθος " + mark, formatPattern(0.5 * i, "0.00", NumberLocale::greek())});
        }
    }
    return table;
}

ReportSeries series(std::string name, ReportSeries::Style style, std::vector<double> x,
                    std::vector<double> y, ReportColour colour = {0x1F, 0x4E, 0x9A}) {
    ReportSeries s;
    s.name = std::move(name);
    s.style = style;
    s.colour = colour;
    s.width = style == ReportSeries::Style::line ? 1.2 : 0.8;
    s.x = std::move(x);
    s.y = std::move(y);
    return s;
}

// A chart over risers 1 to 101 with values from 0 to 1: its horizontal marks are 0, 20 … 100.
ReportChart riserChart(std::string title, bool reversed) {
    ReportChart chart;
    chart.title = std::move(title);
    chart.x_axis = "Ανυψωτήρας";
    chart.y_axis = "Λόγος παροχής q/q̄";
    chart.whole_x = true;
    chart.x_reversed = reversed;
    std::vector<double> x;
    std::vector<double> y;
    for (int i = 1; i <= 101; ++i) {
        x.push_back(i);
        y.push_back(0.5 + 0.5 * std::sin(i / 10.0));
    }
    chart.series.push_back(series("Παροχή ανυψωτήρα", ReportSeries::Style::line, x, y));
    chart.series.push_back(series("Όριο +10 %", ReportSeries::Style::dashed, {1, 101}, {0.9, 0.9},
                                  {0xC0, 0x20, 0x20}));
    chart.series.push_back(series("Μετρήσεις", ReportSeries::Style::marks, {10, 50, 90},
                                  {0.2, 0.4, 0.6}, {0x20, 0x80, 0x20}));
    return chart;
}

// ---- Reading the documents back ------------------------------------------------------------

#ifdef _WIN32
constexpr bool kPopplerRuns = false;
#else
constexpr bool kPopplerRuns = true;
#endif

// Runs one of poppler's tools on the document and gives what it wrote.
QString poppler(const QString& tool, QStringList arguments, const QByteArray& pdf) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("report.pdf"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(pdf) != pdf.size()) {
        ADD_FAILURE() << "cannot write " << file.toStdString();
        return {};
    }
    out.close();
    arguments.replace(arguments.indexOf(QStringLiteral("FILE")), file);
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " failed (poppler-utils, which "
                      << "tools/install-deps.sh installs): "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of every page, as pdftotext lays it out.
std::vector<QString> pageTexts(const QByteArray& pdf) {
    QStringList pages =
        poppler(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), QStringLiteral("FILE"), QStringLiteral("-")}, pdf)
            .split(QLatin1Char('\f'));
    // Every page ends in a form feed: the text after the last is empty.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return {pages.begin(), pages.end()};
}

// The page (from 1) that holds `text`, 0 when none does.
int pageOf(const std::vector<QString>& pages, const QString& text) {
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (pages[p].contains(text)) return static_cast<int>(p) + 1;
    }
    return 0;
}

// A word of a page and the top and bottom of its box, in points from the top of the page.
struct PlacedWord {
    QString text;
    double top = 0.0;
    double bottom = 0.0;
};

struct PlacedPage {
    double height = 0.0;
    std::vector<PlacedWord> words;
};

// The words of every page with their boxes, as pdftotext finds them.
std::vector<PlacedPage> pageWords(const QByteArray& pdf) {
    const QString html =
        poppler(QStringLiteral("pdftotext"),
                {QStringLiteral("-bbox"), QStringLiteral("FILE"), QStringLiteral("-")}, pdf);
    static const QRegularExpression item(QString::fromLatin1(
        R"re(<page width="[^"]*" height="([^"]*)"|<word xMin="[^"]*" yMin="([^"]*)" )re"
        R"re(xMax="[^"]*" yMax="([^"]*)">([^<]*)</word>)re"));
    const auto number = [](const QString& text) {
        return readLocaleNumber(text.toStdString(), NumberLocale::english()).value_or(kNaN);
    };
    std::vector<PlacedPage> pages;
    for (QRegularExpressionMatchIterator it = item.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(0).startsWith(QLatin1String("<page"))) {
            pages.push_back({number(match.captured(1)), {}});
        } else if (!pages.empty()) {
            pages.back().words.push_back(
                {match.captured(4), number(match.captured(2)), number(match.captured(3))});
        }
    }
    return pages;
}

// On every page the topmost line is the running header and the lowest the page label; every
// other word stands below the header and ends 20 mm above the foot of the page, above the page
// label: nothing of the body runs into the header, the footer or the bottom margin.
void expectBodyBetweenHeaderAndFooter(const QByteArray& pdf, const CalculationReport& report) {
    const std::vector<PlacedPage> pages = pageWords(pdf);
    ASSERT_FALSE(pages.empty());
    const QString count = q(formatCount(static_cast<long>(pages.size())));
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const std::vector<PlacedWord>& words = pages[p].words;
        ASSERT_GE(words.size(), 2u) << "page " << p + 1;
        double headerTop = words.front().top;
        double footerTop = words.front().top;
        for (const PlacedWord& word : words) {
            headerTop = std::min(headerTop, word.top);
            footerTop = std::max(footerTop, word.top);
        }
        const double bodyBottom = std::min(footerTop, pages[p].height - 20.0 * 72.0 / 25.4);
        QStringList header;
        QStringList footer;
        double headerBottom = headerTop;
        for (const PlacedWord& word : words) {
            if (word.top == headerTop) {
                header.append(word.text);
                headerBottom = std::max(headerBottom, word.bottom);
            }
        }
        for (const PlacedWord& word : words) {
            if (word.top == footerTop) {
                footer.append(word.text);
            } else if (word.top != headerTop) {
                EXPECT_GE(word.top, headerBottom)
                    << "page " << p + 1 << ": " << word.text.toStdString();
                EXPECT_LE(word.bottom, bodyBottom)
                    << "page " << p + 1 << ": " << word.text.toStdString();
            }
        }
        EXPECT_EQ(header.join(QLatin1Char(' ')), q(report.running_header)) << "page " << p + 1;
        EXPECT_EQ(footer.join(QLatin1Char(' ')),
                  q(report.page_label)
                      .replace(QStringLiteral("%1"), q(formatCount(static_cast<long>(p + 1))))
                      .replace(QStringLiteral("%2"), count));
    }
}

// The lines of a text that hold `text`.
QStringList linesWith(const QString& page, const QString& text) {
    return page.split(QLatin1Char('\n')).filter(text);
}

// How many pages the document's page tree holds: its page objects.
int pageObjects(const QByteArray& pdf) {
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    int count = 0;
    for (QRegularExpressionMatchIterator it = page.globalMatch(QString::fromLatin1(pdf));
         it.hasNext(); it.next())
        ++count;
    return count;
}

// The fonts the document names, without the tag of their subset: "ABCDEF+DejaVuSans" is
// "DejaVuSans".
QSet<QString> baseFonts(const QByteArray& pdf) {
    static const QRegularExpression font(
        QStringLiteral("/BaseFont\\s*/(?:[A-Z]{6}\\+)?([^\\s/<>\\[\\]()]+)"));
    QSet<QString> names;
    for (const QRegularExpressionMatch& match : font.globalMatch(QString::fromLatin1(pdf)))
        names.insert(match.captured(1));
    return names;
}

// The tests that read the document back with poppler's tools.
template <class Base>
class ReadBack : public Base {
  protected:
    void SetUp() override {
        if (!kPopplerRuns) GTEST_SKIP() << "poppler's tools do not run under Wine";
    }
};

// The two faces of the report, by the names the document gives them.
const QSet<QString> kRegular{QStringLiteral("DejaVuSans")};
const QSet<QString> kBoth{QStringLiteral("DejaVuSans"), QStringLiteral("DejaVuSans-Bold")};

// ---- The bytes -----------------------------------------------------------------------------

struct BytesCase {
    const char* name;
    CalculationReport report;
    int pages;  // exactly, or at least when `atLeast`
    bool atLeast;
    QSet<QString> faces;
};

class DocumentBytes : public ::testing::TestWithParam<BytesCase> {};

// A PDF document of A4 pages drawn in vector graphics, with the faces it uses embedded as font
// files and no other font named; drawn again, the same bytes (no date, nothing random).
TEST_P(DocumentBytes, PdfWithItsPagesAndEmbeddedFaces) {
    const BytesCase& c = GetParam();
    const QByteArray pdf = renderCalculationReport(c.report);
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    const int pages = pageObjects(pdf);
    if (c.atLeast) {
        EXPECT_GE(pages, c.pages);
    } else {
        EXPECT_EQ(pages, c.pages);
    }
    const QRegularExpression count(QStringLiteral("/Type\\s*/Pages\\b[^>]*/Count\\s+(\\d+)"));
    EXPECT_EQ(count.match(QString::fromLatin1(pdf)).captured(1).toInt(), pages);
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 595"));
    // Text and charts are drawn as vector graphics: no picture stands in for any of them.
    EXPECT_FALSE(QString::fromLatin1(pdf).contains(
        QRegularExpression(QStringLiteral("/Subtype\\s*/Image"))));
    EXPECT_EQ(baseFonts(pdf), c.faces);
    EXPECT_EQ(pdf.count("/FontFile2"), c.faces.size());
    // Qt's hash tables are seeded at random for every run of a program; drawn under other
    // seeds, as in other runs, the document stays the same.
    for (int run = 0; run < 6; ++run) {
        QHashSeed::resetRandomGlobalSeed();
        EXPECT_EQ(renderCalculationReport(c.report), pdf) << "run " << run;
    }
}

BytesCase longTableCase() {
    CalculationReport report = greekReport();
    report.blocks.push_back(longTable(150, true));
    report.blocks.push_back(riserChart("Κατανομή της παροχής", true));
    return {"table_and_chart", report, 3, true, kBoth};
}

BytesCase shortCase() {
    CalculationReport report = englishReport();
    report.blocks.push_back(ReportHeading{"Method", 1});
    report.blocks.push_back(ReportParagraph{"One paragraph.", false});
    return {"short", report, 1, false, kBoth};
}

INSTANTIATE_TEST_SUITE_P(Cases, DocumentBytes,
                         ::testing::Values(BytesCase{"empty", CalculationReport{}, 1, false, {}},
                                           shortCase(), longTableCase()),
                         [](const ::testing::TestParamInfo<BytesCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- Text ----------------------------------------------------------------------------------

struct TextCase {
    const char* name;
    CalculationReport report;
    std::vector<std::string> shown;                               // each found in the text
    std::vector<std::pair<std::string, std::string>> sameLine;    // found on one line
    std::vector<std::pair<std::string, std::string>> otherLines;  // never on one line
};

class TextBack : public ReadBack<::testing::TestWithParam<TextCase>> {};

// Every text of the report comes back, Greek letters and all: the title, the headings, the
// paragraphs with their line feeds, the tables' headings and cells, a list's names beside their
// values, the charts' titles, axis titles, marks and legends.
TEST_P(TextBack, EveryTextComesBack) {
    const TextCase& c = GetParam();
    const std::vector<QString> pages = pageTexts(renderCalculationReport(c.report));
    QString all;
    for (const QString& page : pages)
        all += page;
    for (const std::string& text : c.shown)
        EXPECT_TRUE(all.contains(q(text))) << text;
    for (const auto& [first, second] : c.sameLine) {
        bool together = false;
        for (const QString& line : linesWith(all, q(first)))
            together = together || line.contains(q(second));
        EXPECT_TRUE(together) << first << " / " << second;
    }
    for (const auto& [first, second] : c.otherLines) {
        EXPECT_FALSE(linesWith(all, q(first)).isEmpty()) << first;
        for (const QString& line : linesWith(all, q(first)))
            EXPECT_FALSE(line.contains(q(second))) << first << " / " << second;
    }
}

TextCase greekText() {
    CalculationReport report = greekReport();
    ReportTable inputs;
    inputs.widths = {2.0, 1.0};
    inputs.rows = {{"Συνολική παροχή Q", "0,3528 m³/s"}, {"Αριθμός ανυψωτήρων", "14"}};
    ReportTable results;
    results.headings = {"Ανυψωτήρας", "Ειδική ενέργεια E\nm", "Παροχή q\nm³/s"};
    results.numeric = {false, true, true};
    results.rows = {{"1", "3,0712", "0,0241"}, {"14", "3,1957", "0,0263"}};
    report.blocks = {
        ReportHeading{"1. Δεδομένα", 1},
        inputs,
        ReportHeading{"1.1 Μέθοδος υπολογισμού", 2},
        ReportParagraph{"Η ενέργεια υπολογίζεται βήμα προς βήμα.\nΟ συντελεστής Cd ακολουθεί.",
                        false},
        ReportParagraph{"Ο σχεδιασμός πληροί όλους τους ελέγχους.", true},
        results,
        riserChart("Κατανομή της παροχής", false),
    };
    return {"greek",
            report,
            {"Υδραυλικός υπολογισμός διαχυτήρα", "1. Δεδομένα", "1.1 Μέθοδος υπολογισμού",
             "Ο σχεδιασμός πληροί όλους τους ελέγχους.", "Ανυψωτήρας", "Ειδική ενέργεια E", "m³/s",
             "3,1957", "Κατανομή της παροχής", "Λόγος παροχής q/q̄", "Παροχή ανυψωτήρα",
             "Όριο +10 %", "Μετρήσεις", "0,4", "0,8"},
            {{"Συνολική παροχή Q", "0,3528 m³/s"}, {"Αριθμός ανυψωτήρων", "14"}},
            {{"Η ενέργεια υπολογίζεται βήμα προς βήμα.", "Ο συντελεστής Cd ακολουθεί."}}};
}

TextCase englishText() {
    CalculationReport report = englishReport();
    ReportTable inputs;
    inputs.rows = {{"Total discharge Q", "0.3528 m³/s"}, {"Manning's n", "0.0100"}};
    ReportChart chart;
    chart.title = "Hydraulic profile";
    chart.x_axis = "Distance from the seaward end, m";
    chart.y_axis = "Level, m";
    chart.series.push_back(series("Hydraulic grade line", ReportSeries::Style::line,
                                  {0, 250, 500, 800}, {1.2, 1.5, 1.9, 2.4}));
    chart.series.push_back(series("Sea level", ReportSeries::Style::dashed, {0, 800}, {0, 0}));
    report.blocks = {
        ReportHeading{"Inputs", 1},
        inputs,
        ReportParagraph{"Each riser is sized in turn.\nThe last one closes the balance.", false},
        chart,
    };
    return {"english",
            report,
            {"Hydraulic design of the diffuser", "Inputs", "Hydraulic profile",
             "Distance from the seaward end, m", "Level, m", "Hydraulic grade line", "Sea level",
             "0.5", "1.5", "800"},
            {{"Total discharge Q", "0.3528 m³/s"}, {"Manning's n", "0.0100"}},
            {{"Each riser is sized in turn.", "The last one closes the balance."}}};
}

// A legend of many entries wraps onto further rows; every name comes back whole.
TextCase longLegend() {
    CalculationReport report = greekReport();
    ReportChart chart = riserChart("Πολλές σειρές", false);
    for (int i = 1; i <= 12; ++i) {
        chart.series.push_back(
            series("Συνθήκη λειτουργίας " + formatCount(i) +
                       " (Q = " + formatPattern(0.1 * i, "0.00", NumberLocale::greek()) + " m³/s)",
                   ReportSeries::Style::line, {1, 101}, {0.1, 0.02 * i}));
    }
    report.blocks = {chart};
    std::vector<std::string> names;
    for (const ReportSeries& s : chart.series)
        names.push_back(s.name);
    return {"long_legend", report, names, {}, {}};
}

INSTANTIATE_TEST_SUITE_P(Cases, TextBack,
                         ::testing::Values(greekText(), englishText(), longLegend()),
                         [](const ::testing::TestParamInfo<TextCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- Pages ---------------------------------------------------------------------------------

struct LabelCase {
    const char* name;
    CalculationReport report;
    int paragraphs;
    int minPages;
    int maxPages;
};

class PageLabels : public ReadBack<::testing::TestWithParam<LabelCase>> {};

// Every page carries the running header and "page K of N", N the document's page count.
TEST_P(PageLabels, EveryPageNumberedOutOfTheCount) {
    const LabelCase& c = GetParam();
    CalculationReport report = c.report;
    addParagraphs(report, c.paragraphs);
    const QByteArray pdf = renderCalculationReport(report);
    const std::vector<QString> pages = pageTexts(pdf);
    const int count = static_cast<int>(pages.size());
    EXPECT_EQ(count, pageObjects(pdf));
    EXPECT_GE(count, c.minPages);
    EXPECT_LE(count, c.maxPages);
    expectBodyBetweenHeaderAndFooter(pdf, report);
    for (int k = 1; k <= count; ++k) {
        const QString& page = pages[static_cast<std::size_t>(k - 1)];
        const QString label = q(report.page_label)
                                  .replace(QStringLiteral("%1"), q(formatCount(k)))
                                  .replace(QStringLiteral("%2"), q(formatCount(count)));
        EXPECT_TRUE(page.contains(label)) << "page " << k << ": " << page.toStdString();
        EXPECT_TRUE(page.contains(q(report.running_header))) << "page " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageLabels,
    ::testing::Values(LabelCase{"one_greek_page", greekReport(), 3, 1, 1},
                      LabelCase{"many_greek_pages", greekReport(), 60, 3, 20},
                      LabelCase{"many_english_pages", englishReport(), 40, 2, 20}),
    [](const ::testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

struct WholeCase {
    const char* name;
    Language language;
    NumberLocale locale;
    std::string conditions;
};

class TableWords : public ReadBack<::testing::TestWithParam<WholeCase>> {};

// The tables of the operating conditions, the widest of the report, keep every number and every
// word of their headings whole in both languages, in a smaller size or on a page turned on its
// side where they must; every page keeps its header and footer whichever way it stands.
TEST_P(TableWords, ComeWholeInTheConditionsTables) {
    const WholeCase& c = GetParam();
    ReportSources sources;
    sources.problem = workedExample(c.locale);
    sources.outcome = Solve(sources.problem, sources.state, c.locale);
    sources.checks = checkDesign(sources.problem, sources.state, sources.outcome, c.locale);
    const auto conditions = parseConditionSpec(c.conditions, sources.problem, c.locale);
    ASSERT_TRUE(std::holds_alternative<std::vector<OperatingCondition>>(conditions));
    sources.conditions = solveConditions(
        sources.problem, std::get<std::vector<OperatingCondition>>(conditions), c.locale, {}, 1);
    sources.file_name = "outfall.json";
    sources.language = c.language;
    sources.locale = c.locale;
    const CalculationReport report = calculationReport(sources);

    const std::string first = reportText(ReportText::column_condition, c.language);
    std::set<QString> words;
    int tables = 0;
    for (const ReportBlock& block : report.blocks) {
        const auto* table = std::get_if<ReportTable>(&block);
        if (table == nullptr || table->headings.empty() || table->headings.front() != first)
            continue;
        ++tables;
        std::vector<std::string> texts = table->headings;
        for (const std::vector<std::string>& row : table->rows)
            texts.insert(texts.end(), row.begin(), row.end());
        for (const std::string& text : texts) {
            for (const QString& word :
                 q(text).split(QRegularExpression(QStringLiteral("[ \n]")), Qt::SkipEmptyParts))
                words.insert(word);
        }
    }
    ASSERT_EQ(tables, 2);

    const QByteArray pdf = renderCalculationReport(report);
    const std::vector<PlacedPage> pages = pageWords(pdf);
    for (const QString& word : words) {
        bool whole = false;
        for (const PlacedPage& page : pages) {
            for (const PlacedWord& placed : page.words)
                whole = whole || placed.text.contains(word);
        }
        EXPECT_TRUE(whole) << word.toStdString();
    }
    expectBodyBetweenHeaderAndFooter(pdf, report);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableWords,
    ::testing::Values(WholeCase{"greek", Language::greek, NumberLocale::greek(),
                                "Q=0.1..0.5/5;drho=0.02,0.0307"},
                      WholeCase{"english_large_flows", Language::english, NumberLocale::english(),
                                "Q=0.0001,50;drho=0.00001,0.05"},
                      WholeCase{"greek_words_decimal_point", Language::greek,
                                NumberLocale::english(), "Q=0.05,12.5"}),
    [](const ::testing::TestParamInfo<WholeCase>& info) { return std::string(info.param.name); });

struct TableCase {
    const char* name;
    bool headings;
    int rows;
};

class LongTables : public ReadBack<::testing::TestWithParam<TableCase>> {};

// A table over three pages and more: its heading row stands at the top of every page it runs
// onto, above the page's first row; every row comes once, in order, with both lines of its
// note on one page (a row never splits).
TEST_P(LongTables, HeadingRowOnEveryPageEveryRowOnce) {
    const TableCase& c = GetParam();
    CalculationReport report = greekReport();
    report.blocks.push_back(ReportParagraph{"Τα αποτελέσματα κάθε ανυψωτήρα:", false});
    report.blocks.push_back(longTable(c.rows, c.headings));
    report.blocks.push_back(ReportParagraph{"Τέλος του πίνακα.", false});
    const QByteArray pdf = renderCalculationReport(report);
    const std::vector<QString> pages = pageTexts(pdf);
    ASSERT_GE(pages.size(), 3u);
    expectBodyBetweenHeaderAndFooter(pdf, report);

    int previousPage = 1;
    for (int row = 1; row <= c.rows; ++row) {
        const QString mark = q(rowMark(row));
        int occurrences = 0;
        for (const QString& page : pages)
            occurrences += static_cast<int>(page.count(mark));
        // A note holds its row's mark twice, on two lines.
        EXPECT_EQ(occurrences, c.headings ? 3 : 1) << mark.toStdString();
        const int page = pageOf(pages, mark);
        EXPECT_GE(page, previousPage) << mark.toStdString();
        previousPage = page;
        if (c.headings) {
            EXPECT_EQ(pageOf(pages, QStringLiteral("τέλος ") + mark), page) << mark.toStdString();
        }
    }
    if (!c.headings) return;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const QString& page = pages[p];
        const qsizetype firstRow = page.indexOf(QRegularExpression(QStringLiteral("R\\d{3}")));
        if (firstRow < 0) continue;
        const qsizetype heading = page.indexOf(QStringLiteral("Ανυψωτήρας"));
        EXPECT_GE(heading, 0) << "page " << p + 1;
        EXPECT_LT(heading, firstRow) << "page " << p + 1;
        EXPECT_TRUE(page.contains(QStringLiteral("Σημείωση"))) << "page " << p + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LongTables,
                         ::testing::Values(TableCase{"with_headings", true, 150},
                                           TableCase{"names_and_values", false, 160}),
                         [](const ::testing::TestParamInfo<TableCase>& info) {
                             return std::string(info.param.name);
                         });

// What follows a heading: its first texts must stand on the heading's page.
struct FollowerCase {
    const char* name;
    std::vector<ReportBlock> blocks;
    std::vector<std::string> firstTexts;
};

class HeadingAtPageFoot : public ReadBack<::testing::TestWithParam<FollowerCase>> {};

// Headings pushed down a page a line at a time, past its foot: a heading never stays at the
// foot of a page without the start of the block it heads, but goes to the next page with it.
TEST_P(HeadingAtPageFoot, GoesToTheNextPageWithItsBlock) {
    const FollowerCase& c = GetParam();
    const QString heading = QStringLiteral("ΕΝΟΤΗΤΑ ΔΟΚΙΜΗΣ");
    std::set<int> headingPages;
    for (int lines = 10; lines <= 70; ++lines) {
        CalculationReport report = greekReport();
        for (int i = 1; i <= lines; ++i)
            report.blocks.push_back(ReportParagraph{"Γραμμή " + formatCount(i), false});
        report.blocks.push_back(ReportHeading{heading.toStdString(), 1});
        report.blocks.insert(report.blocks.end(), c.blocks.begin(), c.blocks.end());
        const std::vector<QString> pages = pageTexts(renderCalculationReport(report));
        const int page = pageOf(pages, heading);
        ASSERT_GT(page, 0);
        headingPages.insert(page);
        for (const std::string& text : c.firstTexts)
            EXPECT_EQ(pageOf(pages, q(text)), page) << lines << " lines before it: " << text;
    }
    // The heading went past the foot of the first page.
    EXPECT_TRUE(headingPages.count(1) && headingPages.count(2));
}

std::vector<ReportBlock> paragraphFollows() {
    return {
        ReportParagraph{"ΑΡΧΗ ΕΝΟΤΗΤΑΣ, η πρώτη γραμμή της παραγράφου.\n"
                        "ΔΕΥΤΕΡΗ ΓΡΑΜΜΗ της παραγράφου.\nΚαι μια τρίτη γραμμή.",
                        false}};
}

std::vector<ReportBlock> tableFollows() {
    ReportTable table;
    table.headings = {"ΑΡΧΗ ΕΝΟΤΗΤΑΣ", "Τιμή"};
    table.rows = {{"ΠΡΩΤΗ ΓΡΑΜΜΗ", "1"}, {"Δεύτερη", "2"}, {"Τρίτη", "3"}};
    return {table};
}

std::vector<ReportBlock> chartFollows() {
    return {riserChart("ΑΡΧΗ ΕΝΟΤΗΤΑΣ", false)};
}

std::vector<ReportBlock> subheadingFollows() {
    return {ReportHeading{"ΑΡΧΗ ΕΝΟΤΗΤΑΣ", 2},
            ReportParagraph{"ΠΡΩΤΗ ΓΡΑΜΜΗ της υποενότητας.", false}};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeadingAtPageFoot,
    ::testing::Values(
        FollowerCase{"paragraph", paragraphFollows(), {"ΑΡΧΗ ΕΝΟΤΗΤΑΣ", "ΔΕΥΤΕΡΗ ΓΡΑΜΜΗ"}},
        FollowerCase{"table", tableFollows(), {"ΑΡΧΗ ΕΝΟΤΗΤΑΣ", "ΠΡΩΤΗ ΓΡΑΜΜΗ"}},
        FollowerCase{"chart", chartFollows(), {"ΑΡΧΗ ΕΝΟΤΗΤΑΣ", "Παροχή ανυψωτήρα"}},
        FollowerCase{"subheading", subheadingFollows(), {"ΑΡΧΗ ΕΝΟΤΗΤΑΣ", "ΠΡΩΤΗ ΓΡΑΜΜΗ"}}),
    [](const ::testing::TestParamInfo<FollowerCase>& info) {
        return std::string(info.param.name);
    });

// ---- Fonts and properties ------------------------------------------------------------------

struct FontCase {
    const char* name;
    std::vector<ReportBlock> blocks;
    std::string title;
    QSet<QString> faces;
};

class Fonts : public ReadBack<::testing::TestWithParam<FontCase>> {};

// The document uses the DejaVu faces alone, every one embedded: the regular face for the running
// text, the header and the footer, the bold one for the title, headings, emphasised paragraphs
// and tables' heading rows, and only where there is such text.
TEST_P(Fonts, OnlyTheEmbeddedDejaVuFaces) {
    const FontCase& c = GetParam();
    CalculationReport report = greekReport();
    report.title = c.title;
    report.blocks = c.blocks;
    const QString listing = poppler(QStringLiteral("pdffonts"), {QStringLiteral("FILE")},
                                    renderCalculationReport(report));
    // name, type, encoding, emb, sub, uni, object number: the first two lines are the heading.
    QStringList lines = listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 3) << listing.toStdString();
    lines.erase(lines.begin(), lines.begin() + 2);
    QSet<QString> faces;
    for (const QString& line : lines) {
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_GE(fields.size(), 7) << line.toStdString();
        faces.insert(fields[0].mid(fields[0].indexOf(QLatin1Char('+')) + 1));
        EXPECT_EQ(fields[fields.size() - 5], QStringLiteral("yes")) << line.toStdString();
    }
    EXPECT_EQ(faces, c.faces) << listing.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Fonts,
    ::testing::Values(
        FontCase{"plain_paragraph", {ReportParagraph{"Απλό κείμενο.", false}}, "", kRegular},
        FontCase{"emphasised_paragraph", {ReportParagraph{"Έμφαση.", true}}, "", kBoth},
        FontCase{"heading", {ReportHeading{"Επικεφαλίδα", 2}}, "", kBoth},
        FontCase{"title", {}, "Τίτλος", kBoth},
        FontCase{"everything",
                 {ReportBlock{longTable(5, true)}, ReportBlock{riserChart("Γράφημα", true)}},
                 "Τίτλος",
                 kBoth}),
    [](const ::testing::TestParamInfo<FontCase>& info) { return std::string(info.param.name); });

struct PropertiesCase {
    const char* name;
    CalculationReport report;
};

class Properties : public ReadBack<::testing::TestWithParam<PropertiesCase>> {};

// The document's properties as readers show them: the report's title, the engineer as the
// author (none when not given) and the program as the creator.
TEST_P(Properties, TitleAuthorAndCreator) {
    const CalculationReport& report = GetParam().report;
    const QString info = poppler(QStringLiteral("pdfinfo"), {QStringLiteral("FILE")},
                                 renderCalculationReport(report));
    std::map<QString, QString> fields;
    for (const QString& line : info.split(QLatin1Char('\n'))) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0) fields[line.left(colon)] = line.mid(colon + 1).trimmed();
    }
    EXPECT_EQ(fields[QStringLiteral("Title")], q(report.title));
    EXPECT_EQ(fields[QStringLiteral("Creator")], QStringLiteral("Thalmuro"));
    EXPECT_EQ(fields.count(QStringLiteral("Author")), report.author.empty() ? 0u : 1u);
    if (!report.author.empty()) {
        EXPECT_EQ(fields[QStringLiteral("Author")], q(report.author));
    }
    EXPECT_TRUE(fields[QStringLiteral("Page size")].endsWith(QStringLiteral("(A4)")))
        << info.toStdString();
}

CalculationReport withoutAuthor() {
    CalculationReport report = englishReport();
    report.author.clear();
    return report;
}

INSTANTIATE_TEST_SUITE_P(Cases, Properties,
                         ::testing::Values(PropertiesCase{"greek", greekReport()},
                                           PropertiesCase{"english", englishReport()},
                                           PropertiesCase{"no_author", withoutAuthor()}),
                         [](const ::testing::TestParamInfo<PropertiesCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- Charts --------------------------------------------------------------------------------

struct ReversedCase {
    const char* name;
    bool reversed;
    QStringList marks;  // as they stand from left to right
};

class ChartAxis : public ReadBack<::testing::TestWithParam<ReversedCase>> {};

// The horizontal marks run from left to right, or from right to left on a reversed axis.
TEST_P(ChartAxis, MarksRunTheAxisWay) {
    const ReversedCase& c = GetParam();
    CalculationReport report = greekReport();
    report.blocks = {riserChart("Κατανομή", c.reversed)};
    const std::vector<QString> pages = pageTexts(renderCalculationReport(report));
    ASSERT_EQ(pages.size(), 1u);
    // The line with the most of the marks is the horizontal axis's.
    QStringList best;
    for (const QString& line : pages[0].split(QLatin1Char('\n'))) {
        QStringList found;
        for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (c.marks.contains(word)) found.append(word);
        }
        if (found.size() > best.size()) best = found;
    }
    EXPECT_EQ(best, c.marks) << pages[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChartAxis,
    ::testing::Values(ReversedCase{"left_to_right", false, {"0", "20", "40", "60", "80", "100"}},
                      ReversedCase{"right_to_left", true, {"100", "80", "60", "40", "20", "0"}}),
    [](const ::testing::TestParamInfo<ReversedCase>& info) {
        return std::string(info.param.name);
    });

struct EmptyChartCase {
    const char* name;
    std::vector<ReportSeries> series;
};

class ChartWithoutPoints : public ReadBack<::testing::TestWithParam<EmptyChartCase>> {};

// A chart with no point that can be drawn keeps its title, axis titles and legend, and writes
// no mark of a scale it does not have, nor a "nan" or "inf".
TEST_P(ChartWithoutPoints, DrawsItsFrameAndNothingWrong) {
    CalculationReport report = englishReport();
    report.page_label.clear();
    report.running_header.clear();
    ReportChart chart;
    chart.title = "Froude number of the risers";
    chart.x_axis = "Riser";
    chart.y_axis = "Fr";
    chart.whole_x = true;
    chart.series = GetParam().series;
    report.blocks = {chart};
    const QByteArray pdf = renderCalculationReport(report);
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    const std::vector<QString> pages = pageTexts(pdf);
    ASSERT_EQ(pages.size(), 1u);
    for (const char* text : {"Froude number of the risers", "Riser", "Fr"})
        EXPECT_TRUE(pages[0].contains(QLatin1String(text))) << text;
    for (const ReportSeries& s : chart.series) {
        if (!s.name.empty()) {
            EXPECT_TRUE(pages[0].contains(q(s.name))) << s.name;
        }
    }
    EXPECT_FALSE(pages[0].contains(QRegularExpression(QStringLiteral("\\d"))))
        << pages[0].toStdString();
    EXPECT_FALSE(pages[0].contains(QStringLiteral("nan"), Qt::CaseInsensitive));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("inf"), Qt::CaseInsensitive));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChartWithoutPoints,
    ::testing::Values(EmptyChartCase{"no_series", {}},
                      EmptyChartCase{"empty_series",
                                     {series("Froude", ReportSeries::Style::line, {}, {}),
                                      series("Limit", ReportSeries::Style::dashed, {1}, {})}},
                      EmptyChartCase{"nothing_finite",
                                     {series("Froude", ReportSeries::Style::line,
                                             {1, 2, kNaN, kInfinity}, {kNaN, kInfinity, 1, 2}),
                                      series("Measured", ReportSeries::Style::marks,
                                             {-kInfinity, kNaN}, {kNaN, -kInfinity})}}),
    [](const ::testing::TestParamInfo<EmptyChartCase>& info) {
        return std::string(info.param.name);
    });

}  // namespace
}  // namespace thalmuro

// The report is drawn with Qt's painter and fonts, which need a QGuiApplication (on the
// offscreen platform: no display).
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
