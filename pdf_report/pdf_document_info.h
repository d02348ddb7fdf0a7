// The document information of a PDF document (its title, author, creator and producer, as PDF
// readers show them in the document's properties), written into the document QPdfWriter made.
#pragma once

#include <QByteArray>
#include <QString>

namespace thalmuro {

struct PdfDocumentInfo {
    QString title;
    QString author;  // left out when empty
    QString creator;
    QString producer;
};

// `pdf` with its document information dictionary replaced by one holding `info`, and its
// cross-reference table moved to match. QPdfWriter has no author, and dates its documents with
// the clock; the dictionary written here carries the author and no date, so that one report
// gives the same bytes whenever it is drawn. A document whose structure is not the plain one
// QPdfWriter writes (one cross-reference table, the dictionary an object of its own) comes back
// unchanged.
QByteArray withDocumentInfo(const QByteArray& pdf, const PdfDocumentInfo& info);

}  // namespace thalmuro
