#pragma once

#include "KVDatabase.h"
#include "TestSupport.h"
#include "UiService.h"

#include <QLocale>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

// A folder for database files, a scripted user for the boxes and the en_US locale.
class HarnelStorageTest : public testing::Test
{
protected:
    HarnelStorageTest() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    ~HarnelStorageTest() override { QLocale::setDefault(previousLocale_); }

    QString pathOf(const QString& name) const { return folder_.filePath(name); }

    // A database object on a new file of the whole schema.
    std::shared_ptr<harnel::KVDatabase> createdDatabase(const QString& name = QStringLiteral("new.MDB"))
    {
        auto db = std::make_shared<harnel::KVDatabase>();
        EXPECT_EQ(db->CreateDb(pathOf(name)), -1);
        return db;
    }

    // A database object on a new file, in its first session.
    std::shared_ptr<harnel::KVDatabase> databaseInSession()
    {
        auto db = createdDatabase(QStringLiteral("session.MDB"));
        db->LoadCapture(db->NewCapture());
        EXPECT_EQ(db->Capture()->CaptureID, 1);
        return db;
    }

    // The first column of each row a statement over the object's file gives.
    static QList<QVariant> column(const harnel::KVDatabase& db, const QString& sql)
    {
        QSqlQuery query(db.file()->database());
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
        QList<QVariant> values;
        while (query.next())
            values.append(query.value(0));
        return values;
    }

    static QVariant value(const harnel::KVDatabase& db, const QString& sql)
    {
        const QList<QVariant> values = column(db, sql);
        return values.isEmpty() ? QVariant() : values.first();
    }

    // The text of the box a failed store shows once its reply has gone, waited for; "" when none
    // came.
    QString failureBox()
    {
        testsupport::waitFor([this] { return !ui_.messages().isEmpty(); });
        return ui_.messages().isEmpty() ? QString() : ui_.messages().last().text;
    }

    QTemporaryDir folder_;
    ui::ScriptedUi ui_;

private:
    QLocale previousLocale_;
};
