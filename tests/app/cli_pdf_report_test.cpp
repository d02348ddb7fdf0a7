// The calculation report the runner writes with --report-pdf: a PDF document written without a
// display beside what the run writes or prints anyway, what its text says, and a file that
// cannot be written. A runner built without Qt takes the option as a usage error.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "cli_fixtures.h"
#include "cli_process.h"
#include "thalmuro/engine.h"
#include "thalmuro/wording.h"

#if defined(THALMURO_CLI_PDF_REPORTS) && !defined(_WIN32)
#include "private_mounts.h"
#endif

namespace thalmuro {
namespace {

const std::string kWorkedExample =
    std::string(THALMURO_TEST_DATA) + "/cases/worked_example_el.json";

// `text` with "$D" at its start standing for the scratch folder and "$P" for the worked
// example's problem file.
std::string inFolder(std::string text, const ScratchDir& dir) {
    if (text == "$P") return kWorkedExample;
    if (text.rfind("$D", 0) == 0) text.replace(0, 2, dir.path().u8string());
    return text;
}

std::vector<std::string> inFolder(const std::vector<std::string>& args, const ScratchDir& dir) {
    std::vector<std::string> replaced;
    for (const std::string& arg : args)
        replaced.push_back(inFolder(arg, dir));
    return replaced;
}

#ifdef THALMURO_CLI_PDF_REPORTS

bool isPdf(const std::string& bytes) {
    return bytes.rfind("%PDF-", 0) == 0;
}

// No display of any kind is named to the run.
const LocaleEnv kNoDisplay{{"DISPLAY", std::nullopt},
                           {"WAYLAND_DISPLAY", std::nullopt},
                           {"QT_QPA_PLATFORM", std::nullopt}};

// A run that writes the calculation report to "$D/έκθεση.pdf" besides its other work.
struct PdfRun {
    std::string name;
    std::vector<std::string> args;
    LocaleEnv env;                     // values may name "$D"
    std::vector<std::string> entries;  // what the scratch folder holds afterwards
    // The same run without the document; none when it would write or print nothing.
    std::vector<std::string> plain;
};

void PrintTo(const PdfRun& c, std::ostream* out) {
    *out << c.name;
}

class CliPdfReport : public ::testing::TestWithParam<PdfRun> {};

// The document is written on the offscreen platform whatever the environment names, and the
// report, the checks or the table of conditions are those of the same run without it.
TEST_P(CliPdfReport, WrittenWithoutADisplay) {
    const PdfRun& c = GetParam();
    const ScratchDir dir;
    LocaleEnv env = c.env;
    for (auto& [name, value] : env) {
        if (value) value = inFolder(*value, dir);
    }
    const CliRun run = runCli(dir, inFolder(c.args, dir), env);
    EXPECT_EQ(run.status, 0) << run.end << "\n" << run.err;
    EXPECT_EQ(run.err, "");
    const std::string pdf = readBytes(dir / "έκθεση.pdf");
    EXPECT_TRUE(isPdf(pdf)) << pdf.substr(0, 16);
    EXPECT_EQ(dir.entries(), c.entries);

    if (c.plain.empty()) return;
    const ScratchDir without;
    const CliRun plain = runCli(without, inFolder(c.plain, without), kNoDisplay);
    EXPECT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(run.out, plain.out);
    EXPECT_TRUE(readBytes(dir / "r.txt") == readBytes(without / "r.txt")) << "the reports differ";
}

INSTANTIATE_TEST_SUITE_P(
    Runs, CliPdfReport,
    ::testing::Values(
        PdfRun{"BesideTheReport",
               {"--locale", "el_GR", "--report-pdf", "$D/έκθεση.pdf", "$P", "$D/r.txt"},
               kNoDisplay,
               {"r.txt", "έκθεση.pdf"},
               {"--locale", "el_GR", "$P", "$D/r.txt"}},
        // A display that the run must not open: it exists nowhere.
        PdfRun{"AloneWithADisplayNamed",
               {"--report-pdf", "$D/έκθεση.pdf", "--language", "el", "--locale", "el_GR", "$P"},
               {{"DISPLAY", ":97531"},
                {"WAYLAND_DISPLAY", "wayland-97531"},
                {"QT_QPA_PLATFORM", "xcb"}},
               {"έκθεση.pdf"},
               {}},
        // The document carries its fonts: a font folder that does not exist changes nothing.
        PdfRun{"WithTheChecks",
               {"--checks", "--format", "json", "--locale", "el_GR", "--report-pdf",
                "$D/έκθεση.pdf", "$P"},
               {{"DISPLAY", std::nullopt},
                {"WAYLAND_DISPLAY", std::nullopt},
                {"QT_QPA_FONTDIR", "$D/no fonts"}},
               {"έκθεση.pdf"},
               {"--checks", "--format", "json", "--locale", "el_GR", "$P"}},
        PdfRun{"WithTheConditions",
               {"--conditions", "Q=0.5x,1x", "--locale", "el_GR", "--report-pdf", "$D/έκθεση.pdf",
                "$P"},
               kNoDisplay,
               {"έκθεση.pdf"},
               {"--conditions", "Q=0.5x,1x", "--locale", "el_GR", "$P"}}),
    [](const ::testing::TestParamInfo<PdfRun>& info) { return info.param.name; });

// A run whose calculation report cannot be written or is asked for wrongly: its exit status,
// what it says, and what it leaves.
struct PdfFailure {
    std::string name;
    std::vector<std::string> args;  // "$D" the scratch folder, problem.json the worked example
    int status;
    std::vector<std::string> says;     // parts of standard error
    std::vector<std::string> entries;  // what the scratch folder holds afterwards
};

void PrintTo(const PdfFailure& c, std::ostream* out) {
    *out << c.name;
}

class CliPdfReportFailure : public ::testing::TestWithParam<PdfFailure> {};

TEST_P(CliPdfReportFailure, ExitsWithTheReason) {
    const PdfFailure& c = GetParam();
    const ScratchDir dir;
    writeBytes(dir / "problem.json", kGoodProblem);
    const CliRun run = runCli(dir, inFolder(c.args, dir));
    EXPECT_EQ(run.status, c.status) << run.end << "\n" << run.err;
    EXPECT_EQ(run.out, "");
    for (const std::string& part : c.says)
        EXPECT_NE(run.err.find(inFolder(part, dir)), std::string::npos) << run.err;
    EXPECT_EQ(dir.entries(), c.entries);
    EXPECT_EQ(readBytes(dir / "problem.json"), kGoodProblem);
}

const std::string kNoSuchFile = std::generic_category().message(ENOENT);

INSTANTIATE_TEST_SUITE_P(
    Runs, CliPdfReportFailure,
    ::testing::Values(
        // As a report that cannot be written: exit status 1 and the reason, on one line.
        PdfFailure{"InAMissingFolder",
                   {"--report-pdf", "$D/no/such/e.pdf", "$D/problem.json"},
                   1,
                   {"$D/no/such/e.pdf\": " + kNoSuchFile + "\n"},
                   {"problem.json"}},
        // The report is written before the document.
        PdfFailure{
            "GreekInAMissingFolderBesideTheReport",
            {"--language", "el", "--report-pdf", "$D/no/e.pdf", "$D/problem.json", "$D/r.txt"},
            1,
            {"thalmuro-cli: η τεχνική έκθεση «",
             "/no/e.pdf» δεν γράφτηκε: ο φάκελος δεν "
             "υπάρχει\n"},
            {"problem.json", "r.txt"}},
        PdfFailure{"WithoutAName",
                   {"$D/problem.json", "--report-pdf"},
                   2,
                   {"thalmuro-cli: --report-pdf needs a file name\nusage: "},
                   {"problem.json"}},
        PdfFailure{"EmptyName",
                   {"--report-pdf", "", "$D/problem.json"},
                   2,
                   {"--report-pdf needs a file name"},
                   {"problem.json"}},
        PdfFailure{"WithTheSizing",
                   {"--size-risers", "--report-pdf", "$D/e.pdf", "$D/problem.json"},
                   2,
                   {"--report-pdf does not go with --size-risers"},
                   {"problem.json"}},
        PdfFailure{"WithoutAProblem",
                   {"--report-pdf", "$D/e.pdf"},
                   2,
                   {"missing file name"},
                   {"problem.json"}},
        PdfFailure{"ChecksWithAReport",
                   {"--checks", "--report-pdf", "$D/e.pdf", "$D/problem.json", "$D/r.txt"},
                   2,
                   {"too many file names"},
                   {"problem.json"}},
        // Nothing goes over the problem file, nor do the report and the document share one.
        PdfFailure{"OverTheProblem",
                   {"--report-pdf", "problem.json", "$D/problem.json"},
                   2,
                   {"thalmuro-cli: --report-pdf \"problem.json\" is the problem file \"",
                    "/problem.json\" itself, which it would replace: name another file for the "
                    "PDF document\nusage: "},
                   {"problem.json"}},
        PdfFailure{
            "GreekOverTheProblemWithTheChecks",
            {"--language", "el", "--checks", "--report-pdf", "$D/./problem.json", "problem.json"},
            2,
            {"thalmuro-cli: το --report-pdf «",
             "» είναι το ίδιο το αρχείο προβλήματος "
             "«problem.json» και θα το αντικαθιστούσε"},
            {"problem.json"}},
        PdfFailure{"OverTheReport",
                   {"--report-pdf", "same.out", "$D/problem.json", "$D/same.out"},
                   2,
                   {"$D/same.out\" and --report-pdf \"same.out\" are the same file: give each "
                    "a name of its own\n"},
                   {"problem.json"}},
        PdfFailure{"EveryOutputOverTheProblem",
                   {"--report-pdf", "./problem.json", "problem.json", "problem.json"},
                   2,
                   {"the report \"problem.json\" is the problem file"},
                   {"problem.json"}}),
    [](const ::testing::TestParamInfo<PdfFailure>& info) { return info.param.name; });

// Designs that no engineer means but anyone may type, each of which once ran the document's
// drawing out of memory or time: all risers at one place with nearly equal figures, figures
// past any column's width, a title of a whole problem file's size. Each gives its document.
TEST(Cli, DegenerateDesignsGiveTheirCalculationReport) {
    const auto flat = [](const char* spacing, FlowMode mode, FittingType fitting) {
        DiffuserInput in = workedExampleFile(kEnglish);
        in.risers = "2";
        in.sections = "1";
        in.total_discharge = "0.05";
        in.rows = {};
        in.rows[0] = {"1", "2", "0.3", spacing, "0", "0.1"};
        in.flow_mode = mode;
        in.fitting = fitting;
        in.ratio = "0.9";
        return in;
    };
    DiffuserInput huge = workedExampleFile(kEnglish);
    huge.drho = "0.00001";
    huge.total_discharge = "0.0001";
    DiffuserInput titled = workedExampleFile(kEnglish);
    titled.details.title = std::string(kMaxProblemFileBytes - 4096, 'x');
    const struct {
        const char* name;
        DiffuserInput input;
    } cases[] = {
        {"risers at one place", flat("0", FlowMode::none, FittingType::Sharp)},
        {"risers at one place, optimised", flat("0", FlowMode::optimised, FittingType::Bell)},
        {"risers a hair apart", flat("1e-12", FlowMode::standard, FittingType::Sharp)},
        {"risers a hair apart, ratio asked", flat("1e-300", FlowMode::user, FittingType::Bell)},
        {"figures past any column", huge},
        {"a title as long as a file", titled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchDir dir;
        writeBytes(dir / "problem.json", problemText(c.input));
        const CliRun run =
            runCli(dir, {"--locale", "en_US", "--report-pdf", "r.pdf", "problem.json", "r.txt"});
        EXPECT_EQ(run.status, 0) << run.end << '\n' << run.err;
        EXPECT_EQ(run.err.find("internal error"), std::string::npos) << run.err;
        EXPECT_TRUE(isPdf(readBytes(dir / "r.pdf")));
    }
}

#ifndef _WIN32

namespace fs = std::filesystem;

// The file of `program` in the folders of PATH; empty when none holds it.
std::string onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string folders = path == nullptr ? "" : path;
    std::size_t start = 0;
    while (start <= folders.size()) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const fs::path file = fs::path(folders.substr(start, end - start)) / program;
        std::error_code error;
        if (end > start && fs::is_regular_file(file, error)) return file.string();
        start = end + 1;
    }
    return {};
}

// `text` with every run of blanks and line ends as one space, none at either end: a line of the
// document may wrap.
std::string spaced(const std::string& text) {
    std::string joined;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f';
        if (!blank)
            joined += c;
        else if (!joined.empty() && joined.back() != ' ')
            joined += ' ';
    }
    if (!joined.empty() && joined.back() == ' ') joined.pop_back();
    return joined;
}

