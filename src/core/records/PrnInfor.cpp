/*
 * Holds the global print options record and two kinds of print helpers: the data-file extensions
 * follow the database kind, and a report's paper code is named or converted to the user's choice.
 * ConvertPaper scans one static rule table in order, so its result depends only on the chosen name
 * and the starting paper.
 */
#include "core/records/PrnInfor.h"

#include "core/records/TrSetup.h"

#include <QStringList>

TPrnInforRecord TPrnInfor;

namespace TMVars {

void SetDataFileExtensions() {
    // Firebird files carry an "f" so the two kinds' files are never mixed up.
    const QString suffix = IsFirebird() ? QStringLiteral("f") : QString();
    // Example: on Firebird the code-table extension becomes "daif", otherwise "dai".
    TPrnInfor.CodeTableExt = "dai" + suffix;
    TPrnInfor.BranchDataExt = "ept" + suffix;
    TPrnInfor.BranchGoodsExt = "dtc" + suffix;
    TPrnInfor.BackupExt = "dat" + suffix;
    TPrnInfor.AccountSetExt = "zt" + suffix;
}

void PaperSizeName(int paper, QString& name) {
    static const QStringList names = {
        "Letter",  "LetterSmall", "Tabloid", "Ledger", "Legal", "Statement", "Executive", "A3",      "A4",
        "A4Small", "A5",          "B4",      "B5",     "Folio", "Quarto",    "qr10X14",   "qr11X17", "Note",
        "Env9",    "Env10",       "Env11",   "Env12",  "Env14", "CSheet",    "DSheet",    "ESheet",  "Custom",
    };
    // Codes count from 1, so code 9 (PaperA4) reads names[8], "A4"; code 0 (PaperDefault) or any
    // code past 27 leaves name as it was.
    if (paper >= 1 && paper <= names.size())
        name = names.at(paper - 1);
}

PaperConversion ConvertPaper(const QString& chosen, int paper) {
    struct Row {
        const char* chosen;
        int from;
        int to;
        int numerator;
        int denominator;
    };
    static const Row rows[] = {
        {"C22", PaperA3, PaperCustom, 220, 140}, {"C22", PaperA4, PaperCustom, 220, 140},
        {"C22", PaperB5, PaperCustom, 257, 220}, {"A4", PaperA3, PaperA4, 210, 297},
        {"A4", PaperB5, PaperA4, 257, 220},      {"A3", PaperA4, PaperA3, 297, 210},
        {"A3", PaperB5, PaperA3, 257, 156},      {"B5", PaperA4, PaperB5, 220, 257},
        {"B5", PaperA3, PaperB5, 156, 257},
    };
    // The rows of one choice apply in turn, each to the paper the rows before
    // it left; the factors multiply.
    PaperConversion result{paper, 1, 1};
    for (const Row& row : rows) {
        // Chosen names compare exactly, so "a4" matches no row. Example: "C22" with PaperA3
        // matches only the first row, giving PaperCustom at 220/140; the factors are never
        // reduced.
        if (chosen == QLatin1String(row.chosen) && result.paper == row.from) {
            result.paper = row.to;
            result.numerator *= row.numerator;
            result.denominator *= row.denominator;
        }
    }
    return result;
}

} // namespace TMVars
