// The calculation report drawn as a PDF document: A4 pages, the text and the charts as vector
// drawing in the DejaVu fonts the program carries (embedded in the document), a header with the
// report's running title and a footer with "page N of M" on every page. Needs a QGuiApplication
// (the runner makes one on the offscreen platform: no display is needed).
#pragma once

#include <QByteArray>

#include "report_document.h"

namespace thalmuro {

// The document's bytes.
QByteArray renderCalculationReport(const CalculationReport& report);

}  // namespace thalmuro
