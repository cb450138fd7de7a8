#pragma once

#include <QString>

// The options of the print job in progress, carried from the print dialog to
// the document layouts and the preview, and the extensions of the data files
// the program writes for the current database kind.
struct TPrnInforRecord {
    qint32 MaxPageLength = 0;
    bool OfferA4Reprint = false;
    bool PrintingA4 = false;
    QString LastBaseSql;
    QString LastBillNo;
    bool NoPrice = false;
    bool NoRealAmount = false;
    bool NoFlowCode = false;
    bool LessPaper = false;
    QString DocumentKind;
    QString CodeTableExt;
    QString BranchDataExt;
    QString BranchGoodsExt;
    QString BackupExt;
    QString AccountSetExt;
};

extern TPrnInforRecord TPrnInfor;

// A paper of the report pages: the platform's paper codes.
enum PaperSize {
    PaperDefault = 0,
    PaperLetter = 1,
    PaperA3 = 8,
    PaperA4 = 9,
    PaperB5 = 13,
    PaperCustom = 27,
};

// A report page's paper after the user chose another one, and the factor the
// page's contents are scaled by.
struct PaperConversion {
    int paper;
    int numerator;
    int denominator;
};

namespace TMVars {

// Stores the data-file extensions of the database kind in TPrnInfor.
void SetDataFileExtensions();
// The name of a paper code; `name` is left unchanged for an unknown code.
void PaperSizeName(int paper, QString& name);
// The paper a report designed on `paper` is printed on when the user chose
// "C22", "A4", "A3" or "B5"; factor 1/1 and the same paper when nothing changes.
PaperConversion ConvertPaper(const QString& chosen, int paper);

} // namespace TMVars
