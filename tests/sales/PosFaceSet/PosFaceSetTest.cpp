// The desk's layout dialog: its ticks and cursor choice follow the
// workstation's settings, the ticks hide the cursor places they take away, OK
// keeps the choices in the workstation file (only when that file exists) and
// Cancel keeps nothing.

#include "sales/PosFaceSet/PosFaceSet.h"

#include "core/records/SysPara.h"
#include "core/workstation/Settings.h"
#include "support/TempWorkstation.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

class PosFaceSetDialog : public testing::Test {
  protected:
    PosFaceSetDialog() {
        TSysPara = TSysParaRecord();
        TDBVar::ForgetAParaFile();
    }
    ~PosFaceSetDialog() override {
        TSysPara = TSysParaRecord();
        TDBVar::ForgetAParaFile();
    }

    // The six ticks as "Y"/"N" letters, in the dialog's order.
    static QString ticks(const TPosFaceSet_F& dialog) {
        QString letters;
        for (const QCheckBox* box : {dialog.cbPopCashPos, dialog.cbPopAmtPos, dialog.cbHidePosSeller,
                                     dialog.cbHidePosClient, dialog.cbHidePosAmtMode, dialog.cbHidePosBarNo})
            letters += box->isChecked() ? 'Y' : 'N';
        return letters;
    }
    static void setTicks(const QString& letters) {
        QString* values[] = {&TSysPara.PopCashPos,    &TSysPara.PopAmtPos,      &TSysPara.HidePosSeller,
                             &TSysPara.HidePosClient, &TSysPara.HidePosAmtMode, &TSysPara.HidePosBarNo};
        for (int i = 0; i < 6; ++i)
            *values[i] = letters.at(i);
    }
    // The shown cursor choices, the checked one in brackets.
    static QString cursorChoices(const TPosFaceSet_F& dialog) {
        QStringList shown;
        for (const QRadioButton* choice : {dialog.rbCardNo, dialog.rbClient, dialog.rbBarNo, dialog.rbMateNo})
            if (!choice->isHidden())
                shown << (choice->isChecked() ? "[" + choice->text() + "]" : choice->text());
            else if (choice->isChecked())
                shown << "hidden [" + choice->text() + "]";
        return shown.join(' ');
    }
    // The [Pos] keys as the next run reads them ("-" for a missing key).
    static QString keptKeys() {
        TDBVar::ForgetAParaFile();
        QStringList kept;
        for (const char* key : {"PopCashPos", "PopAmtPos", "HidePosSeller", "HidePosClient", "HidePosAmtMode",
                                "HidePosBarNo", "PosCursorIndex"}) {
            QString value = "-";
            TDBVar::ReadAParaValue("Pos", key, "-", value);
            kept << value;
        }
        return kept.join(',');
    }

    TempWorkstation ws;
};

// What the dialog opens with: the ticks as the settings hold them, and the
// cursor choices the ticks leave, a choice the client tick hides giving way
// to the goods code.
TEST_F(PosFaceSetDialog, OpensWithTheSettingsAndHidesWhatTheTicksTakeAway) {
    const struct {
        const char* ticks;
        const char* cursor;
        const char* choices;
    } cases[] = {
        {"YYNNNN", "0", "[会员卡号处] 客户处 商品条码号处 商品编号处"},
        {"NNYNYN", "2", "会员卡号处 客户处 [商品条码号处] 商品编号处"},
        {"YNNYNN", "1", "商品条码号处 [商品编号处]"},
        {"NYNNNY", "3", "会员卡号处 客户处 [商品编号处]"},
        {"NNNYNY", "0", "[商品编号处]"},
        {"NNNNNN", "x", "[会员卡号处] 客户处 商品条码号处 商品编号处"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ticks) + " cursor " + c.cursor);
        setTicks(c.ticks);
        TSysPara.PosCursorIndex = c.cursor;
        const TPosFaceSet_F dialog;
        EXPECT_EQ(ticks(dialog), c.ticks);
        EXPECT_EQ(cursorChoices(dialog), c.choices);
    }
}

