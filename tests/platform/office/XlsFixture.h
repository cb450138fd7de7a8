#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Writes small legacy ".xls" workbooks for the reader's tests: one worksheet
// in BIFF8 inside a compound document, the way spreadsheet programs of the
// Windows era saved them. Only the records a reader needs are written.
class XlsFixture {
  public:
    void text(int row, int col, const QString& value);       // shared string
    void inlineText(int row, int col, const QString& value); // string in the cell record
    void number(int row, int col, double value);
    void integer(int row, int col, int value);      // compact integer record
    void date(int row, int col, double serial);     // a number in a date format
    void dateTime(int row, int col, double serial); // … in a date-and-time format

    bool save(const QString& fileName) const;

  private:
    void add(int row, int col, const QByteArray& cellRecord);
    void addNumber(int row, int col, quint16 style, double value);
    QByteArray globals(int sheetOffset) const;
    QByteArray worksheet() const;

    QList<QString> strings_;
    QByteArray cells_;
    int rows_ = 0;
    int cols_ = 0;
};
