/*
 * Enters one new client, or edits or audits an existing one, on a form whose controls are built
 * from a single table of field rows. build lays the rows out on the head of the form and two tab
 * pages, keeps each control in fields_ under its column name and each code field's name label in
 * names_, and wires pickers, lookups and Enter jumps. The Mode character steers the handlers: '0'
 * idle, 'A' adding (btnAddClick fills defaults, id and card), 'E' editing or auditing
 * (ApplyRequest loads the record through ShowClientRecord). btnOKClick validates, gathers the
 * values, checks duplicates and then writes an insert or an update batch. The batch button hands
 * one client type to TClientBat_F.
 */
#include "partners/ClientIn/ClientIn.h"

#include "codes/Pickers/Pickers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/DateCompletion.h"
#include "core/controls/EditHistory.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/ports/FormRequests.h"
#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/services/LaterServices.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/sql/ValueQueries.h"
#include "core/text/DateHelpers.h"
#include "core/text/NumberText.h"
#include "core/text/PinyinInitials.h"
#include "documents/Numbering.h"
#include "partners/ClientBat/ClientBat.h"
#include "partners/RecordBar/RecordBar.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/sys/Clock.h"
#include "platform/text/Trim.h"
#include "platform/ui/Abort.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Tag.h"
#include "shell/Menu/Openers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextStream>

namespace {

// Shown by SetOprHint when it is given no word, at the same moment Mode returns to '0'.
const QString idleHint = QStringLiteral("录入请点击新建");
// Appended to a field caption for each required-field message in ValidateEntry.
const QString blankSuffix = QStringLiteral("不能为空！");

// Picks the control build creates: Edit and Upper a TSMEdit (Upper forces upper case), Code,
// TextDate and History a TComboSMEdit with a button, PickedDate a QDateEdit, List a QComboBox,
// Check a QCheckBox.
enum Kind { Edit, Upper, Code, TextDate, PickedDate, List, Check, History };

// One row per stored column; the column text is the key into fields_ and the key under which
// enteredValues and ShowClientRecord read and write the value.
struct FieldRow {
    const char* column;
    const char* caption;
    Kind kind;
    // Becomes the MaxLength of the edit kinds; rows of the other kinds carry 0.
    int bytes;
    int page; // 0 the head of the form, 1 personal, 2 company
    // Used only by Code rows: the code table the picker and the name lookup query, and the column
    // whose value fills the name label.
    const char* table = nullptr;
    const char* nameColumn = nullptr;
};

// Limits wider than their procedure parameters follow the parameter.
const QList<FieldRow>& fieldRows() {
    // The order here is the layout: build places each page's rows three to a line in this order,
    // so moving a row moves its control on the form.
    static const QList<FieldRow> list = {
        {"Client_ID", "客户编号", Edit, 12, 0},
        {"ClientType_ID", "客户类别", Code, 2, 0, "cClientType", "ClientType_Name"},
        {"Client_Name", "客户名称", Edit, 80, 0},
        {"C_Abbr", "简码", Upper, 10, 0},
        {"CardType_ID", "卡别", Code, 5, 0, "cCardType", "CardType_Name"},
        {"Leaguer_Card", "会员卡号", Edit, 6, 0},
        {"Tel", "联系电话", Edit, 60, 0},
        {"Mobile", "手机", Edit, 20, 0},
        {"Fax", "传真", Edit, 20, 0},
        {"E_Mail", "电子邮箱", Edit, 60, 0},
        {"Web_Addr", "网址", Edit, 40, 0},
        {"PostNo", "邮编", Edit, 6, 0},
        {"Post_Addr", "地址", Edit, 100, 0},
        {"Province_ID", "省份", Code, 5, 0, "cProvince", "Province_Name"},
        {"City_ID", "城市", Code, 5, 0, "cCity", "City_Name"},
        {"BalanceMode_ID", "结算方式", Code, 2, 0, "cBalanceMode", "BalanceMode_Name"},
        {"Tick_Level", "信用等级", List, 0, 0},
        {"Agio_Rate", "默认折扣率", List, 0, 0},
        {"C_Seller", "默认业务员", History, 10, 0},
        {"Code_Status", "使用状态", List, 0, 0},
        {"Audit_CState", "审核状态", List, 0, 0},
        {"Client_Kind", "客户种类", History, 20, 0},
        {"Client_Property", "客户属性", History, 100, 0},
        {"Aim_Addr", "收货目的地", Edit, 80, 0},
        {"Receive_Man", "收货人", Edit, 20, 0},
        {"Pact_Prefix", "合同前缀", Upper, 5, 0},
        {"Un_Invoice", "禁止开发票", Check, 1, 0},
        {"Remark", "备注", Edit, 100, 0},
        {"Sex", "性别", List, 0, 1},
        {"BirthDay", "生日", TextDate, 10, 1},
        {"Birth_Cal", "历法", List, 0, 1},
        {"CertifiType_ID", "证件类型", Code, 5, 1, "cCertifiType", "CertifiType_Name"},
        {"IDcard", "证件号码", Edit, 18, 1},
        {"Enrollment_ID", "入会情况", Code, 5, 1, "cEnrollment", "Enrollment_Name"},
        {"EnrollmentBeg_Date", "入/续会起始日期", TextDate, 10, 1},
        {"EnrollmentEnd_Date", "入/续会终止日期", TextDate, 10, 1},
        {"EduDegree_ID", "教育程度", Code, 5, 1, "cEduDegree", "EduDegree_Name"},
        {"Metier_ID", "职业", Code, 5, 1, "cMetier", "Metier_Name"},
        {"FamilyStructrue_ID", "家庭结构", Code, 5, 1, "cFamilyStructrue", "FamilyStructrue_Name"},
        {"FamilyMInclude_ID", "家庭月收入", Code, 5, 1, "cFamilyMInclude", "FamilyMInclude_Name"},
        {"Client_Com", "所在单位", Edit, 100, 1},
        {"Client_Duty", "职位", Edit, 40, 1},
        {"Ill_His", "病史资料", Edit, 500, 1},
        {"Car_Type", "车型", History, 20, 1},
        {"Car_No", "车牌号", Upper, 15, 1},
        {"Client_Bank", "开户行", Edit, 40, 2},
        {"Bank_AccNo", "银行帐号", Edit, 40, 2},
        {"linkMan_Name", "负责人", Edit, 30, 2},
        {"Law_Man", "法人代表", Edit, 80, 2},
        {"License_No", "营业执照号", Edit, 30, 2},
        {"LicenseEnd_Date", "营业执照有效期至", PickedDate, 0, 2},
        {"StartCo_Date", "开始合作日期", TextDate, 10, 2},
        {"GSP_No", "GSP/GMP证号", Edit, 20, 2},
        {"GSPEnd_Date", "GSP/GMP有效期至", PickedDate, 0, 2},
        {"Permit_No", "许可证号", Edit, 30, 2},
        {"PermitEnd_Date", "许可证有效期至", PickedDate, 0, 2},
        {"Biz_Range", "经营 范围", Edit, 500, 2},
    };
    return list;
}

// Date fields typed as text: completed on Enter and in ValidateEntry, cut to 10 characters on
// load, and converted by DateTextOrEmptyDate before a Firebird save.
const QStringList textDates = {"BirthDay", "EnrollmentBeg_Date", "EnrollmentEnd_Date", "StartCo_Date"};

// The TSysPara switches are on only when they hold "Y"; any other text, empty included, counts as
// off.
bool isY(const QString& value) {
    return value == QLatin1String("Y");
}

// Reads the first line of the column's history file in the program folder; an unreadable or
// missing file gives empty text, so the default is then blank.
QString firstHistoryLine(const QString& column) {
    QFile file(TrSetup.ProgramFolder + column + ".emd");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&file);
    return in.readLine();
}

