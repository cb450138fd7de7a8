#pragma once

#include <QString>

// The texts a spreadsheet shows for stored numbers, shared by the readers.
namespace office {

// The general form: integers without decimals, others with up to 15
// significant digits ("0.1" for 0.1, not 0.1000000000000000055).
QString generalNumberText(double value);

// What a date format shows of a date serial.
enum class DateParts { None, Date, Time, DateAndTime };

// The parts a number format code shows ("yyyy-mm-dd" a date, "h:mm" a time,
// "0.00" none); quoted and bracketed literals do not count.
DateParts datePartsOfFormat(QString code);

// A date serial as "YYYY-MM-DD", "HH:MM:SS" or both, in the 1900 date system
// (with its phantom 29 February 1900) or, when date1904, the 1904 one.
QString dateSerialText(double serial, bool date1904, DateParts parts);

} // namespace office
