#pragma once

#include "CellularTraceTest.h"
#include "PlotCore.h"
#include "RecordBytes.h"
#include "UploadBuilders.h"
#include "UploadFields.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

// The sizes of the downloaded cellular records.
constexpr int GsmRecordSize = 2562;
constexpr int CdmaRecordSize = 1839;
constexpr int EvdoRecordSize = 3152;
constexpr int EvdoV320RecordSize = 4150;

// The bytes of a record from 1-based Pos, Count of them.
inline QByteArray bytesAt(const QByteArray& record, int pos, int count)
{
    return record.mid(pos - 1, count);
}

inline QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// A control with a folder for its files: records shown, saved by the control's own writers and
// edited as a user would, then built.
class UploadTest : public CellularTraceTest
{
protected:
    QString path(const char* name) const { return dir_.filePath(QLatin1StringView(name)); }

    QString writeFile(const char* name, const QByteArray& content) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }

    // The record shown, then saved as a text trace; the text with each edit applied is written
    // to the file, whose path is returned.
    QString textFile(
        const QByteArray& record, const char* name, const QList<std::pair<QString, QString>>& edits = {})
    {
        EXPECT_TRUE(core_.DisplayTraceB(record));
        QString text = SaveShownTrace(core_, ui_, path(name));
        EXPECT_FALSE(text.isEmpty());
        for (const auto& [from, to] : edits) {
            EXPECT_TRUE(text.contains(from)) << from.toStdString();
            text.replace(from, to);
        }
        return writeFile(name, text::toCp1252(text));
    }
};
