// The system-parameter dialog's key table, its save as one batch and what a
// refused batch leaves behind.

#include "core/records/MVarsState.h"
#include "core/records/PrnInfor.h"
#include "core/workstation/TextFiles.h"
#include "platform/text/Gbk.h"
#include "shell/Menu/MainMenu.h"
#include "shell/sPara/ParaFixture.h"
#include "shell/sPara/sParaKeys.h"
#include "support/FakeMainWindow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>

namespace {

using spara::Coding;
using spara::ParaRow;
using spara::Store;

// The field of a key in the parameter record; the goods word is PF1.
QString* paraFieldOf(const QString& key) {
    // Only the goods word lives outside SysParaField, in TSysPara.GoodsWord, so PF1 is mapped by
    // hand; any other key gets whatever SysParaField returns, which the table test requires to be
    // non-null for every key but SysModel.
    return key == QLatin1String("PF1") ? &TSysPara.GoodsWord : SysParaField(key);
}

// Every row that stores a value somewhere, once per key (a radio group names
// its key on each button); the folders in TrSetup are checked on their own.
QList<const ParaRow*> storedRows() {
    QList<const ParaRow*> rows;
    QSet<QString> keys;
    // The set keeps the first row seen for each key, so a radio group whose buttons all name one
    // key counts once; rows that hold no value or whose store is Hold are dropped before the key
    // is recorded.
    for (const ParaRow& row : spara::paraRows())
        if (spara::holdsValue(row) && row.store != Store::Hold && !keys.contains(row.key)) {
            keys.insert(row.key);
            rows.append(&row);
        }
    return rows;
}

TEST(ParaKeyTable, EveryStoredValueFitsItsStoreAndNamesAParameter) {
    // Keys are collected per store so that the counts after the loop check how the whole table
    // splits across the five stores.
    QMap<Store, QSet<QString>> keysByStore;
    for (const ParaRow* row : storedRows()) {
        SCOPED_TRACE(row->control);
        keysByStore[row->store].insert(row->key);
        // SysModel has no field in the parameter record; the save test sets TSysPara.SysModel as a
        // number instead.
        if (QLatin1String(row->key) != QLatin1String("SysModel")) {
            EXPECT_NE(paraFieldOf(row->key), nullptr);
        }
        // Only rows kept in sPaEx or the sPara row face the 20-character limits below; LocalPara,
        // one-line files and [Prn] rows skip the switch.
        if (row->store != Store::SPaEx && row->store != Store::SParaRow)
            continue;
        // sPaEx.Para_Name and the sPara columns hold 20 characters.
        switch (row->coding) {
        case Coding::Tick:
        case Coding::Radio:
            // A tick or radio button stores a single code, so its code string may be at most one
            // byte long.
            EXPECT_LE(qstrlen(row->code), 1u);
            break;
        case Coding::List:
            for (const QString& item : row->items)
                EXPECT_LE(item.size(), 20);
            break;
        case Coding::FreeList:
        case Coding::Edit:
        case Coding::Number:
        case Coding::Password:
            EXPECT_GT(row->maxLength, 0);
            EXPECT_LE(row->maxLength, 20);
            for (const QString& item : row->items)
                EXPECT_LE(text::gbkLength(item), row->maxLength);
            break;
        case Coding::Spin:
            // A spin value is stored as its decimal text, so both bounds must print within 20
            // characters; a minimum of -5 prints as "-5", two characters.
            EXPECT_LE(QString::number(row->minimum).size(), 20);
            EXPECT_LE(QString::number(row->maximum).size(), 20);
            break;
        default:
            // Any coding without a case here, such as one added later, fails the test instead of
            // passing unchecked.
            ADD_FAILURE() << "a stored value without a coding";
        }
    }
    // 200 shared keys and the installation role; the goods word and five
    // switches in sPara; 13 warnings and the title in [LocalPara]; eleven
    // one-line files and one [Prn] key.
    EXPECT_EQ(keysByStore[Store::SPaEx].size(), 201);
    EXPECT_EQ(keysByStore[Store::SParaRow], (QSet<QString>{"PF1", "PF6", "PF7", "PF8", "PF9", "PF10"}));
    EXPECT_EQ(keysByStore[Store::LocalPara].size(), 15);
    EXPECT_EQ(keysByStore[Store::Emd].size(), 11);
    EXPECT_EQ(keysByStore[Store::Prn], QSet<QString>{"OpenCashOnCS"});
}

// A value for every key that the rules of the product kind keep as it is: a
// tick not named here is "Y", texts carry a quote.
QHash<QString, QString> roundTripValues(QChar kind) {
    // Kind '4' is the car-repair kind; the exclusive pairs below flip with it so that the rules
    // leave every chosen value as given.
    const bool repair = kind == '4';
    QHash<QString, QString> values = {
        {"PF1", "物'料"},
        {"SellerTitle", "O'售"},
        {"InWarnMonth", "7"},
        {"ScoreRate", "2.5"},
        {"EverySRate", "Y"},
        {"MaxHold_Days", "9"},
        {"DefHold_Days", "4"},
        {"ViewInAgio", "N"},
        {"InIsJobAgio", "Y"},
        {"PerRetailPrice", "N"},
        {"CarNoPre", "沪'"},
        {"SettleAgio", "0.9"},
        {"SettleWorkPrice", "8.5"},
        {"InUnitPriceType", "上次的入库单价"},
        {"PreRetailType", "入库单价*系数"},
        {"PreRetailPara", "1.2"},
        {"PreJobType", "预定零售价*系数"},
        {"PreJobPara", "1.1"},
        {"IndentPrnNo", "3"},
        {"PopFwPre", "//"},
        {"JobPriceSale", "L"},
        {"CardAgio", "2.5"},
        {"InvoiceRate", "6.5"},
        {"AmtDigitNum", "3"},
        {"DigitNumOfNum", "1"},
        {"ComDivMode", "K"},
        {"InstallRole", "B"},
        {"AppTitle", "卓'越"},
        {"LPTPort", "/dev/usb/lp0"},
        {"PosSelStyle", "7"},
        {"PosPageWidth", "75mm"},
        {"PosCopys", "2"},
        {"PosNullNums", "3"},
        {"PosTitle1", "某'店"},
        {"PosTitle2", "欢迎光临"},
        {"PosTail1", "谢谢"},
        {"PosTail2", "再见"},
        {"PosTail3", "电话 123"},
        {"PosTail4", "地址"},
        {"CashBoxPort", "COM2"},
        {"CashBoxCMD", "chr(27)+'p'+chr(07)"},
        {"PosB_DWP", "pa'ss"},
        {"ClientScreenPort", "COM3"},
        // Pairs that exclude each other, and switches the rules untick.
        {"OutRemainNum", "N"},
        {"OBatchNo", "N"},
        {"PosTel", "N"},
        {"ReVisitWarnOnLog", "N"},
        {"NonePopAmtView", "N"},
        {"OutArith", repair ? "F" : "B"},
        {"PermitOut", repair ? "Y" : "N"},
        {"HideOutStockWarn", repair ? "Y" : "N"},
        {"OutRidByClient", repair ? "N" : "Y"},
        {"CarCareWarn", repair ? "Y" : "N"},
        {"NeedAudit", kind == '5' ? "Y" : "N"},
        {"Need_InAudit", kind == '5' ? "Y" : "N"},
    };
    // Explicit entries above win, because a tick gets the default "Y" only when its key is not
    // already in the map.
    for (const ParaRow* row : storedRows())
        if (row->coding == Coding::Tick && !values.contains(row->key))
            values.insert(row->key, "Y");
    return values;
}

class ParaSaveTest : public ParaFixture {};

TEST_F(ParaSaveTest, EveryKeyLoadsSavesAndReloadsUnchangedForTheDrugRepairAndWholesaleKinds) {
    // The three products cover the drug, repair and wholesale kinds named in the test; each loads
    // its own stored parameters first.
    for (const char* product : {"kestrix", "zentavo", "quentor"}) {
        SCOPED_TRACE(product);
        load(product);
        const QChar kind = TSysPara.ProductKind;
        const QHash<QString, QString> values = roundTripValues(kind);
        QHash<QString, QString> expected;
        for (const ParaRow* row : storedRows()) {
            const QString key = row->key;
            if (key == QLatin1String("SysModel"))
                continue;
            QString* field = paraFieldOf(key);
            // Other kinds leave the repair switches as they are stored; the
            // car-repair kind hides, and so stores off, three inbound switches.
            expected[key] = row->kindRule == spara::KindRule::Kind4Only && kind != '4' ? *field : values[key];
            // Under kind 4 these rows are hidden, so they are expected back as "N" even though "Y"
            // was chosen.
            if (row->kindRule == spara::KindRule::ShownAndTicked && kind == '4')
                expected[key] = "N";
            *field = values[key];
        }
        // SysModel is skipped in the loop and set here: 1 for kind 4, 0 otherwise.
        TSysPara.SysModel = kind == '4' ? 1 : 0;
        TSysPara.PF4 = "Y";
        // Only the repair kind raises the negative-stock question, and this answers yes to it.
        if (kind == '4')
            messages.port.answer(ui::AnswerYes); // allow negative stock
        {
            // The form lives in its own scope so it is gone before the parameters are reloaded.
            const auto form = open();
            form->btnOKClick();
            EXPECT_EQ(form->modalResult(), ui::mrOk);
        }
        load(product);
        // Title and its switch are read back from [LocalPara] into the record, so the check below
        // compares what was stored there.
        TDBVar::ReadAParaValue("LocalPara", "AppTitle", "", TSysPara.AppTitle);
        TDBVar::ReadAParaValue("LocalPara", "IsApp_Title", "", TSysPara.IsApp_Title);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            EXPECT_EQ(*paraFieldOf(it.key()), it.value()) << it.key().toStdString();
        EXPECT_EQ(TSysPara.SysModel, kind == '4' ? 1 : 0);
        EXPECT_EQ(TSysPara.PF4, "Y");
    }
    // Three saves still leave a single sPara row: each save replaces the row rather than adding
    // one.
    EXPECT_EQ(committedText("select count(*) from sPara"), "1");
}

TEST_F(ParaSaveTest, TheAutomaticBackupFileLiesInTheBackupFolder) {
    const TrSetupRecord setup = TrSetup;
    TrSetup.AutoBakFolder = "/home/shop/备份";
    TrSetup.Database = "kestrix";
    TPrnInfor.BackupExt = "datf";
    {
        const auto form = open();
        // The file name is the folder, "自动备份", the database and the backup extension; a path
        // already ending in a slash gets no second one, as the second expectation shows.
        EXPECT_EQ(form->edit("eAutoBakFile")->text(), "/home/shop/备份/自动备份kestrix.datf");
        form->edit("eAutoBakPath")->setText("/media/usb/");
        EXPECT_EQ(form->edit("eAutoBakFile")->text(), "/media/usb/自动备份kestrix.datf");
    }
    // The globals are restored so later tests see the setup and print info they started with.
    TrSetup = setup;
    TPrnInfor = TPrnInforRecord{};
}

TEST_F(ParaSaveTest, ARefusedBatchStoresNothingKeepsTheSharedValuesAndTheFormOpenButWritesTheWorkstation) {
    database.exec("create exception E_NO_PARA 'refused'");
    // The trigger fails every insert into sPara, which makes the whole batch fail inside the
    // database.
    database.exec("create trigger T_NO_PARA for sPara before insert as begin exception E_NO_PARA; end");
    const QString rowsBefore = committedText("select count(*) from sPaEx");
    const QString amountFormat = TMVars::state().AmountFormat;
    const auto form = open();
    pick(*form, "eSellerTitle", "销售员");
    form->findChild<QSpinBox*>("eAmtDigitNum")->setValue(4);
    check(*form, "cbNeedAudit", true);
    check(*form, "cbWarnUnSale", true);
    form->edit("ePosTitle1")->setText("新店");
    // This answers the one error box the refusal raises.
    messages.port.answer(ui::AnswerOk); // the database's refusal
    form->btnOKClick();

    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].kind, "Error");
    // The form stays open with the user's edits, so they can be changed and saved again.
    EXPECT_EQ(form->modalResult(), ui::mrNone);
    EXPECT_EQ(form->list("eSellerTitle")->currentText(), "销售员");
    EXPECT_EQ(committedText("select count(*) from sPaEx"), rowsBefore);
    EXPECT_EQ(committedText("select count(*) from sPara"), "1");
    // The shared values keep what was loaded: the seller title stays "业务员", two digits stay two
    // and the amount format is untouched.
    EXPECT_EQ(TSysPara.SellerTitle, "业务员");
    EXPECT_EQ(TSysPara.AmtDigitNum, "2");
    EXPECT_EQ(TMVars::state().AmountFormat, amountFormat);
    // The one-line file and the [LocalPara] warning are written anyway, outside the refused batch.
    EXPECT_EQ(TMVars::ReadFirstLine(TMVars::EmdPath("PosTitle1")), "新店");
    EXPECT_EQ(localPara("WarnUnSale"), "Y");
}

