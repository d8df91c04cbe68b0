#include "GraphExport.h"

#include "GraphDataText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSaveFile>

#include <ChartControl.h>
#include <Codepage.h>
#include <MessageBox.h>
#include <ProgramInfo.h>

namespace {

constexpr int PictureWidth = 10240;
constexpr int PictureHeight = 7680;
constexpr qint16 PictureFormat = 1;

bool writeText(const QString& path, const QString& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = text::toCp1252(text + QStringLiteral("\r\n"));
    return file.write(bytes) == bytes.size() && file.commit();
}

bool copyToClipboard(const GraphTraceStore& store, chart::ChartControl& chart, qint16 format)
{
    if (format == 0)
        return chart.copyPicture(PictureWidth, PictureHeight);
    const std::optional<QString> text = Graph_Data_To_Text(store);
    if (!text)
        return false;
    QGuiApplication::clipboard()->setText(*text);
    return true;
}

} // namespace

bool copyGraphToClipboard(const GraphTraceStore& store, chart::ChartControl& chart, qint16 format)
{
    QGuiApplication::clipboard()->clear();
    if (copyToClipboard(store, chart, format))
        return true;
    ui::MsgBox(QStringLiteral("The graph could not be copied to the clipboard."),
        ui::vbOKOnly + ui::vbExclamation, App_Main::ProgramTitle);
    return false;
}

bool exportGraphToFile(
    const GraphTraceStore& store, chart::ChartControl& chart, qint16 format, const QString& path)
{
    bool written = false;
    if (format == PictureFormat) {
        written = chart.writePicture(PictureWidth, PictureHeight, path);
    } else {
        const std::optional<QString> text = Graph_Data_To_Text(store);
        written = text && writeText(path, *text);
    }
    if (!written) {
        ui::MsgBox(QStringLiteral("Error saving file ") + path.trimmed(), ui::vbOKOnly + ui::vbExclamation,
            QStringLiteral("File Save Error"));
    }
    return written;
}
