#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace harnel::windows {

// The about box: the product and the suite's version. OK unloads it.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    frmAbout();

    // "Version " with the major number and the minor number in two digits.
    static QString versionText(int major, int minor);

    QLabel* Image1;
    QLabel* Label1;
    QLabel* lblVersion;
    QPushButton* Command1;
};

} // namespace harnel::windows