TEST_F(ParaSaveTest, OkReappliesNumberFormatsMenusAndStatusBarAndSavesTheInstallationRole) {
    QWidget window;
    auto* bar = new QMenuBar(&window);
    buildMainMenu(bar);
    (new QLabel(&window))->setObjectName("lCurComUnit_ID");
    (new QLineEdit(&window))->setObjectName("eCurComUnit_ID");
    (new QPushButton(&window))->setObjectName("btnChangeCasher");
    (new QWidget(&window))->setObjectName("Panel3");
    (new QWidget(&window))->setObjectName("Navi_F");
    FakeMainWindow main;
    applyMenuVisibility(bar);
    // With the loaded settings the NEA menu item is hidden; it becomes visible only after the save
    // below.
    ASSERT_FALSE(bar->findChild<QAction*>("NEA")->isVisible());

    TSysPara.PactFmtClient = "Y";
    const auto form = open();
    EXPECT_TRUE(form->button("rbHeadOffice")->isChecked()) << "the head office by default";
    form->button("rbBranch")->setChecked(true);
    // Branch and mini are ticked together; the save stores InstallRole "B" and SysModel "1".
    form->button("rbMini")->setChecked(true);
    form->findChild<QSpinBox*>("eAmtDigitNum")->setValue(4);
    form->btnOKClick();

    EXPECT_EQ(stored("InstallRole"), "B");
    EXPECT_EQ(stored("SysModel"), "1");
    EXPECT_TRUE(bar->findChild<QAction*>("NEA")->isVisible());
    // Four amount digits give a format with two fixed decimals and two optional ones.
    EXPECT_EQ(TMVars::state().AmountFormat, "######0.00##");
    EXPECT_EQ(main.panels[5], "简明型");
    // PactFmtClient is set to "Y" before opening and ends up "N" after OK.
    EXPECT_EQ(TSysPara.PactFmtClient, "N");
}

} // namespace
