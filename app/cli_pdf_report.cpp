#include "cli_pdf_report.h"

#include <QByteArray>
#include <QDate>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <iostream>

#include "pdf_render.h"

namespace thalmuro::cli {
namespace {

// Qt's warnings about the system it runs on (no runtime folder in XDG_RUNTIME_DIR, no font
// folder for the offscreen platform) do not concern the document, which needs neither: the
// runner's standard error keeps to its own lines. Qt's errors still show, as the runner's.
void showQtErrorsOnly(QtMsgType type, const QMessageLogContext& /*context*/,
                      const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << "thalmuro-cli: " << message.toStdString() << '\n';
    }
}

}  // namespace

std::string calculationReportPdf(const CalculationReport& report) {
    const QtMessageHandler previous = qInstallMessageHandler(showQtErrorsOnly);
    QByteArray bytes;
    {
        // The platform is chosen on the application object's command line, which comes before
        // QT_QPA_PLATFORM, so that a display named in the environment is never opened.
        char name[] = "thalmuro-cli";
        char option[] = "-platform";
        char platform[] = "offscreen";
        char* argv[] = {name, option, platform, nullptr};
        int argc = 3;
        const QGuiApplication application(argc, argv);
        bytes = renderCalculationReport(report);
    }
    qInstallMessageHandler(previous);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string today() {
    return QDate::currentDate().toString(Qt::ISODate).toStdString();
}

}  // namespace thalmuro::cli
