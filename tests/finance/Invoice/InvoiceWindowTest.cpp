// The invoice entry windows driven offscreen through the services that open
// them: a line's labels, grid and totals, a save through the window, Enter
// on a return line, browse mode and the barred client; the outbound and
// stock-in line queries' items opening the real windows; and a screenshot.

#include "finance/Invoice/InvoiceEntryForm.h"
#include "finance/Invoice/InvoiceFixture.h"
#include "finance/Register.h"

#include "core/ports/Bindings.h"
#include "core/records/CodeResult.h"
#include "core/records/Operator.h"
#include "core/services/InvoiceServices.h"
#include "documents/BillEntry/BillEntryForm.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/Layout.h"
#include "purchasing/QryAuditor/QryAuditor.h"
#include "purchasing/Register.h"
#include "sales/QryOutMemo/QryOutMemo.h"
#include "sales/Register.h"
#include "shell/Menu/MainMenu.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace invoice_window_test {

using namespace finance::InvoiceCol;

class InvoiceWindow : public testing::Test {
  protected:
    InvoiceWindow() {
        bindings().rightCheck = [](const QString&) { return true; };
        TsOperator.Operator_Name = "op";
        registerFinance();
        TDBVar::BillSaved = false;
    }
    ~InvoiceWindow() override {
        TsOperator = {};
        resetBindings();
    }

    // Runs act on the window the opener shows modally, then closes what is
    // still open; false when no window came up.
    template <class F>
    static bool onWindow(const std::function<void(F&)>& act, const std::function<void()>& open) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<F*>(QApplication::activeModalWidget());
            if (!window)
                return;
            seen = true;
            act(*window);
            if (window->isVisible())
                window->close();
        });
        open();
        return seen;
    }
    static void openSales(const QString& line, const QString& bill, bool entry,
                          const QString& price = "2.5") {
        TDBVar::OpenSalesInvoiceEntry({"销售开票", "G1", line, bill, price, entry});
    }
    static void press(InvoiceEntryForm& form, int key, const QString& text) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(form.StringGrid1, &down);
    }
    static void type(InvoiceEntryForm& form, int row, const QString& date, const QString& quantity,
                     const QString& invoicer = "张三") {
        if (row >= form.StringGrid1->rowCount())
            form.StringGrid1->setRowCount(row + 1);
        form.StringGrid1->setCell(Date, row, date);
        form.StringGrid1->setCell(Quantity, row, quantity);
        form.StringGrid1->setCell(Invoicer, row, invoicer);
        form.CacuInvoiceSum();
    }
    static QString footer(const InvoiceEntryForm& form) {
        return QStringList{form.eSumNum->text(), form.eSumUnNum->text(), form.eSumBack_Amt->text(),
                           form.eSumUnUnBack_Amt->text()}
            .join(' ');
    }

    InvoiceDatabase db;
};

