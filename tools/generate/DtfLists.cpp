// Writes the list files that the distance-to-fault dialog reads, from the lists the editors ship,
// through the editors' own readers and writers, so that their numbers cannot drift apart:
//
//   dtf-lists --from CABLES.lst [--from CABLES.lst ...] --cables MHZ OUT.lst [--cables ...]
//             --waveguides WAVEGUIDES.lst OUT.lst
//
// Each --cables file holds, in the old layout that the dialog reads, the cables of the first
// --from list with their velocity and their loss at MHZ, taken from the first --from list that
// has a point at that frequency. --waveguides writes the waveguide list as the editor saves it.

#include "ConsoleUi.h"

#include <QCoreApplication>

#include <CableListFile.h>
#include <CableSheet.h>
#include <GridModel.h>
#include <WaveguideListFile.h>
#include <WaveguideSheet.h>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

constexpr int NameColumn = 1;
constexpr int VelocityColumn = 2;
// The current layout's frequency columns; each one's loss stands to its right.
constexpr int FrequencyColumns[] = {3, 5, 7};
// The old layout's loss and frequency columns.
constexpr int OldLossColumn = 3;
constexpr int OldFrequencyColumn = 4;

void fail(const QString& why)
{
    std::fprintf(stderr, "dtf-lists: %s\n", qPrintable(why));
}

// A cable list as the editor reads it into a document.
struct CableList
{
    grid::GridModel cells;
    brevik::CableSheet sheet {cells};

    int count() const
    {
        int rows = 0;
        while (!cells.textMatrix(rows + 1, NameColumn).isEmpty())
            ++rows;
        return rows;
    }

    int rowOf(const QString& name) const
    {
        for (int r = 1; r <= count(); ++r) {
            if (cells.textMatrix(r, NameColumn) == name)
                return r;
        }
        return 0;
    }

    std::optional<QString> lossAt(const QString& name, int mhz) const
    {
        const int r = rowOf(name);
        for (int c : FrequencyColumns) {
            if (r > 0 && cells.textMatrix(r, c).toInt() == mhz && !cells.textMatrix(r, c + 1).isEmpty())
                return cells.textMatrix(r, c + 1);
        }
        return std::nullopt;
    }
};

std::unique_ptr<CableList> readCables(const QString& path)
{
    auto list = std::make_unique<CableList>();
    list->sheet.buildLayout(brevik::ListLayout::Current);
    if (brevik::LoadCableList(list->sheet, path) != -1
        || list->sheet.layout() != brevik::ListLayout::Current) {
        fail(path + QStringLiteral(": not a cable list with frequency points"));
        return nullptr;
    }
    return list;
}

bool writeCables(const std::vector<std::unique_ptr<CableList>>& sources, int mhz, const QString& path)
{
    const CableList& common = *sources.front();
    CableList out;
    out.sheet.buildLayout(brevik::ListLayout::Old);
    if (common.count() > brevik::OldCables) {
        fail(QStringLiteral("more cables than the old layout holds"));
        return false;
    }
    for (int r = 1; r <= common.count(); ++r) {
        const QString name = common.cells.textMatrix(r, NameColumn);
        std::optional<QString> loss;
        for (const auto& source : sources) {
            if (!loss)
                loss = source->lossAt(name, mhz);
        }
        if (!loss) {
            fail(QStringLiteral("%1: no loss at %2 MHz").arg(name).arg(mhz));
            return false;
        }
        out.cells.setTextMatrix(r, NameColumn, name);
        out.cells.setTextMatrix(r, VelocityColumn, common.cells.textMatrix(r, VelocityColumn));
        out.cells.setTextMatrix(r, OldLossColumn, *loss);
        out.cells.setTextMatrix(r, OldFrequencyColumn, QString::number(mhz));
    }
    return brevik::SaveCableList(out.sheet, path) == -1;
}

bool copyWaveguides(const QString& from, const QString& to)
{
    grid::GridModel cells;
    waveguide::WaveguideSheet sheet(cells);
    sheet.buildLayout();
    return waveguide::LoadCableList(sheet, from) == -1 && waveguide::SaveCableList(sheet, to) == -1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ConsoleUi console;
    const QStringList args = QCoreApplication::arguments().mid(1);
    std::vector<std::unique_ptr<CableList>> sources;
    QList<std::pair<int, QString>> cableOutputs;
    std::optional<std::pair<QString, QString>> waveguides;
    for (int i = 0; i < args.size(); ++i) {
        const QString& option = args[i];
        if (option == QLatin1String("--from") && i + 1 < args.size()) {
            sources.push_back(readCables(args[++i]));
            if (!sources.back())
                return 1;
        } else if (option == QLatin1String("--cables") && i + 2 < args.size() && args[i + 1].toInt() > 0) {
            cableOutputs.append({args[i + 1].toInt(), args[i + 2]});
            i += 2;
        } else if (option == QLatin1String("--waveguides") && i + 2 < args.size()) {
            waveguides = std::pair {args[i + 1], args[i + 2]};
            i += 2;
        } else {
            fail(QStringLiteral("unexpected argument \"%1\"").arg(option));
            return 2;
        }
    }
    if (!cableOutputs.isEmpty() && sources.empty()) {
        fail(QStringLiteral("--cables needs a --from list"));
        return 2;
    }
    for (const auto& [mhz, path] : cableOutputs) {
        if (!writeCables(sources, mhz, path))
            return 1;
    }
    if (waveguides && !copyWaveguides(waveguides->first, waveguides->second))
        return 1;
    return console.messages() == 0 ? 0 : 1;
}
