// The calculation report as a document: a title block, then headings, paragraphs, tables and
// charts in reading order, every text worded and every number written out already. It is put
// together without Qt (calculation_report.h) and drawn onto A4 pages as a PDF document
// (pdf_render.h), so that the desktop program and the runner hand in the same report.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "thalmuro/engine.h"

namespace thalmuro {

struct ReportColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

// A heading of a part of the report (level 1) or of a part within it (level 2). A heading is
// never left alone at the foot of a page: it goes with what follows it.
struct ReportHeading {
    std::string text;
    int level = 1;
};

// A paragraph of running text; line feeds within it start new lines. An emphasised paragraph is
// set in bold (the overall verdict, for one).
struct ReportParagraph {
    std::string text;
    bool emphasised = false;
};

// A table. Its heading row, when it has one, repeats at the top of every page the table runs
// onto; a row never splits across pages. A table without headings is a list of names and
// values (the title block, the inputs).
struct ReportTable {
    std::vector<std::string> headings;  // one per column, the unit below the name after "\n"
    std::vector<std::vector<std::string>> rows;  // each as many cells as there are columns
    std::vector<double> widths;  // the columns' shares of the width; equal when empty
    std::vector<bool> numeric;   // right-aligned columns (figures); none when empty
};

// One line or set of marks of a chart: its points in order, a coordinate that is not finite
// leaving a gap in the line.
struct ReportSeries {
    enum class Style : std::uint8_t {
        line,    // a solid line through the points
        dashed,  // a dashed line: limits and bands
        marks,   // a mark at each point, no line
    };
    std::string name;  // in the legend
    ReportColour colour;
    Style style = Style::line;
    double width = 1.0;  // of the line, in points
    std::vector<double> x;
    std::vector<double> y;
};

// A chart: the series against a horizontal and a vertical axis, each with a title that carries
// its unit, round marks along both axes in the report's number format, and the legend below.
struct ReportChart {
    std::string title;
    std::string x_axis;
    std::string y_axis;
    std::vector<ReportSeries> series;
    // The marks of the horizontal axis fall on whole numbers only (riser numbers).
    bool whole_x = false;
    // The horizontal axis grows from right to left (distance from the seaward end, with the
    // sea on the right as in the graph window).
    bool x_reversed = false;
};

using ReportBlock = std::variant<ReportHeading, ReportParagraph, ReportTable, ReportChart>;

struct CalculationReport {
    // The document's title, in the PDF's properties and at the head of the first page.
    std::string title;
    // The header of every page (the project's title, or the problem file's name without one).
    std::string running_header;
    // The footer's page numbers, "%1" the page and "%2" the count: "Σελίδα %1 από %2".
    std::string page_label;
    // The document's author in the PDF's properties: the engineer, when given.
    std::string author;
    // The number format of the charts' axis marks.
    NumberLocale locale;
    std::vector<ReportBlock> blocks;
};

}  // namespace thalmuro