// A line with one entry opens editable with it and a blank row; two more
// rows typed give the footer and the computed columns, and the save keeps
// the three entries and the line's state.
TEST_F(InvoiceWindow, AnEntryTypedAndSavedThroughTheWindow) {
    db.entry(InvoiceDatabase::sales(), 1, "2");
    const bool seen = onWindow<TSaleInvoice_F>(
        [&](TSaleInvoice_F& form) {
            EXPECT_EQ(form.windowTitle(), "销售开票");
            EXPECT_EQ(form.eBillNo->objectName(), "eOutBase_No");
            EXPECT_EQ(QStringList({form.eBillNo->text(), form.eMaterial_ID->text(),
                                   form.eMaterial_Name->text(), form.eQuantity->text(), form.ePrice->text(),
                                   form.eAmount->text(), form.eLineNo->text()}),
                      QStringList({"XS1", "G1", "阿司匹林", "10", "2.5", "25.00", "5"}));
            EXPECT_EQ(form.StringGrid1->rowCount(), 3);
            EXPECT_EQ(form.StringGrid1->cell(Date, 1), "2024-05-01");
            EXPECT_EQ(footer(form), "2 8 5.00 20.00");
            type(form, 2, "2024-06-01", "3.5");
            type(form, 3, "2024-06-02", "4");
            EXPECT_EQ(footer(form), "9.5 0.5 23.75 1.25");
            EXPECT_EQ(form.StringGrid1->cell(Amount, 2), "8.75");
            EXPECT_EQ(form.StringGrid1->cell(Uncovered, 3), "1.25");
            form.btnOK->click();
            EXPECT_FALSE(form.isVisible());
        },
        [] { openSales("5", "XS1", true); });
    ASSERT_TRUE(seen);
    EXPECT_TRUE(TDBVar::BillSaved);
    EXPECT_EQ(db.entries(InvoiceDatabase::sales()), "1 2.000  ; 2 3.500  ; 3 4.000  ");
    EXPECT_EQ(db.state(InvoiceDatabase::sales()), "B");
    EXPECT_TRUE(db.messages.port.shown.isEmpty());
}

// A total above the line is refused with its cell, and the window stays
// open with nothing saved.
TEST_F(InvoiceWindow, ATotalAboveTheLineIsRefusedInTheWindow) {
    db.messages.port.answer(ui::AnswerOk);
    onWindow<TBuyInvoice_F>(
        [&](TBuyInvoice_F& form) {
            EXPECT_EQ(form.lTitle->objectName(), "liBillType_Name");
            type(form, 1, "2024-06-01", "11");
            form.btnOK->click();
            EXPECT_TRUE(form.isVisible());
            EXPECT_EQ(form.StringGrid1->col(), Quantity);
        },
        [] {
            TDBVar::OpenPurchaseInvoiceEntry({"采购开票", "G1", "7", "RK1", "4", true});
        });
    ASSERT_EQ(db.messages.port.shown.size(), 1);
    EXPECT_EQ(db.messages.port.shown[0].text, "开票总数不能大于入库数量");
    EXPECT_FALSE(TDBVar::BillSaved);
    EXPECT_EQ(db.entries(InvoiceDatabase::purchase()), "");
}

// On a return line the captions read as refunds, and Enter on a typed date
// completes it, moves to the quantity and presets -1; a date cell of 11
// characters refuses further digits.
TEST_F(InvoiceWindow, EnterOnAReturnLinesDatePresetsMinusOne) {
    ASSERT_TRUE(onWindow<TSaleInvoice_F>(
        [&](TSaleInvoice_F& form) {
            EXPECT_EQ(form.lQuantity->text(), "退货数量：");
            EXPECT_EQ(form.lSumNum->text(), "退票总数：");
            EXPECT_EQ(form.StringGrid1->cell(Quantity, 0), "退票数量");
            form.StringGrid1->setFocus();
            form.StringGrid1->setCell(Date, 1, "20240601");
            form.StringGrid1->moveCurrent(Invoicer, 1);
            form.StringGrid1->moveCurrent(Date, 1);
            press(form, Qt::Key_Return, "\r");
            EXPECT_EQ(form.StringGrid1->cell(Date, 1), "2024-06-01");
            EXPECT_EQ(form.StringGrid1->cell(Quantity, 1), "-1");
            EXPECT_EQ(form.StringGrid1->col(), Quantity);
            // A date cell of 11 characters takes no more.
            form.StringGrid1->setCell(Date, 2, "2024-06-011");
            form.StringGrid1->moveCurrent(Date, 2);
            press(form, Qt::Key_5, "5");
            EXPECT_EQ(form.StringGrid1->cell(Date, 2), "2024-06-011");
        },
        [] { openSales("6", "XT1", true); }));
}

