#pragma once

#include "Codepage.h"
#include "PictureBox.h"
#include "PlotHost.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QMetaObject>
#include <QSize>

// A control with its panel in a plain host window, driven through its members by name as the
// host's menus and opener call them, and read back from what its windows show.
struct PlotHostDriver
{
    explicit PlotHostDriver(QSize size)
        : host(size, 0, true)
    {
    }

    // Opens the file through the loader its kind names, as the main program's opener calls it.
    bool open(const QString& path, const char* loader)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        return QMetaObject::invokeMethod(
            host.plot, loader, Q_ARG(QString, text::fromCp1252(file.readAll())), Q_ARG(QString, path));
    }

    bool command(const char* member) { return QMetaObject::invokeMethod(host.plot, member); }

    // Pixels of the colour inside a box's window.
    int pixelsIn(const picturebox::PictureBoxModel& box, QColor colour)
    {
        const QImage image = host.plot->window(box)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == colour.rgb();
        }
        return count;
    }

    PlotHost host;
};
