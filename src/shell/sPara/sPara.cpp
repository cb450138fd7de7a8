/*
 * A system parameter dialog built entirely from the spara::paraTabs and spara::paraRows tables:
 * tabs, lines, groups and sub-tabs, with every control kept in controls_ under its name. The
 * constructor must run buildControls, then bindRules, then FormCreate. Rules look controls up by
 * name, and loading values then fires the bound toggles, so the dependent controls follow the
 * loaded values. LoadParas fills the controls from TSysPara and TrSetup. On OK, CheckParas
 * validates and the rules are re-applied. SaveParas then writes the shared values as one batch,
 * copying them into TSysPara only when that batch succeeds, while workstation, printer and file
 * values are written in any case.
 */
#include "shell/sPara/sPara.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/ports/StatusBar.h"
#include "core/records/PrnInfor.h"
#include "core/records/Products.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/services/DeviceServices.h"
#include "core/sql/SqlExec.h"
#include "core/startup/SystemParameters.h"
#include "core/text/DisplayFormats.h"
#include "core/workstation/Settings.h"
#include "core/workstation/TextFiles.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "platform/ui/WaitCursor.h"
#include "shell/Navi/Navi.h"
#include "shell/SelectPath/SelectPath.h"
#include "shell/login/LoginSteps.h"
#include "shell/sPara/sParaKeys.h"
#include "shell/sPara/sParaSql.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

using spara::Coding;
using spara::KindRule;
using spara::ParaRow;
using spara::Store;

// A dynamic property that marks tab pages. shown() stops climbing at a marked widget, so a control
// on a tab that is not current still counts as shown.
const char* const paraPageProperty = "paraPage";

// Creates the widget for a coding and returns its factory; created receives the pointer.
// Coding::Page, and any coding not listed, gets a plain QWidget.
ui::Factory paraFactory(Coding coding, QWidget*& created) {
    switch (coding) {
    case Coding::Tick:
        return ui::make<QCheckBox>(created);
    case Coding::Radio:
        return ui::make<QRadioButton>(created);
    case Coding::List:
    case Coding::FreeList:
        return ui::make<QComboBox>(created);
    case Coding::Spin:
        return ui::make<QSpinBox>(created);
    case Coding::Edit:
    case Coding::Number:
    case Coding::Password:
        return ui::make<TSMEdit>(created);
    case Coding::Folder:
        return ui::make<TComboSMEdit>(created);
    case Coding::Group:
        return ui::make<QGroupBox>(created);
    case Coding::Label:
        return ui::make<QLabel>(created);
    case Coding::Memo:
        return ui::make<QPlainTextEdit>(created);
    case Coding::Button:
        return ui::make<TSMBitBtn>(created);
    case Coding::SubTabs:
        return ui::make<QTabWidget>(created);
    case Coding::Page:
        break;
    }
    return ui::make<QWidget>(created);
}

// Only ticks, radio buttons, labels and buttons carry their caption as text.
bool paraCaptionIsText(Coding coding) {
    return coding == Coding::Tick || coding == Coding::Radio || coding == Coding::Label ||
           coding == Coding::Button;
}

// Drops every key of the lists whose value is picked with the mouse only.
class ParaKeyEater final : public QObject {
  public:
    using QObject::QObject;

  protected:
    // Consumes every key press except Tab, Backtab and Escape, so focus can still move and the
    // dialog can still be cancelled, but the selection changes only with the mouse. Other events
    // pass to the base filter.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            return key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Escape;
        }
        return QObject::eventFilter(watched, event);
    }
};

// One page of the dialog and its items (lines and groups) in order, each
// with the number of lines it takes.
struct ParaPage {
    QWidget* page = nullptr;
    QList<QPair<QWidget*, int>> items;
    // Set by a sub-tab control or memo on the page. Such a page keeps one column and gets no
    // closing stretch, so the large control can grow.
    bool expanding = false;
};

QWidget* newParaLine(QWidget* parent) {
    auto* line = new QWidget(parent);
    auto* box = new QHBoxLayout(line);
    // Zero margins keep lines inside a group aligned with the lines directly on the page.
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(4);
    return line;
}

QLabel* newParaLabel(QWidget* line, const QString& name, const char* text) {
    QWidget* created = nullptr;
    ui::place(line, {{qPrintable(name), ui::make<QLabel>(created), QString::fromUtf8(text), {}}});
    return static_cast<QLabel*>(created);
}

// Spreads a page's items over columns of about equal height.
void layOutParaPage(const ParaPage& page) {
    // Weights are counted in lines: a plain line counts 1, a group counts 1 plus its lines, and a
    // sub-tab control or memo counts 12.
    int total = 0;
    for (const auto& item : page.items)
        total += item.second;
    // A page with a page control or a text area below its lines keeps one column.
    const int columns = page.expanding ? 1 : total > 60 ? 3 : total > 20 ? 2 : 1;
    // For example, a total of 45 gives two columns of at most 23.
    const int perColumn = int(std::ceil(double(total) / columns));
    auto* row = new QHBoxLayout(page.page);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(16);
    QVBoxLayout* column = nullptr;
    int used = 0;
    int columnIndex = 0;
    for (const auto& [widget, weight] : page.items) {
        // A new column starts with the first item, or when the next item would overflow the
        // current column, unless this is already the last column, which takes the rest. An item
        // heavier than perColumn still goes alone into a column, because used must be above zero.
        // With perColumn 23, used 20 and a group of weight 5, 25 > 23 opens a new column.
        if (!column || (used > 0 && used + weight > perColumn && columnIndex < columns - 1)) {
            if (column) {
                // The stretch pushes the items of a full column to the top.
                if (!page.expanding)
                    column->addStretch(1);
                ++columnIndex;
            }
            column = new QVBoxLayout;
            column->setSpacing(3);
            row->addLayout(column);
            used = 0;
        }
        column->addWidget(widget);
        used += weight;
    }
    if (column && !page.expanding)
        column->addStretch(1);
}

QString paraYesNo(bool on) {
    return on ? QStringLiteral("Y") : QStringLiteral("N");
}

// The member of the parameter record that a key names; the goods word is the
// sPara column PF1.
QString TSysParaRecord::*paraField(const QString& key) {
    // The map is built once, on the first call. An unknown key gives a null member pointer.
    static const QHash<QString, QString TSysParaRecord::*> fields = [] {
        QHash<QString, QString TSysParaRecord::*> map;
        for (const SysParaKey& k : SysParaKeys())
            map.insert(QString::fromLatin1(k.name), k.field);
        // Stored under the sPara column name, replacing any entry SysParaKeys gave for "PF1".
        map.insert("PF1", &TSysParaRecord::GoodsWord);
        return map;
    }();
    return fields.value(key);
}

