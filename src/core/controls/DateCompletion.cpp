/*
 * Turns short typed dates into full year-month-day text. CompleteDateText cleans the input and
 * first tries it as a full date. It then widens day, month-day and eight-digit forms from the
 * working login date in state(), and checks the result.
 */
#include "core/controls/DateCompletion.h"

#include "core/records/MVarsState.h"
#include "core/text/DateHelpers.h"

#include <QLineEdit>

namespace TMVars {

namespace {

QString withDashes(const QString& yyyymmdd) {
    // Example: "20060102" gives "2006-01-02".
    return yyyymmdd.left(4) + '-' + yyyymmdd.mid(4, 2) + '-' + yyyymmdd.mid(6, 2);
}

// Normalises a text that reads as a date; false leaves it as it is.
bool takeDate(QString& text) {
    const std::optional<QDate> date = ReadDateText(text);
    if (date)
        text = DateToText(*date);
    return date.has_value();
}

// Widens the short forms (day, month and day, eight digits) to year-month-day.
void expandShortForm(QString& text) {
    const QDate working = state().LoginDate;
    if (text == "S")
        text = state().LoginDateText;
    else if (text.size() == 8)
        text = withDashes(text);
    else if (text.size() == 4)
        text = YearText(working) + '-' + text.left(2) + '-' + text.right(2);
    else if (text.size() == 2)
        text = YearText(working) + '-' + MonthText(working) + '-' + text;
}

} // namespace

bool CompleteDateText(QString& text) {
    text = text.toUpper();
    // An S anywhere in the text makes the whole input mean the working date.
    if (text.contains('S'))
        text = "S";
    // Six digits get the century: "060102" becomes "20060102", which is widened below to
    // "2006-01-02".
    if (text.size() == 6)
        text.prepend("20");
    text.remove('.').remove('/').remove('\\');
    if (text.size() > 7) {
        if (text.size() == 8 && !text.contains('-'))
            text = withDashes(text);
        if (takeDate(text))
            return true;
    }
    // A single digit is padded, so "5" becomes day "05" of the working month.
    if (text.size() == 1 && text != "S")
        text.prepend('0');
    // Only S and lengths 2, 4, 8 and 10 have a form to widen; other lengths fail with the text as
    // cleaned.
    if (text != "S" && text.size() != 2 && text.size() != 4 && text.size() != 8 && text.size() != 10)
        return false;
    expandShortForm(text);
    return takeDate(text);
}

bool CompleteDateEdit(QLineEdit* edit) {
    QString text = edit->text();
    const bool completed = CompleteDateText(text);
    edit->setText(text);
    return completed;
}

} // namespace TMVars
