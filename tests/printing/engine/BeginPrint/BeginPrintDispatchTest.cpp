#include "printing/engine/BeginPrint/BeginPrint.h"

#include "core/controls/ComboSMEdit.h"
#include "core/records/DBVarState.h"
#include "core/records/Operator.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/services/PrintServices.h"
#include "core/workstation/TextFiles.h"
#include "printing/Register.h"
#include "printing/engine/Dispatch.h"
#include "printing/engine/PrintEntries.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "support/FakeMainWindow.h"
#include "support/QtPrinters.h"
#include "support/ServicesFixture.h"
#include "support/Waits.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace beginprintdispatch {

// What a recording routine saw of the print dialog while it printed.
struct Printed {
    QString routine;
    QString bill;
    QVariant extra;
    bool direct = false;
    bool dialogShown = false;
    bool modalWindow = false;
    QString billType;
    bool customReportItem = false;
    bool optionsSaved = false;
    QStringList margins;
};

// Unit "01" ("本店") with its outbound title and rows per page, an outbound
// bill "X'1" and a stock-in bill "R'1", a settings file that gives the
// prescription its default title; the print routines recorded.
class PrintDispatch : public ServicesFixture {
  protected:
    PrintDispatch() {
        ws.write("APara.ini", "[Prn]\n");
        database.exec(
            "insert into cComUnit (ComUnit_ID, ComUnit_Name, Com_Short, Report_Head, Tel, Title_Out, "
            "RowCount_Out) values ('01', '本店', '本店简称', '', '0571-1', '本店出库单', 14)");
        database.exec(
            "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Material_ID, oBillType_ID) "
            "values ('01', 1, 'X''1', 1, 'M1', 1)");
        database.exec(
            "insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, iBillType_ID) "
            "values ('01', 1, 'R''1', 1, 'M1', 1)");
        TDBVar::state().CurComUnit_Name = "本店";
        TSysPara.OriginWord = "产 地";
        TSysPara.ProductKind = '1';
        TsOperator.P1 = TsOperator.P2 = true;
        TPrnInfor = TPrnInforRecord();
        registerPrinting();
    }
    ~PrintDispatch() override {
        printing::routines().clear();
        TSysPara = savedPara_;
        TPrnInfor = TPrnInforRecord();
    }

    void record(const QString& routine) {
        printing::routines().add(routine, [this, routine](const printing::PrintCall& call) {
            auto* dialog = dynamic_cast<TBeginPrint_F*>(&call.options);
            Printed seen;
            seen.routine = routine;
            seen.bill = call.billNo;
            seen.extra = call.extra;
            seen.direct = TDBVar::state().DirectPrint;
            seen.dialogShown = dialog && dialog->isVisible();
            seen.modalWindow = QApplication::activeModalWidget() != nullptr;
            seen.billType = call.options.text("eBillType_Name");
            seen.customReportItem = dialog && dialog->NSelfRpt->isVisible();
            seen.optionsSaved = QFile::exists(TMVars::EmdPath("LinkPage"));
            seen.margins = QStringList{call.options.checked("cbSelfPageMargin") ? "Y" : "N",
                                       call.options.text("eTopMargin"), call.options.text("eBottomMargin"),
                                       call.options.text("eLeftMargin"), call.options.text("eRightMargin")};
            printed << seen;
        });
    }

    // The routine the dispatch names for the style chosen in the dialog.
    static QString routineOf(const TBeginPrint_F& dialog) {
        const auto target = printing::ChooseRoutine(dialog.kind(), dialog.styleList()->currentText(),
                                                    dialog.styleList()->currentIndex(), TSysPara.OriginWord);
        return !target ? QStringLiteral("(none)") : target->customFormat ? QString() : target->routine;
    }

    QString committedBillType(const QString& sql) {
        const QString name = committedText(sql);
        EXPECT_FALSE(name.isEmpty()) << sql.toStdString();
        return name;
    }

    FakeMainWindow main;
    QList<Printed> printed;

  private:
    const TSysParaRecord savedPara_ = TSysPara;
};

