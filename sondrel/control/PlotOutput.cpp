/*
 * Passes marker commands and trace queries on to core_, and hands the trace out as text, picture
 * or print job. The marker commands call Refresh after the core has changed, so that the widget
 * follows the new state. Copying and printing share one picture, grabbed from the widget.
 */
#include "Plot.h"
#include "PrintJob.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace sondrel {

void Plot::setDisplayMarkerValues(bool OnOff)
{
    core_.setDisplayMarkerValues(OnOff);
    Refresh();
}

void Plot::ClearMarkers()
{
    core_.ClearMarkers();
    Refresh();
}

void Plot::MarkerOn(qint16 Index)
{
    core_.MarkerOn(Index);
    Refresh();
}

void Plot::MarkerOff(qint16 Index)
{
    core_.MarkerOff(Index);
    Refresh();
}

bool Plot::MarkerState(qint16 Index) const
{
    return core_.MarkerState(Index);
}

QString Plot::TraceInfo() const
{
    return core_.TraceInfo();
}

QString Plot::GPSLocation() const
{
    return core_.GPSLocation();
}

bool Plot::Copy2Clipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    QString text;
    for (const QString& line : core_.state().lstParameters)
        text += line + QStringLiteral("\r\n");
    // Text and image go into one object, since a second write to the clipboard would replace the
    // first. The clipboard takes ownership of it.
    auto* data = new QMimeData;
    data->setText(text);
    data->setImageData(TracePicture().toImage());
    clipboard->setMimeData(data);
    return true;
}

QPixmap Plot::TracePicture()
{
    return grab();
}

bool Plot::PrintTrace(qint16 XScale, qint16 YScale, qint16 XPosition, qint16 YPosition)
{
    return ui::printPictureAsJob(
        TracePicture(), XScale, YScale, XPosition, YPosition, QStringLiteral("Trace"));
}

} // namespace sondrel
