// The field choice of a new template: which fields it offers, moving them
// between the two lists, the order dragged in the chosen list, the limit of a
// new template and the names it hands back.

#include "printing/designer/QRSMdata/QRSMdata.h"

#include "platform/db/Dataset.h"
#include "platform/ui/Form.h"

#include "support/ScriptedMessages.h"
#include "support/TempDatabase.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace qrsmdata_test {

// Collects the item texts in row order. The tests compare whole lists, so order counts.
QStringList textsOf(const QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// Clicks the rows as a user does: the first alone, the others with Ctrl.
void clickRows(QListWidget* list, const std::vector<int>& rows) {
    // The first click, with no modifier, replaces any selection; each later click carries Ctrl and
    // adds to it. Clicks go to the row's centre on the viewport, where the list takes its mouse
    // events.
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    for (int row : rows) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                          list->visualItemRect(list->item(row)).center());
        modifiers = Qt::ControlModifier;
    }
}

// A single click comes first so that the row is current and selected before the double click at
// the same point arrives.
void doubleClickRow(QListWidget* list, int row) {
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// The events a drag of `data` dropped at the point brings to the list; the
// offscreen platform runs no real drag.
void dropAt(QListWidget* list, QMimeData* data, QPoint at) {
    // The events go to the viewport, where the list handles drag and drop. Enter, move and drop
    // are sent in the order a real drag delivers them.
    QWidget* viewport = list->viewport();
    QDragEnterEvent enter(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
    QDropEvent drop(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &drop);
    // dropAt takes ownership of data: the events only borrow it, so it is deleted once the drop is
    // handled. Callers must pass a freshly allocated object each time.
    delete data;
}

// The rows of a stock-out line: ten fields to offer, two blobs and a hidden
// key that are not offered. Captions as the document query gives them.
class QRSMdataTest : public ::testing::Test {
  protected:
    // The table holds no rows, because the dialog offers fields and not values.
    void SetUp() override {
        database.exec(R"(create table OUTROWS ("Material_ID" integer, "Material_Name" varchar(40),
            "Unit" varchar(8), "PerOut_Num" numeric(18,2), "Price" numeric(18,2), "Amount" numeric(18,2),
            "Memo" blob sub_type text, "Spec" varchar(20), "Maker" varchar(20), "Photo" blob sub_type binary,
            "Batch_No" varchar(20), "Out_Date" date, "Row_Key" integer))");
        rows->setSql("select * from OUTROWS");
        // The dataset is opened here, so SetDataSet receives an open one; a closed dataset is
        // tested on its own.
        ASSERT_TRUE(rows->open()) << rows->lastError().toStdString();
        const char* labels[][2] = {{"Material_ID", "编码"}, {"Material_Name", "品名"}, {"Unit", "单位"},
                                   {"PerOut_Num", "数量"},  {"Price", "单价"},         {"Amount", "金额"},
                                   {"Memo", "备注"},        {"Spec", "规格"},          {"Maker", "产地"},
                                   {"Photo", "图片"},       {"Batch_No", "批号"},      {"Out_Date", "日期"},
                                   {"Row_Key", "行号"}};
        for (const auto& [name, label] : labels)
            rows->setDisplayLabel(name, QString::fromUtf8(label));
        // Row_Key is hidden after the labels are set, so it has a caption but is still not
        // offered.
        rows->setFieldVisible("Row_Key", false);
        // Every test of the fixture starts with the dialog already shown and its available list
        // filled from these fields.
        form.SetDataSet(rows);
        form.show();
    }

    // The captions in field order, without Memo, Photo and Row_Key. The list is also the expected
    // order after a refused drop.
    const QStringList offered = {"编码", "品名", "单位", "数量", "单价",
                                 "金额", "规格", "产地", "批号", "日期"};
    // Message boxes go to a scripted port: tests queue the answers and then read back what was
    // shown.
    ScriptedMessagesScope messages;
    TempDatabase database;
    std::shared_ptr<db::Dataset> rows = std::make_shared<db::Dataset>(database.connection());
    // Members are destroyed in reverse order, so the form goes before the dataset and the database
    // behind it.
    TQRSMdata_F form;
};

TEST_F(QRSMdataTest, OffersTheVisibleFieldsThatAreNoBlobsByCaption) {
    EXPECT_EQ(form.windowTitle(), "选择打印数据");
    EXPECT_EQ(form.Label1->text(), "所有字段");
    EXPECT_EQ(form.Label2->text(), "选中字段");
    EXPECT_EQ(textsOf(form.AvailableFields), offered);
    EXPECT_EQ(form.SelectedFields->count(), 0);
    // Nothing is selected at first, so both move buttons start disabled.
    EXPECT_FALSE(form.AddOne->isEnabled());
    EXPECT_FALSE(form.RemoveOne->isEnabled());
    // Shown again, the lists stay as the user left them.
    form.AddAllClick();
    form.hide();
    form.show();
    EXPECT_EQ(form.AvailableFields->count(), 0);
    EXPECT_EQ(textsOf(form.SelectedFields), offered);
}

TEST_F(QRSMdataTest, ClosedRowsAreOpenedAndListedByName) {
    // The test never opens this dataset; the dialog opens it. With no display labels set, the
    // entries show the raw field names.
    auto closed = std::make_shared<db::Dataset>(database.connection());
    closed->setSql(R"(select "Unit", "Price" from OUTROWS)");
    TQRSMdata_F other;
    other.SetDataSet(closed);
    other.show();
    EXPECT_TRUE(closed->isOpen());
    EXPECT_EQ(textsOf(other.AvailableFields), QStringList({"Unit", "Price"}));
}

TEST_F(QRSMdataTest, EntriesMoveBetweenTheListsInListOrder) {
    // Rows are clicked in the order 5, 1, 3, but the moved entries land in list order (rows 1, 3,
    // 5), not in click order.
    clickRows(form.AvailableFields, {5, 1, 3});
    EXPECT_TRUE(form.AddOne->isEnabled());
    form.AddOne->click();
    EXPECT_EQ(textsOf(form.SelectedFields), QStringList({"品名", "数量", "金额"}));
    EXPECT_EQ(textsOf(form.AvailableFields),
              QStringList({"编码", "单位", "单价", "规格", "产地", "批号", "日期"}));
    // After the move nothing is selected in the available list, so AddOne is disabled again.
    EXPECT_FALSE(form.AddOne->isEnabled());

    // A click in one list leaves only that list's entries selected.
    clickRows(form.AvailableFields, {0});
    // Selecting in the chosen list clears the available list's selection and enables only
    // RemoveOne.
    clickRows(form.SelectedFields, {0, 2});
    EXPECT_TRUE(form.AvailableFields->selectedItems().isEmpty());
    EXPECT_FALSE(form.AddOne->isEnabled());
    EXPECT_TRUE(form.RemoveOne->isEnabled());
    clickRows(form.AvailableFields, {1});
    EXPECT_TRUE(form.SelectedFields->selectedItems().isEmpty());
    // Clicking in the other list clears the chosen list's current item, not just its selection.
    EXPECT_EQ(form.SelectedFields->currentItem(), nullptr);
    EXPECT_FALSE(form.RemoveOne->isEnabled());

    // Double clicks move the entry clicked, to the end of the other list.
    doubleClickRow(form.AvailableFields, 0);
    EXPECT_EQ(textsOf(form.SelectedFields), QStringList({"品名", "数量", "金额", "编码"}));
    doubleClickRow(form.SelectedFields, 1);
    EXPECT_EQ(textsOf(form.SelectedFields), QStringList({"品名", "金额", "编码"}));
    EXPECT_EQ(textsOf(form.AvailableFields),
              QStringList({"单位", "单价", "规格", "产地", "批号", "日期", "数量"}));

    form.AddAll->click();
    EXPECT_EQ(form.AvailableFields->count(), 0);
    EXPECT_EQ(textsOf(form.SelectedFields),
              QStringList({"品名", "金额", "编码", "单位", "单价", "规格", "产地", "批号", "日期", "数量"}));
    form.RemoveAll->click();
    EXPECT_EQ(form.SelectedFields->count(), 0);
    // RemoveAll brings all ten back; their order is not checked here.
    EXPECT_EQ(form.AvailableFields->count(), 10);
}

// One drag within the chosen list. from and onto are row numbers, order is the caption list
// expected after the drop, and result is the field names ContinueBtn hands back.
struct Drop {
    const char* name;
    int from;
    int onto;           // the entry under the drop point; -1 below the last entry
    QStringList order;  // captions
    QStringList result; // the names 确定 hands back
};

// Each case starts with the first five fields chosen in field order. Example: from 0 onto 3 takes
// the first entry out and puts it where the fourth was, so entries two to four move up one place.
// A drop on its own row changes nothing, and neither does a drop below the last entry, which does
// not move the entry to the end. From 4 onto 0 puts the last entry first.
TEST_F(QRSMdataTest, DraggingAnEntryPutsItAtThePlaceOfTheEntryItIsDroppedOn) {
    const Drop drops[] = {
        {"down onto the fourth",
         0,
         3,
         {"品名", "单位", "数量", "编码", "单价"},
         {"Material_Name", "Unit", "PerOut_Num", "Material_ID", "Price"}},
        {"onto its own place",
         2,
         2,
         {"编码", "品名", "单位", "数量", "单价"},
         {"Material_ID", "Material_Name", "Unit", "PerOut_Num", "Price"}},
        {"below the last entry",
         1,
         -1,
         {"编码", "品名", "单位", "数量", "单价"},
         {"Material_ID", "Material_Name", "Unit", "PerOut_Num", "Price"}},
        {"up onto the first",
         4,
         0,
         {"单价", "编码", "品名", "单位", "数量"},
         {"Price", "Material_ID", "Material_Name", "Unit", "PerOut_Num"}},
    };
    for (const Drop& d : drops) {
        // A new dialog per case on the fixture's rows, so no case sees another case's order.
        TQRSMdata_F dialog;
        dialog.SetDataSet(rows);
        dialog.show();
        // Rows 0 to 4 are clicked with Ctrl into one selection, and one AddOne moves all five.
        clickRows(dialog.AvailableFields, {0, 1, 2, 3, 4});
        dialog.AddOne->click();
        TFieldOrderList* list = dialog.SelectedFields;
        QPoint at;
        if (d.onto >= 0) {
            at = list->visualItemRect(list->item(d.onto)).center();
        } else {
            // A point 5 pixels right of and 20 below the last entry's bottom-left corner. The
            // assert checks that it lies on no entry, which holds only while the list is taller
            // than its five rows.
            at = list->visualItemRect(list->item(list->count() - 1)).bottomLeft() + QPoint(5, 20);
            ASSERT_FALSE(list->indexAt(at).isValid()) << d.name;
        }
        // dragData builds the MIME data a drag of that row carries; dropAt deletes it.
        dropAt(list, list->dragData(d.from), at);
        EXPECT_EQ(textsOf(list), d.order) << d.name;
        // ContinueBtn closes the dialog with mrOk and fills Result with the field names in the
        // order they stand.
        dialog.ContinueBtn->click();
        EXPECT_EQ(dialog.modalResult(), ui::mrOk) << d.name;
        EXPECT_EQ(dialog.Result, d.result) << d.name;
    }
}

TEST_F(QRSMdataTest, DropsOfOtherDragsAreRefused) {
    // All ten fields are chosen, so any drop that was accepted would change the order.
    form.AddAllClick();
    TFieldOrderList* list = form.SelectedFields;
    const QPoint onFirst = list->visualItemRect(list->item(0)).center();
    // A separate TFieldOrderList gives drag data of the same kind that comes from another list,
    // and plain text holding a row number is another foreign drag. Both are dropped on the first
    // entry and must leave the order untouched.
    TFieldOrderList stranger;
    stranger.addItems({"a", "b", "c", "d"});
    auto* plain = new QMimeData;
    plain->setText("3");
    for (QMimeData* data : {stranger.dragData(3), plain})
        dropAt(list, data, onFirst);
    EXPECT_EQ(textsOf(list), offered);
}

// The steps run from a zero-delay timer, which fires once showModal's event loop is running. With
// ten fields chosen, ContinueBtn shows the info message and the dialog stays open. After one entry
// is moved back, nine remain and ContinueBtn closes the dialog with mrOk.
TEST_F(QRSMdataTest, TenFieldsAreRefusedWithTheMessageAndNineAreHandedBack) {
    messages.port.answer(ui::AnswerOk);
    bool openAfterTen = false;
    QTimer::singleShot(0, &form, [&] {
        form.AddAll->click();
        form.ContinueBtn->click();
        openAfterTen = form.isVisible();
        // The double click removes Material_ID, the first chosen entry, so Result starts at
        // Material_Name.
        doubleClickRow(form.SelectedFields, 0);
        form.ContinueBtn->click();
        // A dialog still open here has failed; it must not hold the test.
        if (form.isVisible())
            form.CancelBtn->click();
    });
    // The fixture left the form shown, so it is hidden to let showModal show it again and run its
    // own loop.
    form.hide();
    EXPECT_EQ(form.showModal(), ui::mrOk);
    EXPECT_TRUE(openAfterTen);
    // Exactly one box is shown: the one for the refused ten. Accepting nine shows nothing.
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].kind, "Info");
    EXPECT_EQ(messages.port.shown[0].text, "新建时最多只能选中9个字段，在修改时可以继续增加字段");
    EXPECT_EQ(form.Result, QStringList({"Material_Name", "Unit", "PerOut_Num", "Price", "Amount", "Spec",
                                        "Maker", "Batch_No", "Out_Date"}));
}

