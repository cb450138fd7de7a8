// The client lookups by card, phone and abbreviation have their indexes, in
// a new database and, through the structure check, in an older one.

#include "schema/upgrade/StructureCheck.h"

#include "support/ChainDatabase.h"

#include <gtest/gtest.h>

namespace {

const QStringList clientIndexes = {"IDX_ACLIENT_CARD", "IDX_ACLIENT_MOBILE", "IDX_ACLIENT_TEL",
                                   "IDX_ACLIENT_ABBR"};

QString indexCount(ChainDatabase& db) {
    return db.scalar("select count(*) from RDB$INDICES where RDB$INDEX_NAME in ('" +
                     clientIndexes.join("','") + "')");
}

TEST(ClientIndexes, ANewDatabaseHasThemAndAnOlderOneGetsThemBack) {
    ChainDatabase db;
    EXPECT_EQ(indexCount(db), "4");
    for (const QString& index : clientIndexes)
        db.exec("drop index " + index);
    EXPECT_EQ(indexCount(db), "0");
    db.setVersion("340");
    EXPECT_TRUE(schema::ensureDatabaseStructure());
    EXPECT_EQ(indexCount(db), "4");
}

} // namespace
