#pragma once

#include <QDialog>

namespace editorframe {

// The about box: the product caption, "32-bit Version " and the suite's version, the maker's
// notice and OK. OK or Esc hides it; it comes back as it was.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    frmAbout(const QString& product, QWidget* owner);

    // "1.00": the major version, a full stop, the minor with at least two digits.
    static QString versionText();
};

} // namespace editorframe
