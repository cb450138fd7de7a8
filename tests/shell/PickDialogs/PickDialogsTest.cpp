// The list choice, the history list with its editor and the date chooser,
// driven through the ports earlier code calls.

#include "shell/PickDialogs/PickDialogs.h"
#include "core/controls/EditHistory.h"
#include "core/ports/ListWindows.h"
#include "core/records/CodeResult.h"
#include "core/services/LaterServices.h"
#include "shell/MemoEdit/MemoEdit.h"
#include "shell/PopDate/PopDate.h"
#include "shell/cListBox/cListBox.h"
#include "shell/cListEdit/cListEdit.h"
#include "support/TempWorkstation.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "WhenModal.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// One run of the list choice: the lines offered, what the test does to the open window, and the
// text the first result field must hold afterwards, which is empty when nothing was taken.
struct ListChoiceCase {
    const char* name;
    QStringList items;
    std::function<void(TcListBox_F*)> act;
    QString chosen;
};

} // namespace

TEST(PickDialogs, TheListChoiceHandsBackTheChosenLineOrNothing) {
    registerPickDialogs();
    const QStringList words = {"使用", "禁用", "作废"};
    const ListChoiceCase cases[] = {
        {"an empty list after OK", {}, [](TcListBox_F* f) { f->btnOK->click(); }, ""},
        {"Enter takes the first line, selected on show", words,
         [](TcListBox_F* f) { QTest::keyClick(f->ListBox1, Qt::Key_Return); }, "使用"},
        {"a double click takes its line", words,
         [](TcListBox_F* f) {
             // The double-click signal is emitted by hand after making row 2 current, so no item
             // geometry is needed; row 2 holds the third word.
             QListWidgetItem* item = f->ListBox1->item(2);
             f->ListBox1->setCurrentItem(item);
             emit f->ListBox1->itemDoubleClicked(item);
         },
         "作废"},
        {"cancel", words, [](TcListBox_F* f) { f->btnCancel->click(); }, ""},
        {"Escape", words, [](TcListBox_F* f) { QTest::keyClick(f->ListBox1, Qt::Key_Escape); }, ""},
    };
    for (const ListChoiceCase& c : cases) {
        // The field is set to "old" before every run, so an expected empty string shows that the
        // call wrote an empty result instead of leaving the field as it was.
        TCodeResult.crFields[0] = "old";
        bool closed = false;
        // Queued before ShowListChoice, which blocks in its modal run, so the callback fires
        // inside that run. If the action left the window open, the callback closes it so the call
        // still returns, and the miss shows as closed being false rather than as a hang.
        whenModal<TcListBox_F>([&](TcListBox_F* f) {
            EXPECT_EQ(f->windowTitle(), "请选择") << c.name;
            c.act(f);
            closed = !f->isVisible();
            if (!closed)
                f->close();
        });
        TDBVar::ShowListChoice("请选择", c.items, QString());
        EXPECT_TRUE(closed) << c.name;
        EXPECT_EQ(TCodeResult.crFields[0], c.chosen) << c.name;
    }
}

TEST(PickDialogs, TheHistoryListIsSteeredFromItsSearchBox) {
    registerPickDialogs();
    TempWorkstation ws;
    QLineEdit edit;
    edit.setObjectName("eAddress");
    // The file is written as Address.emd in the temporary workstation, and the edit is named
    // eAddress. The dialog is expected to list these three lines in file order, with row 0 current
    // on show.
    ws.write("Address.emd", "North Road\nEast Lane\n胡同 3\n");
    whenModal<TcListEdit_F>([](TcListEdit_F* f) {
        EXPECT_EQ(f->ListBox1->currentRow(), 0);
        QTest::keyClicks(f->eSearch, "east lane");
        EXPECT_EQ(f->ListBox1->currentRow(), 1) << "the whole line, letter case ignored";
        // From row 1 (East Lane), Down moves the list to row 2 while the typed search text stays
        // as it was. Up then returns to East Lane, and Return hands that line to the edit.
        QTest::keyClick(f->eSearch, Qt::Key_Down);
        EXPECT_EQ(f->ListBox1->currentRow(), 2) << "the arrow keys move the list";
        EXPECT_EQ(f->eSearch->text(), "east lane");
        QTest::keyClick(f->eSearch, Qt::Key_Up);
        QTest::keyClick(f->eSearch, Qt::Key_Return);
    });
    TDBVar::PickEditHistory(&edit);
    EXPECT_EQ(edit.text(), "East Lane");
}

