// The runner's calculation report as a PDF document: drawn by the report's Qt drawing on an
// application object of Qt's own, made for it alone. Built only where the runner links Qt.
#pragma once

#include <string>

#include "report_document.h"

namespace thalmuro::cli {

// The bytes of `report` drawn as a PDF document. The drawing runs on Qt's offscreen platform,
// which needs no display and uses none when there is one, whatever QT_QPA_PLATFORM, DISPLAY or
// WAYLAND_DISPLAY say; the report carries its own fonts.
std::string calculationReportPdf(const CalculationReport& report);

// Today's date in the user's time zone, as the report gives it: "2026-12-12".
std::string today();

}  // namespace thalmuro::cli
