#pragma once

#include "HarnelError.h"

#include <QList>
#include <QString>

#include <memory>
#include <utility>

namespace harnel {

// A list of objects by position, from 1; the same object may stand in it more than once.
template<typename T> class PositionalCollection
{
public:
    void Add(std::shared_ptr<T> item) { items_.append(std::move(item)); }
    // Raises the subscript error for a position outside the list.
    std::shared_ptr<T> Item(qint32 position) const { return items_.at(checked(position)); }
    void Remove(qint32 position) { items_.removeAt(checked(position)); }
    qint32 Count() const { return static_cast<qint32>(items_.size()); }

private:
    qsizetype checked(qint32 position) const
    {
        if (position < 1 || position > items_.size())
            throw Error(ErrorNumber::SubscriptOutOfRange);
        return position - 1;
    }

    QList<std::shared_ptr<T>> items_;
};

// A list of objects by position and by key; keys compare exactly.
template<typename T> class KeyedCollection
{
public:
    // Raises the duplicate-key error, adding nothing, when the key is present.
    void Add(std::shared_ptr<T> item, const QString& key)
    {
        if (indexOf(key) >= 0)
            throw Error(ErrorNumber::DuplicateKey);
        items_.append({key, std::move(item)});
    }
    // nullptr when the key is absent.
    std::shared_ptr<T> ItemByKey(const QString& key) const
    {
        const qsizetype index = indexOf(key);
        return index < 0 ? nullptr : items_[index].second;
    }
    // nullptr for a position outside the list.
    std::shared_ptr<T> ItemAt(qint32 position) const
    {
        return position < 1 || position > items_.size() ? nullptr : items_[position - 1].second;
    }
    // Raise the invalid-argument or subscript error for what is not there.
    void RemoveByKey(const QString& key)
    {
        const qsizetype index = indexOf(key);
        if (index < 0)
            throw Error(ErrorNumber::InvalidArgument);
        items_.removeAt(index);
    }
    void RemoveAt(qint32 position)
    {
        if (position < 1 || position > items_.size())
            throw Error(ErrorNumber::SubscriptOutOfRange);
        items_.removeAt(position - 1);
    }
    qint32 Count() const { return static_cast<qint32>(items_.size()); }

private:
    qsizetype indexOf(const QString& key) const
    {
        for (qsizetype i = 0; i < items_.size(); ++i) {
            if (items_[i].first == key)
                return i;
        }
        return -1;
    }

    QList<std::pair<QString, std::shared_ptr<T>>> items_;
};

} // namespace harnel
