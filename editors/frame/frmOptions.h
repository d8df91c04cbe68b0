#pragma once

#include <QDialog>

#include <array>

class QRadioButton;

namespace editorframe {

// The port dialog "Options": the six COM ports to choose from; OK keeps the choice in the port
// number and in the editor's "Settings"/"CommPort".
class frmOptions : public QDialog
{
    Q_OBJECT

public:
    // F1 in the dialog opens this topic of the editor's help.
    static constexpr qint32 HelpTopic = 8;

    frmOptions(qint16& commPort, const QString& settingsApp, QWidget* owner);

private:
    void accept() override;

    qint16& commPort_;
    QString settingsApp_;
    std::array<QRadioButton*, 6> ports_ {};
};

} // namespace editorframe
