#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

// The words of a PDF with their boxes, as poppler's `pdftotext -bbox` finds them, to check a
// page's layout the way a reader sees it: no two words on a page may overlap.
namespace velta::test {

struct PdfWord
{
    int page = 0; // 0-based
    QRectF box;   // points, from the page's top-left
    QString text;
};

// Every word of every page; `pages` receives the page count when given.
QList<PdfWord> pdfWords(const QString &pdfPath, int *pages = nullptr);

// "page N: 'a' [box] overlaps 'b' [box]" for every pair of words of one page whose boxes
// intersect by more than a hair (adjacent lines and neighbouring words touch, they do not
// overlap).
QStringList overlappingWords(const QList<PdfWord> &words);

// The words of one page, in reading order as pdftotext gives them.
QStringList wordsOfPage(const QList<PdfWord> &words, int page);

} // namespace velta::test