// The jumps of Enter: from the field of the first column to that of the second.
const QList<QPair<const char*, const char*>>& enterJumps() {
    // Only these fields jump to a set target; every other edit moves to the next control, except
    // StartCo_Date and Client_Duty, which build sends to OK.
    static const QList<QPair<const char*, const char*>> jumps = {
        {"ClientType_ID", "Client_Name"},        {"CardType_ID", "Client_Name"},
        {"BalanceMode_ID", "Province_ID"},       {"Province_ID", "City_ID"},
        {"Enrollment_ID", "EnrollmentBeg_Date"}, {"EnrollmentBeg_Date", "EnrollmentEnd_Date"},
        {"EnrollmentEnd_Date", "EduDegree_ID"},  {"EduDegree_ID", "Metier_ID"},
        {"Metier_ID", "FamilyStructrue_ID"},     {"FamilyStructrue_ID", "FamilyMInclude_ID"},
        {"BirthDay", "CertifiType_ID"},          {"CertifiType_ID", "IDcard"},
    };
    return jumps;
}

} // namespace

// build must run before InitFormControls and FormCreate, since FormCreate hides fields and
// disables entry on the controls build made.
TClientIn_F::TClientIn_F(const QString& instanceName, QWidget* parent) : ChildForm(instanceName, parent) {
    resize(800, 566);
    build();
    TMVars::InitFormControls(this);
    FormCreate();
}

