// The desk's menu item "界面设置" opens the layout dialog; OK keeps the
// choices for the desk, Cancel keeps nothing.

#include "OutMemoFixture.h"

#include "core/workstation/Settings.h"
#include "sales/PosFaceSet/PosFaceSet.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

namespace {

class OutMemoPosFaceSet : public OutMemoForm {
  protected:
    // A desk whose workstation file shows the salesman.
    std::unique_ptr<TOutMemo_F> openDesk() {
        ws.write("APara.ini", "[Pos]\nHidePosSeller=N\n");
        TDBVar::ForgetAParaFile();
        TSysPara.HidePosSeller = "N";
        TDBVar::openKinds().OutKind = 'N';
        auto desk = std::make_unique<TOutMemo_F>("TOutMemo_F");
        desk->setProperty("PosMode", "Y");
        desk->setProperty("BillType", "1");
        return desk;
    }
    ~OutMemoPosFaceSet() override { TDBVar::ForgetAParaFile(); }
};

TEST_F(OutMemoPosFaceSet, TheMenuItemOpensTheLayoutDialogAndOkKeepsItsChoices) {
    const struct {
        bool ok;
        const char* kept;
    } cases[] = {{true, "Y"}, {false, "N"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ok ? "OK" : "Cancel");
        const auto desk = openDesk();
        QString title;
        bool closed = false;
        // Owned here, so a dialog that never opened leaves no timer behind.
        QTimer answer;
        answer.setSingleShot(true);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<TPosFaceSet_F*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            title = dialog->windowTitle();
            dialog->cbHidePosSeller->click();
            (c.ok ? dialog->btnOK : dialog->btnCancel)->click();
            closed = !dialog->isVisible();
            if (!closed)
                dialog->close();
        });
        answer.start(0);
        desk->findChild<QAction*>("NPosFaceSet")->trigger();

        EXPECT_EQ(title, "Pos界面参数设置");
        EXPECT_TRUE(closed);
        EXPECT_EQ(TSysPara.HidePosSeller, c.kept);
        TDBVar::ForgetAParaFile();
        QString inFile;
        TDBVar::ReadAParaValue("Pos", "HidePosSeller", "-", inFile);
        EXPECT_EQ(inFile, c.kept);
    }
}

} // namespace
