#pragma once

#include <QDialog>

namespace brevik {

// The platform question "Select Platform": "Current Platform" sets Cable_Platform to 2, "Old
// Platform" to 1; closing it leaves the value as it was.
class frmDisplay : public QDialog
{
    Q_OBJECT

public:
    explicit frmDisplay(QWidget* parent = nullptr);

    // Asks, modally, unless Skip_Platform_Prompt is 1.
    static void askUnlessSkipped(QWidget* parent);
};

} // namespace brevik
