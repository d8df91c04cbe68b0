/*
 * Wraps one QPrinter that stands for either an installed device or Qt's PDF output. Which of the
 * two applies isn't stored but read back from the printer's output format, so the name and duplex
 * answers follow every switch. Switching reads the orientation first and sets it again afterwards.
 * A separate flag marks an output file picked by the user until the next print takes it.
 */
#include "CurrentPrinter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinterInfo>

namespace ui {

namespace printerduplex {

std::optional<int> codeOf(QPrinter::DuplexMode mode)
{
    switch (mode) {
    case QPrinter::DuplexNone:
        return DuplexSimplex;
    case QPrinter::DuplexLongSide:
        return DuplexVertical;
    case QPrinter::DuplexShortSide:
        return DuplexHorizontal;
    case QPrinter::DuplexAuto:
        // Automatic duplex names no fixed edge, so it has no code and falls through to nullopt.
        break;
    }
    return std::nullopt;
}

std::optional<QPrinter::DuplexMode> modeOf(int code)
{
    switch (code) {
    case DuplexSimplex:
        return QPrinter::DuplexNone;
    case DuplexVertical:
        return QPrinter::DuplexLongSide;
    case DuplexHorizontal:
        return QPrinter::DuplexShortSide;
    default:
        return std::nullopt;
    }
}

} // namespace printerduplex

CurrentPrinter::CurrentPrinter()
{
    reset();
}

QString CurrentPrinter::deviceName() const
{
    return isFilePrinter() ? QString(FilePrinterName) : printer_.printerName();
}

bool CurrentPrinter::isFilePrinter() const
{
    return printer_.outputFormat() == QPrinter::PdfFormat;
}

bool CurrentPrinter::select(const QString& name)
{
    if (name == FilePrinterName) {
        makeFilePrinter();
        return true;
    }
    // Looked up before anything is changed, so an unknown name leaves the current printer as it
    // was.
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull())
        return false;
    const int kept = orientation();
    // An empty file name makes Qt leave file output, and also drops any file chosen for the PDF
    // printer.
    setOutputFile({});
    printer_.setPrinterName(info.printerName());
    setOrientation(kept);
    return true;
}

int CurrentPrinter::orientation() const
{
    return printer_.pageLayout().orientation() == QPageLayout::Landscape ? PrinterLandscape : PrinterPortrait;
}

void CurrentPrinter::setOrientation(int orientation)
{
    printer_.setPageOrientation(
        orientation == PrinterLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

std::optional<int> CurrentPrinter::duplex() const
{
    if (isFilePrinter())
        return std::nullopt;
    const QList<QPrinter::DuplexMode> supported = QPrinterInfo(printer_).supportedDuplexModes();
    // A single supported mode leaves nothing to choose, so a printer listing just DuplexNone
    // reports no duplex.
    if (supported.size() < 2)
        return std::nullopt;
    return printerduplex::codeOf(printer_.duplex());
}

bool CurrentPrinter::setDuplex(int code)
{
    const std::optional<QPrinter::DuplexMode> mode = printerduplex::modeOf(code);
    if (!mode || isFilePrinter() || !QPrinterInfo(printer_).supportedDuplexModes().contains(*mode))
        return false;
    printer_.setDuplex(*mode);
    return true;
}

int CurrentPrinter::copies() const
{
    return printer_.copyCount();
}

bool CurrentPrinter::setCopies(int copies)
{
    if (copies < 1)
        return false;
    printer_.setCopyCount(copies);
    return true;
}

// Qt turns to PDF output for a path ending in ".pdf", so this call can change what isFilePrinter
// answers.
void CurrentPrinter::setOutputFile(const QString& path)
{
    printer_.setOutputFileName(path);
    outputFileChosen_ = false;
}

void CurrentPrinter::chooseOutputFile(const QString& path)
{
    printer_.setOutputFileName(path);
    // An empty path doesn't count as a choice.
    outputFileChosen_ = !path.isEmpty();
}

void CurrentPrinter::reset()
{
    outputFileChosen_ = false;
    const QPrinterInfo system = QPrinterInfo::defaultPrinter();
    if (system.isNull()) {
        makeFilePrinter();
        setOutputFile({});
    } else {
        printer_.setPrinterName(system.printerName());
    }
    setOrientation(PrinterPortrait);
    printer_.setCopyCount(1);
}

QStringList CurrentPrinter::installedPrinters()
{
    QStringList names = QPrinterInfo::availablePrinterNames();
    names.append(FilePrinterName);
    return names;
}

void CurrentPrinter::makeFilePrinter()
{
    const int kept = orientation();
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setResolution(300);
    printer_.setPageSize(QPageSize(QPageSize::A4));
    // Positions on the page are then those of the printable area, as on a real printer.
    printer_.setFullPage(false);
    // An upright A4 sheet of 210 by 297 mm keeps 198 by 285 mm to print on.
    printer_.setPageMargins(
        QMarginsF(FilePrinterMargin, FilePrinterMargin, FilePrinterMargin, FilePrinterMargin),
        QPageLayout::Millimeter);
    setOrientation(kept);
}

CurrentPrinter& currentPrinter()
{
    // Built on the first call, which must come after the application object exists, as QPrinter
    // needs one.
    static CurrentPrinter printer;
    return printer;
}

} // namespace ui