// Needs no modal run because the form is shown directly. Keys typed while the list has focus land
// in the search box, and the next key typed there turns "xy" into "xyz", which makes that line
// current.
TEST(PickDialogs, TypingInTheHistoryListGoesOnInTheSearchBox) {
    TcListEdit_F form;
    form.setLines({"abc", "xyz"});
    form.show();
    form.ListBox1->setFocus();
    QTest::keyClicks(form.ListBox1, "xy");
    EXPECT_EQ(form.eSearch->text(), "xy");
    QTest::keyClick(form.eSearch, Qt::Key_Z);
    EXPECT_EQ(form.ListBox1->currentItem()->text(), "xyz");
}

TEST(PickDialogs, TheHistoryListColoursItsKeyWords) {
    struct Case {
        QString line;
        QColor colour; // invalid: normal
    };
    const Case cases[] = {
        {"拼音码", Qt::red},         {"房屋用途", Qt::red},   {"房屋用途说明", {}},
        {"门牌号", Qt::blue},        {"地址", Qt::blue},      {"收货地址", {}},
        {"入库日期", Qt::darkGreen}, {"租别", Qt::darkGreen}, {"North Road", {}},
    };
    TcListEdit_F form;
    QStringList lines;
    for (const Case& c : cases)
        lines << c.line;
    form.setLines(lines);
    // Rows keep the order given to setLines, so row i is checked against cases[i]. Per these
    // cases, only a line equal to a key word is bold and coloured; 房屋用途说明 and 收货地址 contain one and
    // stay plain.
    for (int i = 0; i < form.ListBox1->count(); ++i) {
        const QListWidgetItem* item = form.ListBox1->item(i);
        const bool marked = cases[i].colour.isValid();
        EXPECT_EQ(item->font().bold(), marked) << item->text().toStdString();
        if (marked) {
            EXPECT_EQ(item->foreground().color(), cases[i].colour) << item->text().toStdString();
        }
    }
}

TEST(PickDialogs, TheHistoryFileIsEditedAndTheListReloadedOnlyWhenSaved) {
    TempWorkstation ws;
    const QString file = ws.path("Address.emd");
    ws.write("Address.emd", "one\ntwo\n");
    TcListEdit_F form;
    // FileName is set by hand, so btnEditClick edits this file. Cancel must leave both file and
    // list alone even after the memo text changed; OK writes the memo with a closing newline and
    // reloads the list, three lines here.
    form.FileName = file;
    form.setLines({"one", "two"});

    whenModal<TMemoEdit_F>([](TMemoEdit_F* memo) {
        EXPECT_EQ(memo->windowTitle(), "编辑...");
        // The memo shows the lines joined by newlines with no closing one, although the file ends
        // in one.
        EXPECT_EQ(memo->Memo1->toPlainText(), "one\ntwo");
        memo->Memo1->setPlainText("changed");
        memo->btnCancel->click();
    });
    form.btnEditClick();
    EXPECT_EQ(ws.read("Address.emd"), "one\ntwo\n");
    EXPECT_EQ(form.ListBox1->count(), 2);

    whenModal<TMemoEdit_F>([](TMemoEdit_F* memo) {
        memo->Memo1->setPlainText("three\nfour\nfive");
        memo->btnOK->click();
    });
    form.btnEditClick();
    EXPECT_EQ(ws.read("Address.emd"), "three\nfour\nfive\n");
    ASSERT_EQ(form.ListBox1->count(), 3);
    EXPECT_EQ(form.ListBox1->item(2)->text(), "five");
}

TEST(PickDialogs, TheDateChooserGivesTheConfirmedDateOnly) {
    registerPickDialogs();
    whenModal<TPopDate_F>([](TPopDate_F* f) {
        EXPECT_EQ(f->windowTitle(), "选择日期");
        EXPECT_EQ(f->eSelect_Date->date(), QDate(2006, 1, 20));
        f->eSelect_Date->setDate(QDate(2006, 2, 3));
        QTest::keyClick(f->eSelect_Date, Qt::Key_Return);
    });
    // The starting date is read from the text "2006-01-20". Return confirms the changed date,
    // which comes back in the same year-month-day form, while Cancel gives an empty string even
    // after the date was changed.
    EXPECT_EQ(TDBVar::PickDate("2006-01-20"), "2006-02-03");

    whenModal<TPopDate_F>([](TPopDate_F* f) {
        f->eSelect_Date->setDate(QDate(2006, 2, 3));
        f->btnCancel->click();
    });
    EXPECT_EQ(TDBVar::PickDate("2006-01-20"), "");
}
