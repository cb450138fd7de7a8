/*
 * Checks how portTarget turns a configured port text into a target. LPT and COM names map to
 * device paths, and COM takes the given default baud. A device path may carry its own baud after a
 * comma, a cups: prefix names a print queue, and blank text gives no target. Any other text
 * becomes a device path: an absolute path stands as it is, and a bare name is placed in the given
 * folder.
 */
#include "platform/pos/PortTarget.h"

#include "support/QtPrinters.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(PortTarget, TurnsAPortTextIntoADeviceAQueueOrAFile) {
    using Kind = pos::PortTarget::Kind;
    // The temporary directory supplies both the folder for bare names and an absolute file path,
    // and it is removed when the test ends.
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString folder = temp.path() + "/ws/";
    const QString ownPath = temp.path() + "/till.prn";
    // defaultBaud is what portTarget receives, and baud is what the target must carry: 0 where it
    // is not serial. "LPT1.txt" shows that a port name with a suffix is taken as a file name in
    // the folder.
    struct Case {
        QString text;
        int defaultBaud;
        Kind kind;
        QString path;
        QString queue;
        bool serial;
        int baud;
    } cases[] = {
        {"LPT1", 9600, Kind::Device, "/dev/usb/lp0", "", false, 0},
        {"lpt2", 9600, Kind::Device, "/dev/usb/lp1", "", false, 0},
        {"COM1", 2400, Kind::Device, "/dev/ttyS0", "", true, 2400},
        {"com3", 9600, Kind::Device, "/dev/ttyS2", "", true, 9600},
        {"/dev/ttyUSB0,19200", 2400, Kind::Device, "/dev/ttyUSB0", "", true, 19200},
        {"/dev/ttyUSB1", 9600, Kind::Device, "/dev/ttyUSB1", "", true, 9600},
        {"cups:POS58", 9600, Kind::Cups, "", "POS58", false, 0},
        {ownPath, 9600, Kind::Device, ownPath, "", false, 0},
        {"abc.txt", 9600, Kind::Device, folder + "abc.txt", "", false, 0},
        {"LPT1.txt", 9600, Kind::Device, folder + "LPT1.txt", "", false, 0},
        {"  ", 9600, Kind::None, "", "", false, 0},
    };
    // Each field is checked separately and labelled with the port text, so one failing case
    // reports every field that differs.
    for (const Case& c : cases) {
        const pos::PortTarget t = pos::portTarget(c.text, folder, c.defaultBaud);
        EXPECT_EQ(t.kind, c.kind) << c.text.toStdString();
        EXPECT_EQ(t.path, c.path) << c.text.toStdString();
        EXPECT_EQ(t.queue, c.queue) << c.text.toStdString();
        EXPECT_EQ(t.serial, c.serial) << c.text.toStdString();
        EXPECT_EQ(t.baud, c.baud) << c.text.toStdString();
    }
}