// These rows are not part of the database batch. LoadParas leaves them to LoadLocalParas, and
// SaveParas skips them. SaveLocalParas writes the Emd and Prn rows and the two title keys; Hold
// rows are loaded here but written by neither save.
bool paraSavedAfterBatch(const ParaRow& row) {
    const QLatin1String key(row.key);
    return row.store == Store::Emd || row.store == Store::Prn || row.store == Store::Hold ||
           key == QLatin1String("AppTitle") || key == QLatin1String("IsApp_Title");
}

} // namespace

TsPara_F::TsPara_F(QWidget* parent) : ui::Form(parent) {
    setObjectName("sPara_F");
    setWindowFlags(Qt::Dialog);
    setWindowTitle(QStringLiteral("参数设置"));
    // This order matters: bindRules finds controls by name, and FormCreate's loading fires the
    // toggles that bindRules connected.
    buildControls();
    bindRules();
    FormCreate();
    ui::centreOnScreen(this);
}

QCheckBox* TsPara_F::tick(const char* name) const {
    // Each of these lookups returns null for an unknown name or for a control of another type.
    return qobject_cast<QCheckBox*>(controls_.value(QLatin1String(name)));
}

QAbstractButton* TsPara_F::button(const char* name) const {
    return qobject_cast<QAbstractButton*>(controls_.value(QLatin1String(name)));
}

QComboBox* TsPara_F::list(const char* name) const {
    return qobject_cast<QComboBox*>(controls_.value(QLatin1String(name)));
}

TCustomSMEdit* TsPara_F::edit(const char* name) const {
    return qobject_cast<TCustomSMEdit*>(controls_.value(QLatin1String(name)));
}

void TsPara_F::buildControls() {
    ui::place(this, {
                        {"PageControl1", ui::make<QTabWidget>(PageControl1), {}, {}},
                        {"btnOK", ui::make<TSMBitBtn>(btnOK), "确定&S", {}},
                        {"btnCancel", ui::make<TSMBitBtn>(btnCancel), "取消&C", {}},
                    });
    // Tabs are made first, so rows can name their tab.
    QHash<QString, ParaPage> pages;
    for (const spara::ParaTab& tab : spara::paraTabs()) {
        auto* page = new QWidget;
        page->setObjectName(tab.name);
        page->setProperty(paraPageProperty, true);
        PageControl1->addTab(page, QString::fromUtf8(tab.caption));
        pages[tab.name].page = page;
        controls_.insert(tab.name, page);
    }

    QHash<QWidget*, QWidget*> currentLine; // container -> its last line
    QHash<QWidget*, int> groupItem;        // group box -> its index in its page's items
    // One filter, owned by the form, is shared by every fixed list.
    auto* keyEater = new ParaKeyEater(this);
    for (const ParaRow& row : spara::paraRows()) {
        const QString name = QString::fromLatin1(row.control);
        ParaPage& page = pages[row.tab];
        QWidget* widget = nullptr;
        // A Page row becomes a tab of the SubTabs control named by its parent, so that control
        // must come earlier in paraRows. The page is also registered as a ParaPage, so rows whose
        // tab is this name are laid out on it.
        if (row.coding == Coding::Page) {
            auto* subTabs = qobject_cast<QTabWidget*>(controls_.value(row.parent));
            widget = new QWidget;
            widget->setObjectName(name);
            widget->setProperty(paraPageProperty, true);
            subTabs->addTab(widget, QString::fromUtf8(row.caption));
            pages[name].page = widget;
            controls_.insert(name, widget);
            continue;
        }
        // A row is placed in the control its parent names (a group), or directly on its page.
        QWidget* container = row.parent ? controls_.value(row.parent) : page.page;
        const QString caption = paraCaptionIsText(row.coding) ? QString::fromUtf8(row.caption) : QString();
        // Groups, sub-tab controls and memos are items of the page itself. A group starts at
        // weight 1 and grows with each of its lines.
        if (row.coding == Coding::Group || row.coding == Coding::SubTabs || row.coding == Coding::Memo) {
            ui::place(page.page, {{row.control, paraFactory(row.coding, widget), caption, {}}});
            if (auto* group = qobject_cast<QGroupBox*>(widget)) {
                group->setTitle(QString::fromUtf8(row.caption));
                auto* lines = new QVBoxLayout(group);
                lines->setContentsMargins(8, 4, 8, 4);
                lines->setSpacing(3);
                // Records the group's position in items, so later lines inside it can add to its
                // weight.
                groupItem.insert(group, int(page.items.size()));
                page.items.append({group, 1});
            } else {
                page.expanding = true;
                page.items.append({widget, 12});
            }
            controls_.insert(name, widget);
            continue;
        }
        // A sameLine row joins the last line of its container. The first row in a container always
        // opens a line.
        QWidget* line = currentLine.value(container);
        if (!row.sameLine || !line) {
            line = newParaLine(container);
            currentLine.insert(container, line);
            if (container == page.page) {
                page.items.append({line, 1});
            } else {
                static_cast<QVBoxLayout*>(container->layout())->addWidget(line);
                // Each line inside a group adds one to the group's weight; a group with four lines
                // weighs 5.
                page.items[groupItem.value(container)].second += 1;
            }
        }
        auto* box = static_cast<QHBoxLayout*>(line->layout());
        // Every control is followed by a stretch. The stretch is removed before more controls
        // join, so the stretch stays last and the controls stay packed to the left.
        if (box->count() > 0 && box->itemAt(box->count() - 1)->spacerItem())
            delete box->takeAt(box->count() - 1);
        const auto addLabel = [&](const QString& labelName, const char* text) {
            QLabel* label = newParaLabel(line, labelName, text);
            box->addWidget(label);
            controls_.insert(labelName, label);
        };
        // Labels are named "l" plus the control name without its first letter: "eScoreRate" gets
        // "lScoreRate", and its after-label gets "lScoreRateUnit".
        if (*row.before)
            addLabel("l" + name.mid(1), row.before);
        ui::place(line, {{row.control, paraFactory(row.coding, widget), caption, {}}});
        box->addWidget(widget);
        if (*row.after)
            addLabel("l" + name.mid(1) + "Unit", row.after);
        box->addStretch(1);
        controls_.insert(name, widget);

        if (*row.hint)
            widget->setToolTip(QString::fromUtf8(row.hint));
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // A free list takes typed text up to maxLength through a TSMEdit line edit. NoInsert
            // keeps typed text out of the item list.
            if (row.coding == Coding::FreeList) {
                combo->setEditable(true);
                auto* typed = new TSMEdit;
                typed->MaxLength = row.maxLength;
                combo->setLineEdit(typed);
                combo->setInsertPolicy(QComboBox::NoInsert);
            } else {
                combo->installEventFilter(keyEater);
            }
            combo->addItems(row.items);
            // No item is selected until LoadParas sets one.
            combo->setCurrentIndex(-1);
            combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
            spin->setRange(row.minimum, row.maximum);
            spin->setFixedWidth(64);
        } else if (auto* text = qobject_cast<TCustomSMEdit*>(widget)) {
            text->MaxLength = row.maxLength;
            if (row.coding == Coding::Number) {
                TMVars::SetNumberKeys(text);
                text->setFixedWidth(64);
            } else if (row.coding == Coding::Password) {
                text->setEchoMode(QLineEdit::Password);
                text->setStyleSheet("lineedit-password-character: 42");
                text->setFixedWidth(120);
            } else if (row.coding == Coding::Folder) {
                text->setReadOnly(true);
                text->setFixedWidth(220);
            } else if (!row.key) {
                text->setReadOnly(true);
                text->setFixedWidth(200);
            } else {
                // Width follows maxLength: 32 or more gives 220, from 5 to 31 gives 140, and 4 or
                // less gives 64. A maxLength of 10 gives 140.
                text->setFixedWidth(row.maxLength >= 32 ? 220 : row.maxLength > 4 ? 140 : 64);
            }
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
            memo->setReadOnly(true);
        }
        // Radio buttons with the same parent share one QButtonGroup, which makes them exclusive.
        // Radio buttons without a parent are not grouped.
        if (row.coding == Coding::Radio && row.parent) {
            QButtonGroup*& group = radioGroups_[row.parent];
            if (!group)
                group = new QButtonGroup(this);
            group->addButton(static_cast<QAbstractButton*>(widget));
        }
    }
    // The layout waits until every row is placed, because group weights are only final then.
    for (const ParaPage& page : std::as_const(pages))
        layOutParaPage(page);

    PageControlPOS = qobject_cast<QTabWidget*>(control("PageControlPOS"));
    MemoPosStyle = qobject_cast<QPlainTextEdit*>(control("MemoPosStyle"));
    MemoPosStyle->setFont(QFont("DejaVu Sans Mono"));
    // These two ticks are never shown in this dialog, but their values are still loaded and saved.
    tick("cbStore_Fix")->hide();
    tick("cbLimitAccUser")->hide();
    control("lOneFixToMutiOut")->setStyleSheet("color: red");
    control("lPosHInt")->setStyleSheet("color: red");

    auto* form = new QVBoxLayout(this);
    form->addWidget(PageControl1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    form->addLayout(buttons);
    setCancelButton(btnCancel);
    // The dialog is at least 760 by 540 pixels.
    resize(sizeHint().expandedTo(QSize(760, 540)));
}

