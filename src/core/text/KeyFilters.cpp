/*
 * Decides for each key press whether an edit field drops the key, looking at the text already
 * present so that only one "." and one "-" are allowed.
 */
#include "core/text/KeyFilters.h"

namespace TMVars {

namespace {
bool isControlPassed(QChar key) {
    return key == QChar(8) || key == QChar(13);
}
} // namespace

bool RejectNumberKey(QChar key, const QString& currentText) {
    // isDigit alone would pass digits of other scripts; the code-point check keeps ASCII digits
    // only.
    if (key.isDigit() && key.unicode() < 128)
        return false;
    if (isControlPassed(key))
        return false;
    if (key == '.')
        return currentText.contains('.');
    return true;
}

bool RejectSignedNumberKey(QChar key, const QString& currentText) {
    if (key == '-')
        return currentText.contains('-');
    return RejectNumberKey(key, currentText);
}

const QString& DateKeys() {
    static const QString keys = QChar(8) + (QChar(13) + QStringLiteral("0123456789Ss"));
    return keys;
}

bool RejectDateKey(QChar key) {
    return !DateKeys().contains(key);
}

} // namespace TMVars
