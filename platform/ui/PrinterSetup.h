#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace ui {

// The printer, orientation (1 portrait, 2 landscape), duplex code (1 simplex, 2 vertical,
// 3 horizontal; nullopt: the printer has none), copies and, for the file printer, the file it
// writes ("" when none is chosen), as the set-up dialog shows and returns them.
struct PrinterSetupChoice
{
    QString deviceName;
    int orientation = 1;
    std::optional<int> duplex;
    int copies = 1;
    QString outputFile {};
};

struct PrinterSetupRequest
{
    PrinterSetupChoice current;
    // The installed printers offered, in the system's order.
    QStringList printers;
};

struct PrinterSetupResult
{
    bool cancelled = true;
    PrinterSetupChoice choice;
};

// The printer set-up dialog, preloaded with the request; cancelled when the user cancels.
PrinterSetupResult ShowPrinterSetup(const PrinterSetupRequest& request);

} // namespace ui
