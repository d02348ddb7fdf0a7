#include "number_question.h"

#include <QCoreApplication>

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

#include "language.h"
#include "thalmuro/wording.h"
#include "window_controls.h"

namespace thalmuro {
namespace {

// The question lists this many findings and counts the rest, so that it keeps within the screen.
constexpr std::size_t kListedFindings = 12;

}  // namespace

QString findingLine(const InputFinding& finding, const NumberLocale& locale) {
    return QStringLiteral("• ") +
           QString::fromStdString(wordInputFinding(finding, interfaceLanguage(), locale)) +
           QLatin1Char('.');
}

NumberAnswer askAboutNumbers(QWidget* parent, const std::vector<InputFinding>& findings,
                             const NumberLocale& locale) {
    const bool correctable = std::any_of(findings.begin(), findings.end(),
                                         [](const InputFinding& f) { return f.alternative; });
    // Whether some number may read otherwise than meant: then the separators are named.
    const bool aboutReading =
        std::any_of(findings.begin(), findings.end(), [](const InputFinding& f) {
            return f.kind == InputFindingKind::grouping_slip ||
                   f.kind == InputFindingKind::implausible ||
                   f.kind == InputFindingKind::unreadable;
        });
    QStringList lines;
    for (const InputFinding& finding : findings)
        lines << findingLine(finding, locale);

    QString text = QCoreApplication::translate(
        "thalmuro::NumberQuestion",
        "Κάποια δεδομένα ίσως δεν είναι αυτά που εννοήθηκαν ή δεν δίνουν διαχυτήρα που μπορεί "
        "να κατασκευαστεί.");
    if (aboutReading) {
        text += QLatin1Char(' ') +
                QCoreApplication::translate("thalmuro::NumberQuestion",
                                            "Με τις ρυθμίσεις περιοχής του υπολογιστή η "
                                            "υποδιαστολή είναι το «%1» και το «%2» χωρίζει τις "
                                            "χιλιάδες.")
                    .arg(QString::fromStdString(locale.decimal_separator),
                         QString::fromStdString(locale.grouping));
    }
    text += QStringLiteral("\n\n");
    text += QStringList(lines.mid(0, static_cast<int>(kListedFindings))).join(QLatin1Char('\n'));
    if (findings.size() > kListedFindings) {
        text += QCoreApplication::translate("thalmuro::NumberQuestion", "\n… και άλλα %1.")
                    .arg(findings.size() - kListedFindings);
    }
    text += QStringLiteral("\n\n");
    if (correctable) {
        text += QCoreApplication::translate(
            "thalmuro::NumberQuestion",
            "«Διόρθωση» γράφει στα πεδία τις τιμές που προτείνονται παραπάνω («θα ήταν») και "
            "κάνει την επίλυση. ");
    }
    text += QCoreApplication::translate(
        "thalmuro::NumberQuestion",
        "«Επίλυση ως έχει» κάνει την επίλυση με τα δεδομένα όπως διαβάζονται. «Άκυρο» επιστρέφει "
        "στο πρώτο πεδίο που αναφέρεται, χωρίς επίλυση.");

    QMessageBox box(parent);
    box.setObjectName(QStringLiteral("numberQuestion"));
    box.setWindowTitle(
        QCoreApplication::translate("thalmuro::NumberQuestion", "Έλεγχος δεδομένων"));
    box.setIcon(QMessageBox::Warning);
    box.setText(text);
    // Wide enough that most lines of the list fit on one line of the screen.
    box.setStyleSheet(QStringLiteral("QLabel#qt_msgbox_label { min-width: 46em; }"));
    box.setWindowModality(Qt::ApplicationModal);
    QPushButton* correct = nullptr;
    if (correctable) {
        correct = box.addButton(QCoreApplication::translate("thalmuro::NumberQuestion", "Διόρθωση"),
                                QMessageBox::AcceptRole);
    }
    QPushButton* asTyped =
        box.addButton(QCoreApplication::translate("thalmuro::NumberQuestion", "Επίλυση ως έχει"),
                      QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(
        QCoreApplication::translate("thalmuro::NumberQuestion", "Άκυρο"), QMessageBox::RejectRole);
    box.setDefaultButton(correct != nullptr ? correct : cancel);
    box.setEscapeButton(cancel);

    // The user is asked, not kept waiting: the ordinary pointer while the question is open.
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    box.exec();
    QGuiApplication::restoreOverrideCursor();
    const QAbstractButton* pressed = box.clickedButton();
    if (pressed != nullptr && pressed == correct) return NumberAnswer::correct;
    if (pressed == asTyped) return NumberAnswer::solveAsTyped;
    return NumberAnswer::cancel;
}

QString plausibleRangeTip(InputQuantity quantity, const NumberLocale& locale) {
    const Language language = interfaceLanguage();
    return QCoreApplication::translate("thalmuro::MainWindow", "Εύλογο εύρος: %1\n%2")
        .arg(QString::fromStdString(plausibleRangeText(quantity, language, locale)),
             QString::fromStdString(plausibleReason(quantity, language)));
}

}  // namespace thalmuro
