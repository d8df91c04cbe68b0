#include "BrevikProfile.h"

#include <QApplication>

#include <EditorFrame.h>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brevik"));
    QApplication::setApplicationDisplayName(QStringLiteral("Brevik"));
    editorframe::EditorFrame frame(brevik::brevikProfile());
    frame.start();
    return QApplication::exec();
}
