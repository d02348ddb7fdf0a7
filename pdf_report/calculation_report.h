// The calculation report of a solved design, the document an engineer hands in: who and what
// it is for, the inputs with their units, the method, the results of every riser, the charts
// with their limit lines and the hydraulic profile, the head the loading shaft must provide,
// the design checks with the overall verdict, the skipped steps, the classical cross-check and,
// when they were computed, the operating conditions. Plain C++: the report is worded here in
// the language asked for and drawn by renderCalculationReport (pdf_render.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "report_document.h"
#include "thalmuro/engine.h"
#include "thalmuro/wording.h"

namespace thalmuro {

// The length L of the pipe from the loading shaft to the diffuser and the shaft's depth Zt, as
// typed in the loading-shaft window.
struct ShaftFigures {
    std::string length;
    std::string depth;
};

// What the report is made of: the design as it was solved and what the Solve and the checks
// returned.
struct ReportSources {
    // The problem as solved (in the user flow mode with the ratio answered), the outcome of its
    // Solve and the shared variables as the Solve left them.
    DiffuserInput problem;
    SolveOutcome outcome;
    SharedState state;
    // The checks of that Solve (checkDesign) with the settings they were run with, and the
    // classical cross-check when it was run.
    std::vector<CheckResult> checks;
    CheckSettings settings;
    std::optional<CrossCheck> cross_check;
    // The operating conditions, when they were computed; empty otherwise.
    std::vector<ConditionResult> conditions;
    // The loading shaft's figures, when the engineer gave them; without them the report gives
    // the landward head and how the shaft adds to it.
    std::optional<ShaftFigures> shaft;
    // The problem file's name as the user knows it (empty for a design not saved), the
    // program's version ("0.1": the report names the program "Thalmuro 0.1") and the date of
    // the report, "2026-12-12".
    std::string file_name;
    std::string program_version;
    std::string date;
    // The language of the words and the number format of the figures.
    Language language = Language::greek;
    NumberLocale locale = NumberLocale::greek();
};

CalculationReport calculationReport(const ReportSources& sources);

}  // namespace thalmuro
