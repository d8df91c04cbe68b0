#pragma once

#include <QDialog>
#include <QListWidget>
#include <QStringList>

class QScreen;
class QWidget;

namespace sondrel {

// "Trace Parameters": the parameter lines of a trace in a tool window docked at the right edge
// of a screen's work area, over its full height. One window serves every control of the
// process.
class dlgParams : public QDialog
{
    Q_OBJECT

public:
    static dlgParams& shared();

    // Replaces the lines, docks at the right of the work area of the plot's screen and shows the
    // window modal to the plot's own window, so that the program's tool windows stay usable.
    void showLines(const QStringList& lines, QWidget& plot);

    QListWidget& lstParameters() { return lstParameters_; }

private:
    dlgParams();
    void dockRight(QScreen* screen);

    QListWidget lstParameters_;
};

} // namespace sondrel
