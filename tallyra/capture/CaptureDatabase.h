#pragma once

#include <QString>

// The trace database as a stored-plot capture uses it: the public store (trace 0 and the
// traces its TraceCount names) is stored as one plot under a name.
class CaptureDatabaseClient
{
public:
    virtual ~CaptureDatabaseClient() = default;
    virtual void Store_Plot(const QString& db_key, const QString& plot_name) = 0;
};

namespace KorvCapture {

// The client a capture to the database stores through; nullptr (the default) while none is
// connected. The caller keeps ownership.
CaptureDatabaseClient* Capture_Database();
void Set_Capture_Database(CaptureDatabaseClient* client);

} // namespace KorvCapture