// Every style the dialog offers for a kind reaches a routine, or the custom
// format: none of its captions falls between the dialog's lists and the
// dispatch, the maker word composed alike on both sides.
TEST_F(PrintDispatch, EveryStyleTheDialogOffersReachesItsRoutine) {
    for (const char* kind : {"出库单", "入库单", "结算单", "报修单", "价签", "处方", "养护单"}) {
        TBeginPrint_F dialog;
        const printing::CurrentDialogScope current(dialog);
        dialog.Setup(kind, " select 1 from rdb$database ", "B1", "政府");
        QComboBox* list = dialog.styleList();
        ASSERT_NE(list, nullptr) << kind;
        ASSERT_GT(list->count(), 0) << kind;
        for (int i = 0; i < list->count(); ++i) {
            const QString label = QString("%1 %2").arg(kind, list->itemText(i));
            list->setCurrentIndex(i);
            emit list->activated(i);
            const QString routine = routineOf(dialog);
            ASSERT_NE(routine, "(none)") << label.toStdString();
            printed.clear();
            if (routine.isEmpty()) {
                // The custom format, which finds no row of bill B1 to print.
                messages.port.answer(ui::AnswerOk);
                dialog.btnOKClick();
                ASSERT_FALSE(messages.port.shown.isEmpty()) << label.toStdString();
                EXPECT_EQ(messages.port.shown.takeLast().text, "没有可打印的记录") << label.toStdString();
                EXPECT_TRUE(printed.isEmpty()) << label.toStdString();
                continue;
            }
            record(routine);
            dialog.btnOKClick();
            ASSERT_EQ(printed.size(), 1) << label.toStdString();
            EXPECT_EQ(printed[0].bill, "B1") << label.toStdString();
        }
    }
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

// Mode 'P' prints at once without a window, the options saved first, as a
// direct print; the bill type name comes from the bill's view (a quote in
// the number stays in its literal) or, for a list of bills, is the invoice
// list, printed in its own style; only the outbound, stock-in and price-tag
// dialogs offer the custom report. Nothing is left current afterwards.
TEST_F(PrintDispatch, ModePPrintsAtOnceWithoutShowingTheDialog) {
    const QString outType =
        committedBillType("select oBillType_Name from V_aOutMemo where OutBase_No='X''1'");
    const QString inType = committedBillType("select iBillType_Name from V_aAuditor where InWare_No='R''1'");
    const struct {
        const char* kind;
        const char* bill;
        QString billType;
        const char* routine;
        bool customReport;
    } cases[] = {
        {"出库单", "X'1", outType, "TDBVar.PrintOutOriginList", true},
        {"出库单", "'XS1','XS2'", "发票清单", "TZwVar.PrintInvoiceList", true},
        {"入库单", "R'1", inType, "TDBVar.PrintInList", true},
        {"价签", "01010001", "价签", "TDBVar.PrintPriceLabels", true},
        {"结算单", "XS1", "结算单", "TDBVar.PrintSettlementSheet", false},
        {"报修单", "WX1", "报修单", "TDBVar.PrintRepairCommission", false},
        {"处方", "BL1", "处方", "TZwVar.PrintRecipe", false},
        {"养护单", "YH1", "养护单", "TZwVar.PrintDrugCareRecord", false},
    };
    for (const auto& c : cases) {
        printed.clear();
        printing::routines().clear();
        record(c.routine);
        QFile::remove(TMVars::EmdPath("LinkPage"));
        TDBVar::PrintDocument({c.kind, " select 1 from rdb$database ", c.bill, {}, 'P'});
        ASSERT_EQ(printed.size(), 1) << c.kind << " " << c.bill;
        const Printed& seen = printed[0];
        EXPECT_EQ(seen.bill, c.bill);
        EXPECT_EQ(seen.billType, c.billType) << c.kind;
        EXPECT_EQ(seen.customReportItem, c.customReport) << c.kind;
        EXPECT_TRUE(seen.direct) << c.kind;
        EXPECT_FALSE(seen.dialogShown) << c.kind;
        EXPECT_FALSE(seen.modalWindow) << c.kind;
        EXPECT_TRUE(seen.optionsSaved) << c.kind;
        EXPECT_EQ(printing::currentDialog(), nullptr) << c.kind;
        EXPECT_FALSE(TDBVar::state().DirectPrint) << c.kind;
    }
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

// Any other mode shows the dialog modally and prints only what the user
// asks for there.
TEST_F(PrintDispatch, OtherModesShowTheDialogModally) {
    record("TDBVar.PrintInList");
    QString shown;
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<TBeginPrint_F*>(QApplication::activeModalWidget())) {
            shown = dialog->windowTitle();
            EXPECT_EQ(printing::currentDialog(), dialog);
            dialog->close();
        }
    });
    TDBVar::PrintDocument({"入库单", " select * from V_aAuditor where 1=1 ", "R'1", {}, 'V'});
    EXPECT_EQ(shown, "打印" + committedText("select iBillType_Name from V_aAuditor where InWare_No='R''1'"));
    EXPECT_TRUE(printed.isEmpty());
    EXPECT_EQ(printing::currentDialog(), nullptr);
}

