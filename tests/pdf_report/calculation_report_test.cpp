// The calculation report's content: a solved design's inputs as typed, its figures as the results
// report writes them, its charts with their limit lines, its checks, remedies and overall
// verdict, in both languages and number formats; and a report for a design that cannot be judged.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calculation_report.h"

namespace thalmuro {
namespace {

const NumberLocale kGreek = NumberLocale::greek();
const NumberLocale kEnglish = NumberLocale::english();

// A language and a number format of the report. Greek words with a decimal point show that the
// figures follow the number format, not the language.
struct Wording {
    const char* name;
    Language language;
    NumberLocale locale;
};

const Wording kWordings[] = {
    {"Greek", Language::greek, kGreek},
    {"English", Language::english, kEnglish},
    {"Greek words, decimal point", Language::greek, kEnglish},
};

// The per-riser quantities in the order of the results table and of the charts.
constexpr const RiserArray DiffuserResults::*kFigures[] = {
    &DiffuserResults::specific_energy, &DiffuserResults::cd,      &DiffuserResults::v_diffuser,
    &DiffuserResults::v_riser,         &DiffuserResults::q_riser, &DiffuserResults::froude,
};

// `problem` solved on a state of its own, checked and cross-checked, as a host hands it to the
// report.
ReportSources solved(const DiffuserInput& problem, Language language, const NumberLocale& locale) {
    ReportSources sources;
    sources.problem = problem;
    sources.outcome = Solve(problem, sources.state, locale);
    sources.checks = checkDesign(problem, sources.state, sources.outcome, locale);
    sources.cross_check = crossCheck(problem, locale);
    sources.file_name = "outfall.json";
    sources.program_version = "0.1";
    sources.date = "2026-12-12";
    sources.language = language;
    sources.locale = locale;
    return sources;
}

DiffuserInput designFile(const std::string& name) {
    std::variant<DiffuserInput, Message> read =
        readProblemFile(std::string(THALMURO_TEST_DATA) + "/report/" + name);
    if (const Message* failure = std::get_if<Message>(&read)) {
        ADD_FAILURE() << name << ": " << wordMessage(*failure, Language::english);
        return {};
    }
    return std::get<DiffuserInput>(read);
}

template <class Block>
std::vector<const Block*> blocksOf(const CalculationReport& report) {
    std::vector<const Block*> found;
    for (const ReportBlock& block : report.blocks) {
        if (const Block* each = std::get_if<Block>(&block)) found.push_back(each);
    }
    return found;
}

// The table whose first heading is `first`.
const ReportTable* tableHeaded(const CalculationReport& report, const std::string& first) {
    for (const ReportTable* table : blocksOf<ReportTable>(report)) {
        if (!table->headings.empty() && table->headings.front() == first) return table;
    }
    return nullptr;
}

// Whether some paragraph holds `text`.
bool saysInAParagraph(const CalculationReport& report, const std::string& text) {
    for (const ReportParagraph* paragraph : blocksOf<ReportParagraph>(report)) {
        if (paragraph->text.find(text) != std::string::npos) return true;
    }
    return false;
}

// Whether some heading ends with `text` (the headings of level 1 are numbered).
bool hasHeading(const CalculationReport& report, const std::string& text) {
    for (const ReportHeading* heading : blocksOf<ReportHeading>(report)) {
        const std::string& words = heading->text;
        if (words.size() >= text.size() &&
            words.compare(words.size() - text.size(), text.size(), text) == 0) {
            return true;
        }
    }
    return false;
}

const ReportParagraph* paragraphAt(const CalculationReport& report, std::size_t index) {
    if (index >= report.blocks.size()) return nullptr;
    return std::get_if<ReportParagraph>(&report.blocks[index]);
}

// The worked example in every wording: the boxes and the section table as typed, the verdict
// first after the title block, and every riser's figures with the digits of the results report's
// line for that riser.
TEST(CalculationReport, HoldsTheWorkedExampleAsTypedAndAsSolved) {
    for (const Wording& w : kWordings) {
        SCOPED_TRACE(w.name);
        const DiffuserInput problem = workedExample(w.locale);
        const ReportSources sources = solved(problem, w.language, w.locale);
        const CalculationReport report = calculationReport(sources);
        const auto say = [&w](ReportText text) { return reportText(text, w.language); };

        EXPECT_EQ(report.title, say(ReportText::generic_title));
        EXPECT_EQ(report.running_header, "outfall.json");
        EXPECT_EQ(report.page_label, say(ReportText::page_label));
        EXPECT_EQ(report.locale.decimal_separator, w.locale.decimal_separator);

        ASSERT_GE(report.blocks.size(), 2u);
        const ReportTable* titleBlock = std::get_if<ReportTable>(&report.blocks[0]);
        ASSERT_NE(titleBlock, nullptr);
        EXPECT_TRUE(titleBlock->headings.empty());
        const ReportParagraph* verdict = paragraphAt(report, 1);
        ASSERT_NE(verdict, nullptr);
        EXPECT_TRUE(verdict->emphasised);
        const std::string line =
            checksVerdictLine(overallVerdict(sources.checks, *sources.cross_check), w.language);
        EXPECT_EQ(verdict->text, reportText(ReportText::overall_verdict, w.language, {line}));

        const ReportTable* boxes = tableHeaded(report, say(ReportText::column_quantity));
        ASSERT_NE(boxes, nullptr);
        const std::vector<std::string> typed{problem.risers,  problem.sections,
                                             problem.drho,    problem.total_discharge,
                                             problem.manning, say(ReportText::fitting_sharp)};
        ASSERT_GE(boxes->rows.size(), typed.size());
        for (std::size_t i = 0; i < typed.size(); ++i)
            EXPECT_EQ(boxes->rows[i][2], typed[i]);

        const ReportTable* sections = tableHeaded(report, say(ReportText::column_section));
        ASSERT_NE(sections, nullptr);
        ASSERT_EQ(sections->rows.size(), 5u);
        for (std::size_t s = 0; s < 5; ++s) {
            for (std::size_t c = 0; c < kRowCells.size(); ++c)
                EXPECT_EQ(sections->rows[s][c + 1], problem.rows[s].*kRowCells[c]);
        }

        const ReportTable* figures = tableHeaded(report, say(ReportText::column_riser));
        ASSERT_NE(figures, nullptr);
        ASSERT_EQ(figures->rows.size(), 14u);
        const std::string& text = w.language == Language::greek
                                      ? sources.outcome.report.text
                                      : sources.outcome.report.english_text;
        for (int k = 1; k <= 14; ++k) {
            SCOPED_TRACE("riser " + std::to_string(k));
            const std::vector<std::string>& row = figures->rows[static_cast<std::size_t>(k - 1)];
            ASSERT_EQ(row.size(), 7u);
            EXPECT_EQ(row[0], std::to_string(k));
            // The report's line of riser k starts with its number between blanks.
            const std::size_t start = text.find("\r\n " + std::to_string(k) + " ");
            ASSERT_NE(start, std::string::npos);
            const std::size_t end = text.find("\r\n", start + 2);
            std::size_t at = start;
            for (std::size_t c = 1; c < row.size(); ++c) {
                at = text.find(row[c], at);
                ASSERT_LT(at, end) << row[c] << " in " << text.substr(start, end - start);
                at += row[c].size();
            }
        }
    }
}

// The six plots against the riser number, the discharge with Q/N and its ±10 % band (the
// uniformity check's own figures) and the Froude number with the limits 10 and 1 as dashed
// lines; then the hydraulic profile with hydraulicProfile's points.
TEST(CalculationReport, DrawsTheSixPlotsWithTheirLimitsAndTheProfile) {
    for (const Wording& w : kWordings) {
        SCOPED_TRACE(w.name);
        const DiffuserInput problem = workedExample(w.locale);
        const ReportSources sources = solved(problem, w.language, w.locale);
        const CalculationReport report = calculationReport(sources);
        const DiffuserResults& r = sources.state.results;

        const std::vector<const ReportChart*> charts = blocksOf<ReportChart>(report);
        ASSERT_EQ(charts.size(), 7u);
        std::vector<double> risers;
        for (int k = 1; k <= 14; ++k)
            risers.push_back(k);
        for (std::size_t f = 0; f < 6; ++f) {
            SCOPED_TRACE(charts[f]->title);
            const ReportChart& chart = *charts[f];
            EXPECT_TRUE(chart.whole_x);
            ASSERT_FALSE(chart.series.empty());
            const ReportSeries& quantity = chart.series.front();
            EXPECT_EQ(quantity.style, ReportSeries::Style::line);
            EXPECT_EQ(quantity.x, risers);
            EXPECT_EQ(quantity.y,
                      std::vector<double>((r.*kFigures[f]).begin(), (r.*kFigures[f]).begin() + 14));
        }

        const auto uniformity =
            std::find_if(sources.checks.begin(), sources.checks.end(),
                         [](const CheckResult& check) { return check.id == CheckId::uniformity; });
        ASSERT_TRUE(uniformity != sources.checks.end() && uniformity->figures);
        const CheckFigures& band = *uniformity->figures;
        struct Limits {
            std::size_t chart;
            std::vector<double> values;
        };
        const Limits limits[] = {
            {4, {band.mean, band.band_upper, band.band_lower}},
            {5, {10.0, 1.0}},
        };
        for (const Limits& expected : limits) {
            const ReportChart& chart = *charts[expected.chart];
            SCOPED_TRACE(chart.title);
            ASSERT_EQ(chart.series.size(), expected.values.size() + 1);
            for (std::size_t i = 0; i < expected.values.size(); ++i) {
                const ReportSeries& limit = chart.series[i + 1];
                EXPECT_EQ(limit.style, ReportSeries::Style::dashed);
                EXPECT_EQ(limit.x, risers);
                EXPECT_EQ(limit.y, std::vector<double>(14, expected.values[i]));
            }
        }
        // The legend names the mean in the report's number format.
        EXPECT_NE(charts[4]->series[1].name.find(formatGeneral(band.mean, w.locale)),
                  std::string::npos);

        const HydraulicProfile profile = hydraulicProfile(problem, sources.state, w.locale);
        const ReportChart& chart = *charts[6];
        EXPECT_TRUE(chart.x_reversed);
        ASSERT_EQ(chart.series.size(), 4u);
        EXPECT_EQ(chart.series[0].x, profile.distance);
        EXPECT_EQ(chart.series[0].y, profile.energy);
        EXPECT_EQ(chart.series[1].x, profile.distance);
        EXPECT_EQ(chart.series[1].y, profile.piezometric);
        EXPECT_EQ(chart.series[2].style, ReportSeries::Style::marks);
        EXPECT_EQ(chart.series[2].x, profile.distance);
        EXPECT_EQ(chart.series[2].y, profile.piezometric);
        EXPECT_EQ(chart.series[3].style, ReportSeries::Style::marks);
        EXPECT_EQ(chart.series[3].x, std::vector<double>{profile.distance.back()});
        EXPECT_EQ(chart.series[3].y, std::vector<double>{profile.landward_head});
        EXPECT_NE(
            chart.series[3].name.find(formatPattern(profile.landward_head, "0.000", w.locale)),
            std::string::npos);
    }
}

// A design that warns gets, right after the verdict, the remedy of every check that warns, and
// the table of checks gives each check's verdict; a design that holds every check gets none.
// The two designs of tests/data/report are what they are kept for: ten risers that hold every
// check and thirty-six that warn.
TEST(CalculationReport, GivesTheRemedyOfEveryWarningAfterTheVerdict) {
    struct Case {
        const char* name;
        DiffuserInput problem;
        std::size_t risers;
        Verdict overall;
    };
    const Case cases[] = {
        {"worked example", workedExample(kGreek), 14, Verdict::warning},
        {"ten risers", designFile("ten_risers.json"), 10, Verdict::holds},
        {"thirty-six risers", designFile("thirty_six_risers.json"), 36, Verdict::warning},
    };
    for (const Case& c : cases) {
        for (const Language language : {Language::greek, Language::english}) {
            SCOPED_TRACE(std::string(c.name) + (language == Language::greek ? ", el" : ", en"));
            const ReportSources sources = solved(c.problem, language, kGreek);
            const CalculationReport report = calculationReport(sources);
            const ChecksVerdict verdict = overallVerdict(sources.checks, *sources.cross_check);
            ASSERT_EQ(verdict.overall, c.overall);
            ASSERT_EQ(sources.state.results.n_risers, static_cast<int>(c.risers));

            // The verdict is the first emphasised paragraph.
            std::size_t first = 0;
            while (first < report.blocks.size() &&
                   !(paragraphAt(report, first) && paragraphAt(report, first)->emphasised))
                ++first;
            const ReportParagraph* remedies = paragraphAt(report, first + 1);
            if (verdict.warnings.empty()) {
                EXPECT_EQ(remedies, nullptr);
            } else {
                ASSERT_NE(remedies, nullptr);
                EXPECT_EQ(remedies->text.rfind(reportText(ReportText::remedies, language), 0), 0u);
                for (const CheckId warning : verdict.warnings) {
                    const std::string remedy = checkRemedy(warning, language);
                    if (remedy.empty()) continue;
                    EXPECT_NE(remedies->text.find(checkTitle(warning, language) + ": " + remedy),
                              std::string::npos)
                        << remedies->text;
                }
            }

            const ReportTable* checks =
                tableHeaded(report, reportText(ReportText::column_check, language));
            ASSERT_NE(checks, nullptr);
            ASSERT_EQ(checks->rows.size(), sources.checks.size());
            for (std::size_t i = 0; i < sources.checks.size(); ++i) {
                const CheckResult& check = sources.checks[i];
                EXPECT_EQ(checks->rows[i][0], checkTitle(check.id, language));
                EXPECT_EQ(
                    checks->rows[i][3].rfind(verdictWord(check.verdict, language, check.basis), 0),
                    0u)
                    << checks->rows[i][3];
            }
        }
    }
}

// A design whose figures cannot all be computed still gives a whole report: it says what could
// not be computed and why, gives no figure that is not a number, and its verdict says the checks
// are not judged.
TEST(CalculationReport, ADesignThatCannotBeJudgedStillGivesAReport) {
    const auto with = [](auto change) {
        DiffuserInput problem = workedExample(kGreek);
        change(problem);
        return problem;
    };
    struct Case {
        const char* name;
        DiffuserInput problem;
        bool risersOutsideRange;
    };
    const Case cases[] = {
        {"120 risers", with([](DiffuserInput& p) { p.risers = "120"; }), true},
        {"number of risers unreadable", with([](DiffuserInput& p) { p.risers = "δεκατέσσερα"; }),
         true},
        {"elevation step typed with an omicron",
         with([](DiffuserInput& p) { p.rows[2].elevation_step = "ο,2"; }), false},
        {"ratio question cancelled", with([](DiffuserInput& p) { p.flow_mode = FlowMode::user; }),
         false},
        {"bell-mouthed risers at start-up flow",
         [] {
             const std::variant<DiffuserInput, Message> read = readProblemFile(
                 std::string(THALMURO_TEST_DATA) + "/cases/bell_start_up_flow.json");
             return std::get<DiffuserInput>(read);
         }(),
         false},
    };
    for (const Case& c : cases) {
        for (const Language language : {Language::greek, Language::english}) {
            SCOPED_TRACE(std::string(c.name) + (language == Language::greek ? ", el" : ", en"));
            const auto say = [language](ReportText text, std::vector<std::string> arguments = {}) {
                return reportText(text, language, arguments);
            };
            const ReportSources sources = solved(c.problem, language, kGreek);
            const CalculationReport report = calculationReport(sources);
            const ChecksVerdict verdict = overallVerdict(sources.checks, *sources.cross_check);
            EXPECT_FALSE(verdict.not_judged.empty());
            const ReportParagraph* first = paragraphAt(report, 1);
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(first->text,
                      say(ReportText::overall_verdict, {checksVerdictLine(verdict, language)}));

            const ReportTable* figures = tableHeaded(report, say(ReportText::column_riser));
            if (c.risersOutsideRange) {
                Message outside;
                outside.kind = MessageKind::risers_outside_range;
                outside.count = sources.state.results.n_risers;
                const std::string why = wordMessage(outside, language, kGreek);
                EXPECT_EQ(figures, nullptr);
                EXPECT_TRUE(blocksOf<ReportChart>(report).empty());
                EXPECT_TRUE(saysInAParagraph(report, say(ReportText::results_none, {why})));
                EXPECT_TRUE(saysInAParagraph(report, say(ReportText::charts_none, {why})));
            } else {
                ASSERT_NE(figures, nullptr);
                EXPECT_TRUE(saysInAParagraph(report, say(ReportText::results_unreliable)));
                // The risers whose figures kept an earlier Solve's value show a dash for them;
                // every other figure reads as a number.
                std::vector<int> kept;
                for (const SkippedCause& cause :
                     explainSkipped(c.problem, sources.outcome, kGreek)) {
                    for (const Message& message : cause.kept) {
                        if (message.kind == MessageKind::kept_figures ||
                            message.kind == MessageKind::kept_froude ||
                            message.kind == MessageKind::kept_velocity_and_froude) {
                            kept.insert(kept.end(), message.numbers.begin(), message.numbers.end());
                        }
                    }
                }
                for (std::size_t k = 0; k < figures->rows.size(); ++k) {
                    const std::vector<std::string>& row = figures->rows[k];
                    const bool dashed = std::find(row.begin(), row.end(), "—") != row.end();
                    const int riser = static_cast<int>(k + 1);
                    EXPECT_EQ(dashed, std::find(kept.begin(), kept.end(), riser) != kept.end())
                        << "riser " << riser;
                    for (std::size_t i = 1; i < row.size(); ++i) {
                        EXPECT_TRUE(row[i] == "—" || readLocaleNumber(row[i], kGreek)) << row[i];
                    }
                }
                for (const ReportChart* chart : blocksOf<ReportChart>(report)) {
                    for (const ReportSeries& series : chart->series) {
                        for (const double y : series.y)
                            EXPECT_FALSE(std::isinf(y)) << chart->title;
                    }
                }
            }
            const std::vector<SkippedCause> causes =
                explainSkipped(c.problem, sources.outcome, kGreek);
            ASSERT_FALSE(causes.empty());
            for (const SkippedCause& cause : causes)
                EXPECT_TRUE(saysInAParagraph(report, wordSkippedCause(cause, language, kGreek)));
            const ReportTable* checks = tableHeaded(report, say(ReportText::column_check));
            ASSERT_NE(checks, nullptr);
            for (std::size_t i = 0; i < sources.checks.size(); ++i) {
                const CheckResult& check = sources.checks[i];
                if (check.verdict != Verdict::not_judged || !check.not_judged) continue;
                EXPECT_NE(checks->rows[i][3].find(wordMessage(*check.not_judged, language, kGreek)),
                          std::string::npos);
            }
        }
    }
}

// Who and what the report is for comes from the project's details, each left out when it is
// empty or blank; without a title the document takes the generic one and its pages the problem
// file's name, or the generic title when the design was never saved.
TEST(CalculationReport, GivesTheProjectDetailsThatAreGiven) {
    const std::string generic = reportText(ReportText::generic_title, Language::greek);
    // Texts longer than the dialog takes, from an older file: the report shows their beginning.
    const auto repeated = [](const std::string& letter, std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i)
            text += letter;
        return text;
    };
    const std::string longTitle = repeated("Λ", kMaxDetailLength) + "ΛΛ";
    const std::string shownTitle = repeated("Λ", kMaxDetailLength) + "…";
    struct Case {
        const char* name;
        ProjectDetails details;
        std::string file;
        std::string title;
        std::string header;
        std::string author;
        std::vector<std::string> labels;
        std::vector<std::string> values;
        std::optional<std::string> notes;
    };
    const Case cases[] = {
        {"every detail",
         {"Αγωγός διάθεσης Λιμανιού", "Ι. Παπαδόπουλος", "ΔΕΥΑ Λιμανιού",
          "Τμήματα 1–5 από τη θάλασσα.\r\nQ = 0,3528 m³/s.\n\n"},
         "limani.json",
         "Αγωγός διάθεσης Λιμανιού",
         "Αγωγός διάθεσης Λιμανιού",
         "Ι. Παπαδόπουλος",
         {"Έργο", "Μηχανικός", "Πελάτης", "Αρχείο προβλήματος", "Πρόγραμμα", "Ημερομηνία"},
         {"Αγωγός διάθεσης Λιμανιού", "Ι. Παπαδόπουλος", "ΔΕΥΑ Λιμανιού", "limani.json",
          "Thalmuro 0.1", "2026-12-12"},
         "Σημειώσεις:\nΤμήματα 1–5 από τη θάλασσα.\nQ = 0,3528 m³/s."},
        {"no details",
         {},
         "limani.json",
         generic,
         "limani.json",
         "",
         {"Αρχείο προβλήματος", "Πρόγραμμα", "Ημερομηνία"},
         {"limani.json", "Thalmuro 0.1", "2026-12-12"},
         std::nullopt},
        {"blank details, never saved",
         {"  ", "\t", " ", "\n"},
         "",
         generic,
         generic,
         "",
         {"Πρόγραμμα", "Ημερομηνία"},
         {"Thalmuro 0.1", "2026-12-12"},
         std::nullopt},
        {"an engineer alone",
         {"", "Ι. Παπαδόπουλος", "", ""},
         "",
         generic,
         generic,
         "Ι. Παπαδόπουλος",
         {"Μηχανικός", "Πρόγραμμα", "Ημερομηνία"},
         {"Ι. Παπαδόπουλος", "Thalmuro 0.1", "2026-12-12"},
         std::nullopt},
        {"longer than the dialog takes",
         {longTitle, repeated("x", 5 * kMaxDetailLength), repeated("Ω", kMaxDetailLength),
          repeated("Σ", 3 * kMaxNotesLength)},
         "limani.json",
         shownTitle,
         shownTitle,
         repeated("x", kMaxDetailLength) + "…",
         {"Έργο", "Μηχανικός", "Πελάτης", "Αρχείο προβλήματος", "Πρόγραμμα", "Ημερομηνία"},
         {shownTitle, repeated("x", kMaxDetailLength) + "…", repeated("Ω", kMaxDetailLength),
          "limani.json", "Thalmuro 0.1", "2026-12-12"},
         "Σημειώσεις:\n" + repeated("Σ", kMaxNotesLength) + "…"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DiffuserInput problem = workedExample(kGreek);
        problem.details = c.details;
        ReportSources sources = solved(problem, Language::greek, kGreek);
        sources.file_name = c.file;
        const CalculationReport report = calculationReport(sources);
        EXPECT_EQ(report.title, c.title);
        EXPECT_EQ(report.running_header, c.header);
        EXPECT_EQ(report.author, c.author);

        const ReportTable* block = std::get_if<ReportTable>(&report.blocks.at(0));
        ASSERT_NE(block, nullptr);
        std::vector<std::string> labels;
        std::vector<std::string> values;
        for (const std::vector<std::string>& row : block->rows) {
            ASSERT_EQ(row.size(), 2u);
            labels.push_back(row[0]);
            values.push_back(row[1]);
        }
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(values, c.values);
        // The verdict follows the title block and the notes, when there are any.
        const std::size_t verdict = c.notes ? 2 : 1;
        if (c.notes) {
            const ReportParagraph* notes = paragraphAt(report, 1);
            ASSERT_NE(notes, nullptr);
            EXPECT_EQ(notes->text, *c.notes);
        }
        const ReportParagraph* first = paragraphAt(report, verdict);
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->emphasised);
    }
}

// A text pasted into a box by mistake shows its first 40 characters, as the warnings quote it,
// and not pages of it; a text of 40 characters shows whole.
TEST(CalculationReport, ShowsTheBeginningOfATextPastedIntoABox) {
    const std::string forty = "0,01 Manning για σωλήνα HDPE, βλ. σημ. 2";
    std::string pasted;
    for (int i = 0; i < 1000; ++i)
        pasted += "Λιμάνι ";
    const std::pair<std::string, std::string> cases[] = {
        {forty, forty},
        {forty + "!", forty + "…"},
        {pasted, "Λιμάνι Λιμάνι Λιμάνι Λιμάνι Λιμάνι Λιμάν…"},
    };
    for (const auto& [typed, shown] : cases) {
        DiffuserInput problem = workedExample(kGreek);
        problem.manning = typed;
        problem.rows[0].spacing = typed;
        const CalculationReport report =
            calculationReport(solved(problem, Language::greek, kGreek));
        const ReportTable* boxes =
            tableHeaded(report, reportText(ReportText::column_quantity, Language::greek));
        ASSERT_NE(boxes, nullptr);
        ASSERT_GE(boxes->rows.size(), 5u);
        EXPECT_EQ(boxes->rows[4][2], shown);
        const ReportTable* sections =
            tableHeaded(report, reportText(ReportText::column_section, Language::greek));
        ASSERT_NE(sections, nullptr);
        EXPECT_EQ(sections->rows.at(0).at(4), shown);
    }
}

// The loading shaft's head H from the length and depth the engineer gave, as the loading-shaft
// window computes it; without them, or with a length that cannot be read, the report says so.
TEST(CalculationReport, GivesTheLoadingShaftHeadWhenItsFiguresAreGiven) {
    struct Case {
        const char* name;
        std::optional<ShaftFigures> shaft;
        bool computed;
    };
    const Case cases[] = {
        {"L and Zt given", ShaftFigures{"850", "12,5"}, true},
        {"L unreadable", ShaftFigures{"850 m", "12,5"}, false},
        {"not given", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportSources sources = solved(workedExample(kGreek), Language::greek, kGreek);
        sources.shaft = c.shaft;
        const CalculationReport report = calculationReport(sources);
        const DiffuserResults& r = sources.state.results;
        EXPECT_TRUE(saysInAParagraph(
            report, "E(N) = " + formatPattern(r.specific_energy[13], "0.0000", kGreek)));
        // The landward head on each basis, each under its name.
        const MarchSummary balanced = crossCheck(sources.problem, kGreek).program;
        EXPECT_TRUE(saysInAParagraph(
            report, landwardHeadLabel(FigureBasis::as_solved, Language::greek) + ": " +
                        formatPattern(r.specific_energy[13], "0.0000", kGreek) + " m\n" +
                        landwardHeadLabel(FigureBasis::balanced, Language::greek) + ": " +
                        formatPattern(balanced.landward_head, "0.0000", kGreek) + " m"));
        if (c.computed) {
            const Num head = loadingShaftHead(r, c.shaft->length, c.shaft->depth, kGreek);
            ASSERT_TRUE(head.ok());
            EXPECT_TRUE(saysInAParagraph(
                report, reportText(ReportText::shaft_head, Language::greek,
                                   {"850", "12,5", formatPattern(head.value(), "0.000", kGreek),
                                    basisName(FigureBasis::as_solved, Language::greek)})));
            // The same formula on the store of the march balanced to Q.
            const Num onBalanced = loadingShaftHead(solveBalanced(sources.problem, kGreek).results,
                                                    c.shaft->length, c.shaft->depth, kGreek);
            ASSERT_TRUE(onBalanced.ok());
            EXPECT_TRUE(saysInAParagraph(
                report, reportText(ReportText::shaft_head_balanced, Language::greek,
                                   {formatPattern(onBalanced.value(), "0.000", kGreek),
                                    basisName(FigureBasis::balanced, Language::greek)})));
        } else if (c.shaft) {
            EXPECT_TRUE(saysInAParagraph(report, reportText(ReportText::shaft_head_unknown,
                                                            Language::greek, {"850 m", "12,5"})));
        } else {
            EXPECT_TRUE(
                saysInAParagraph(report, reportText(ReportText::shaft_not_given, Language::greek)));
        }
    }
}

// An optimised Solve whose first pass is already below Q stops there: the report says by how
// much Q is missed, quotes the report file's rounded and unsigned e beside the signed one, and
// gives the loading shaft's head on both bases with a note on their difference. The figures'
// headings name their basis.
TEST(CalculationReport, SaysWhenTheSolveLeavesQUnreached) {
    DiffuserInput problem = workedExample(kGreek);
    problem.flow_mode = FlowMode::optimised;
    problem.total_discharge = "0,25";
    for (SectionRow& row : problem.rows) {
        if (row.first_riser.empty()) continue;
        row.pipe_diameter = "0,5";
        row.elevation_step = "0";
    }
    for (const Language language : {Language::greek, Language::english}) {
        SCOPED_TRACE(language == Language::greek ? "el" : "en");
        const auto say = [language](ReportText text, std::vector<std::string> arguments = {}) {
            return reportText(text, language, arguments);
        };
        ReportSources sources = solved(problem, language, kGreek);
        sources.shaft = ShaftFigures{"850", "12,5"};
        const CalculationReport report = calculationReport(sources);
        const double qcalc = sources.outcome.balance.qcalc;
        const std::optional<double> shortfall = qShortfall(0.25, qcalc);
        ASSERT_TRUE(shortfall);
        EXPECT_GT(*shortfall, 2.0);
        EXPECT_TRUE(saysInAParagraph(report, say(ReportText::method_q_unreached,
                                                 {formatPattern(*shortfall, "0.0", kGreek)})));
        const Num reported = reportedBalanceError(qcalc, 0.25, kGreek);
        ASSERT_TRUE(reported.ok());
        EXPECT_TRUE(saysInAParagraph(report, say(ReportText::method_error_reported,
                                                 {formatGeneral(reported.value(), kGreek)})));
        EXPECT_TRUE(
            saysInAParagraph(report, say(ReportText::shaft_q_unreached,
                                         {formatPattern(qcalc, "0.00000", kGreek),
                                          formatPattern(*shortfall, "0.0", kGreek), "0,25"})));
        const Num asSolved = loadingShaftHead(sources.state.results, "850", "12,5", kGreek);
        const Num balanced =
            loadingShaftHead(solveBalanced(problem, kGreek).results, "850", "12,5", kGreek);
        ASSERT_TRUE(asSolved.ok() && balanced.ok());
        const double difference = (balanced.value() - asSolved.value()) / asSolved.value() * 100;
        ASSERT_GT(difference, kBasisDifferenceLimit);
        EXPECT_TRUE(saysInAParagraph(report, say(ReportText::shaft_heads_differ,
                                                 {formatPattern(difference, "0.0", kGreek)})));
        const std::string asSolvedName = basisName(FigureBasis::as_solved, language);
        for (const ReportText heading : {ReportText::heading_results, ReportText::heading_charts})
            EXPECT_TRUE(hasHeading(report, say(heading, {asSolvedName})));
        const ReportTable* checks = tableHeaded(report, say(ReportText::column_check));
        ASSERT_NE(checks, nullptr);
        EXPECT_EQ(checks->headings.back(), say(ReportText::column_result, {asSolvedName}));
    }
}

// The cross-check and the operating conditions are in the report only when the host ran
// them; the conditions not solved are counted and left out of the tables.
TEST(CalculationReport, AddsTheCrossCheckAndTheConditionsWhenGiven) {
    const DiffuserInput problem = workedExample(kGreek);
    for (const Language language : {Language::greek, Language::english}) {
        SCOPED_TRACE(language == Language::greek ? "el" : "en");
        const auto say = [language](ReportText text, std::vector<std::string> arguments = {}) {
            return reportText(text, language, arguments);
        };
        ReportSources sources = solved(problem, language, kGreek);
        const CrossCheck cross = *sources.cross_check;
        sources.cross_check.reset();
        const CalculationReport bare = calculationReport(sources);
        EXPECT_FALSE(hasHeading(bare, say(ReportText::heading_cross_check)));
        EXPECT_FALSE(hasHeading(bare, say(ReportText::heading_conditions)));

        sources.cross_check = cross;
        sources.conditions =
            solveConditions(problem, *defaultConditions(problem, kGreek), kGreek, {}, 1);
        ASSERT_EQ(sources.conditions.size(), 5u);
        sources.conditions.back().solved = false;
        const CalculationReport report = calculationReport(sources);
        EXPECT_TRUE(hasHeading(report, say(ReportText::heading_cross_check)));
        EXPECT_TRUE(hasHeading(report, say(ReportText::heading_conditions)));

        // The bases side by side: a quantity, then the figures as solved, balanced and
        // classical, each column headed by the name of its basis.
        const ReportTable* side = nullptr;
        for (const ReportTable* table : blocksOf<ReportTable>(report)) {
            if (table->headings.size() == 4 &&
                table->headings[0] == say(ReportText::column_quantity))
                side = table;
        }
        ASSERT_NE(side, nullptr);
        EXPECT_EQ(side->headings,
                  (std::vector<std::string>{say(ReportText::column_quantity),
                                            basisName(FigureBasis::as_solved, language),
                                            basisName(FigureBasis::balanced, language),
                                            basisName(FigureBasis::classical, language)}));
        ASSERT_EQ(side->rows.size(), 7u);
        const DiffuserResults& r = sources.state.results;
        EXPECT_EQ(side->rows[0][1], formatPattern(r.specific_energy[13], "0.0000", kGreek));
        EXPECT_EQ(side->rows[0][2], formatPattern(cross.program.landward_head, "0.0000", kGreek));
        EXPECT_EQ(side->rows[0][3], formatPattern(cross.classical.landward_head, "0.0000", kGreek));
        EXPECT_EQ(side->rows[2][1],
                  formatPattern(sources.outcome.balance.qcalc, "0.00000", kGreek));
        EXPECT_TRUE(saysInAParagraph(report, wordCrossCheckSummary(cross, language, kGreek)));
        EXPECT_TRUE(saysInAParagraph(report, landwardHeadLabel(FigureBasis::classical, language)));

        EXPECT_TRUE(saysInAParagraph(report, say(ReportText::conditions_unsolved, {"1", "5"})));
        EXPECT_TRUE(hasHeading(report, say(ReportText::heading_condition_figures,
                                           {basisName(FigureBasis::as_solved, language)})));
        std::vector<const ReportTable*> conditions;
        for (const ReportTable* table : blocksOf<ReportTable>(report)) {
            if (!table->headings.empty() &&
                table->headings.front() == say(ReportText::column_condition))
                conditions.push_back(table);
        }
        ASSERT_EQ(conditions.size(), 2u);
        const ConditionsCsvWords words = conditionsCsvWords(language);
        for (std::size_t i = 0; i < 4; ++i) {
            const ConditionResult& condition = sources.conditions[i];
            ASSERT_EQ(conditions[0]->rows.size(), 4u);
            EXPECT_EQ(conditions[0]->rows[i][1], formatGeneral(condition.condition.q, kGreek));
            EXPECT_EQ(conditions[0]->rows[i][6],
                      formatPattern(condition.landward_head, "0.0000", kGreek));
            ASSERT_EQ(conditions[1]->rows.size(), 4u);
            for (const CheckResult& check : condition.checks) {
                EXPECT_EQ(conditions[1]->rows[i][1 + static_cast<std::size_t>(check.id)],
                          words.verdicts[static_cast<std::size_t>(check.verdict)]);
            }
        }
    }
}

}  // namespace
}  // namespace thalmuro
