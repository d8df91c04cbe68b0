#pragma once

#include <QString>

// The trace database as a stored-plot capture uses it: the public store (trace 0 and the
// traces its TraceCount names) is stored as one plot under a name; a capture that cannot store
// into a database tells the user that its traces were not stored there.
class CaptureDatabaseClient
{
public:
    virtual ~CaptureDatabaseClient() = default;
    virtual void Store_Plot(const QString& db_key, const QString& plot_name) = 0;
    virtual void Report_Not_Written(const QString& db_key) = 0;
};

namespace KorvCapture {

// The client a capture to the database stores through; nullptr (the default) while none is
// connected. The caller keeps ownership.
CaptureDatabaseClient* Capture_Database();
void Set_Capture_Database(CaptureDatabaseClient* client);

} // namespace KorvCapture