void TClientIn_F::build() {
    partners::BuildPartnerRecordBar(this);

    pcClient = new QTabWidget(this);
    pcClient->setObjectName(QStringLiteral("pcClient"));
    pcClient->setGeometry(6, 318, 788, 236);
    // Page 0 is the form itself, so head rows sit above the tab widget starting at y 42, while
    // pages 1 and 2 are the two tabs starting at y 8.
    QWidget* pages[3] = {this, new QWidget, new QWidget};
    pages[1]->setObjectName(QStringLiteral("tsPerson"));
    pages[2]->setObjectName(QStringLiteral("tsCompany"));
    pcClient->addTab(pages[1], QStringLiteral(" 个人信息 "));
    pcClient->addTab(pages[2], QStringLiteral(" 企业信息 "));
    // How many controls each page has placed so far; it sets the column and line of the next one.
    int place[3] = {0, 0, 0};
    const int top[3] = {42, 8, 8};
    for (const FieldRow& row : fieldRows()) {
        const QString column = QString::fromLatin1(row.column);
        QWidget* page = pages[row.page];
        const int at = place[row.page]++;
        // Three columns that end inside the pages' frames (the tabs take 6 px).
        const int x = 6 + (at % 3) * 258;
        // Lines are 27 px apart. Example: the fifth head row (at = 4) is placed at x = 6 + 1 * 258
        // = 264 and y = 42 + 1 * 27 = 69.
        const int y = top[row.page] + (at / 3) * 27;
        auto* caption = new QLabel(QString::fromUtf8(row.caption), page);
        // The "l" + column name is how FormCreate's show and ApplyRequest find a caption again.
        caption->setObjectName("l" + column);
        caption->setGeometry(x, y + 3, 96, 18);
        QWidget* control = nullptr;
        switch (row.kind) {
        case Edit:
        case Upper: {
            auto* edit = new TSMEdit(page);
            edit->MaxLength = row.bytes;
            if (row.kind == Upper)
                edit->CharCase = ecUpperCase;
            control = edit;
            break;
        }
        case Code:
        case TextDate:
        case History: {
            auto* edit = new TComboSMEdit(page);
            edit->MaxLength = row.bytes;
            control = edit;
            break;
        }
        case PickedDate: {
            auto* date = new QDateEdit(page);
            date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
            date->setCalendarPopup(true);
            control = date;
            break;
        }
        case List:
            control = new QComboBox(page);
            break;
        case Check:
            control = new QCheckBox(page);
            break;
        }
        // Object names "cb" or "e" plus the column follow the member names assigned below.
        control->setObjectName((row.kind == Check ? "cb" : "e") + column);
        // Code edits are narrow so their name label fits at x + 160 within the same 258-px column.
        const int width = row.kind == Code ? 60 : 158;
        control->setGeometry(x + 98, y, width, 23);
        fields_.insert(column, control);
        if (row.kind == Code) {
            auto* name = new QLabel(page);
            // The label name drops the column's last three characters and adds "_Name", so
            // Province_ID gives eProvince_Name; ShowClientRecord derives the stored name column
            // the same way.
            name->setObjectName("e" + column.left(column.size() - 3) + "_Name");
            name->setGeometry(x + 160, y, 96, 23);
            name->setFrameShape(QFrame::Panel);
            names_.insert(column, name);
        }
    }
    // These casts hold only while each column's kind in fieldRows matches the member's type; a
    // kind changed there must be changed here too.
    const auto edit = [this](const char* column) {
        return static_cast<TSMEdit*>(field(QLatin1String(column)));
    };
    const auto code = [this](const char* column) {
        return static_cast<TComboSMEdit*>(field(QLatin1String(column)));
    };
    const auto list = [this](const char* column) {
        return static_cast<QComboBox*>(field(QLatin1String(column)));
    };
    const auto date = [this](const char* column) {
        return static_cast<QDateEdit*>(field(QLatin1String(column)));
    };
    eClient_ID = edit("Client_ID");
    eClientType_ID = code("ClientType_ID");
    eCardType_ID = code("CardType_ID");
    eProvince_ID = code("Province_ID");
    eCity_ID = code("City_ID");
    eBalanceMode_ID = code("BalanceMode_ID");
    eCertifiType_ID = code("CertifiType_ID");
    eClient_Name = edit("Client_Name");
    eC_Abbr = edit("C_Abbr");
    eLeaguer_Card = edit("Leaguer_Card");
    ePact_Prefix = edit("Pact_Prefix");
    ePostNo = edit("PostNo");
    eIDcard = edit("IDcard");
    eBirthDay = code("BirthDay");
    eEnrollmentBeg_Date = code("EnrollmentBeg_Date");
    eEnrollmentEnd_Date = code("EnrollmentEnd_Date");
    eStartCo_Date = code("StartCo_Date");
    eSex = list("Sex");
    eBirth_Cal = list("Birth_Cal");
    eCode_Status = list("Code_Status");
    eAudit_CState = list("Audit_CState");
    eTick_Level = list("Tick_Level");
    eAgio_Rate = list("Agio_Rate");
    cbUn_Invoice = static_cast<QCheckBox*>(field(QStringLiteral("Un_Invoice")));
    eGSPEnd_Date = date("GSPEnd_Date");
    ePermitEnd_Date = date("PermitEnd_Date");
    eLicenseEnd_Date = date("LicenseEnd_Date");
    cbUn_Invoice->setText(QStringLiteral("禁止开发票"));

    // The card prefix sits before the 6-digit suffix.
    const QRect card = eLeaguer_Card->geometry();
    // The prefix edit is not in fields_, so text(), enteredValues and the Enter jumps do not see
    // it as a field; setEntryEnabled handles it by itself.
    eLeaguerCard_Pre = new TSMEdit(this);
    eLeaguerCard_Pre->setObjectName(QStringLiteral("eLeaguerCard_Pre"));
    eLeaguerCard_Pre->MaxLength = 9;
    eLeaguerCard_Pre->setGeometry(card.x(), card.y(), 70, 23);
    // The suffix moves 72 px right and narrows to 86, so prefix and suffix together fill the
    // card's 158-px slot.
    eLeaguer_Card->setGeometry(card.x() + 72, card.y(), 86, 23);
    btnClientProperty = new QPushButton(QStringLiteral("√"), this);
    btnClientProperty->setObjectName(QStringLiteral("btnClientProperty"));
    btnClientProperty->setToolTip(QStringLiteral("从客户表回带信息"));
    const QRect property = field(QStringLiteral("Client_Property"))->geometry();
    btnClientProperty->setGeometry(property.right() + 1, property.y(), 22, 23);
    ui::setTag(btnClientProperty, 1);

    eSex->addItems({QStringLiteral("男"), QStringLiteral("女")});
    eBirth_Cal->addItems({QStringLiteral("阳历"), QStringLiteral("阴历")});
    eCode_Status->addItems({QStringLiteral("使用"), QStringLiteral("暂停")});
    eAudit_CState->addItems({QStringLiteral("通过"), QStringLiteral("不通过"), QStringLiteral("未审核")});
    eTick_Level->addItems(
        {QStringLiteral("好"), QStringLiteral("良好"), QStringLiteral("一般"), QStringLiteral("差")});
    eAgio_Rate->setEditable(true);
    eAgio_Rate->addItems({"0.6", "0.7", "0.8", "0.9", "1.0"});
    // Index -1 leaves every list blank until the add defaults or a loaded record set it.
    for (QComboBox* box : {eSex, eBirth_Cal, eCode_Status, eAudit_CState, eTick_Level, eAgio_Rate})
        box->setCurrentIndex(-1);

    // Names are keys: no blanks, the full-width one included.
    eClient_Name->RejectChar = [](QChar c, const QString&) {
        return c == QLatin1Char(' ') || c == QChar(0x3000);
    };
    // Clears any key that is not a digit, backspace (8) or Enter (13); Enter has to pass so the
    // Enter handler wrapped around it later still sees it.
    const auto digitsOnly = [](QChar& key) {
        if (!key.isDigit() && key != QChar(8) && key != QChar(13))
            key = QChar();
    };
    eClient_ID->OnKeyPress = digitsOnly;
    // The card suffix takes digits only, except when CardTypePre is "I", where the whole card is
    // typed in a widened field.
    eLeaguer_Card->OnKeyPress = [this, digitsOnly](QChar& key) {
        if (TSysPara.CardTypePre != QLatin1String("I"))
            digitsOnly(key);
    };
    // Digits only while the certificate type is "3", the same type for which ValidateEntry
    // requires 15 or 18 characters.
    eIDcard->OnKeyPress = [this, digitsOnly](QChar& key) {
        if (text::trim(eCertifiType_ID->text()) == QLatin1String("3"))
            digitsOnly(key);
    };

    // Code fields: the picker fills code and name; every change refills the name.
    for (const FieldRow& row : fieldRows()) {
        const QString column = QString::fromLatin1(row.column);
        if (row.kind == Code) {
            auto* edit = static_cast<TComboSMEdit*>(field(column));
            QLabel* name = names_.value(column);
            const QString table = QString::fromLatin1(row.table);
            const QString nameColumn = QString::fromLatin1(row.nameColumn);
            // On every change the trimmed code is looked up afresh; an empty code clears the label
            // without a query.
            connect(edit, &QLineEdit::textChanged, this, [edit, name, column, table, nameColumn] {
                const QString value = text::trim(edit->text());
                name->setText(value.isEmpty() ? QString()
                                              : TMVars::LookupFieldByKey(column, nameColumn, table, value));
            });
            // Both result fields are cleared first, so a cancelled picker leaves an empty code and
            // nothing changes. Client types 00, 02 and 04 are kept out, and the city picker is
            // limited to the chosen province. Setting the code also fires the lookup above; the
            // picker's own name then overwrites the label.
            edit->OnBtnClick = [this, edit, column, table] {
                TCodeResult.crFields[0].clear();
                TCodeResult.crFields[1].clear();
                const QString typed = edit->text();
                if (column == QLatin1String("ClientType_ID"))
                    TDBVar::PickClientType(typed,
                                           QStringLiteral(" and ClientType_ID<>'00' and ClientType_ID<>'02' "
                                                          "and ClientType_ID<>'04' "));
                else if (column == QLatin1String("CardType_ID"))
                    TDBVar::PickCardType(typed, QString());
                else if (column == QLatin1String("BalanceMode_ID"))
                    TDBVar::PickBalanceMode(typed);
                else if (column == QLatin1String("City_ID"))
                    TDBVar::PickCity(text::trim(eProvince_ID->text()), typed);
                else
                    TDBVar::PickCodeByTableName(typed, table);
                if (text::trim(TCodeResult.crFields[0]).isEmpty())
                    return;
                edit->setText(text::trim(TCodeResult.crFields[0]));
                names_.value(column)->setText(TCodeResult.crFields[1]);
            };
        } else if (row.kind == TextDate) {
            auto* edit = static_cast<TComboSMEdit*>(field(column));
            // The date picker starts from the current text; an empty result keeps what was there.
            edit->OnBtnClick = [edit] {
                const QString picked = TDBVar::PickDate(edit->text());
                if (!picked.isEmpty())
                    edit->setText(picked);
            };
        } else if (row.kind == History) {
            auto* edit = static_cast<TComboSMEdit*>(field(column));
            // The current text is stored in the history first, so it appears among the entries
            // offered.
            edit->OnBtnClick = [edit] {
                TDBVar::SaveEditHistory(edit);
                TDBVar::PickEditHistory(edit);
            };
        }
    }
    // The property picker is limited to the current unit; clearing first means a cancel leaves the
    // field unchanged.
    connect(btnClientProperty, &QPushButton::clicked, this, [this] {
        TCodeResult.crFields[0].clear();
        auto* property = static_cast<QLineEdit*>(field(QStringLiteral("Client_Property")));
        TDBVar::PickClientProperty(property->text(),
                                   "  and ComUnit_ID=" + db::quote(TDBVar::state().CurComUnit_ID) + " ");
        if (!TCodeResult.crFields[0].isEmpty())
            property->setText(TCodeResult.crFields[0]);
    });
    // A type change recomputes both the id and the card, while a card type change recomputes only
    // the card.
    connect(eClientType_ID, &QLineEdit::textChanged, this,
            [this] { ui::guarded([this] { clientTypeChanged(); }); });
    connect(eCardType_ID, &QLineEdit::textChanged, this,
            [this] { ui::guarded([this] { cardTypeChanged(); }); });
    // textEdited fires only on typing, not on setText, so the province and city set together by
    // btnAddClick or by a loaded record do not wipe the city.
    connect(eProvince_ID, &QLineEdit::textEdited, this, [this] { eCity_ID->clear(); });
    connect(eClient_Name, &QLineEdit::textChanged, this, [this](const QString& name) {
        // The abbreviation follows the name at 10 characters; while adding with the pact field
        // shown, the pact prefix takes its first 5, the field's length.
        eC_Abbr->setText(TMVars::MakeNameAbbreviation(name, 10));
        if (Mode == QLatin1Char('A') && pactShown())
            ePact_Prefix->setText(eC_Abbr->text().left(5));
    });

    // Enter moves on, with the jumps of the form.
    for (auto* edit : findChildren<TCustomSMEdit*>()) {
        // Edits not in fields_, such as the card prefix, get an empty column and so only the plain
        // move to the next control.
        const QString column = fields_.key(edit);
        QWidget* next = nullptr;
        for (const auto& [from, to] : enterJumps())
            if (column == QLatin1String(from))
                next = field(QLatin1String(to));
        if (column == QLatin1String("StartCo_Date") || column == QLatin1String("Client_Duty"))
            next = btnOK;
        const bool isDate = textDates.contains(column);
        const auto previous = edit->OnKeyPress;
        edit->OnKeyPress = [this, edit, next, isDate, previous, column](QChar& key) {
            if (key == QChar(13)) {
                key = QChar();
                // A typed date that cannot be completed stops Enter with an error and keeps the
                // focus, so a bad date is not skipped over.
                if (isDate && !text::trim(edit->text()).isEmpty() && !TMVars::CompleteDateEdit(edit)) {
                    TMVars::ShowError(TMVars::DateErrorText);
                    edit->setFocus();
                    return;
                }
                // An empty client name holds the focus, because the name is required.
                if (column == QLatin1String("Client_Name") && text::trim(edit->text()).isEmpty())
                    return;
                if (next)
                    TMVars::FocusVisibleControl(next, true);
                else
                    TMVars::FocusNextControl(edit);
                return;
            }
            if (previous)
                previous(key);
        };
    }

    // Connects a button to a member handler, running it inside ui::guarded.
    const auto on = [this](QPushButton* b, void (TClientIn_F::*handler)()) {
        connect(b, &QPushButton::clicked, this,
                [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
    };
    on(btnAdd, &TClientIn_F::btnAddClick);
    on(btnOK, &TClientIn_F::btnOKClick);
    on(btnCancel, &TClientIn_F::btnCancelClick);
    on(btnQry, &TClientIn_F::btnQryClick);
    on(btnBatAdd, &TClientIn_F::btnBatAddClick);
    connect(btnExit, &QPushButton::clicked, this, [this] { close(); });
}

// Each show call hides or shows together a field, its caption and its name label, if it has one.
void TClientIn_F::FormCreate() {
    pcClient->setCurrentIndex(0);
    const QChar kind = TSysPara.ProductKind;
    const auto show = [this](const char* column, bool visible) {
        const QString name = QLatin1String(column);
        field(name)->setVisible(visible);
        if (auto* caption = findChild<QLabel*>("l" + name))
            caption->setVisible(visible);
        if (QLabel* panel = namePanel(name))
            panel->setVisible(visible);
    };
    show("Pact_Prefix", isY(TSysPara.ViewPact) && isY(TSysPara.PactFmtClient));
    show("Un_Invoice", isY(TSysPara.SaleInvoiceNum));
    show("Aim_Addr", isY(TSysPara.ViewTraffic));
    show("Receive_Man", isY(TSysPara.ViewReceiveMan) || isY(TSysPara.ViewTraffic));
    show("Car_Type", kind == QLatin1Char('4'));
    show("Car_No", kind == QLatin1Char('4'));
    // PF6 set to "Y" hides all member fields, the card prefix included.
    const bool members = !isY(TSysPara.PF6);
    for (const char* column :
         {"Leaguer_Card", "Enrollment_ID", "EnrollmentBeg_Date", "EnrollmentEnd_Date", "CardType_ID"})
        show(column, members);
    eLeaguerCard_Pre->setVisible(members);
    const bool gsp = kind == QLatin1Char('1') || kind == QLatin1Char('3') || kind == QLatin1Char('5');
    show("GSP_No", gsp);
    show("GSPEnd_Date", gsp);
    show("Ill_His", kind == QLatin1Char('1') || kind == QLatin1Char('3'));
    // The audit state stays hidden here; ApplyRequest shows it only for an audit.
    show("Audit_CState", false);
    // Falls back to today when there is no login date; the GSP and permit end dates default 365
    // days later and the licence 730 days later.
    const QDate work = TMVars::state().LoginDate.isValid() ? TMVars::state().LoginDate : sys::clock().today();
    eGSPEnd_Date->setDate(work.addDays(365));
    ePermitEnd_Date->setDate(work.addDays(365));
    eLicenseEnd_Date->setDate(work.addDays(730));
    // Entry starts disabled and cleared until New or a request enables it.
    setEntryEnabled(false, true);
    btnOK->setEnabled(false);
    btnClientProperty->setEnabled(false);
}

// isHidden reflects an explicit hide even before the form is shown, while isVisible would still be
// false then.
bool TClientIn_F::cardShown() const {
    return !eLeaguer_Card->isHidden();
}

bool TClientIn_F::pactShown() const {
    return !ePact_Prefix->isHidden();
}

// Returns the value as saved: date edits through DateToText, check boxes "Y" or empty, list boxes
// their current text; any other control gives empty text.
QString TClientIn_F::text(const QString& column) const {
    QWidget* control = field(column);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* box = qobject_cast<QComboBox*>(control))
        return box->currentText();
    if (auto* date = qobject_cast<QDateEdit*>(control))
        return TMVars::DateToText(date->date());
    if (auto* check = qobject_cast<QCheckBox*>(control))
        return check->isChecked() ? QStringLiteral("Y") : QString();
    return {};
}

// A fixed list takes the index of findText, so a value not in the list clears the choice (-1); an
// editable list takes the text as given; a date edit changes only when the first 10 characters
// parse as an ISO date.
void TClientIn_F::setText(const QString& column, const QString& value) {
    QWidget* control = field(column);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(value);
    } else if (auto* box = qobject_cast<QComboBox*>(control)) {
        const int at = box->findText(value);
        if (box->isEditable())
            box->setEditText(value);
        else
            box->setCurrentIndex(at);
    } else if (auto* date = qobject_cast<QDateEdit*>(control)) {
        const QDate parsed = QDate::fromString(value.left(10), Qt::ISODate);
        if (parsed.isValid())
            date->setDate(parsed);
    } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
        check->setChecked(value == QLatin1String("Y"));
    }
}

