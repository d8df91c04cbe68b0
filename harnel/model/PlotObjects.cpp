/*
 * Files a plot under a key and records that key in the plot.
 */
#include "PlotObjects.h"

namespace harnel {

void Plots::Add(const std::shared_ptr<Plot>& plot, const QString& key)
{
    // Without this removal, KeyedCollection::Add would raise the duplicate-key error.
    if (ItemByKey(key))
        RemoveByKey(key);
    KeyedCollection::Add(plot, key);
    plot->Key = key;
}

} // namespace harnel