void TsPara_F::bindRules() {
    // onToggle runs its rule on every change of state. onTicked runs its rule only when the button
    // becomes checked.
    const auto onToggle = [this](const char* name, std::function<void()> rule) {
        connect(button(name), &QAbstractButton::toggled, this, [rule] { ui::guarded(rule); });
    };
    const auto onTicked = [this, onToggle](const char* name, std::function<void()> rule) {
        onToggle(name, [this, name, rule] {
            if (button(name)->isChecked())
                rule();
        });
    };
    onToggle("cbHideClient", [this] { cbHideClientClick(); });
    onToggle("cbHideScore", [this] { cbHideScoreClick(); });
    onToggle("rbUniteSRate",
             [this] { control("eScoreRate")->setEnabled(button("rbUniteSRate")->isChecked()); });
    onToggle("cbViewHold", [this] { control("gbHold")->setVisible(tick("cbViewHold")->isChecked()); });
    onToggle("cbViewSeller",
             [this] { showTick("cbSellerFromStuff", tick("cbViewSeller")->isChecked(), false); });
    onToggle("cbViewAuthorNo",
             [this] { showTick("cbAuthorNoOfIn", tick("cbViewAuthorNo")->isChecked(), false); });
    onToggle("cbSelfDef", [this] { ApplySelfDefRule(); });
    // Self numbering on scan needs both the scanner and self definition. Unticking the scanner
    // clears it.
    onTicked("cbSelfNoOnScan", [this] {
        tick("cbScanBar")->setChecked(true);
        tick("cbSelfDef")->setChecked(true);
    });
    onToggle("cbScanBar", [this] {
        if (!tick("cbScanBar")->isChecked())
            tick("cbSelfNoOnScan")->setChecked(false);
    });
    onToggle("cbHideFWItem", [this] {
        const bool visible = !tick("cbHideFWItem")->isChecked();
        for (const char* name : {"cbSellPopFW", "ePopFwPre", "lPopFW"})
            control(name)->setVisible(visible);
    });
    onToggle("cbSellPopFW", [this] { control("ePopFwPre")->setEnabled(tick("cbSellPopFW")->isChecked()); });
    // These two pairs exclude each other: ticking one clears the other.
    onTicked("cbOutMateFromDic", [this] { tick("cbOutRemainNum")->setChecked(false); });
    onTicked("cbOutRemainNum", [this] { tick("cbOutMateFromDic")->setChecked(false); });
    onTicked("cbOBatchNo", [this] { tick("cbViewBatch_No")->setChecked(false); });
    onTicked("cbViewBatch_No", [this] { tick("cbOBatchNo")->setChecked(false); });
    onToggle("rbBatchOut", [this] { ApplyBatchOutRule(); });
    onToggle("cbPermitOut", [this] { cbPermitOutClick(); });
    onToggle("cbNeedAudit", [this] { cbAuditClick(); });
    onToggle("cbNeed_InAudit", [this] { cbAuditClick(); });
    // Either tick re-checks the same rule, which depends on cbOutMemoTax only.
    for (const char* name : {"cbOutMemoTax", "cbViewReceiveMan"})
        onToggle(name, [this] {
            if (tick("cbOutMemoTax")->isChecked())
                tick("cbViewOutTax")->setChecked(true);
        });
    onTicked("cbWarnGetDays", [this] { tick("cbViewGetDays")->setChecked(true); });
    onTicked("cbOutViewInvoiceMemo", [this] { tick("cbSaleInvoiceNum")->setChecked(true); });
    onToggle("cbProfitRidCard",
             [this] { control("eCardAgio")->setEnabled(tick("cbProfitRidCard")->isChecked()); });
    onToggle("cbProfitRidInvoice",
             [this] { control("eInvoiceRate")->setEnabled(tick("cbProfitRidInvoice")->isChecked()); });
    onToggle("cbViewPreRetailPrice", [this] {
        const bool on = tick("cbViewPreRetailPrice")->isChecked();
        control("ePreRetailType")->setEnabled(on);
        control("ePreRetailPara")->setEnabled(on);
    });
    onToggle("cbViewPreJobPrice", [this] {
        const bool on = tick("cbViewPreJobPrice")->isChecked();
        control("ePreJobType")->setEnabled(on);
        control("ePreJobPara")->setEnabled(on);
    });
    connect(list("ePreRetailType"), &QComboBox::currentTextChanged, this,
            [this] { ui::guarded([this] { applyFactorVisibility("ePreRetailType", "ePreRetailPara"); }); });
    connect(list("ePreJobType"), &QComboBox::currentTextChanged, this,
            [this] { ui::guarded([this] { applyFactorVisibility("ePreJobType", "ePreJobPara"); }); });
    // The backup folder is enabled by cbAutoBakDB alone. The other two ticks only run the same
    // check again.
    for (const char* name : {"cbAutoBakDB", "cbNotHintBakDB", "cbBak31Day"})
        onToggle(name, [this] { control("eAutoBakPath")->setEnabled(tick("cbAutoBakDB")->isChecked()); });
    onToggle("cbIsApp_Title",
             [this] { control("eAppTitle")->setEnabled(tick("cbIsApp_Title")->isChecked()); });
    // The button of each folder edit opens the chooser for its kind.
    static_cast<TComboSMEdit*>(edit("eUSER_DIR"))->OnBtnClick = [this] { chooseFolder('U'); };
    static_cast<TComboSMEdit*>(edit("eAutoBakPath"))->OnBtnClick = [this] { chooseFolder('B'); };
    for (const char* name : {"eGoodsTitle", "eSellerTitle"})
        static_cast<TCustomSMEdit*>(list(name)->lineEdit())->OnKeyPress = [this, name](QChar& key) {
            if (key == QChar(13)) {
                key = QChar();
                TMVars::FocusNextControl(list(name));
            }
        };
    for (const char* name : {"ePosTitle1", "ePosTitle2", "ePosTail1", "ePosTail2", "ePosTail3"})
        edit(name)->OnKeyPress = [this, name](QChar& key) {
            if (key == QChar(13)) {
                key = QChar();
                TMVars::FocusNextControl(edit(name));
            }
        };

    // The client, score and phone options depend on each other. No client forces no score and no
    // phone. Unticking no score, or ticking the phone, brings the client back.
    onTicked("cbPosNoneClient", [this] {
        tick("cbPosNoneScore")->setChecked(true);
        tick("cbPosTel")->setChecked(false);
    });
    onToggle("cbPosNoneScore", [this] {
        if (!tick("cbPosNoneScore")->isChecked())
            tick("cbPosNoneClient")->setChecked(false);
    });
    for (const char* name : {"cbPosTel", "cbPosAmtMode"})
        onToggle(name, [this] {
            if (tick("cbPosTel")->isChecked())
                tick("cbPosNoneClient")->setChecked(false);
        });
    onTicked("cbPopSoundAmt", [this] {
        tick("cbPopCashForm")->setChecked(true);
        tick("cbNonePopAmtView")->setChecked(false);
    });
    // Changing the receipt width changes the line limits of the title and tail edits.
    connect(list("ePosPageWidth"), &QComboBox::currentTextChanged, this,
            [this] { ui::guarded([this] { applyPosLineLimits(); }); });
    connect(PageControlPOS, &QTabWidget::currentChanged, this,
            [this] { ui::guarded([this] { PageControlPOSChange(); }); });
    connect(button("btnOpenCashBox"), &QAbstractButton::clicked, this,
            [this] { ui::guarded([this] { btnOpenCashBoxClick(); }); });
    connect(button("BitBtn1"), &QAbstractButton::clicked, this,
            [this] { ui::guarded([this] { BitBtn1Click(); }); });
    connect(btnOK, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnOKClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnCancelClick(); }); });
}