// The direct-print flag is on inside the routine for the direct-print button
// and F4, off for 预览/打印 and after every print, also one that failed;
// after a failure the bar is hidden, the button enabled and the error shown.
TEST_F(PrintDispatch, TheButtonsSetTheDirectPrintFlagForTheirPrintOnly) {
    TBeginPrint_F dialog;
    const printing::CurrentDialogScope current(dialog);
    dialog.Setup("出库单", {}, "X'1", {});
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, patientWaitMs));
    record(routineOf(dialog));
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    QTest::mouseClick(dialog.btnPrint, Qt::LeftButton);
    QTest::keyClick(dialog.eReport_Head, Qt::Key_F4);
    ASSERT_EQ(printed.size(), 3);
    EXPECT_FALSE(printed[0].direct);
    EXPECT_TRUE(printed[1].direct);
    EXPECT_TRUE(printed[2].direct);
    EXPECT_FALSE(TDBVar::state().DirectPrint);

    printing::routines().add(routineOf(dialog), [this](const printing::PrintCall&) {
        EXPECT_TRUE(main.progressShown);
        throw std::runtime_error("打印机已断开");
    });
    messages.port.answer(ui::AnswerOk);
    QTest::mouseClick(dialog.btnPrint, Qt::LeftButton);
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "打印机已断开");
    EXPECT_FALSE(TDBVar::state().DirectPrint);
    EXPECT_FALSE(main.progressShown);
    EXPECT_TRUE(dialog.btnOK->isEnabled());
    EXPECT_TRUE(dialog.isVisible());
}

// A refusal names what is missing; the control takes the focus only while
// the dialog is on the screen.
TEST_F(PrintDispatch, ARefusalFocusesTheMissingInputOnlyOnTheScreen) {
    for (const bool onScreen : {true, false}) {
        TBeginPrint_F dialog;
        const printing::CurrentDialogScope current(dialog);
        dialog.Setup("出库单", {}, "X'1", {});
        if (onScreen) {
            dialog.show();
            dialog.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, patientWaitMs));
            dialog.eReport_Head->setFocus();
        }
        dialog.eTitleOut->setText("  ");
        record(routineOf(dialog));
        messages.port.answer(ui::AnswerOk);
        dialog.btnPrintClick();
        ASSERT_EQ(messages.port.shown.size(), 1) << onScreen;
        EXPECT_EQ(messages.port.shown.takeFirst().text, "标题不能为空！");
        EXPECT_EQ(dialog.eTitleOut->hasFocus(), onScreen);
        EXPECT_TRUE(printed.isEmpty());
        EXPECT_TRUE(dialog.btnOK->isEnabled());
    }
}

// The price checker and the price tags' style, the diagnosis of a
// prescription, are remembered when their print starts.
TEST_F(PrintDispatch, PriceTagsAndPrescriptionsRememberTheirInputs) {
    {
        TBeginPrint_F dialog;
        const printing::CurrentDialogScope current(dialog);
        dialog.Setup("价签", {}, "01010001", {});
        dialog.eStylePrice->setCurrentIndex(2);
        emit dialog.eStylePrice->activated(2);
        dialog.eMatePriceMan->setText("李四");
        record(routineOf(dialog));
        dialog.btnOKClick();
    }
    EXPECT_EQ(TMVars::ReadFirstLine(TMVars::EmdPath("MatePriceMan")), "李四");
    EXPECT_EQ(TMVars::ReadFirstLine(TMVars::EmdPath("StylePrice")), "彩打(含通用名)");
    {
        TBeginPrint_F dialog;
        const printing::CurrentDialogScope current(dialog);
        dialog.Setup("处方", {}, "BL1", {});
        dialog.eStyleRecipe->setCurrentIndex(2);
        emit dialog.eStyleRecipe->activated(2);
        dialog.eDiagnosis->setText("风寒感冒");
        record(routineOf(dialog));
        dialog.btnOKClick();
    }
    EXPECT_EQ(TMVars::ReadFirstLine(TMVars::EmdPath("Diagnosis")), "风寒感冒");
    EXPECT_EQ(printed.size(), 2);
}

// The goods dictionary's pre-printed label: one label in the first style on
// the price labels' page margins, the dialog never shown and gone after.
TEST_F(PrintDispatch, ASinglePriceLabelPrintsOnThePriceMargins) {
    ws.write("PageMaginPrice.emd", "Y\n1\n2\n3\n4\n");
    record("TDBVar.PrintPriceLabels");
    TDBVar::PrintSinglePriceLabel("0101'001");
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].bill, "0101'001");
    EXPECT_EQ(printed[0].extra, QVariant("样式一"));
    EXPECT_EQ(printed[0].margins, (QStringList{"Y", "1", "2", "3", "4"}));
    EXPECT_FALSE(printed[0].dialogShown);
    EXPECT_EQ(printing::currentDialog(), nullptr);
}

} // namespace beginprintdispatch