// F2 on a date picks it and goes on to the quantity (-1 on a return line);
// Enter on a blank invoicer picks a staff member's name and skips to the
// remark.
TEST_F(InvoiceWindow, ThePickersFillTheirCellsAndMoveOn) {
    QList<QDate> starts;
    bindings().dateChooser = [&starts](const QDate& start) -> std::optional<QDate> {
        starts << start;
        return QDate(2024, 6, 3);
    };
    bindings().PickStaff = [](const QString&, const QString&) {
        TCodeResult.crFields[0] = "E01";
        TCodeResult.crFields[1] = "王五";
    };
    ASSERT_TRUE(onWindow<TSaleInvoice_F>(
        [&](TSaleInvoice_F& form) {
            form.StringGrid1->setFocus();
            form.StringGrid1->setCell(Date, 1, "2024-05-20");
            form.StringGrid1->moveCurrent(Invoicer, 1);
            form.StringGrid1->moveCurrent(Date, 1);
            press(form, Qt::Key_F2, {});
            EXPECT_EQ(form.StringGrid1->cell(Date, 1), "2024-06-03");
            EXPECT_EQ(form.StringGrid1->cell(Quantity, 1), "-1");
            EXPECT_EQ(form.StringGrid1->col(), Quantity);
            form.StringGrid1->moveCurrent(Invoicer, 1);
            press(form, Qt::Key_Return, "\r");
            EXPECT_EQ(form.StringGrid1->cell(Invoicer, 1), "王五");
            EXPECT_EQ(form.StringGrid1->col(), Remark);
            EXPECT_EQ(footer(form), "-1 -2 -2.50 -5.00");
        },
        [] { openSales("6", "XT1", true); }));
    EXPECT_EQ(starts, QList<QDate>{QDate(2024, 5, 20)});
}

// Browse mode, asked for or forced by a client barred from invoices: no
// row buttons, no save, "返回&C", no blank row, no cell to select; the
// barred client is told first.
TEST_F(InvoiceWindow, BrowseModeAndTheBarredClientSaveNothing) {
    db.entry(InvoiceDatabase::sales(), 1, "2");
    db.entry(InvoiceDatabase::sales(8, "XS2"), 1, "1");
    const struct {
        QString line, bill;
        bool entry;
        QString warning;
    } cases[] = {{"5", "XS1", false, {}}, {"8", "XS2", true, finance::InvoiceBarredText("客户乙", "C2")}};
    for (const auto& c : cases) {
        ScriptedMessagesScope messages;
        if (!c.warning.isEmpty())
            messages.port.answer(ui::AnswerOk);
        ASSERT_TRUE(onWindow<TSaleInvoice_F>(
            [&](TSaleInvoice_F& form) {
                form.show();
                EXPECT_FALSE(form.Editable());
                EXPECT_FALSE(form.pBtn->isVisible());
                EXPECT_FALSE(form.btnOK->isVisible());
                EXPECT_EQ(form.btnCancel->text(), "返回&C");
                EXPECT_EQ(form.StringGrid1->rowCount(), 2);
                EXPECT_FALSE(form.StringGrid1->moveCurrent(Quantity, 1));
                form.btnOKClick();
            },
            [&] { openSales(c.line, c.bill, c.entry); }));
        EXPECT_EQ(messages.port.shown.size(), c.warning.isEmpty() ? 0 : 1);
        if (!c.warning.isEmpty() && !messages.port.shown.isEmpty()) {
            EXPECT_EQ(messages.port.shown[0].text, c.warning);
        }
    }
    EXPECT_FALSE(TDBVar::BillSaved);
    EXPECT_EQ(db.state(InvoiceDatabase::sales()), "");
}

