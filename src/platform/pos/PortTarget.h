#pragma once

#include <QString>

// Where a port text, stored as the user typed it, sends its bytes.
namespace pos {

struct PortTarget {
    enum class Kind {
        None,   // a blank port text: nothing to write to
        Device, // a path: a printer device, a serial line, a FIFO or a file
        Cups,   // a CUPS queue fed raw bytes through `lp`
    };
    Kind kind = Kind::None;
    QString path;        // Device: the file-system path
    QString queue;       // Cups: the queue name
    bool serial = false; // a /dev/tty… line, set raw 8N1 before writing
    int baud = 0;        // serial: the line speed
};

// "LPTn" → /dev/usb/lp(n−1); "COMn" → /dev/ttyS(n−1) (either case); a text
// starting "/" is that path; "cups:<queue>" a CUPS raw queue; any other text
// names a file in `workstationFolder` (which ends with "/"). A /dev/tty…
// target runs at the speed after a comma ("/dev/ttyUSB0,19200"), else at
// `defaultBaud` (9600 for a printer, 2400 for the display). Blank gives None.
PortTarget portTarget(const QString& portText, const QString& workstationFolder, int defaultBaud = 9600);

} // namespace pos
