#pragma once

#include <QPrinter>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace ui {

// The device name under which Qt's PDF printer is listed and shown.
inline constexpr QLatin1StringView FilePrinterName("Print to File (PDF)");

// How far the PDF printer's printable area keeps from each edge of the sheet, in millimetres.
inline constexpr double FilePrinterMargin = 6.0;

inline constexpr int PrinterPortrait = 1;
inline constexpr int PrinterLandscape = 2;

// Duplex codes as the program keeps them: 1 simplex, 2 vertical (long edge), 3 horizontal.
inline constexpr int DuplexSimplex = 1;
inline constexpr int DuplexVertical = 2;
inline constexpr int DuplexHorizontal = 3;

// The program's one printer selection, for the whole run: the system's default printer, or the
// PDF printer when the system has none. The PDF printer prints A4 at 300 dpi with the printable
// area of a usual desktop printer, FilePrinterMargin short of each edge.
class CurrentPrinter
{
public:
    CurrentPrinter();
    CurrentPrinter(const CurrentPrinter&) = delete;
    CurrentPrinter& operator=(const CurrentPrinter&) = delete;

    QPrinter& printer() { return printer_; }

    // The system printer's name, or FilePrinterName for the PDF printer.
    QString deviceName() const;
    bool isFilePrinter() const;
    // Makes the installed printer of that exact name current; false (nothing changed) when none
    // has it. Orientation and copies carry over.
    bool select(const QString& name);

    int orientation() const;
    void setOrientation(int orientation);
    // nullopt for a printer without duplex printing.
    std::optional<int> duplex() const;
    // False when the printer refuses the code.
    bool setDuplex(int code);
    int copies() const;
    bool setCopies(int copies);

    // The file the PDF printer writes.
    QString outputFile() const { return printer_.outputFileName(); }
    void setOutputFile(const QString& path);
    // A file chosen in the printer set-up is where the next print goes without asking again.
    void chooseOutputFile(const QString& path);
    // True once after the set-up chose the file: for the print that takes it.
    bool takeChosenOutputFile() { return std::exchange(outputFileChosen_, false); }

    // Back to the system's default printer, portrait, one copy (as at program start).
    void reset();

    // Every printer the system offers, in its order, then the PDF printer.
    static QStringList installedPrinters();

private:
    void makeFilePrinter();

    QPrinter printer_;
    bool outputFileChosen_ = false;
};

// The process-wide current printer.
CurrentPrinter& currentPrinter();

} // namespace ui