// The card prefix is always disabled here, whatever enabled says; ShowClientRecord re-enables it
// for an edit. clear also empties the name labels, which fields_ does not hold.
void TClientIn_F::setEntryEnabled(bool enabled, bool clear) {
    for (QWidget* control : fields_) {
        control->setEnabled(enabled);
        if (!clear)
            continue;
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->clear();
        else if (auto* box = qobject_cast<QComboBox*>(control))
            box->isEditable() ? box->setEditText(QString()) : box->setCurrentIndex(-1);
        else if (auto* check = qobject_cast<QCheckBox*>(control))
            check->setChecked(false);
    }
    eLeaguerCard_Pre->setEnabled(false);
    if (clear)
        eLeaguerCard_Pre->clear();
    if (clear)
        for (QLabel* name : names_)
            name->clear();
}

// Only an empty word changes Mode (back to '0'); otherwise callers set Mode themselves.
void TClientIn_F::SetOprHint(const QString& word) {
    if (word.isEmpty()) {
        Mode = QLatin1Char('0');
        pOprHint->setText(idleHint);
        return;
    }
    pOprHint->setText(word + QStringLiteral("记录"));
}

void TClientIn_F::btnAddClick() {
    // Mode must be 'A' before the type is set, since clientTypeChanged and SuggestMemberCardNo
    // compute the id and card only in that mode.
    Mode = QLatin1Char('A');
    SetOprHint(QStringLiteral("新建"));
    setEntryEnabled(true, false);
    eClient_ID->setEnabled(true);
    QString type = DefaultClientType;
    if (text::trim(type).isEmpty())
        type = isY(TSysPara.JobPriceSale) ? QStringLiteral("03") : QStringLiteral("01");
    eClientType_ID->setText(type);
    // Called directly as well, because setText gives no textChanged signal when the type is
    // already the same.
    clientTypeChanged();
    const QString cardType = text::trim(DefaultCardType).isEmpty() ? QStringLiteral("1") : DefaultCardType;
    // The same rule for the card type: if the text would not change, the card is suggested
    // directly; otherwise the textChanged signal does it.
    if (eCardType_ID->text() == cardType)
        cardTypeChanged();
    else
        eCardType_ID->setText(cardType);
    eProvince_ID->setText(QStringLiteral("01"));
    eCity_ID->setText(QStringLiteral("01001"));
    eTick_Level->setCurrentText(QStringLiteral("好"));
    eAgio_Rate->setEditText(QStringLiteral("1.0"));
    eCode_Status->setCurrentIndex(0);
    // The seller and car type defaults come from the first line of their history files.
    setText(QStringLiteral("C_Seller"), firstHistoryLine(QStringLiteral("C_Seller")));
    setText(QStringLiteral("Car_Type"), firstHistoryLine(QStringLiteral("Car_Type")));
    // Focus moves only when the form is shown, which is not yet the case when ApplyRequest starts
    // an add.
    if (isVisible())
        TMVars::FocusVisibleControl(eClientType_ID, true);
    btnAdd->setEnabled(false);
    eBirth_Cal->setCurrentIndex(0);
    btnOK->setEnabled(true);
    btnClientProperty->setEnabled(true);
}

