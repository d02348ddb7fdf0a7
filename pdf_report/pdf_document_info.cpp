#include "pdf_document_info.h"

#include <optional>
#include <vector>

namespace thalmuro {
namespace {

// A text as a PDF string: UTF-16 big-endian after its byte-order mark, in hexadecimal, which
// every PDF reader takes for every character.
QByteArray pdfText(const QString& text) {
    QByteArray out = "<FEFF";
    for (const QChar c : text) {
        out += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    }
    out += '>';
    return out;
}

bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads the whole number at `at` after any white space, moving `at` past it.
std::optional<qint64> readNumber(const QByteArray& pdf, qsizetype& at) {
    while (at < pdf.size() && isSpace(pdf[at]))
        ++at;
    const qsizetype start = at;
    while (at < pdf.size() && isDigit(pdf[at]))
        ++at;
    if (at == start || at - start > 12) return std::nullopt;
    return pdf.mid(start, at - start).toLongLong();
}

// One entry of the cross-reference table: where its ten-digit offset stands in the file and
// the offset itself, for the objects in use ("n").
struct XrefEntry {
    qsizetype field = 0;
    qint64 offset = 0;
    bool inUse = false;
};

// The entries of the cross-reference table at `at` ("xref", then subsections of a first
// object number, a count and that many entries of 20 bytes), by object number.
std::optional<std::vector<XrefEntry>> readXref(const QByteArray& pdf, qsizetype at) {
    if (!pdf.mid(at, 4).startsWith("xref")) return std::nullopt;
    at += 4;
    std::vector<XrefEntry> entries;
    for (;;) {
        qsizetype next = at;
        while (next < pdf.size() && isSpace(pdf[next]))
            ++next;
        if (next >= pdf.size() || !isDigit(pdf[next])) break;
        const std::optional<qint64> first = readNumber(pdf, at);
        const std::optional<qint64> count = readNumber(pdf, at);
        if (!first || !count || *first < 0 || *count < 0 || *first + *count > 1000000) {
            return std::nullopt;
        }
        while (at < pdf.size() && isSpace(pdf[at]))
            ++at;
        if (entries.size() < static_cast<std::size_t>(*first + *count)) {
            entries.resize(static_cast<std::size_t>(*first + *count));
        }
        for (qint64 i = 0; i < *count; ++i, at += 20) {
            if (at + 20 > pdf.size()) return std::nullopt;
            XrefEntry& entry = entries[static_cast<std::size_t>(*first + i)];
            entry.field = at;
            entry.offset = pdf.mid(at, 10).toLongLong();
            entry.inUse = pdf[at + 17] == 'n';
        }
    }
    return entries;
}

}  // namespace

QByteArray withDocumentInfo(const QByteArray& pdf, const PdfDocumentInfo& info) {
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    if (startxref < 0) return pdf;
    qsizetype at = startxref + 9;
    const std::optional<qint64> xrefOffset = readNumber(pdf, at);
    const qsizetype tail = at;
    if (!xrefOffset || *xrefOffset >= startxref) return pdf;
    const std::optional<std::vector<XrefEntry>> entries = readXref(pdf, *xrefOffset);
    if (!entries) return pdf;

    // The trailer names the dictionary: "/Info 1 0 R".
    const qsizetype trailer = pdf.indexOf("trailer", *xrefOffset);
    const qsizetype infoKey = trailer < 0 ? -1 : pdf.indexOf("/Info", trailer);
    if (infoKey < 0 || infoKey > startxref) return pdf;
    at = infoKey + 5;
    const std::optional<qint64> object = readNumber(pdf, at);
    if (!object || *object >= static_cast<qint64>(entries->size())) return pdf;
    const XrefEntry& infoEntry = (*entries)[static_cast<std::size_t>(*object)];
    const QByteArray header = QByteArray::number(*object) + " 0 obj";
    const qsizetype begin = infoEntry.offset;
    if (!infoEntry.inUse || !pdf.mid(begin, header.size()).startsWith(header)) return pdf;
    const qsizetype endobj = pdf.indexOf("endobj", begin);
    if (endobj < 0 || endobj > *xrefOffset) return pdf;
    const qsizetype end = endobj + 6;

    QByteArray dictionary = header + "\n<<\n/Title " + pdfText(info.title);
    if (!info.author.isEmpty()) dictionary += "\n/Author " + pdfText(info.author);
    dictionary += "\n/Creator " + pdfText(info.creator);
    dictionary += "\n/Producer " + pdfText(info.producer);
    dictionary += "\n>>\nendobj";
    const qint64 shift = dictionary.size() - (end - begin);

    // Every object after the dictionary moves by the change in its length; the table's fields
    // keep their width, so the table itself only moves.
    QByteArray table = pdf.mid(*xrefOffset, startxref - *xrefOffset);
    for (const XrefEntry& entry : *entries) {
        if (!entry.inUse || entry.offset <= begin) continue;
        const QByteArray moved = QByteArray::number(entry.offset + shift).rightJustified(10, '0');
        if (moved.size() != 10) return pdf;
        table.replace(entry.field - *xrefOffset, 10, moved);
    }
    return pdf.left(begin) + dictionary + pdf.mid(end, *xrefOffset - end) + table + "startxref\n" +
           QByteArray::number(*xrefOffset + shift) + pdf.mid(tail);
}

}  // namespace thalmuro
