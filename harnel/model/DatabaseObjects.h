#pragma once

#include "Collections.h"
#include "GeneralDate.h"
#include "Object.h"
#include "PlotObjects.h"

#include <QDateTime>
#include <QString>

#include <memory>

namespace harnel {

// One capture session as the client sees it.
class Capture : public ObjectOf<ClassId::Capture>
{
public:
    QString Operator;
    QString Description;
    qint32 CaptureID = 0;

    // The stamp in the locale's general date form; a text that is not a date stores the zero
    // date.
    QString TimeStamp() const { return general_date::text(stamp_); }
    void setTimeStamp(const QString& text) { stamp_ = general_date::parse(text); }
    QDateTime stamp() const { return stamp_; }

private:
    QDateTime stamp_ = general_date::zeroDate();
};

// What a database object holds besides its file: its identity, the plots loaded for hand-over,
// the current session and the hand-over properties the main program polls.
class KVDatabaseState : public ObjectOf<ClassId::KVDatabase>
{
public:
    QString Key;
    std::shared_ptr<harnel::Plots>& Plots() { return madeOnFirstUse(plots_); }
    std::shared_ptr<harnel::Capture>& Capture() { return madeOnFirstUse(capture_); }
    qint32 ActivePlot = 0;
    QString Message;

private:
    std::shared_ptr<harnel::Plots> plots_;
    std::shared_ptr<harnel::Capture> capture_;
};

// The open databases by path and position.
class KVDatabases : public ObjectOf<ClassId::KVDatabases>, public KeyedCollection<KVDatabaseState>
{
public:
    QString ActiveDB;
};

} // namespace harnel
