/*
 * Sets up cable-list transfers against a simulated instrument: it makes the cables, starts the
 * instrument with them, fills the active list and picks the list out of what was uploaded.
 * startInstrument has to run before uploadedList, which reads the engine it stores.
 */
#include "BrevikTransfer.h"

sim::SimCable simCable(const char* name, quint32 velocity, quint32 frequency, quint32 loss)
{
    sim::SimCable made;
    made.name = name;
    made.velocity = velocity;
    made.frequencies = {frequency, frequency, frequency};
    made.losses = {loss, loss, loss};
    return made;
}

std::vector<sim::SimCable> numberedCables(int count)
{
    std::vector<sim::SimCable> cables;
    // Velocity and loss are carried times 100000, so 66000 stands for 0.66 and 10000 for 0.1.
    for (int n = 1; n <= count; ++n)
        cables.push_back(
            simCable(QByteArray("Cable " + QByteArray::number(n)).constData(), 66000, 1000000000, 10000));
    return cables;
}

void BrevikTransfer::SetUp()
{
    BrevikFrame::SetUp();
    brevik::Upload_Mode = 0;
    brevik::List_Header_Word.clear();
}

void BrevikTransfer::startInstrument(const char* model, const char* firmware,
    std::vector<sim::SimCable> cables, const std::function<void(sim::SimConfig&)>& change)
{
    sim::SimConfig config;
    // Pads a shorter model name with spaces, so "R917H" gets two.
    config.model = QByteArray(model).leftJustified(7, ' ');
    config.firmware = firmware;
    config.cableList.cables = std::move(cables);
    // Runs last, so a test can override any setting made above.
    if (change)
        change(config);
    engine = instrument.start(std::move(config));
}

QByteArray BrevikTransfer::uploadedList() const
{
    // The first upload under the list command is taken; with none the result is empty.
    for (const auto& upload : engine->uploads())
        if (upload.command == 0x50)
            return upload.bytes;
    return {};
}

void BrevikTransfer::buildList(brevik::ListLayout layout)
{
    brevik::Instrument_Family = layout == brevik::ListLayout::Current ? 23 : 0;
    active()->sheet().buildLayout(layout);
}

void BrevikTransfer::fillRow(int row, const QStringList& cells)
{
    for (int col = 0; col < cells.size(); ++col)
        active()->sheet().cells().setTextMatrix(row, col + 1, cells[col]);
}
