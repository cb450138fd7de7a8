#include "RecordingPopups.h"

#include <gtest/gtest.h>

// The recorder answers as the popup does: a cancelled choice empties the
// request's slots and keeps the others, crTable is emptied either way.
TEST(PopupSeam, RecorderHandsBackLikeThePopup) {
    RecordingPopups popups;
    TCodeResult.crFields[2] = "kept";
    TCodeResult.crTable = "aClient";
    EXPECT_FALSE(ShowCodePopup("select 1 from rdb$database", {"A", "B"}, {"a", "b"}, 2, 1, ""));
    EXPECT_EQ(popups.last().crTable, "aClient");
    EXPECT_TRUE(TCodeResult.crTable.isEmpty());
    EXPECT_TRUE(TCodeResult.crFields[0].isEmpty());
    EXPECT_EQ(TCodeResult.crFields[2], "kept");

    popups.planRow({"01", "现金"});
    EXPECT_TRUE(ShowListPopup("select 1 from rdb$database", {"A", "B"}, {"a", "b"}, 2, 1, "x"));
    EXPECT_EQ(popups.last().kind, PopupKind::List);
    EXPECT_EQ(popups.last().request.initText, "x");
    EXPECT_EQ(TCodeResult.crFields[1], "现金");
}
