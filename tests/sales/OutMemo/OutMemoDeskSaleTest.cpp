// A whole sale at the desk the menu opens, typed as a cashier types it: the
// scans, the cash, the payment popup and the change display, then what the
// database, the printer with its drawer, the customer display and the cash
// total hold, and where the keys typed while the sale was stored went.

#include "OutMemoGoodsFixture.h"

#include "../Devices/FakeDevice.h"
#include "../PosGolden.h"
#include "sales/Devices/CasherCash.h"
#include "sales/Devices/PosDevices.h"
#include "sales/Devices/TillWiring.h"
#include "sales/PopCharge/PopCharge.h"
#include "sales/PopChargeRlt/PopChargeRlt.h"
#include "shell/Menu/MenuDialogs.h"
#include "support/FixedClock.h"
#include "support/RecordingShell.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using namespace outmemo;

// Keys as the window system hands them over: queued on the window, each
// going to whatever has the focus when its turn comes.
void queueDeskKey(QWindow* window, int key, const QString& text = {}) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(window, new QKeyEvent(type, key, Qt::NoModifier, text));
}

void queueDeskKeys(QWindow* window, const QString& text) {
    for (QChar c : text)
        queueDeskKey(window, c == '\r' ? int(Qt::Key_Return) : int(c.unicode()), QString(c));
}

void deliverQueuedKeys() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The display's frame for a command's mode and a money text.
QByteArray deskFrame(char mode, const char* money) {
    return QByteArray("\x1bs") + mode + "\x1bQA" + money + "\r";
}

// Runs a look at the desk when the first key reaches its window.
class FirstKeyWatch : public QObject {
  public:
    void watch(QWidget& desk, std::function<void()> look) {
        look_ = std::move(look);
        desk.windowHandle()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && look_) {
            watched->removeEventFilter(this);
            std::exchange(look_, nullptr)();
        }
        return false;
    }

  private:
    std::function<void()> look_;
};

// The desk the menu creates by class name, with a hook where the payment is
// confirmed and the store is about to run: what the cashier types from then
// on waits in the window system's queue until the desk takes input again.
class HookedDesk : public TOutMemo_F {
  public:
    HookedDesk() : TOutMemo_F("TOutMemo_F") {}
    bool PosBeforeSave() override {
        const bool go = TOutMemo_F::PosBeforeSave();
        if (go && whileSaving)
            whileSaving(*this);
        return go;
    }
    std::function<void(HookedDesk&)> whileSaving;
};

// Scripts the payment popup and the change display once each runs modally.
class DeskModalScripts : public QObject {
  public:
    DeskModalScripts() { qApp->installEventFilter(this); }
    ~DeskModalScripts() override { qApp->removeEventFilter(this); }

    QStringList seen;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show)
            return false;
        if (auto* popup = qobject_cast<TPopCharge_F*>(watched)) {
            QTimer::singleShot(0, popup, [this, popup] {
                seen << "popup " + popup->eAmtSum->text() + " " + popup->eAmt->text();
                QTest::keyClick(popup->eAmt, Qt::Key_Return);
                if (popup->isVisible()) {
                    seen << "popup left open";
                    popup->close();
                }
            });
        } else if (auto* shown = qobject_cast<TPopChargeRlt_F*>(watched)) {
            QTimer::singleShot(0, shown, [this, shown] {
                seen << "change " + shown->lChange->text();
                QTest::keyClick(shown, Qt::Key_Return);
                if (shown->isVisible()) {
                    seen << "change left open";
                    shown->close();
                }
                // The window manager gives the focus back to the desk.
                QApplication::setActiveWindow(shown->parentWidget()->window());
            });
        }
        return false;
    }
};

class OutMemoDeskSale : public OutMemoGoodsForm {
  protected:
    OutMemoDeskSale() {
        TMVars::SetLoginDate(QDate(2024, 5, 10));
        database.exec("update or insert into cComUnit(ComUnit_ID,ComUnit_Name,OutBase_Fmt) "
                      "values('01','总店','XS;YYMMDD001') matching(ComUnit_ID)");
        database.exec("update or insert into cClientType(ClientType_ID,ClientType_Name) values('01','零售')");
        ws.write("APara.ini", "[Prn]\n");
        goods({"M1", "阿莫西林", "6901"});
        goods({"M2", "布洛芬", "6902"});
        goods({"M3", "维生素C", "6903"});
        for (const int n : {1, 2, 3})
            lot({n, "1", "B1", 10, 0, 0, QStringLiteral("M%1").arg(n)});
        // Every right but "WB", which dates each sale by the computer's
        // calendar instead of the login date.
        bindings().rightCheck = [](const QString& right) { return right != QLatin1String("WB"); };
        bindings().forms.add({"TOutMemo_F"}, [this] {
            auto made = std::make_unique<HookedDesk>();
            desk = made.get();
            return made;
        });
        wireTill(printer.path(), display.path());
        TSysPara.PopCashPos = "Y";
        TSysPara.PopAmtPos = "Y";
        // The cursor waits in the barcode column for each sale's first scan.
        TSysPara.PosCursorIndex = "2";
        TZwVar::SetCasherCash(100);
    }
    ~OutMemoDeskSale() override { restoreTillWait(); }