void TClientIn_F::clientTypeChanged() {
    if (Mode == QLatin1Char('A')) {
        const QString type = text::trim(eClientType_ID->text());
        // An empty type clears the id instead of querying; the next id comes from NextClientIdSql
        // for the trimmed type.
        eClient_ID->setText(type.isEmpty() ? QString()
                                           : TMVars::QueryScalarText(TDBVar::NextClientIdSql(type, true)));
        // With CardTypePre "Y" the card is built from the card type, so here it is left to the
        // card type's own change.
        if (TSysPara.CardTypePre != QLatin1String("Y"))
            SuggestMemberCardNo();
    }
    ApplyClientTypePage();
}

void TClientIn_F::cardTypeChanged() {
    SuggestMemberCardNo();
}

void TClientIn_F::SuggestMemberCardNo() {
    // Runs only while adding and only when the member card is in use.
    if (Mode != QLatin1Char('A') || !cardShown())
        return;
    const QString source = TSysPara.CardTypePre;
    const QString cardType = text::trim(eCardType_ID->text());
    // With "I" the card is typed whole: the prefix is hidden and the suffix widened to 120 px and
    // 15 characters in its place.
    if (source == QLatin1String("I")) {
        eLeaguerCard_Pre->hide();
        eLeaguer_Card->setGeometry(eLeaguerCard_Pre->x(), eLeaguer_Card->y(), 120, 23);
        eLeaguer_Card->MaxLength = 15;
        return;
    }
    // With "Y" and a two-character card type, the base is the unit prefix without its last
    // character plus the card type, e.g. "A01" and "05" give "A005"; the counter follows the
    // highest card with that base. Other card type lengths fall through to the general rule.
    if (source == QLatin1String("Y") && cardType.size() == 2) {
        const QString unitPrefix = TDBVar::state().LeaguerCard_Pre;
        const QString base = unitPrefix.left(unitPrefix.size() - 1) + cardType;
        eLeaguerCard_Pre->setText(base);
        eLeaguer_Card->setText(
            partners::NextCardCounter(TMVars::QueryScalarText(partners::BuildMaxCardSql(base))));
        return;
    }
    // Otherwise the next card number for the card and client types is split into the prefix and
    // the 6-digit suffix.
    const partners::CardParts parts = partners::SplitCardNumber(
        TMVars::QueryScalarText(TDBVar::NextMemberCardNoSql(cardType, text::trim(eClientType_ID->text()))));
    eLeaguerCard_Pre->setText(parts.prefix);
    eLeaguer_Card->setText(parts.suffix);
}