// Each riser's line of the report as its figures alone, in the report's order: "1 0,70903 0,62457
// 0,36096 2,32914 0,02394 12,55003" of " 1     0,70903m   0,62457   0,36096m/s   ...".
std::vector<std::string> riserLines(const std::string& report) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < report.size()) {
        const std::size_t end = std::min(report.find('\n', start), report.size());
        std::string line = spaced(report.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line[0] < '0' || line[0] > '9' ||
            line.find("m^3/s") == std::string::npos)
            continue;
        for (const char* unit : {"m^3/s", "m/s", "m"}) {
            for (std::size_t at = line.find(unit); at != std::string::npos; at = line.find(unit))
                line.erase(at, std::char_traits<char>::length(unit));
        }
        lines.push_back(line);
    }
    return lines;
}

struct TextCase {
    std::string name;
    std::string language;
    std::string locale;
    std::string problem;  // a design typed in that locale, a file of tests/data
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name;
}

class CliPdfReportText : public ::testing::TestWithParam<TextCase> {};

// The document gives every input as typed, the verdict of the checks as the engine words it,
// and every riser's line of figures as the text report writes it, on one line of the page.
TEST_P(CliPdfReportText, HoldsEveryInputTheVerdictAndEveryRisersFigures) {
    const TextCase& c = GetParam();
    const std::string pdftotext = onPath("pdftotext");
    if (pdftotext.empty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const ScratchDir dir;
    const std::string problem = std::string(THALMURO_TEST_DATA) + "/" + c.problem;
    const CliRun run = runCli(dir, inFolder({"--language", c.language, "--locale", c.locale,
                                             "--report-pdf", "$D/e.pdf", problem, "$D/r.txt"},
                                            dir));
    ASSERT_EQ(run.status, 0) << run.end << "\n" << run.err;
    const CliRun text =
        runProgram(pdftotext, dir, {"-layout", "-enc", "UTF-8", (dir / "e.pdf").string(), "-"});
    ASSERT_EQ(text.status, 0) << text.end << "\n" << text.err;
    std::vector<std::string> pageLines;
    for (std::size_t start = 0; start < text.out.size();) {
        const std::size_t end = std::min(text.out.find('\n', start), text.out.size());
        pageLines.push_back(spaced(text.out.substr(start, end - start)));
        start = end + 1;
    }
    const std::string words = spaced(text.out);

    const Language language = c.language == "el" ? Language::greek : Language::english;
    const NumberLocale locale = c.locale == "el_GR" ? kGreek : kEnglish;
    const DiffuserInput input = std::get<DiffuserInput>(readProblemFile(problem));
    for (const std::string* typed :
         {&input.risers, &input.sections, &input.drho, &input.total_discharge, &input.manning})
        EXPECT_NE(words.find(" " + *typed + " "), std::string::npos) << *typed;
    const std::size_t sections = std::stoul(input.sections);
    for (std::size_t row = 0; row < sections; ++row) {
        std::string cells;
        for (std::string SectionRow::*cell : kRowCells)
            cells += (cells.empty() ? "" : " ") + input.rows[row].*cell;
        EXPECT_NE(
            std::count(pageLines.begin(), pageLines.end(), std::to_string(row + 1) + " " + cells),
            0)
            << "section row " << row + 1 << ": " << cells;
    }

    SharedState state;
    const SolveOutcome outcome = Solve(input, state, locale);
    const std::string verdict = checksVerdictLine(
        overallVerdict(checkDesign(input, state, outcome, locale), crossCheck(input, locale)),
        language);
    EXPECT_NE(words.find(spaced(verdict)), std::string::npos) << verdict << "\n" << words;

    const std::vector<std::string> risers = riserLines(readBytes(dir / "r.txt"));
    ASSERT_EQ(risers.size(), std::stoul(input.risers));
    for (const std::string& riser : risers)
        EXPECT_NE(std::count(pageLines.begin(), pageLines.end(), riser), 0) << riser;
}

INSTANTIATE_TEST_SUITE_P(
    Designs, CliPdfReportText,
    ::testing::Values(TextCase{"Greek", "el", "el_GR", "cases/worked_example_el.json"},
                      TextCase{"English", "en", "en_US", "cases/worked_example_en.json"},
                      TextCase{"TenRisers", "el", "el_GR", "report/ten_risers.json"},
                      TextCase{"ThirtySixRisers", "en", "el_GR", "report/thirty_six_risers.json"}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return info.param.name; });

// A full disk, a read-only folder or a file-size limit: exit 1 with the reason, as for the
// report, and the earlier document stays whole with nothing beside it.
class CliKeepsTheOldPdf : public ::testing::TestWithParam<testing::ObstacleCase> {};

TEST_P(CliKeepsTheOldPdf, ExitsWithTheReason) {
    const testing::ObstacleCase& c = GetParam();
    const ScratchDir dir;
    const std::string oldPdf = "%PDF- of an earlier run";
    const testing::ObstructedFolder folder(dir / "reports", c.obstacle, "report.pdf", oldPdf);
    if (!folder.unavailable().empty()) GTEST_SKIP() << folder.unavailable();
    ASSERT_EQ(folder.failure(), "");
    const fs::path pdf = dir / "reports" / "report.pdf";
    const std::vector<std::string> before = folder.entries();

    Limits limits;
    limits.fileSize = folder.fileSizeLimit();
    const CliRun run =
        runCli(dir, {"--locale", "el_GR", "--report-pdf", pdf.string(), kWorkedExample}, kNoDisplay,
               limits);

    EXPECT_EQ(run.status, 1) << run.end << "\n" << run.err;
    EXPECT_EQ(run.err, "thalmuro-cli: cannot write the calculation report \"" + pdf.string() +
                           "\": " + std::generic_category().message(c.error) + "\n");
    EXPECT_TRUE(readBytes(pdf) == oldPdf);
    EXPECT_EQ(folder.entries(), before);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, CliKeepsTheOldPdf, ::testing::ValuesIn(testing::obstacles()),
                         [](const ::testing::TestParamInfo<testing::ObstacleCase>& info) {
                             return info.param.name;
                         });

#endif  // _WIN32

#else

// A runner built without Qt draws no PDF documents: --report-pdf is a usage error that says so,
// in the language asked for, and nothing is written.
TEST(Cli, ReportPdfIsAUsageErrorWithoutQt) {
    const struct {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"--report-pdf", "$D/e.pdf", "$P", "$D/r.txt"},
         "thalmuro-cli: --report-pdf: this build of thalmuro-cli cannot write PDF documents\n"
         "usage: thalmuro-cli "},
        {{"--checks", "--report-pdf"}, "cannot write PDF documents\n"},
        {{"--language", "el", "--report-pdf", "$D/e.pdf", "$P"},
         "thalmuro-cli: --report-pdf: αυτή η έκδοση του thalmuro-cli δεν γράφει έγγραφα PDF\n"
         "χρήση: thalmuro-cli "},
    };
    for (const auto& c : cases) {
        const ScratchDir dir;
        const CliRun run = runCli(dir, inFolder(c.args, dir));
        EXPECT_EQ(run.status, 2) << run.end;
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_TRUE(dir.entries().empty());
    }
}

#endif  // THALMURO_CLI_PDF_REPORTS

}  // namespace
}  // namespace thalmuro
