#pragma once

// The outbound bill form on a database holding a few goods and lots: the
// grid as the entry grids are set up (cells edited in place, the editor
// always open), the header store "1" and the columns each test names shown.

#include "OutMemoFixture.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "platform/db/SqlText.h"
#include "platform/grid/StringGrid.h"
#include "sales/OutMemo/OutMemoGrid.h"

#include <QLineEdit>

#include <memory>

class OutMemoGoodsForm : public OutMemoForm {
  protected:
    explicit OutMemoGoodsForm(testdb::Group group = testdb::Group::General) : OutMemoForm(group) {
        for (int store = 1; store <= 4; ++store)
            database.exec("insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('01'," +
                          QString::number(store) + ",'" + QString::number(store) + "号库')");
        database.exec("insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values('1','盒')");
        database.exec("insert into cColor(Color_ID,Color_Name) values(99,'白')");
        // The code column is shown for a scanner.
        TSysPara.ScanBar = "Y";
        newForm();
    }

    // A form of its own for each case of a table.
    // A form of a derived class when given.
    void newForm(std::unique_ptr<TOutMemo_F> made = nullptr) {
        form = made ? std::move(made) : std::make_unique<TOutMemo_F>("TOutMemo_F");
        grid = form->StringGrid1;
        grid->editing = true;
        grid->alwaysShowEditor = true;
        grid->setRowCount(3);
        form->eStorePos_ID->setText("1");
        form->eStorePos_Name->setText("1号库");
        // The columns a switch shows are hidden until a test shows them.
        showColumns({});
    }

    void showColumns(std::initializer_list<outmemo::Col> shownOnes) {
        for (outmemo::Col col : {outmemo::iBatch_No, outmemo::iCreate_Date, outmemo::iHold_Num,
                                 outmemo::iStorePos_Name, outmemo::iPrior_SalePrice})
            grid->setColWidth(col, -1);
        for (outmemo::Col col : shownOnes)
            grid->setColWidth(col, 64);
    }

    struct Goods {
        QString id;
        QString name;
        QString barcode;
        QString ownCode = {};
        QString remark = {};
    };
    // Retail 12.5, lowest 9, wholesale 11, purchase 8, default quantity 2.
    void goods(const Goods& g) {
        database.exec("insert into aMaterial(Material_ID,Material_Name,Bar_No,SelfDef_No,Material_Unit,"
                      "Material_Pattern,Color_ID,Create_Addr,Retail_Price,Lowest_Amt,Job_Price,Cost_Price,"
                      "Def_Num,mRemark,Use_Flag) values(" +
                      db::quote(g.id) + "," + db::quote(g.name) + "," + db::quote(g.barcode) + "," +
                      db::quote(g.ownCode) + ",'1','10片',99,'山东',12.5,9,11,8,2," + db::quote(g.remark) +
                      ",'Y')");
    }

    struct Lot {
        int listNo;
        QString store;
        QString batch = {};
        double in = 10, out = 0, back = 0;
        QString material = "M1";
    };
    void lot(const Lot& l) {
        database.exec("insert into aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,StorePos_ID,Batch_No,"
                      "Create_Date,In_Date,In_Num,Out_Num,Back_Num) values('01'," +
                      QString::number(l.listNo) + ",'RK1'," + db::quote(l.material) + "," + l.store + "," +
                      db::quote(l.batch) + ",'2023-12-01','2024-01-0" + QString::number(l.listNo % 9 + 1) +
                      "'," + QString::number(l.in) + "," + QString::number(l.out) + "," +
                      QString::number(l.back) + ")");
    }

    // The cells of a row, by column.
    QString cells(int row, std::initializer_list<outmemo::Col> cols) const {
        QStringList texts;
        for (outmemo::Col col : cols)
            texts << grid->cell(col, row);
        return texts.join('|');
    }

    std::unique_ptr<TOutMemo_F> form;
    grid::StringGrid* grid = nullptr;
};