// One way to close the dialog while it runs modally, and the result showModal must return for it.
struct Close {
    const char* name;
    std::function<void(TQRSMdata_F&)> act;
    int result;
};

TEST_F(QRSMdataTest, NothingChosenGivesAnEmptyListAndCancelGivesNone) {
    // AddAll before cancelling shows that chosen fields are not handed back on cancel: Result
    // stays empty.
    const Close closes[] = {
        {"确定 with none chosen", [](TQRSMdata_F& f) { f.ContinueBtn->click(); }, ui::mrOk},
        {"取消", [](TQRSMdata_F& f) { f.AddAll->click(), f.CancelBtn->click(); }, ui::mrCancel},
        {"Escape", [](TQRSMdata_F& f) { f.AddAll->click(), QTest::keyClick(&f, Qt::Key_Escape); },
         ui::mrCancel},
    };
    for (const Close& c : closes) {
        TQRSMdata_F dialog;
        dialog.SetDataSet(rows);
        // The lambda captures by reference; that holds because dialog and c both outlive
        // showModal's loop within the iteration.
        QTimer::singleShot(0, &dialog, [&] { c.act(dialog); });
        EXPECT_EQ(dialog.showModal(), c.result) << c.name;
        EXPECT_TRUE(dialog.Result.isEmpty()) << c.name;
    }
    // No case shows a message, including ContinueBtn with nothing chosen.
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

// With ZQ_SHOT_DIR set, writes "field-choice.png" there: three fields chosen,
// two selected on the left.
TEST_F(QRSMdataTest, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    // Rows 1, 3 and 5 move across, and then rows 0 and 2 of the entries that remain are selected.
    clickRows(form.AvailableFields, {1, 3, 5});
    form.AddOne->click();
    clickRows(form.AvailableFields, {0, 2});
    EXPECT_TRUE(form.grab().save(folder + "/field-choice.png"));
}

} // namespace qrsmdata_test