// The line queries' invoice items open the real windows once the finance
// windows are registered.
TEST_F(InvoiceWindow, TheLineQueriesItemsOpenTheRealWindows) {
    db.exec("update aOutMemo set PerOut_Date='2008-03-05', OStorePos_ID=1, Input_Man='op', Co_Seller='op'");
    db.exec("update aAuditor set In_Date='2008-03-01', StorePos_ID=1, Out_Num=0, Back_Num=0, Input_Man='op'");
    TSysPara.SaleInvoiceNum = "Y";
    TsOperator.P1 = TsOperator.P2 = TsOperator.P3 = TsOperator.P5 = TsOperator.P6 = true;
    TMVars::state().LoginDateText = "2008-03-05";
    registerSales();
    registerPurchasing();
    registerFinance();

    TDBVar::openKinds().OutKind = 'N';
    TMVars::state().PendingCaption = "销货明细查询";
    std::unique_ptr<ui::Form> outbound = bindings().forms.create("TQryOutMemo_F");
    auto* lines = qobject_cast<TQryOutMemo_F*>(outbound.get());
    ASSERT_NE(lines, nullptr);
    lines->FixedWhere = " and OutBase_No='XS1' ";
    lines->RunQuery();
    ASSERT_EQ(lines->currentText("Order_ID"), "5");
    QString shown;
    EXPECT_TRUE(onWindow<TSaleInvoice_F>([&](TSaleInvoice_F& form) { shown = form.eBillNo->text(); },
                                         [&] { lines->NInvoiceNum->trigger(); }));
    EXPECT_EQ(shown, "XS1");

    TDBVar::openKinds().InKind = 'N';
    TMVars::state().PendingCaption = "入库明细查询";
    std::unique_ptr<ui::Form> inbound = bindings().forms.create("TQryAuditor_F");
    auto* stockIn = qobject_cast<TQryAuditor_F*>(inbound.get());
    ASSERT_NE(stockIn, nullptr);
    stockIn->FixedWhere = " and InWare_No='RK1' ";
    stockIn->RunQuery();
    ASSERT_EQ(stockIn->currentText("List_No"), "7");
    EXPECT_TRUE(onWindow<TBuyInvoice_F>([&](TBuyInvoice_F& form) { shown = form.eBillNo->text(); },
                                        [&] { stockIn->NInvoice->trigger(); }));
    EXPECT_EQ(shown, "RK1");
    TDBVar::openKinds() = {};
    TSysPara = TSysParaRecord{};
}

// With ZQ_SHOT_DIR set, writes there "sales-invoice-entry.png", a line
// with two entries typed, "sales-return-browse.png", a return line's
// refund browsed, and "purchase-invoice-entry.png", a stock-in line with an
// entry typed.
TEST_F(InvoiceWindow, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    db.entry(InvoiceDatabase::sales(), 1, "2");
    ASSERT_TRUE(onWindow<TSaleInvoice_F>(
        [&](TSaleInvoice_F& form) {
            type(form, 2, "2024-06-01", "3.5");
            form.StringGrid1->setCell(InvoiceNo, 2, "FP00012345");
            form.StringGrid1->setCell(Remark, 2, "第二批");
            form.CacuInvoiceSum();
            form.resize(1100, 360);
            EXPECT_TRUE(form.grab().save(folder + "/sales-invoice-entry.png"));
        },
        [] { openSales("5", "XS1", true); }));
    db.entry(InvoiceDatabase::sales(6, "XT1"), 1, "-1");
    ASSERT_TRUE(onWindow<TSaleInvoice_F>(
        [&](TSaleInvoice_F& form) {
            form.resize(1100, 300);
            EXPECT_TRUE(form.grab().save(folder + "/sales-return-browse.png"));
        },
        [] { openSales("6", "XT1", false); }));
    ASSERT_TRUE(onWindow<TBuyInvoice_F>(
        [&](TBuyInvoice_F& form) {
            type(form, 1, "2024-06-01", "3");
            form.CacuInvoiceSum();
            form.resize(1100, 300);
            EXPECT_TRUE(form.grab().save(folder + "/purchase-invoice-entry.png"));
        },
        [] {
            TDBVar::OpenPurchaseInvoiceEntry({"采购开票", "G1", "7", "RK1", "4", true});
        }));
}

} // namespace invoice_window_test