void TsPara_F::FormCreate() {
    TMVars::InitFormControls(this);
    MemoPosStyle->clear();
    PageControlPOS->setCurrentIndex(0);
    showTick("cbSellerFromStuff", tick("cbViewSeller")->isChecked(), false);
    // The file the shut-down writes, in the folder beside it.
    const auto showAutoBackupFile = [this] {
        edit("eAutoBakFile")
            ->setText(spara::AutoBackupFileText(edit("eAutoBakPath")->text(), TrSetup.Database,
                                                TPrnInfor.BackupExt));
    };
    // Connected before loading, so the file name follows the loaded folder.
    connect(edit("eAutoBakPath"), &QLineEdit::textChanged, this, showAutoBackupFile);
    LoadParas();
    // Called again because textChanged does not fire when the loaded folder equals the initial
    // text.
    showAutoBackupFile();
    // CheckParas compares this flag with the tick, to catch a change of the catalogue levels.
    fourDirAtOpening_ = tick("cbFourDir")->isChecked();
    showTick("cbOutRidByClient", button("rbBatchOut")->isChecked(), false);
    // A seller-from-stuff tick that stays hidden is cleared, so its hidden value is not saved.
    if (!shown(tick("cbSellerFromStuff")))
        tick("cbSellerFromStuff")->setChecked(false);
    applyProductKindRules();
    static_cast<QLabel*>(control("lStadardHint"))->setText(TSysPara.GoodsWord + "字典，然后进行入库、出库！");
    applyFactorVisibility("ePreRetailType", "ePreRetailPara");
    applyFactorVisibility("ePreJobType", "ePreJobPara");
    selectTab("tsPara");
}

void TsPara_F::applyProductKindRules() {
    const QChar kind = TSysPara.ProductKind;
    const bool drug = Products::IsDrugKind(kind);
    // Kind '4' is the repair product. IsDrugKind decides the drug kinds.
    const bool repair = kind == '4';
    for (const char* name : {"cbViewCreate_Date", "cbViewFace_Quali", "cbViewChk_Conclu"})
        tick(name)->setVisible(kind == '0' || drug);
    if (!repair) {
        showTick("cbCarCareWarn", false, false);
        // The repair tab is shown only for kind '4'.
        PageControl1->setTabVisible(PageControl1->indexOf(control("tsFix")), false);
    }
    tick("cbViewAuthorNo")->setEnabled(kind == '0' || kind == '2' || kind == '4');
    showTick("cbAuthorNoOfIn", tick("cbViewAuthorNo")->isChecked(), false);
    if (kind != '1')
        PageControl1->setTabVisible(PageControl1->indexOf(control("tsReci")), false);
    tick("cbOnlyCnMedi")->setVisible(kind == '1');
    if (!drug) {
        control("gbArith")->hide();
        button("rbFirstOut")->setChecked(true);
        tick("cbClientGSPWarn")->hide();
        tick("cbSupplyGSPWarn")->hide();
    }
    tick("cbCacuAgio")->setText("自动计算销售" + TSysPara.DiscountWord);
    tick("cbOutViewAgio")->setText("出库时显示自动计算" + TSysPara.DiscountWord);
    // Only kind '5' offers the two audit ticks. cbAuditClick then shows the edit ticks only while
    // either audit is ticked.
    if (kind == '5') {
        tick("cbNeedAudit")->show();
        tick("cbNeed_InAudit")->show();
        cbAuditClick();
    } else {
        showTick("cbNeedAudit", false, false);
        showTick("cbNeed_InAudit", false, false);
        tick("cbAuditManEdit")->hide();
        tick("cbAuditDateEdit")->hide();
    }
    if (kind == '1' || kind == '3')
        tick("cbViewPact")->hide();
    // The hold group needs its tick to be both shown and ticked. The toggle rule alone ignores
    // whether the tick is shown.
    control("gbHold")->setVisible(shown(tick("cbViewHold")) && tick("cbViewHold")->isChecked());
    if (drug)
        tick("cbOBatchNo")->hide();
}