void TClientIn_F::ApplyClientTypePage() {
    // Reads the type name label, which the lookup slot connected earlier in build refreshes before
    // the type change slot runs.
    const QString name = namePanel(QStringLiteral("ClientType_ID"))->text();
    const bool adding = Mode == QLatin1Char('A');
    const QString work = TMVars::state().LoginDateText;
    // The personal type opens the first tab and, while adding, sets sex, membership from the login
    // date to 365 days later, and code defaults; names containing either unit word open the
    // company tab. Other names leave the tab unchanged.
    if (name == QStringLiteral("个人")) {
        pcClient->setCurrentIndex(0);
        if (!adding)
            return;
        eSex->setCurrentText(QStringLiteral("女"));
        eEnrollmentBeg_Date->setText(work);
        eEnrollmentEnd_Date->setText(TMVars::DateToText(TMVars::state().LoginDate.addDays(365)));
        for (const auto& [column, value] :
             QList<QPair<const char*, const char*>>{{"FamilyStructrue_ID", "03"},
                                                    {"FamilyMInclude_ID", "03"},
                                                    {"Enrollment_ID", "01"},
                                                    {"EduDegree_ID", "03"},
                                                    {"Metier_ID", "01"}})
            setText(QLatin1String(column), QLatin1String(value));
    } else if (name.contains(QStringLiteral("单位")) || name.contains(QStringLiteral("公司"))) {
        pcClient->setCurrentIndex(1);
        if (adding)
            eStartCo_Date->setText(work);
    }
}

// Returns nothing, so callers use the comma operator to return false in the same statement.
void TClientIn_F::fail(QWidget* control, const QString& message, bool error) {
    error ? TMVars::ShowError(message) : TMVars::ShowInfo(message);
    TMVars::FocusVisibleControl(control, true);
}

bool TClientIn_F::ValidateEntry() {
    const auto blank = [](QLineEdit* edit) { return text::trim(edit->text()).isEmpty(); };
    // The checks run in on-screen order and stop at the first failure with the focus on its field.
    if (blank(eClient_ID))
        return fail(eClient_ID, QStringLiteral("客户编号") + blankSuffix), false;
    if (blank(eClientType_ID))
        return fail(eClientType_ID, QStringLiteral("客户类别") + blankSuffix), false;
    if (TSysPara.CardTypePre == QLatin1String("Y") && blank(eCardType_ID))
        return fail(eCardType_ID, QStringLiteral("卡别") + blankSuffix), false;
    const QString type = text::trim(eClientType_ID->text());
    // Types 02 and 04 cannot be added, and in any mode a type whose name label is empty is not a
    // known type.
    if ((Mode == QLatin1Char('A') && (type == QLatin1String("02") || type == QLatin1String("04"))) ||
        text::trim(namePanel(QStringLiteral("ClientType_ID"))->text()).isEmpty())
        return fail(eClientType_ID, QStringLiteral("客户类别") + QStringLiteral("输入错误！"), true), false;
    if (blank(eClient_Name))
        return fail(eClient_Name, QStringLiteral("客户名称") + blankSuffix), false;
    if (pactShown() && blank(ePact_Prefix))
        return fail(ePact_Prefix, QStringLiteral("合同前缀") + blankSuffix), false;
    // After this block eLeaguer_Card holds the whole card, prefix plus suffix. A later failure
    // makes the next OK see a longer text, which is cut back to its last six again, so repeating
    // is harmless.
    if (TSysPara.CardTypePre != QLatin1String("I") && cardShown() && !eLeaguerCard_Pre->isHidden()) {
        QString suffix = eLeaguer_Card->text();
        // An audit cannot change the card: the stored one is written back as
        // it was, a client without a card included.
        if (!eLeaguer_Card->isEnabled()) {
            eLeaguer_Card->setText(shownCard_);
        } else {
            // Example: "12345678" keeps "345678"; a suffix shorter than six is refused and left
            // for correction.
            if (suffix.size() > 6)
                suffix = suffix.right(6);
            if (suffix.size() != 6) {
                eLeaguer_Card->setText(suffix);
                return fail(eLeaguer_Card, QStringLiteral("会员卡后缀必须为6位！")), false;
            }
            eLeaguer_Card->setText(eLeaguerCard_Pre->text() + suffix);
        }
    }
    const QString idCard = text::trim(eIDcard->text());
    if (text::trim(eCertifiType_ID->text()) == QLatin1String("3") && !idCard.isEmpty() &&
        idCard.size() != 15 && idCard.size() != 18)
        return fail(eIDcard, QStringLiteral("身份证号只能15位或18位！")), false;
    // The length check counts the untrimmed text, so surrounding spaces also count.
    if (!blank(ePostNo) && ePostNo->text().size() != 6)
        return fail(ePostNo, QStringLiteral("邮编长度为6位！")), false;
    // Blank dates are allowed; only filled ones have to complete.
    for (TComboSMEdit* date : {eBirthDay, eEnrollmentBeg_Date, eEnrollmentEnd_Date, eStartCo_Date}) {
        if (!blank(date) && !TMVars::CompleteDateEdit(date))
            return fail(date, TMVars::DateErrorText, true), false;
    }
    return true;
}

// Every field in fields_ is read through text(), so a new row in fieldRows is saved without any
// change here.
partners::ClientValues TClientIn_F::enteredValues() const {
    partners::ClientValues values;
    for (auto it = fields_.begin(); it != fields_.end(); ++it)
        values.insert(it.key(), text(it.key()));
    values["Client_Name"] = text::trim(values.value("Client_Name"));
    values["CertifiType_ID"] = TMVars::NormalizeNumberText(values.value("CertifiType_ID"));
    // The audit state is written as loaded unless the audit box is in use.
    if (eAudit_CState->isHidden() && !isY(TSysPara.ClientMustAudit))
        values["Audit_CState"] = QString();
    return values;
}

