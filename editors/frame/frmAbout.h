#pragma once

#include <QDialog>

namespace editorframe {

// The about box: the product caption, "32-bit Version " and the version (the suite's unless the
// editor names its own), the maker's notice and OK. OK or Esc hides it; it comes back as it was.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    frmAbout(const QString& product, QWidget* owner, const QString& ownVersion = {});

    // "1.00": the major version, a full stop, the minor with at least two digits.
    static QString versionText();
};

} // namespace editorframe
