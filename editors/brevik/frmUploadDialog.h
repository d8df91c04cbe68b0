#pragma once

#include <QDialog>

namespace brevik {

// The upload's choice "Upload Dialog": "&Add" sets Upload_Mode to 1, "Replace" to 0; closing it
// leaves Replace.
class frmUploadDialog : public QDialog
{
    Q_OBJECT

public:
    explicit frmUploadDialog(QWidget* parent = nullptr);

    // Asks modally; Upload_Mode holds the answer.
    static void ask(QWidget* parent);
};

} // namespace brevik
