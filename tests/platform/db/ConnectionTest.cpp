/*
 * Checks that db::quote doubles every apostrophe and that the SQL Server connection string wraps
 * each value in braces, keeping inner semicolons, quotes and braces.
 */
#include "platform/db/Connection.h"
#include "platform/db/SqlText.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(SqlText, QuoteDoublesEveryApostrophe) {
    EXPECT_EQ(db::quote(""), "''");
    EXPECT_EQ(db::quote("O'Brien's;x"), "'O''Brien''s;x'");
}

TEST(Connection, SqlServerStringBraceQuotesEveryValue) {
    const QString text = db::sqlServerConnectionString({"host\\SQL", "zuq;db", "sa", "p'w;d}x{"});
    EXPECT_EQ(text, "DRIVER={FreeTDS};SERVER={host\\SQL};DATABASE={zuq;db};UID={sa};PWD={p'w;d}x{};");
}
