#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace testsupport {

// A word of a printed page, its box in points from the page's top-left corner.
struct PdfWord
{
    QString text;
    QRectF box;
};

// A PDF file as the poppler tools read it: what a printer would have put on paper.
class PrintedPdf
{
public:
    explicit PrintedPdf(QString path);

    // 0 when the file is missing or unreadable.
    int pageCount() const;
    // The size of the first page in points.
    QSizeF pageSize() const;
    // Page n (from 1) rendered at the resolution; the PNG is also kept in the artifacts folder
    // under the name given ("" keeps none).
    QImage page(int n, int dpi, const QString& artifactName = {}) const;
    // The words of page n.
    QList<PdfWord> words(int n) const;

private:
    QString info() const;

    QString path_;
};

// The bounding box of the pixels that are not white; empty for a white picture.
QRect inkBounds(const QImage& image);

} // namespace testsupport
