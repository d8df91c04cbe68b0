#pragma once

#include "Plot.h"

#include <QVBoxLayout>
#include <QWidget>

// A host window that the control fills, loaded from its design as the trace windows embed it.
struct PlotHost
{
    explicit PlotHost(QSize size, int borderStyle = 0, bool showParams = false)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(plot);
        plot->ReadProperties(
            {{QStringLiteral("BorderStyle"), borderStyle}, {QStringLiteral("ShowParams"), showParams}});
        window.resize(size);
        window.show();
    }

    // Resizes the host and lets the layout pass the new size on.
    void resize(QSize size);

    QWidget window;
    sondrel::Plot* plot = new sondrel::Plot;
};
