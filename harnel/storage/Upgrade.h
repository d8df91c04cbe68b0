#pragma once

#include "DatabaseFile.h"

// Recognising a file's schema version and the steps that bring an older file up to 2.1.
namespace harnel::storage {

float schemaVersion(DatabaseFile& file);
// Appends the Plots fields that first came with the version, ignoring every error; for 1.1 the
// dielectric constant and insertion loss are first re-created as singles, keeping their values.
void appendFieldsOf(DatabaseFile& file, float version);

} // namespace harnel::storage
