/*
 * Turns a PDF into words with page numbers and boxes by running pdftotext and scanning its output
 * with one regular expression. The words keep the order of that output, so those of one page stand
 * together, which the overlap search relies on. Pages count from 0 in the data and from 1 in the
 * messages.
 */
#include "PdfWords.h"

#include <QProcess>
#include <QRegularExpression>

namespace velta::test {

namespace {
// pdftotext writes the words as XHTML; the few entities it uses.
QString unescaped(QString text)
{
    // The ampersand comes last: replaced first, "&amp;lt;" would become "&lt;" and then wrongly
    // "<".
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

QString describe(const PdfWord &w)
{
    return QStringLiteral("'%1' [%2,%3 %4x%5]")
        .arg(w.text)
        .arg(w.box.x(), 0, 'f', 1)
        .arg(w.box.y(), 0, 'f', 1)
        .arg(w.box.width(), 0, 'f', 1)
        .arg(w.box.height(), 0, 'f', 1);
}
} // namespace

QList<PdfWord> pdfWords(const QString &pdfPath, int *pages)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    // When pdftotext cannot be started the output is empty, giving no words and 0 pages.
    process.waitForFinished(120000);
    const QString xml = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression item(
        QStringLiteral(R"RE(<page\b|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</word>)RE"));
    QList<PdfWord> words;
    // Each page tag raises this before its words follow, so the first page is 0 and the total is
    // the last index plus one.
    int page = -1;
    for (auto it = item.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        words.append(PdfWord{page, QRectF(topLeft, bottomRight), unescaped(m.captured(5))});
    }
    if (pages)
        *pages = page + 1;
    return words;
}

QStringList overlappingWords(const QList<PdfWord> &words)
{
    // Boxes span the font's whole ascent and descent: lines set at the font's line spacing
    // share a sliver of it, so a little is taken off each side before comparing.
    const auto inner = [](const QRectF &r) { return r.adjusted(0.3, 1.0, -0.3, -1.0); };
    QStringList found;
    for (qsizetype i = 0; i < words.size(); ++i) {
        for (qsizetype j = i + 1; j < words.size() && words[j].page == words[i].page; ++j) {
            if (inner(words[i].box).intersects(inner(words[j].box)))
                found << QStringLiteral("page %1: %2 overlaps %3")
                             .arg(words[i].page + 1)
                             .arg(describe(words[i]), describe(words[j]));
        }
    }
    return found;
}

QStringList wordsOfPage(const QList<PdfWord> &words, int page)
{
    QStringList out;
    for (const PdfWord &w : words) {
        if (w.page == page)
            out << w.text;
    }
    return out;
}

} // namespace velta::test
