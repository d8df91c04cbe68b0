/*
 * Reads a PDF back through the command line tools pdfinfo, pdftoppm and pdftotext, so that a test
 * can check its pages, size, words and look. Each question runs a tool anew on the stored path and
 * nothing is cached. When a tool gives nothing usable, the methods answer with 0 pages, an invalid
 * size, a null image or no words, not with a test failure.
 */
#include "PrintedPdf.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace testsupport {

namespace pdftools {

QByteArray run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A program that can't start, runs past ServerStartMs or exits with another code than 0 gives
    // the same empty bytes.
    if (!process.waitForFinished(ServerStartMs) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

} // namespace pdftools

PrintedPdf::PrintedPdf(QString path)
    : path_(std::move(path))
{
}

QString PrintedPdf::info() const
{
    return QString::fromUtf8(pdftools::run("pdfinfo", {path_}));
}

int PrintedPdf::pageCount() const
{
    const QRegularExpressionMatch match
        = QRegularExpression("^Pages:\\s+(\\d+)", QRegularExpression::MultilineOption).match(info());
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QSizeF PrintedPdf::pageSize() const
{
    // In points, 72 to the inch: "Page size: 595 x 842 pts" gives QSizeF(595, 842).
    const QRegularExpressionMatch match
        = QRegularExpression("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts", QRegularExpression::MultilineOption)
              .match(info());
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

QImage PrintedPdf::page(int n, int dpi, const QString& artifactName) const
{
    QTemporaryDir dir;
    const QString stem = dir.filePath("page");
    // Pages count from 1. With -singlefile the tool adds no page number to the name, so the result
    // is exactly stem + ".png".
    pdftools::run("pdftoppm",
        {"-r", QString::number(dpi), "-f", QString::number(n), "-l", QString::number(n), "-singlefile",
            "-png", path_, stem});
    // Loaded into memory here, as the folder goes when the method returns.
    const QImage image(stem + ".png");
    if (!artifactName.isEmpty() && !image.isNull()) {
        QDir().mkpath(artifactsDir());
        image.save(QDir(artifactsDir()).filePath(artifactName));
    }
    return image;
}

QList<PdfWord> PrintedPdf::words(int n) const
{
    QTemporaryDir dir;
    const QString html = dir.filePath("words.html");
    pdftools::run("pdftotext", {"-bbox", "-f", QString::number(n), "-l", QString::number(n), path_, html});
    QFile file(html);
    QList<PdfWord> words;
    if (!file.open(QIODevice::ReadOnly))
        return words;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("word"))
            continue;
        const QXmlStreamAttributes at = xml.attributes();
        const QPointF topLeft(at.value("xMin").toDouble(), at.value("yMin").toDouble());
        const QPointF bottomRight(at.value("xMax").toDouble(), at.value("yMax").toDouble());
        // The attributes are taken first, since readElementText moves the reader on to the word's
        // end tag.
        words.append({xml.readElementText(), QRectF(topLeft, bottomRight)});
    }
    return words;
}

QRect inkBounds(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // Starting values outside the picture let the first inked pixel set all four edges; right
    // stays -1 on a blank one.
    int left = rgb.width(), top = rgb.height(), right = -1, bottom = -1;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // The mask drops the alpha byte. Even 0xFEFEFE counts as ink.
            if ((line[x] & 0xFFFFFF) == 0xFFFFFF)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // Both corners belong to the QRect: a lone pixel gives a width and height of 1.
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace testsupport
