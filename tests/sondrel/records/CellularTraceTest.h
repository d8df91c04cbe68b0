#pragma once

#include "Codepage.h"
#include "PlotCore.h"
#include "TestSupport.h"
#include "TraceChecksum.h"
#include "UiService.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Saves the control's shown trace through its save dialog, answered with the path, and gives
// the file's text as the loaders receive it; "" when nothing was saved.
inline QString SaveShownTrace(sondrel::PlotCore& core, ui::ScriptedUi& ui, const QString& path)
{
    ui.queueFiles({path}, 2);
    QString name;
    if (!core.SaveTrace(name))
        return {};
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? text::fromCp1252(file.readAll()) : QString();
}

// An edited trace text written to the path with its checksum line filled anew, as read back; ""
// when it could not be written.
inline QString ResealTraceText(const QString& traceText, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text::toCp1252(traceText)) < 0)
        return {};
    file.close();
    if (!DecodeMod::FillTraceChecksum(path) || !file.open(QIODevice::ReadOnly))
        return {};
    return text::fromCp1252(file.readAll());
}

// A control with a private settings folder, a scripted user and a folder for its files.
class CellularTraceTest : public testing::Test
{
protected:
    QString saved(const char* name)
    {
        return SaveShownTrace(core_, ui_, dir_.filePath(QLatin1StringView(name)));
    }

    // The file of a shown record with one text replaced, sealed again.
    QString edited(const QByteArray& bytes, const QString& from, const QString& to)
    {
        EXPECT_TRUE(core_.DisplayTraceB(bytes));
        QString text = saved("edited");
        EXPECT_TRUE(text.contains(from)) << from.toStdString();
        text.replace(from, to);
        return ResealTraceText(text, dir_.filePath(QStringLiteral("edited.txt")));
    }

    testsupport::ScopedConfigHome config_;
    ui::ScriptedUi ui_;
    QTemporaryDir dir_;
    sondrel::PlotCore core_;
};
