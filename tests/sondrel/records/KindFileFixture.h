#pragma once

#include "Codepage.h"
#include "PlotCore.h"
#include "RecordBytes.h"
#include "TestSupport.h"
#include "TraceChecksum.h"
#include "UiService.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A control with a scripted user and a folder for its trace files.
class KindFileFixture : public testing::Test
{
protected:
    // A record of the kind with the header the control reads and a body of zeros.
    static RecordBytes kindRecord(int size, quint8 kind, const char* version = "3.20")
    {
        RecordBytes record(size);
        record.text(5, "KV-2000")
            .text(12, version)
            .u8(16, kind)
            .text(21, "12/15/2026")
            .text(31, "16:45:00")
            .text(39, "Site 4")
            .u16(55, 1);
        return record;
    }

    QString path(const QString& name) const { return dir_.filePath(name); }

    // Saves the shown trace under the name; the saved path.
    QString save(const QString& name)
    {
        QString file = path(name);
        core_.state().Trace_Saved = true;
        EXPECT_TRUE(core_.SaveTrace(file)) << name.toStdString();
        return file;
    }

    // Writes an edited trace text as a file with its checksum filled anew, so that it loads.
    QString writeChecksummed(const QString& name, const QString& content) const
    {
        const QString file = path(name);
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly) && out.write(text::toCp1252(content)) >= 0);
        out.close();
        EXPECT_TRUE(DecodeMod::FillTraceChecksum(file));
        return file;
    }

    static QString fileText(const QString& file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? text::fromCp1252(in.readAll()) : QString();
    }

    // The lines of the shown trace after the eight header lines.
    QStringList kindLines() const { return core_.state().lstParameters.mid(8); }

    testsupport::ScopedConfigHome config_;
    ui::ScriptedUi ui_;
    QTemporaryDir dir_;
    sondrel::PlotCore core_;
};
