/*
 * Turns a stored record into a displayed trace. Load_Plot resets the public header, fetches the
 * record's three texts from the server and lets the record's version choose the reader. Records
 * from version 2.0 on carry a whole .dat text as their points, while older ones carry a plain list
 * of numbers that needs the header lines to be understood. Either reader fills the shared public
 * trace store first and opens the display last. A reader that fails opens nothing, but may leave
 * the store partly filled.
 */
#include "DatabaseLoad.h"

#include "DatReader.h"
#include "DatabaseServer.h"
#include "OldRecordLines.h"
#include "TraceStore.h"

#include <App_Main.h>
#include <Codepage.h>
#include <MessageBox.h>
#include <Numbers.h>
#include <PublicTraceDisplay.h>
#include <RecordVersion.h>
#include <Scramble.h>
#include <WaitCursor.h>
#include <algorithm>
#include <frmMain.h>

namespace Database {

namespace database_load {

constexpr int HeaderLineCount = 73;
constexpr int CaptionLine = 55;
constexpr qint16 SmithChartMode = 3;

struct Record
{
    QString header;
    QString headerBuffer;
    QString points;
};

// Gives nullopt when the plot is not in the database's Plots or when one of its three texts cannot
// be read, so the readers get complete records only.
std::optional<Record> recordOf(const QString& db_key, const QString& plotKey)
{
    const harnel::client::Object database = Item_Of(Database_Collection(), db_key);
    const harnel::client::Object plots = database.objectOf(database.get(QStringLiteral("Plots")));
    harnel::client::Object plot = Item_Of(plots, plotKey);
    if (plot.isNothing())
        return std::nullopt;
    const std::optional<QString> header = Units_Of(plot, QStringLiteral("Header"));
    const std::optional<QString> headerBuffer = Units_Of(plot, QStringLiteral("HeaderBuffer"));
    const std::optional<QString> points = Units_Of(plot, QStringLiteral("PointsBuffer"));
    // Released before the texts are checked, so the server's object is let go on the failing path
    // too.
    plot.release();
    if (!header || !headerBuffer || !points)
        return std::nullopt;
    return Record {*header, *headerBuffer, *points};
}

qint16 kindOfTrace()
{
    return Public_Trace_Header[0].MeasMode == SmithChartMode ? 2 : 1;
}

void display(const QString& caption, const QString& pointsText)
{
    QByteArray payload = text::toCp1252(pointsText);
    KorvCapture::Display_Public_Trace(caption, kindOfTrace(), payload, QString());
}

bool loadCurrentLayout(const Record& record, float version)
{
    // Scramble_Db_Points also did the scrambling in Store_Plot, so applying it a second time gives
    // back the plain text. Records from 2.0 up to, but not including, 2.1 need the older routine.
    const QString text = version < harnel::RecordVersions::V2_1
        ? File_IO::Unscramble_Old_Db_Points(record.points)
        : File_IO::Scramble_Db_Points(record.points);
    if (File_IO::Parse_Dat_Text(text) != 1)
        return false;
    QStringList lines;
    if (!Split_Fields(lines, record.headerBuffer, QStringLiteral("\n"), HeaderLineCount, 0))
        return false;
    // The titles come from the header buffer and must be set after the parse, which works on the
    // same public store.
    TraceHeader& header = Public_Trace_Header[0];
    header.MainTitle = lines[1];
    header.SubTitle = lines[2];
    header.FileName = QString();
    display(lines[CaptionLine], text);
    return true;
}

bool loadOldLayout(const Record& record, float version)
{
    if (record.header.left(5) != QLatin1String("GRAPH"))
        return false;
    QStringList lines;
    if (!Split_Fields(lines, record.headerBuffer, QStringLiteral("\n"), HeaderLineCount, 0))
        return false;
    TraceHeader& header = Public_Trace_Header[0];
    if (!Read_Old_Header_Lines(lines, version, header))
        return false;
    // A header without a usable point count is read as up to 111 points; the parse below lowers
    // that to what the text really holds.
    if (header.NumPoints < 1)
        header.NumPoints = 111;
    // For one trace and 111 points, a text of 300 pieces gives 300 / 3 = 100 points, and 100 then
    // becomes NumPoints.
    const int read
        = Parse_Points_Buffer(record.points, QStringLiteral("\n"), header.NumPoints, header.TraceCount);
    if (read < 0)
        return false;
    header.NumPoints = static_cast<qint16>(read);
    // With equal start and stop, the x values read from the text are replaced by that one
    // frequency. The loops rely on the parse above: it has refused trace counts other than 1 and
    // 2, and NumPoints is already the number read.
    if (header.StartFrequency == header.StopFrequency) {
        header.SingleFrequency = -1;
        for (int trace = 0; trace < header.TraceCount; ++trace) {
            for (int point = 0; point < header.NumPoints; ++point)
                Public_Trace_Freq[trace][point] = header.StartFrequency;
        }
    } else {
        header.SingleFrequency = 0;
    }
    header.FileName = QString();
    // The second trace has no header of its own in the record. The copy comes last so that it
    // includes the corrected point count and the single frequency flag.
    if (header.TraceCount == 2)
        Public_Trace_Header[1] = header;
    display(lines[CaptionLine], record.points);
    return true;
}

bool load(const QString& db_key, const QString& plotKey)
{
    const std::optional<Record> record = recordOf(db_key, plotKey);
    if (!record)
        return false;
    const float version = harnel::recordVersion(record->header);
    return version >= harnel::RecordVersions::V2_0 ? loadCurrentLayout(*record, version)
                                                   : loadOldLayout(*record, version);
}

} // namespace database_load

qint16 Load_Plot(const QString& db_key, qint32 plot_id)
{
    WaitCursor hourglass;
    App_Main::ResetPublicHeader();
    if (frmMain* main = App_Main::MainWindow())
        main->show();
    // The key is text with a leading blank, " 12" for plot 12. Being text, it makes Item_Of look
    // up a key and not a position, and its blank also separates the words of the message below.
    const QString plotKey = QLatin1Char(' ') + QString::number(plot_id);
    if (database_load::load(db_key, plotKey))
        return -1;
    // The normal cursor must be back before the message box waits for the user.
    hourglass.restore();
    ui::MsgBox(QStringLiteral("Unable to load plot") + plotKey);
    return 0;
}

QStringList Split_Pieces(const QString& text, const QString& delimiter)
{
    QStringList pieces = text.split(delimiter);
    // Splitting yields at least one piece even for an empty text, so last() is valid here.
    QString& last = pieces.last();
    while (!last.isEmpty() && last.back() == QLatin1Char(' '))
        last.chop(1);
    return pieces;
}

bool Split_Fields(QStringList& parts, const QString& text, const QString& delimiter, int count, int first)
{
    const QStringList pieces = Split_Pieces(text, delimiter);
    // Checked before parts is touched. With first 0 and count 73, 74 pieces still fit indices 0 to
    // 73, and 75 are refused.
    if (first + pieces.size() - 1 > count)
        return false;
    parts = QStringList(count + 1, QString());
    for (qsizetype i = 0; i < pieces.size(); ++i)
        parts[first + i] = pieces[i];
    return true;
}

int Parse_Points_Buffer(const QString& text, const QString& delimiter, int points, int traces)
{
    if (traces != 1 && traces != 2)
        return -1;
    const int perPoint = traces == 1 ? 3 : 5;
    const QStringList pieces = Split_Pieces(text, delimiter);
    // The integer division drops an incomplete last point: 12 pieces of a two-trace list give 12 /
    // 5 = 2 points, and the last two pieces are ignored. TracePoints caps the result at the size
    // of the arrays.
    const int complete = static_cast<int>(
        std::min<qsizetype>(points, std::min<qsizetype>(TracePoints, pieces.size() / perPoint)));
    for (int trace = 0; trace < traces; ++trace) {
        for (auto* values : {Public_Trace_Freq, Public_Trace_Mag, Public_Trace_Phase})
            std::fill(values[trace], values[trace] + TracePoints, 0.0);
    }
    for (int i = 0; i < complete; ++i) {
        double values[5] = {};
        for (int v = 0; v < perPoint; ++v) {
            // One unreadable piece ends the whole read with -1; the points already stored stay in
            // the public arrays.
            const std::optional<double> value = text::parseLocaleNumber(pieces[i * perPoint + v]);
            if (!value)
                return -1;
            values[v] = *value;
        }
        Public_Trace_Freq[0][i] = values[0];
        Public_Trace_Mag[0][i] = values[1];
        Public_Trace_Phase[0][i] = values[2];
        if (traces == 2) {
            Public_Trace_Mag[1][i] = values[3];
            Public_Trace_Phase[1][i] = values[4];
            Public_Trace_Freq[1][i] = values[0];
        }
    }
    return complete;
}

} // namespace Database
