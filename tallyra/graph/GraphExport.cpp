/*
 * Copies or exports a chart either as a picture or as text. The two graph functions only wrap the
 * store in a text builder and pass it to the general chart functions, which run the builder when
 * text is asked for, so a picture does not cost building the text. A failure, that of building the
 * text included, ends in a message and a false result.
 */
#include "GraphExport.h"

#include "GraphDataText.h"

#include <QClipboard>
#include <QGuiApplication>

#include <Codepage.h>
#include <FileNotSaved.h>
#include <MessageBox.h>
#include <PictureControl.h>
#include <ProgramInfo.h>
#include <SafeSave.h>

namespace {

constexpr int PictureWidth = 10240;
constexpr int PictureHeight = 7680;
// Holds for file export only; for the clipboard the picture is format 0.
constexpr qint16 PictureFormat = 1;

bool writeText(const QString& path, const QString& text)
{
    // The graph text has no final line end, so it is added here; an empty text gives a file with
    // just CR LF.
    return files::saveWhole(path, text::toCp1252(text + QStringLiteral("\r\n"))).saved;
}

bool copyToClipboard(chart::PictureControl& chart, const ChartTextBuilder& builder, qint16 format)
{
    if (format == 0)
        return chart.copyPicture(PictureWidth, PictureHeight);
    const std::optional<QString> text = builder();
    if (!text)
        return false;
    QGuiApplication::clipboard()->setText(*text);
    return true;
}

ChartTextBuilder graphText(const GraphTraceStore& store)
{
    // The store is captured by reference, so the builder must not outlive it; here it is used up
    // within the call.
    return [&store] { return Graph_Data_To_Text(store); };
}

} // namespace

bool copyGraphToClipboard(const GraphTraceStore& store, chart::PictureControl& chart, qint16 format)
{
    return copyChartToClipboard(chart, graphText(store), format);
}

bool exportGraphToFile(
    const GraphTraceStore& store, chart::PictureControl& chart, qint16 format, const QString& path)
{
    return exportChartToFile(chart, graphText(store), format, path);
}

bool copyChartToClipboard(chart::PictureControl& chart, const ChartTextBuilder& text, qint16 format)
{
    QGuiApplication::clipboard()->clear();
    if (copyToClipboard(chart, text, format))
        return true;
    ui::MsgBox(QStringLiteral("The graph could not be copied to the clipboard."),
        ui::vbOKOnly + ui::vbExclamation, App_Main::ProgramTitle);
    return false;
}

bool exportChartToFile(
    chart::PictureControl& chart, const ChartTextBuilder& builder, qint16 format, const QString& path)
{
    bool written = false;
    if (format == PictureFormat) {
        written = chart.writePicture(PictureWidth, PictureHeight, path);
    } else {
        const std::optional<QString> text = builder();
        written = text && writeText(path, *text);
    }
    if (!written)
        savemessage::Say_File_Not_Saved(path);
    return written;
}
