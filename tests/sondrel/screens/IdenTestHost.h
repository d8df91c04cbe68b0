#pragma once

#include "Plot.h"

#include <QResizeEvent>
#include <QWidget>

// A host window as the main program's trace windows hold the control: it fits the control into
// its client area whenever it is resized, and counts those refits (each lays the control out and
// draws it once).
class IdenTestHost : public QWidget
{
public:
    // 8700 and 13980 twips.
    static constexpr int SingleViewWidth = 580;
    static constexpr int TilesWidth = 932;

    explicit IdenTestHost(QSize size)
    {
        resize(size);
        show();
    }

    sondrel::Plot* plot = new sondrel::Plot(this);
    int refits = 0;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        plot->setGeometry(rect());
        ++refits;
    }
};