// Clicking the two hiding ticks on and off again.
TEST_F(PosFaceSetDialog, ClickingTheHidingTicksHidesAndShowsTheirChoices) {
    setTicks("YYNNNN");
    TSysPara.PosCursorIndex = "1";
    TPosFaceSet_F dialog;
    const struct {
        QCheckBox* TPosFaceSet_F::*tick;
        const char* choices;
    } clicks[] = {
        {&TPosFaceSet_F::cbHidePosClient, "商品条码号处 [商品编号处]"},
        {&TPosFaceSet_F::cbHidePosBarNo, "[商品编号处]"},
        {&TPosFaceSet_F::cbHidePosClient, "会员卡号处 客户处 [商品编号处]"},
        {&TPosFaceSet_F::cbHidePosBarNo, "会员卡号处 客户处 商品条码号处 [商品编号处]"},
    };
    for (const auto& click : clicks) {
        (dialog.*click.tick)->click();
        EXPECT_EQ(cursorChoices(dialog), click.choices) << (dialog.*click.tick)->text().toStdString();
    }
}

// OK: the settings take the choices, and the workstation file keeps them when
// it exists; without the file none is made.
TEST_F(PosFaceSetDialog, OkKeepsTheChoicesInAnExistingWorkstationFileOnly) {
    const struct {
        QRadioButton* TPosFaceSet_F::*cursor;
        const char* index;
    } cursors[] = {
        {&TPosFaceSet_F::rbCardNo, "0"},
        {&TPosFaceSet_F::rbClient, "1"},
        {&TPosFaceSet_F::rbBarNo, "2"},
        {&TPosFaceSet_F::rbMateNo, "3"},
    };
    for (const bool fileExists : {true, false}) {
        for (const auto& c : cursors) {
            SCOPED_TRACE(std::string(fileExists ? "file, cursor " : "no file, cursor ") + c.index);
            QFile::remove(ws.path("APara.ini"));
            if (fileExists)
                ws.write("APara.ini", "[Hold]\nHd4=/backup\n[Pos]\nPopCashPos=Y\nPopAmtPos=Y\n");
            TDBVar::ForgetAParaFile();
            setTicks("YYNNNN");
            TSysPara.PosCursorIndex = "0";
            TPosFaceSet_F dialog;
            dialog.cbPopAmtPos->click();
            dialog.cbHidePosSeller->click();
            dialog.cbHidePosAmtMode->click();
            (dialog.*c.cursor)->setChecked(true);
            dialog.btnOK->click();

            EXPECT_EQ(dialog.modalResult(), ui::mrOk);
            EXPECT_EQ(QStringList({TSysPara.PopCashPos, TSysPara.PopAmtPos, TSysPara.HidePosSeller,
                                   TSysPara.HidePosClient, TSysPara.HidePosAmtMode, TSysPara.HidePosBarNo,
                                   TSysPara.PosCursorIndex})
                          .join(','),
                      QString("Y,N,Y,N,Y,N,") + c.index);
            if (fileExists) {
                EXPECT_EQ(keptKeys(), QString("Y,N,Y,N,Y,N,") + c.index);
                QString backup;
                TDBVar::ReadAParaValue("Hold", "Hd4", "", backup);
                EXPECT_EQ(backup, "/backup");
            } else {
                EXPECT_FALSE(QFile::exists(ws.path("APara.ini")));
            }
        }
    }
}

TEST_F(PosFaceSetDialog, CancelKeepsNothing) {
    const QByteArray file = "[Pos]\nHidePosClient=Y\nPosCursorIndex=3\n";
    ws.write("APara.ini", file);
    TDBVar::ForgetAParaFile();
    setTicks("YYNYNN");
    TSysPara.PosCursorIndex = "3";
    const TSysParaRecord before = TSysPara;
    TPosFaceSet_F dialog;
    dialog.cbHidePosClient->click();
    dialog.cbPopCashPos->click();
    dialog.rbBarNo->setChecked(true);
    dialog.btnCancel->click();

    EXPECT_EQ(dialog.modalResult(), ui::mrCancel);
    EXPECT_EQ(ws.read("APara.ini"), file);
    EXPECT_EQ(QStringList({TSysPara.PopCashPos, TSysPara.HidePosClient, TSysPara.PosCursorIndex}),
              QStringList({before.PopCashPos, before.HidePosClient, before.PosCursorIndex}));
}

} // namespace
