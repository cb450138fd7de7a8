#include "core/text/KeyFilters.h"

namespace TMVars {

namespace {
bool isControlPassed(QChar key) {
    return key == QChar(8) || key == QChar(13);
}
} // namespace

bool RejectNumberKey(QChar key, const QString& currentText) {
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

} // namespace TMVars
