/*
 * Checks the byte output of the receipt-printer helpers against expected hex. It covers the drawer
 * pulse, and command texts that join chr(n), #n and quoted pieces with plus signs. It also covers
 * customer display frames chosen by a two-letter command, and text lines encoded in GBK. One
 * table-driven test runs every case, and a failing comparison is labelled with the case's name.
 */
#include "platform/pos/EscPos.h"

#include <gtest/gtest.h>

TEST(EscPos, BuildsTheBytesOfLinesDrawerCommandsAndDisplayFrames) {
    struct Case {
        // Label streamed after a failing EXPECT_EQ, so the report names the case and not only the
        // two hex strings.
        const char* what;
        QByteArray bytes;
        // Expected hex; the spaces only group bytes for reading and are removed before comparing.
        const char* hex;
    } cases[] = {
        {"pulse", pos::drawerPulse(), "1b70001216"},
        // The drawer command texts the parameter form offers.
        {"offered 1", pos::parseCommandText("chr(27)+chr(112)+chr(07)"), "1b7007"},
        {"offered 2", pos::parseCommandText("chr(27)+'p'+chr(07)"), "1b7007"},
        {"offered 3", pos::parseCommandText("#27+'|w'+#45+#1"), "1b7c772d01"},
        {"offered 4", pos::parseCommandText("#27+'|w'+#45+#2"), "1b7c772d02"},
        {"offered 5", pos::parseCommandText("chr(27)+'p'+chr(0)+chr(60)+chr(255)"), "1b70003cff"},
        {"offered 6", pos::parseCommandText("chr(27)+chr(112)+chr(0)+chr(48)"), "1b700030"},
        {"offered 7", pos::parseCommandText("chr(27)+chr(112)+chr(0)+chr(50)+chr(150)"), "1b70003296"},
        {"offered 8", pos::parseCommandText("chr(27)+chr(112)+chr(0)+chr(50)+chr(200)"), "1b700032c8"},
        {"spaced, any case", pos::parseCommandText(" CHR( 27 ) + 'p' + #0 "), "1b7000"},
        // Anything else goes out as it stands.
        {"plain text", pos::parseCommandText("abc"), "616263"},
        {"beyond a byte", pos::parseCommandText("chr(300)"), "63687228333030 29"},
        {"dangling plus", pos::parseCommandText("chr(27)+"), "6368722832372 92b"},
        {"empty quotes", pos::parseCommandText("''"), "2727"},
        {"total", pos::displayFrame("ZJ", "12.50"), "1b7332 1b5141 31322e3530 0d"},
        {"test", pos::displayFrame("CS", "1,012.50"), "1b7332 1b5141 313031322e3530 0d"},
        {"cash", pos::displayFrame("SX", "100.00"), "1b7333 1b5141 3130302e3030 0d"},
        {"change", pos::displayFrame("ZL", "-0.50"), "1b7334 1b5141 2d302e3530 0d"},
        {"clear", pos::displayFrame("QL", "0"), "1b7330 0c"},
        {"unknown command", pos::displayFrame("XX", "5"), "1b7330 0c"},
        {"GBK line", pos::textLine(QString::fromUtf8("中国药品")), "d6d0b9fad2a9c6b7 0d0a"},
        {"outside GBK", pos::textLine(QString::fromUtf8("A😀B")), "413f42 0d0a"},
    };
    // Both sides are compared as std::string, so a mismatch prints readable hex. "1b7330 0c"
    // becomes "1b73300c" once its space is replaced with nothing.
    for (const Case& c : cases)
        EXPECT_EQ(c.bytes.toHex().toStdString(), QByteArray(c.hex).replace(' ', "").toStdString()) << c.what;
}
