#include "printing/engine/PrintOptions.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace printoptions {

// A print that runs without a dialog reads controls nobody set: they must
// answer as a control the form leaves alone, not as hidden or chosen.
TEST(MemoryOptions, UnsetNamesReadAsPlainControls) {
    printing::MemoryOptions options;
    EXPECT_FALSE(options.checked("cbNonePrice"));
    EXPECT_TRUE(options.shown("cbLessPaper"));
    EXPECT_EQ(options.text("eTitleOut"), "");
    EXPECT_EQ(options.index("eStyleOut"), -1);

    options.setChecked("cbNonePrice", true);
    options.setShown("cbLessPaper", false);
    options.setText("eTitleOut", "销售单");
    options.setIndex("eStyleOut", 0);
    EXPECT_TRUE(options.checked("cbNonePrice"));
    EXPECT_FALSE(options.shown("cbLessPaper"));
    EXPECT_EQ(options.text("eTitleOut"), "销售单");
    EXPECT_EQ(options.index("eStyleOut"), 0);
    // Names are kept apart.
    EXPECT_FALSE(options.checked("cbNonePriceIn"));
    EXPECT_EQ(options.text("eTitleIn"), "");
}

TEST(CurrentDialog, LastsAsLongAsItsScopeAlsoWhenThePrintFails) {
    EXPECT_EQ(printing::currentDialog(), nullptr);
    printing::MemoryOptions dialog;
    try {
        printing::CurrentDialogScope scope(dialog);
        EXPECT_EQ(printing::currentDialog(), &dialog);
        throw std::runtime_error("print failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(printing::currentDialog(), nullptr);
}

// A dialog freed late must not take away the reference of the one now open.
TEST(CurrentDialog, ClearingAnotherDialogKeepsTheCurrentOne) {
    printing::MemoryOptions old, open;
    printing::setCurrentDialog(&open);
    printing::clearCurrentDialog(&old);
    EXPECT_EQ(printing::currentDialog(), &open);
    printing::clearCurrentDialog(&open);
    EXPECT_EQ(printing::currentDialog(), nullptr);
}

} // namespace printoptions