// Returns true when saving must stop. clientId is empty for a new client, and is otherwise passed
// so the client's own record is not counted as a duplicate of itself.
bool TClientIn_F::duplicateStops(const QString& clientId, const QString& card, const QString& name) {
    const QString unit = TDBVar::state().CurComUnit_ID;
    if (cardShown() && !text::trim(card).isEmpty() &&
        TMVars::QueryScalarText(partners::BuildCardCountSql(unit, card, clientId)) != QLatin1String("0")) {
        // The card is put back to its 6-digit suffix so the user edits only that part; with "I"
        // the whole card stays.
        if (TSysPara.CardTypePre != QLatin1String("I"))
            eLeaguer_Card->setText(card.right(6));
        TMVars::ShowWarning(QStringLiteral("此会员卡号已存在，请输入其它卡号！"));
        TMVars::FocusVisibleControl(eLeaguer_Card, true);
        return true;
    }
    const QString prefix = text::trim(ePact_Prefix->text());
    if (pactShown() && !prefix.isEmpty() &&
        TMVars::QueryScalarText(partners::BuildPactPrefixCountSql(unit, prefix, clientId)) !=
            QLatin1String("0")) {
        TMVars::ShowWarning(QStringLiteral("此合同前缀已被使用，请输入其它前缀！"));
        return true;
    }
    // When editing with the name locked, the name cannot have changed, so its check is skipped.
    if (!clientId.isEmpty() && !eClient_Name->isEnabled())
        return false;
    // A duplicate name only warns; any answer other than 6 stops and returns to the name.
    if (TMVars::QueryScalarText(partners::BuildClientNameCountSql(unit, name, clientId)) !=
            QLatin1String("0") &&
        TMVars::AskWarningYesNo(QStringLiteral("此客户名称已存在，确实要保存吗？")) != 6) {
        TMVars::FocusVisibleControl(eClient_Name, true);
        return true;
    }
    return false;
}

void TClientIn_F::btnOKClick() {
    // Nothing happens while idle; ValidateEntry may also rewrite the card and the dates before the
    // values are read.
    if (Mode == QLatin1Char('0') || !ValidateEntry())
        return;
    // Remembered so the next add, including the one started after this save, begins with the same
    // types.
    DefaultClientType = text::trim(eClientType_ID->text());
    DefaultCardType = text::trim(eCardType_ID->text());
    partners::ClientValues values = enteredValues();
    // Firebird gets an empty sex as 女, text dates through DateTextOrEmptyDate and numbers
    // normalised, before the procedure call.
    if (IsFirebird()) {
        if (eSex->currentIndex() < 0)
            values["Sex"] = QStringLiteral("女");
        for (const QString& date : textDates)
            values[date] = TMVars::DateTextOrEmptyDate(text::trim(values.value(date)));
        for (const char* column : {"Agio_Rate", "CardType_ID", "BalanceMode_ID"})
            values[column] = TMVars::NormalizeNumberText(values.value(column));
    }
    if (Mode == QLatin1Char('A')) {
        if (duplicateStops(QString(), values.value("Leaguer_Card"), values.value("Client_Name")))
            return;
        if (!saveNew(values))
            return;
        // After a successful add the histories are stored, the form is cleared and a new add
        // starts, so clients can be entered one after another.
        for (const char* column : {"C_Seller", "Car_Type", "Client_Property", "Client_Kind"})
            TDBVar::SaveEditHistory(static_cast<QLineEdit*>(field(QLatin1String(column))));
        setEntryEnabled(false, true);
        btnAddClick();
        return;
    }
    if (duplicateStops(values.value("Client_ID"), values.value("Leaguer_Card"), values.value("Client_Name")))
        return;
    if (!saveChanges(values))
        return;
    // An edit sets SavedFlag and closes the form; btnOK is disabled first so closeQuery does not
    // ask about unsaved entry.
    TDBVar::state().SavedFlag = true;
    btnOK->setEnabled(false);
    close();
}

bool TClientIn_F::saveNew(partners::ClientValues values) {
    const QString unit = TDBVar::state().CurComUnit_ID;
    const QString date = TMVars::state().LoginDateText;
    const QString man = TsOperator.Operator_Name;
    // Firebird saves through one procedure call; other databases run an insert batch with the
    // next-id statement.
    if (IsFirebird())
        return TMVars::ExecSQLReturningNo(partners::BuildClientProcedureCall(unit, values, date, man));
    const QString type = values.value("ClientType_ID");
    // The member card statement is passed only when the card field is hidden; when the card is
    // shown an empty statement is passed.
    const QString cardSql =
        cardShown() ? QString() : TDBVar::NextMemberCardNoSql(values.value("CardType_ID"), type);
    return TMVars::ExecSQL(partners::BuildClientInsertBatch(unit, values, cardSql,
                                                            TDBVar::NextClientIdSql(type, false), date, man));
}

bool TClientIn_F::saveChanges(partners::ClientValues values) {
    partners::ClientCopies copies;
    // The update batch receives the card as loaded, the city and type names as displayed, and
    // whether ProductCode matches one fixed code, which sets settlements.
    copies.oldCard = shownCard_;
    copies.cityName = namePanel(QStringLiteral("City_ID"))->text();
    copies.clientTypeName = namePanel(QStringLiteral("ClientType_ID"))->text();
    copies.settlements = TrSetup.ProductCode.toLower() == QLatin1String("quentor");
    return TMVars::ExecSQL(partners::BuildClientUpdateBatch(TDBVar::state().CurComUnit_ID, values, copies));
}

void TClientIn_F::btnCancelClick() {
    // Asks only when a name is entered and OK is still enabled; an answer to keep editing leaves
    // everything as it is.
    if (!text::trim(eClient_Name->text()).isEmpty() && btnOK->isEnabled() && TMVars::AskKeepEditing(Mode))
        return;
    // The seller and car type histories are stored even on cancel.
    for (const char* column : {"C_Seller", "Car_Type"})
        TDBVar::SaveEditHistory(static_cast<QLineEdit*>(field(QLatin1String(column))));
    setEntryEnabled(false, true);
    btnClientProperty->setEnabled(false);
    btnAdd->setEnabled(true);
    btnOK->setEnabled(false);
    SetOprHint(QString());
}

void TClientIn_F::btnQryClick() {
    TDBVar::OpenClientQuery(this);
}

// The batch entry takes one client type: the fixed type of this form, else
// one picked among the types that hold clients rather than units.
void TClientIn_F::btnBatAddClick() {
    QLabel* typeName = namePanel(QStringLiteral("ClientType_ID"));
    QString typeId = text::trim(eClientType_ID->text());
    QString name = typeName ? text::trim(typeName->text()) : QString();
    // A type field that is editable, or has no name, makes the user pick; the fixed, disabled type
    // of an add request is used as it stands.
    if (eClientType_ID->isEnabled() || name.isEmpty()) {
        TCodeResult.crFields[0].clear();
        TDBVar::PickClientType(eClientType_ID->text(),
                               " and ClientType_ID<>'00' and ClientType_ID<>'02' and ClientType_ID<>'04' ");
        if (TCodeResult.crFields[0].isEmpty())
            return;
        typeId = TCodeResult.crFields[0];
        name = TCodeResult.crFields[1];
    }
    // The batch form is created by name; if it cannot be created as TClientBat_F, the user is told
    // it is not installed.
    std::unique_ptr<ui::Form> form = bindings().forms.create(QStringLiteral("TClientBat_F"));
    auto* batch = dynamic_cast<TClientBat_F*>(form.get());
    if (!batch) {
        reportNotInstalled();
        return;
    }
    batch->setWindowTitle(QStringLiteral("成批新建客户"));
    batch->eClientType_ID->setText(typeId);
    batch->eClientType_Name->setText(name);
    batch->resize(partners::BatchWindowSize(partners::OpenerScreenWidth()));
    partners::RunRecordForm(*batch);
}