void TsPara_F::selectTab(const char* name) {
    PageControl1->setCurrentWidget(control(name));
}

bool TsPara_F::shown(const QWidget* widget) const {
    // Climbs the parents up to the form. Only an explicit hide() or setVisible(false) counts,
    // unlike isVisible(), which is false on any tab that is not current, or before the dialog
    // shows. A tick on a tab that is not current and was never hidden counts as shown.
    for (; widget && widget != this; widget = widget->parentWidget()) {
        if (widget->property(paraPageProperty).toBool())
            return true;
        if (widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
            return false;
    }
    return true;
}

void TsPara_F::showTick(const char* name, bool visible, bool checkedWhenHidden) {
    // A hidden tick is forced to a fixed value, so a choice the operator cannot see is never
    // saved.
    QCheckBox* box = tick(name);
    box->setVisible(visible);
    if (!visible)
        box->setChecked(checkedWhenHidden);
}

QString TsPara_F::loadedValue(const ParaRow& row) const {
    const QLatin1String key(row.key);
    // The two folders come from TrSetup and SysModel from its number. Every other key is read
    // through paraField, and an unknown key reads as empty.
    if (key == QLatin1String("UserFolder"))
        return TrSetup.UserFolder;
    if (key == QLatin1String("AutoBakFolder"))
        return TrSetup.AutoBakFolder;
    if (key == QLatin1String("SysModel"))
        return QString::number(TSysPara.SysModel);
    const auto field = paraField(key);
    return field ? TSysPara.*field : QString();
}

void TsPara_F::setControlValue(const ParaRow& row, const QString& value) {
    QWidget* widget = control(QLatin1String(row.control));
    switch (row.coding) {
    case Coding::Tick:
        // Only "Y" ticks the box. Radio buttons are set by LoadParas and not here; other codings
        // are left alone.
        static_cast<QCheckBox*>(widget)->setChecked(value == QLatin1String("Y"));
        break;
    case Coding::List:
        // findText gives -1 for a value not in the list, which leaves nothing selected.
        static_cast<QComboBox*>(widget)->setCurrentIndex(static_cast<QComboBox*>(widget)->findText(value));
        break;
    case Coding::FreeList:
        static_cast<QComboBox*>(widget)->setCurrentIndex(static_cast<QComboBox*>(widget)->findText(value));
        // A free list also shows a value that is not among its items.
        static_cast<QComboBox*>(widget)->setEditText(value);
        break;
    case Coding::Spin:
        // A value that is not a number sets 0.
        static_cast<QSpinBox*>(widget)->setValue(value.trimmed().toInt());
        break;
    case Coding::Edit:
    case Coding::Number:
    case Coding::Password:
    case Coding::Folder:
        static_cast<QLineEdit*>(widget)->setText(value);
        break;
    default:
        break;
    }
}

QString TsPara_F::controlValue(const ParaRow& row) const {
    QWidget* widget = control(QLatin1String(row.control));
    switch (row.coding) {
    case Coding::Tick:
    case Coding::Radio:
        // Ticks and radio buttons give "Y" or "N".
        return paraYesNo(static_cast<QAbstractButton*>(widget)->isChecked());
    case Coding::List:
    case Coding::FreeList:
        return static_cast<QComboBox*>(widget)->currentText();
    case Coding::Spin:
        return QString::number(static_cast<QSpinBox*>(widget)->value());
    default:
        return static_cast<QLineEdit*>(widget)->text();
    }
}

QString TsPara_F::savedValue(const ParaRow& row) const {
    const QLatin1String key(row.key);
    // Two radio buttons sharing a key and a parent make a group. The group saves the code of the
    // checked button, found by object name, or an empty text when none is checked.
    if (row.coding == Coding::Radio) {
        // A group of one key saves the chosen code; a button of its own key
        // saves "Y" when chosen.
        for (const ParaRow& other : spara::paraRows())
            if (&other != &row && other.coding == Coding::Radio && other.key &&
                key == QLatin1String(other.key) && qstrcmp(other.parent, row.parent) == 0) {
                for (QAbstractButton* chosen : radioGroups_.value(row.parent)->buttons())
                    if (chosen->isChecked())
                        return QString::fromUtf8(spara::findParaRow(chosen->objectName())->code);
                return QString();
            }
        // A radio button with a key of its own saves its code when chosen, and "N" otherwise.
        return button(row.control)->isChecked() ? QString::fromUtf8(row.code) : QStringLiteral("N");
    }
    // A tick with this rule saves "Y" only while it is both shown and ticked.
    if (row.kindRule == KindRule::ShownAndTicked)
        return paraYesNo(shown(tick(row.control)) && tick(row.control)->isChecked());
    // The printed self number is "N" whenever self definition is off, whatever its own tick says.
    if (key == QLatin1String("PrnSelfDefNo") && !tick("cbSelfDef")->isChecked())
        return QStringLiteral("N");
    if (key == QLatin1String("PF1"))
        return controlValue(row).trimmed();
    return controlValue(row);
}

void TsPara_F::LoadParas() {
    // Each radio group is loaded once, when its first button is reached.
    QSet<QString> loadedGroups;
    for (const ParaRow& row : spara::paraRows()) {
        // Rows that hold no value are skipped, except radio buttons, which are resolved as groups
        // below. Rows outside the batch wait for LoadLocalParas.
        if (!spara::holdsValue(row) && row.coding != Coding::Radio)
            continue;
        if (paraSavedAfterBatch(row))
            continue;
        if (row.coding != Coding::Radio) {
            setControlValue(row, loadedValue(row));
            continue;
        }
        if (loadedGroups.contains(row.parent))
            continue;
        loadedGroups.insert(row.parent);
        const ParaRow* chosen = nullptr;
        const ParaRow* otherwise = nullptr;
        for (const ParaRow& other : spara::paraRows()) {
            if (other.coding != Coding::Radio || qstrcmp(other.parent, row.parent) != 0)
                continue;
            // The fallback is the first button of the group, replaced by any button flagged
            // otherwise; the last flagged one wins.
            if (!otherwise || other.otherwise)
                otherwise = &other;
            // The first button with a key whose stored value equals its code is the chosen one.
            if (!chosen && other.key && loadedValue(other) == QLatin1String(other.code))
                chosen = &other;
        }
        // Checking one button clears the others through the button group, and it fires that
        // button's toggle rules.
        button((chosen ? chosen : otherwise)->control)->setChecked(true);
    }
    LoadLocalParas();
}

void TsPara_F::LoadLocalParas() {
    for (const ParaRow& row : spara::paraRows())
        if (spara::holdsValue(row) && paraSavedAfterBatch(row))
            setControlValue(row, loadedValue(row));
}

// Returns true to stop the save. Each failing check selects the tab, focuses the control and shows
// why.
bool TsPara_F::CheckParas() {
    QComboBox* goodsTitle = list("eGoodsTitle");
    QComboBox* sellerTitle = list("eSellerTitle");
    if (goodsTitle->currentText().trimmed().isEmpty()) {
        selectTab("tsMaterial");
        goodsTitle->setFocus();
        TMVars::ShowInfo(QStringLiteral("商品称谓不能为空！"));
        return true;
    }
    if (sellerTitle->currentText().trimmed().isEmpty()) {
        selectTab("tsMaterial");
        sellerTitle->setFocus();
        TMVars::ShowInfo(QStringLiteral("业务员称谓不能为空！"));
        return true;
    }
    // An empty title is not an error: it is filled with the default title.
    if (edit("eAppTitle")->text().trimmed().isEmpty())
        edit("eAppTitle")->setText(TSysPara.DefaultTitle);
    const QString& goods = TSysPara.GoodsWord;
    // The catalogue level can change only while the goods count is "0". An empty answer from a
    // failed query also refuses.
    if (tick("cbFourDir")->isChecked() != fourDirAtOpening_ &&
        TMVars::QueryScalarText(spara::BuildFourDirGoodsCountSql()) != QLatin1String("0")) {
        selectTab("tsMaterial");
        tick("cbFourDir")->setFocus();
        TMVars::ShowInfo(goods + "字典中已建立了" + goods + "代码，不能再更改目录级别！");
        return true;
    }
    if (!spara::ScoreRateAccepted(edit("eScoreRate")->text())) {
        selectTab("tsPara");
        TMVars::ActivateControl(edit("eScoreRate"), true, true);
        TMVars::ShowInfo(goods + "会员积分比率不能小于等于0");
        return true;
    }
    QCheckBox* permitOut = tick("cbPermitOut");
    // The question comes only when negative stock is newly allowed, meaning the stored value is
    // not "Y". Any answer other than 6 un-ticks nothing but returns to the tick.
    if (shown(permitOut) && permitOut->isChecked() &&
        TMVars::QueryScalarText(spara::BuildStoredPermitOutSql()) != QLatin1String("Y")) {
        selectTab("tsRemainNum");
        if (TMVars::AskWarningYesNo(
                QStringLiteral("确实要允许负库存吗？\r\n注：允许负库存时库存容易乱，建议慎用！！！")) != 6) {
            TMVars::ActivateControl(permitOut, true, false);
            return true;
        }
    }
    // An empty list gets its default. If the default is not among the items, findText gives -1 and
    // the list stays empty.
    const auto defaultList = [this](const char* name, const QString& value) {
        QComboBox* box = list(name);
        if (box->currentText().isEmpty())
            box->setCurrentIndex(box->findText(value));
    };
    defaultList("ePosSelStyle", "1");
    defaultList("ePosPageWidth", "75mm");
    for (const char* name : {"ePreRetailPara", "ePreJobPara"})
        if (edit(name)->text().isEmpty())
            edit(name)->setText("1");
    defaultList("eInUnitPriceType", "字典的进货价");
    defaultList("ePreRetailType", "字典的零售价");
    defaultList("ePreJobType", "字典的批发价");
    return false;
}

void TsPara_F::btnOKClick() {
    if (CheckParas())
        return;
    // For drug kinds the batch number tick is put back and the save stops, so the operator sees
    // the change and presses OK again.
    if (Products::IsDrugKind(TSysPara.ProductKind) && !tick("cbViewBatch_No")->isChecked()) {
        selectTab("tsListStyle");
        TMVars::ShowWarning(QStringLiteral("入库时录入批号必须选中"));
        tick("cbViewBatch_No")->setChecked(true);
        return;
    }
    QCheckBox* permitOut = tick("cbPermitOut");
    // Asked only on the stock tab, when negative stock is forbidden and negative stock exists. A
    // declined answer re-ticks the box and stops the save.
    if (shown(permitOut) && !permitOut->isChecked() &&
        PageControl1->currentWidget() == control("tsRemainNum") &&
        TMVars::QueryScalarText(spara::BuildNegativeStockCountSql()) != QLatin1String("0") &&
        TMVars::AskWarningYesNo(
            QStringLiteral("已经存在负库存数据，确实要禁止负库存吗？\r\n警告：原来的负库存数"
                           "据在出库时会仍然显示")) != 6) {
        permitOut->setChecked(true);
        return;
    }
    // The dependent ticks are made consistent once more before the values are read for saving.
    ApplyBatchOutRule();
    ApplySelfDefRule();
    if (tick("cbHideClient")->isChecked())
        tick("cbHideScore")->setChecked(true);
    if (tick("cbAccDefAmt")->isChecked())
        tick("cbHideCharge")->setChecked(true);
    if (tick("cbPopSoundAmt")->isChecked()) {
        tick("cbPopCashForm")->setChecked(true);
        tick("cbNonePopAmtView")->setChecked(false);
    }
    if (tick("cbWarnGetDays")->isChecked())
        tick("cbViewGetDays")->setChecked(true);
    // A failed batch keeps the dialog open, but the workstation values have already been written.
    if (!SaveParas())
        return;
    TDBVar::ApplyNumberFormats();
    TDBVar::ApplyMainMenuVisibility();
    TDBVar::ShowInterfaceModeInStatusBar();
    // Applied to memory after the save, so it is not stored by this save.
    if (TSysPara.SysModel == 1)
        TSysPara.PactFmtClient = "N";
    setModalResult(ui::mrOk);
    // A modal run ends through the modal result. A dialog that is not modal closes itself.
    if (!inModalRun())
        close();
}

void TsPara_F::btnCancelClick() {
    setModalResult(ui::mrCancel);
    if (!inModalRun())
        close();
}

bool TsPara_F::SaveParas() {
    ui::showWaitCursor();
    // Restores the cursor on every return path.
    struct CursorBack {
        ~CursorBack() { ui::restoreCursor(); }
    } cursorBack;

    // The shared values reach TSysPara only once the database holds them; the
    // workstation's own values are written whatever the database says.
    TSysParaRecord saved = TSysPara;
    // SysModel comes from the radio group that contains rbStadard. A code that is not a number
    // gives 0.
    saved.SysModel = quint8(savedValue(*spara::findParaRow("rbStadard")).toInt());
    const bool repair = TSysPara.ProductKind == '4';
    QList<QPair<QString, QString>> extValues;
    QSet<QString> written;
    for (const ParaRow& row : spara::paraRows()) {
        if (!spara::holdsValue(row) || paraSavedAfterBatch(row))
            continue;
        // Kind4Only rows are saved only for the repair kind. Other installations keep the values
        // already stored.
        if (row.kindRule == KindRule::Kind4Only && !repair)
            continue;
        const QString key = QString::fromLatin1(row.key);
        // Several rows can name SysModel. It is added once, with the value worked out above.
        if (key == QLatin1String("SysModel")) {
            if (!written.contains(key))
                extValues.append({key, QString::number(saved.SysModel)});
            written.insert(key);
            continue;
        }
        // The first row of a key decides. Later rows with the same key, such as the other buttons
        // of a radio group, are skipped.
        if (written.contains(key))
            continue;
        written.insert(key);
        const QString value = savedValue(row);
        saved.*paraField(key) = value;
        if (row.store == Store::SPaEx) {
            extValues.append({key, value});
        } else if (row.store == Store::LocalPara) {
            // A LocalPara value goes to TSysPara and to the workstation's store at once, whatever
            // the batch does. The same value is also in saved, so the copy below keeps it.
            TSysPara.*paraField(key) = value;
            TDBVar::WriteAParaValue("LocalPara", key, value);
        }
    }
    // PF4 is taken from TSysPara unchanged, because no row of this dialog sets it.
    const spara::ParaRowValues paraRow{saved.GoodsWord, TSysPara.PF4, saved.PF6, saved.PF7,
                                       saved.PF8,       saved.PF9,    saved.PF10};
    // Old rows are passed only when an audit is newly switched on: it is ticked now and was not
    // "Y" before.
    const QString passOld = spara::BuildPassOldRowsSql(
        tick("cbNeed_InAudit")->isChecked() && TSysPara.Need_InAudit != QLatin1String("Y"),
        tick("cbNeedAudit")->isChecked() && TSysPara.NeedAudit != QLatin1String("Y"));
    const bool stored = TMVars::ExecSQL(spara::BuildSaveParasSql(passOld, extValues, paraRow));
    if (stored) {
        // The shared values reach TSysPara only after the batch has succeeded.
        TSysPara = saved;
        TDBVar::ApplyReportMakerLabel();
    }
    // The folders and the local values are written even when the batch fails.
    TrSetup.UserFolder = edit("eUSER_DIR")->text();
    TrSetup.AutoBakFolder = edit("eAutoBakPath")->text();
    SaveLocalParas();
    return stored;
}

void TsPara_F::SaveLocalParas() {
    // The two title keys are read from their controls and written to LocalPara.
    for (const char* key : {"AppTitle", "IsApp_Title"}) {
        const QString value = controlValue(
            *spara::findParaRow(key == QLatin1String("AppTitle") ? "eAppTitle" : "cbIsApp_Title"));
        TSysPara.*paraField(key) = value;
        TDBVar::WriteAParaValue("LocalPara", key, value);
    }
    for (const ParaRow& row : spara::paraRows()) {
        if (row.store != Store::Emd && row.store != Store::Prn)
            continue;
        const QString key = QString::fromLatin1(row.key);
        const QString value = controlValue(row);
        TSysPara.*paraField(key) = value;
        // Prn rows go to the "Prn" section. Emd rows go to a file of their own per key, at
        // EmdPath.
        if (row.store == Store::Prn)
            TDBVar::WriteAParaValue("Prn", key, value);
        else
            TMVars::WriteLineToFile(value, TMVars::EmdPath(key));
    }
}

void TsPara_F::ApplyBatchOutRule() {
    // Without first-out, the permit, batch and system model controls are hidden and forced: no
    // negative stock, no warning, no batch-number tick, batch numbers viewed, and the standard
    // model.
    const bool firstOut = button("rbFirstOut")->isChecked();
    tick("cbOBatchNo")->setVisible(firstOut && !Products::IsDrugKind(TSysPara.ProductKind));
    tick("cbPermitOut")->setVisible(firstOut);
    tick("cbViewBatch_No")->setVisible(firstOut);
    control("gbSysModel")->setVisible(firstOut);
    // Evaluated after cbPermitOut's visibility is set, so the warning tick follows it.
    tick("cbHideOutStockWarn")->setVisible(shown(tick("cbPermitOut")));
    if (!firstOut)
        tick("cbPermitOut")->setChecked(false);
    if (!shown(tick("cbHideOutStockWarn")))
        tick("cbHideOutStockWarn")->setChecked(false);
    if (!shown(tick("cbOBatchNo")))
        tick("cbOBatchNo")->setChecked(false);
    if (!shown(tick("cbViewBatch_No")))
        tick("cbViewBatch_No")->setChecked(true);
    if (!shown(control("gbSysModel")))
        button("rbStadard")->setChecked(true);
    showTick("cbOutRidByClient", !firstOut, false);
    // Without first-out, listing by batch number is ticked and cannot be changed.
    tick("cbListByBatNo")->setEnabled(firstOut);
    if (!firstOut)
        tick("cbListByBatNo")->setChecked(true);
}

void TsPara_F::ApplySelfDefRule() {
    // Only turning self definition off has effects: the printed self number is cleared, and the
    // scanner is cleared only if self numbering on scan was ticked.
    if (tick("cbSelfDef")->isChecked())
        return;
    tick("cbPrnSelfDefNo")->setChecked(false);
    if (tick("cbSelfNoOnScan")->isChecked()) {
        tick("cbSelfNoOnScan")->setChecked(false);
        tick("cbScanBar")->setChecked(false);
    }
}

void TsPara_F::ShowDeviceTabOnly() {
    control("lPosHInt")->hide();
    tick("cbHideCharge")->hide();
    // Hides every tab except tsDevice. Called before showModal by OpenDeviceParameters. All values
    // are still loaded and saved.
    for (int index = 0; index < PageControl1->count(); ++index)
        PageControl1->setTabVisible(index,
                                    PageControl1->widget(index)->objectName() == QLatin1String("tsDevice"));
    selectTab("tsDevice");
}

bool TsPara_F::closeQuery() {
    // Closing is refused while either title is empty, with the same messages CheckParas shows.
    for (const auto& [name, message] : {std::pair{"eGoodsTitle", "商品称谓不能为空！"},
                                        std::pair{"eSellerTitle", "业务员称谓不能为空！"}}) {
        if (list(name)->currentText().trimmed().isEmpty()) {
            TMVars::ShowInfo(QString::fromUtf8(message));
            list(name)->setFocus();
            return false;
        }
    }
    return true;
}

void TsPara_F::cbHideClientClick() {
    const bool hideClient = tick("cbHideClient")->isChecked();
    // Hiding clients forces scores hidden, and that setChecked fires cbHideScoreClick.
    // Client-bound ticks are hidden; "no client" and "no score" are forced ticked while hidden.
    if (hideClient)
        tick("cbHideScore")->setChecked(true);
    showTick("cbPosNoneClient", !hideClient, true);
    showTick("cbPosTel", !hideClient, false);
    showTick("cbReVisitWarnOnLog", !hideClient, false);
    const bool hideScore = tick("cbHideScore")->isChecked();
    showTick("cbPosNoneScore", !hideScore, true);
    control("gbScoreRate")->setVisible(!hideScore);
}

void TsPara_F::cbHideScoreClick() {
    QCheckBox* hideScore = tick("cbHideScore");
    // Scores cannot be shown while clients are hidden. Re-ticking the box fires this handler
    // again, this time in the ticked state.
    if (!hideScore->isChecked() && tick("cbHideClient")->isChecked()) {
        TMVars::ShowWarning(QStringLiteral("隐含客户管理时，会员积分管理必须隐含！"));
        hideScore->setChecked(true);
        return;
    }
    showTick("cbPosNoneScore", !hideScore->isChecked(), true);
    control("gbScoreRate")->setVisible(!hideScore->isChecked());
}

void TsPara_F::cbPermitOutClick() {
    QCheckBox* permitOut = tick("cbPermitOut");
    // Acts only when negative stock is turned off while the stock tab is current.
    if (permitOut->isChecked() || PageControl1->currentWidget() != control("tsRemainNum"))
        return;
    if (TMVars::QueryScalarText(spara::BuildNegativeStockCountSql()) == QLatin1String("0"))
        return;
    // Declining re-ticks the box, and the second call returns at once.
    if (TMVars::AskWarningYesNo(QStringLiteral(
            "已经存在负库存数据，确实要禁止负库存吗？\r\n警告：原来的负库存数据在出库时会仍然显示")) != 6)
        permitOut->setChecked(true);
}

void TsPara_F::cbAuditClick() {
    const bool either = tick("cbNeedAudit")->isChecked() || tick("cbNeed_InAudit")->isChecked();
    tick("cbAuditManEdit")->setVisible(either);
    tick("cbAuditDateEdit")->setVisible(either);
}

void TsPara_F::applyFactorVisibility(const char* typeList, const char* factorEdit) {
    // A type whose text contains "系数" needs a factor. The factor edit and its label (such as
    // "lPreRetailPara" for "ePreRetailPara") are shown only then.
    const bool factor = list(typeList)->currentText().contains(QStringLiteral("系数"));
    control(factorEdit)->setVisible(factor);
    control("l" + QString::fromLatin1(factorEdit).mid(1))->setVisible(factor);
}

void TsPara_F::applyPosLineLimits() {
    // A width of "55mm" allows 32 characters per line. Any other text, an empty one included,
    // allows 42.
    const int limit = list("ePosPageWidth")->currentText() == QLatin1String("55mm") ? 32 : 42;
    for (const char* name : {"ePosTitle1", "ePosTitle2", "ePosTail1", "ePosTail2", "ePosTail3", "ePosTail4"})
        edit(name)->MaxLength = limit;
}

void TsPara_F::chooseFolder(QChar pathKind) {
    TSelectPath_F chooser;
    chooser.PathKind = pathKind;
    chooser.showModal();
    // The edit is refilled from TrSetup after the chooser closes. SaveParas later writes the edit
    // back to TrSetup.
    edit(pathKind == 'U' ? "eUSER_DIR" : "eAutoBakPath")
        ->setText(pathKind == 'U' ? TrSetup.UserFolder : TrSetup.AutoBakFolder);
}

void TsPara_F::PageControlPOSChange() {
    // The preview is built only when its tab is selected. A failed read leaves the memo as it was.
    if (PageControlPOS->currentWidget() != control("TabSheetView"))
        return;
    ui::showWaitCursor();
    struct CursorBack {
        ~CursorBack() { ui::restoreCursor(); }
    } cursorBack;
    const auto yesNo = [this](const char* name) { return paraYesNo(tick(name)->isChecked()); };
    const auto line = [this](const char* name) { return edit(name)->text(); };
    TZwVar::WritePosStylePreview({yesNo("cbPosNoneSaleNo"), yesNo("cbPosNoneClient"), line("ePosTail4"),
                                  line("ePosTail3"), line("ePosTail2"), line("ePosTail1"), line("ePosTitle2"),
                                  line("ePosTitle1"), yesNo("cbPosAmtMode"), yesNo("cbPosNoneCasher"),
                                  yesNo("cbPosTel"), yesNo("cbPosNoneScore")});
    QString preview;
    if (TMVars::ReadTextFile(TZwVar::PosStylePreviewPath(), preview))
        MemoPosStyle->setPlainText(preview);
}

void TsPara_F::btnOpenCashBoxClick() {
    if (!TDBVar::CheckRight("Y1"))
        return;
    // This flag stays changed in TSysPara even if the dialog is cancelled.
    TSysPara.CashBoxNotNullLine = paraYesNo(tick("cbCashBoxNotNullLine")->isChecked());
    // The test uses the command on the screen; the saved one comes back even
    // when the drawer fails.
    struct CommandBack {
        QString saved = TSysPara.CashBoxCMD;
        ~CommandBack() { TSysPara.CashBoxCMD = saved; }
    } commandBack;
    TSysPara.CashBoxCMD = list("eCashBoxCMD")->currentText();
    TZwVar::OpenCashBox();
}

void TsPara_F::BitBtn1Click() {
    QString amount = QStringLiteral("123.00");
    // The amount is shown only when InputValue returns 1.
    if (TMVars::InputValue(QStringLiteral("请输入要显示的金额       "), amount, 0, QChar()) == 1)
        TZwVar::ShowOnClientScreen("CS", amount);
}

namespace TDBVar {

void OpenSystemParameters() {
    // The form is built and loaded before the rights check. A refusal returns without showing it.
    TsPara_F form;
    if (!CheckRight("AB"))
        return;
    form.showModal();
    // Navigation is refreshed after the dialog closes, whether it was confirmed or cancelled.
    shell::RefreshNavigationPage();
}

} // namespace TDBVar

namespace shell {

void OpenDeviceParameters() {
    // No rights check here. Only the device tab shows, but OK saves every parameter as usual.
    TsPara_F form;
    form.ShowDeviceTabOnly();
    form.showModal();
}

} // namespace shell
