#pragma once

#include "purchasing/InMemo/InMemo.h"

#include "../codes/RecordingPopups.h"
#include "core/ports/Bindings.h"
#include "core/records/TrSetup.h"
#include "platform/grid/StringGrid.h"
#include "purchasing/InMemoFixture.h"
#include "support/FakeMainWindow.h"
#include "support/ScriptedFileDialogs.h"

#include <QStringList>

#include <memory>

// The stock-in form on a new bill of unit "U1", goods G1 … G3 with the own
// numbers "SG1" … "SG3", store 1 "总库"; the operator holds the rights the
// test grants.
class InMemoToolsTest : public testing::Test {
  protected:
    InMemoToolsTest() {
        TSysPara.GoodsWord = "商品";
        TrSetup.UserFolder = db.workstation.home();
        bindings().rightCheck = [this](const QString& code) { return granted.contains(code); };
        db.exec("update aMaterial set SelfDef_No = 'S' || Material_ID, First_Price = 2");
        db.exec("insert into aStorePos (ComUnit_ID, StorePos_ID, StorePos_Name) values ('U1', '1', '总库')");
    }
    ~InMemoToolsTest() override { TDBVar::openKinds() = {}; }

    // A new bill of the kind ('N' stock-in, 'Y' purchase return), its grid focused.
    std::unique_ptr<TInMemo_F> newBill(QChar kind = 'N') {
        TDBVar::openKinds().InKind = kind;
        auto form = std::make_unique<TInMemo_F>(kind == 'Y' ? "InMemoDel_F" : "InMemoNew_F");
        form->btnAdd->click();
        form->show();
        form->StringGrid1Enter();
        return form;
    }
    // A line of goods G<n> in the grid row.
    static void line(TInMemo_F& form, int row, const QString& goods) {
        form.StringGrid1->setCell(inmemo::colMaterial_ID, row, goods);
        form.StringGrid1->setCell(inmemo::colMaterial_Name, row, "药" + goods);
    }
    // The column's texts from row 1 to the last.
    static QStringList column(const TInMemo_F& form, int col) {
        QStringList texts;
        for (int row = 1; row < form.StringGrid1->rowCount(); ++row)
            texts << form.StringGrid1->cell(col, row);
        return texts;
    }
    QStringList boxes() const {
        QStringList texts;
        for (const auto& box : db.messages.port.shown)
            texts << box.kind + ": " + box.text;
        return texts;
    }

    InMemoDatabase db;
    ScriptedFileDialogsScope dialogs;
    RecordingPopups popups;
    FakeMainWindow main;
    QStringList granted;
};