void TClientIn_F::ShowClientRecord(const QString& recordSql) {
    db::Dataset row;
    // An empty statement, a failed query or no rows leaves the form unchanged; only the first row
    // is read.
    if (recordSql.isEmpty() || !TMVars::OpenQuery(row, recordSql) || row.recordCount() == 0)
        return;
    // Missing columns read as empty text, so fields with no stored column are cleared by setText.
    const auto value = [&row](const QString& column) {
        const int at = row.fieldIndex(column);
        return at >= 0 ? row.textAt(0, at) : QString();
    };
    const bool carKind = TSysPara.ProductKind == QLatin1Char('4');
    for (auto it = fields_.begin(); it != fields_.end(); ++it) {
        const QString column = it.key();
        // Car fields are loaded only for product kind '4', and the audit state only when
        // ClientMustAudit is on.
        if ((column == QLatin1String("Car_Type") || column == QLatin1String("Car_No")) && !carKind)
            continue;
        if (column == QLatin1String("Audit_CState") && !isY(TSysPara.ClientMustAudit))
            continue;
        QString stored = text::trim(value(column));
        if (textDates.contains(column))
            stored = stored.left(10);
        // A zero discount shows as empty; an unknown calendar or status falls back to the first
        // choice of its list.
        if (column == QLatin1String("Agio_Rate") && stored == QLatin1String("0"))
            stored.clear();
        if (column == QLatin1String("Birth_Cal") && stored != QStringLiteral("阴历"))
            stored = QStringLiteral("阳历");
        if (column == QLatin1String("Code_Status") && stored != QStringLiteral("暂停"))
            stored = QStringLiteral("使用");
        setText(column, stored);
    }
    // Setting the codes above already triggers lookups; the stored names, when the row has them,
    // overwrite those labels.
    for (auto it = names_.begin(); it != names_.end(); ++it) {
        const QString nameColumn = it.key().left(it.key().size() - 3) + "_Name";
        if (row.fieldIndex(nameColumn) >= 0)
            it.value()->setText(text::trim(value(nameColumn)));
    }
    // shownCard_ keeps the loaded card for ValidateEntry when the card is locked and for
    // saveChanges as the old card.
    shownCard_ = text::trim(value(QStringLiteral("Leaguer_Card")));
    // When Input_Man1 holds this fixed text, the card is shown whole and read-only; otherwise, for
    // any source but "I", it is split into prefix and suffix.
    if (text::trim(value(QStringLiteral("Input_Man1"))) == QStringLiteral("借出款项")) {
        eLeaguer_Card->setReadOnly(true);
        eLeaguerCard_Pre->hide();
        eLeaguer_Card->setText(shownCard_);
    } else if (TSysPara.CardTypePre != QLatin1String("I") && cardShown()) {
        const partners::CardParts parts = partners::SplitCardNumber(shownCard_);
        eLeaguerCard_Pre->show();
        eLeaguerCard_Pre->setText(parts.prefix);
        eLeaguer_Card->setText(parts.suffix);
    }
    // The prefix can be changed only when editing.
    eLeaguerCard_Pre->setEnabled(Mode == QLatin1Char('E'));
    ApplyClientTypePage();
}

void TClientIn_F::ApplyRequest(const TDBVar::PartnerFormRequest& request) {
    setWindowTitle(request.caption);
    // A form opened by request hides batch, query and new, so it handles only the requested
    // record.
    for (QPushButton* hidden : {btnBatAdd, btnQry, btnAdd})
        hidden->hide();
    btnClientProperty->setEnabled(true);
    // Same layout as CardTypePre "I": the card is typed whole in a 15-character field.
    if (request.directCardNumber) {
        eLeaguerCard_Pre->hide();
        eLeaguer_Card->setGeometry(eLeaguerCard_Pre->x(), eLeaguer_Card->y(), 120, 23);
        eLeaguer_Card->MaxLength = 15;
    }
    if (request.mode == QLatin1Char('A')) {
        // The requested type becomes the default, and it is locked after btnAddClick has set it.
        DefaultClientType = request.partnerType;
        btnAddClick();
        eClientType_ID->setEnabled(false);
    } else {
        Mode = QLatin1Char('E');
        // An audit ('V') disables every field and enables only the audit state, whose blank value
        // defaults to 未审核. Because the card is then disabled, ValidateEntry writes back the stored
        // card.
        const bool audit = request.mode == QLatin1Char('V');
        pOprHint->setText(request.hint);
        if (audit)
            pOprHint->setText(QStringLiteral("审核") + QStringLiteral("记录"));
        setEntryEnabled(!audit, false);
        ShowClientRecord(request.recordSql);
        eClientType_ID->setEnabled(false);
        eClient_ID->setEnabled(false);
        // Either lock freezes the name and abbreviation; the audited lock also freezes the GSP and
        // permit end dates.
        if (request.auditedLock || request.amountLock) {
            eClient_Name->setEnabled(false);
            eC_Abbr->setEnabled(false);
        }
        if (request.auditedLock) {
            eGSPEnd_Date->setEnabled(false);
            ePermitEnd_Date->setEnabled(false);
        }
        if (audit) {
            eAudit_CState->show();
            findChild<QLabel*>(QStringLiteral("lAudit_CState"))->show();
            eAudit_CState->setEnabled(true);
            if (eAudit_CState->currentText().isEmpty())
                eAudit_CState->setCurrentText(QStringLiteral("未审核"));
        }
    }
    btnOK->setEnabled(true);
}

bool TClientIn_F::closeQuery() {
    // Asks before closing only while OK is enabled and a name has been entered.
    return TMVars::ConfirmCloseUnsavedEntry(btnOK, !text::trim(eClient_Name->text()).isEmpty());
}

void TClientIn_F::keyPressEvent(QKeyEvent* event) {
    // F5 presses OK when PressSaveOnF5 handles the key; every other key goes to the base form.
    if (TMVars::PressSaveOnF5(event, btnOK))
        return;
    ChildForm::keyPressEvent(event);
}