    // The grid's filled lines as "code*quantity".
    QStringList deskLines() const {
        QStringList lines;
        for (int row = 1; row < desk->StringGrid1->rowCount(); ++row)
            if (!desk->StringGrid1->cell(iID, row).isEmpty())
                lines << desk->StringGrid1->cell(iID, row) + "*" + desk->StringGrid1->cell(iNum, row);
        return lines;
    }

    FakeDevice printer{ws.path("printer")};
    FakeDevice display{ws.path("display")};
    RecordingShell shell;
    FixedClock clock{QDateTime(QDate(2024, 5, 10), QTime(9, 30, 15))};
    DeskModalScripts scripts;
    HookedDesk* desk = nullptr;
};

// Three scans in a burst, F1, the cash, Enter, and Enter in the popup: one
// sale stored, printed with the drawer kicked, counted, its change left on
// the display; the scans typed while it was stored start the next sale.
TEST_F(OutMemoDeskSale, AScriptedSaleIsStoredPrintedCountedAndTheKeysTypedMeanwhileStartTheNext) {
    QString cursorAfterSave, keptBeforeNext;
    QStringList linesBeforeSave, nextSale;
    QByteArray displayBeforeNext, displayAfterNext;
    QString boxesSeen;
    FirstKeyWatch firstKey;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(desk);
        ASSERT_EQ(QApplication::activeModalWidget(), desk);
        QWindow* window = desk->windowHandle();
        QApplication::setActiveWindow(desk);
        (void)QTest::qWaitForWindowActive(desk);

        queueDeskKeys(window, "6901\r6902\r6903\r");
        deliverQueuedKeys();
        linesBeforeSave = deskLines();

        desk->whileSaving = [&](HookedDesk& saving) {
            firstKey.watch(saving, [&] {
                const QWidget* at = QApplication::focusWidget();
                const grid::StringGrid* g = saving.StringGrid1;
                cursorAfterSave = at && g->isAncestorOf(at)
                                      ? QStringLiteral("grid %1,%2").arg(g->col()).arg(g->row())
                                  : at ? at->objectName()
                                       : QString("none");
                keptBeforeNext = QString(saving.FAction) + " " + saving.eOutBase_No->text();
                displayBeforeNext = display.take();
            });
            queueDeskKeys(saving.windowHandle(), "6903\r6901\r");
            saving.whileSaving = nullptr;
        };
        queueDeskKey(window, Qt::Key_F1);
        queueDeskKeys(window, "200\r\r");
        deliverQueuedKeys();
        deliverQueuedKeys();
        nextSale = deskLines();
        displayAfterNext = display.take();
        boxesSeen = QString::number(messages.port.shown.size());
        desk->btnOK->setEnabled(false); // the next sale is left unsaved
        desk->close();
    });

    ASSERT_TRUE(runCashierDesk());

    EXPECT_EQ(linesBeforeSave, QStringList({"M1*2", "M2*2", "M3*2"}));
    EXPECT_EQ(scripts.seen, QStringList({"popup 75.00 200", "change 125.00"}));
    EXPECT_EQ(boxesSeen, "0");
    // One bill, with the three scanned lines and only those.
    const QString no = committedText("select max(OutBase_No) from aOutMemo");
    EXPECT_EQ(no, "XS240510001");
    EXPECT_EQ(committedText("select count(distinct OutBase_No) from aOutMemo"), "1");
    EXPECT_EQ(committedText("select list(Material_ID || '*' || cast(PerOut_Num as integer), ' ') from "
                            "(select Material_ID, PerOut_Num from aOutMemo order by Material_ID)"),
              "M1*2 M2*2 M3*2");
    // The receipt, then the drawer's kick on the same port.
    const QByteArray printed = printer.take();
    const QByteArray pulse("\x1b\x70\x00\x12\x16\r\n", 7);
    ASSERT_TRUE(printed.endsWith(pulse)) << printed.toHex(' ').toStdString();
    const QByteArray receipt = printed.chopped(pulse.size());
    EXPECT_EQ(receipt, posGolden("desk_sale_style1_55.prn", receipt));
    EXPECT_DOUBLE_EQ(TZwVar::ReadCasherCash(), 175);
    // The display: a total per scan, the total and the cash at the save, the
    // change after it, then nothing until the next sale's first line.
    EXPECT_EQ(displayBeforeNext, deskFrame('2', "25.00") + deskFrame('2', "50.00") + deskFrame('2', "75.00") +
                                     deskFrame('2', "75.00") + deskFrame('3', "200.00") +
                                     deskFrame('4', "125.00"));
    EXPECT_EQ(displayAfterNext, deskFrame('2', "25.00") + deskFrame('2', "50.00"));
    // The keys typed during the save found the new sale's cursor.
    EXPECT_EQ(keptBeforeNext, "A XS240510002");
    EXPECT_EQ(cursorAfterSave, QStringLiteral("grid %1,1").arg(int(iBar_No)));
    EXPECT_EQ(nextSale, QStringList({"M3*2", "M1*2"}));
}

} // namespace
