/*
 * Stands in for the bill and unit child forms so the menu's presets can find their widgets and
 * actions by object name. FakeBillForm builds the named labels, edits, buttons and actions, and
 * records in calls each invokable step and each btnAdd click in the order they happen. It also
 * keeps a copy of the open kinds taken at construction. FakeUnitForm records which of its three
 * buttons were clicked and reports whether one is hidden.
 */
#pragma once

#include "core/dialogs/ChildForm.h"
#include "shell/Menu/MainMenu.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// A stock-in or outbound bill window as far as the menu sees it: the members
// the menu presets name, and a record of what the menu did to it.
class FakeBillForm final : public ChildForm {
    Q_OBJECT
    Q_PROPERTY(QString BillType MEMBER BillType)
    Q_PROPERTY(QString DefaultQty MEMBER DefaultQty)
  public:
    // kindsAtCreation is filled in the initialiser list, so it holds the kinds the menu set before
    // building the form and not any set later.
    explicit FakeBillForm(const QString& instanceName)
        : ChildForm(instanceName), kindsAtCreation(TDBVar::openKinds()) {
        for (const char* name : {"lRetireHint", "lIn_Date", "lInWare_No", "lAmtMode_ID", "lRemark",
                                 "lOut_Date", "lOutBase_No", "lStorePos_ID", "pOprHint"})
            (new QLabel(this))->setObjectName(name);
        for (const char* name : {"eClientType_ID", "eStorePos_ID", "eStorePos_Name", "eSupplier_Com"})
            (new QLineEdit(this))->setObjectName(name);
        for (const char* name : {"btnPrintIn", "btnQuickPrint", "btnAllIni", "btnBigIni"})
            (new QPushButton(this))->setObjectName(name);
        for (const char* name : {"NQryToStore", "NReceipt", "NIndent"})
            (new QAction(this))->setObjectName(name);
        // A click by the menu shows up in calls as btnAdd, so a test can tell that a new record
        // was started and how often.
        auto* add = new QPushButton(this);
        add->setObjectName("btnAdd");
        connect(add, &QPushButton::clicked, this, [this] { calls << "btnAdd"; });
    }

    // Appends the outbound kind current at call time, e.g. SetOutGrid:K after a run that set kind
    // K.
    Q_INVOKABLE void SetOutGrid() { calls << QString("SetOutGrid:") + TDBVar::openKinds().OutKind; }
    Q_INVOKABLE void SetTransferFace() { calls << "SetTransferFace"; }
    Q_INVOKABLE void SetMateBadFace() { calls << "SetMateBadFace"; }
    Q_INVOKABLE void ShowPaperMenus(bool shown) { calls << QString("ShowPaperMenus:%1").arg(shown); }

    QString BillType;
    QString DefaultQty;
    const TDBVar::OpenKinds kindsAtCreation;
    QStringList calls;
};

// The unit-information window: its level and which of its buttons the menu
// hid or clicked.
class FakeUnitForm final : public ChildForm {
    Q_OBJECT
    Q_PROPERTY(QString UnitLevel MEMBER UnitLevel)
  public:
    // Each lambda captures its own name, so clicked lists the buttons in click order by name.
    explicit FakeUnitForm(const QString& instanceName) : ChildForm(instanceName) {
        for (const char* name : {"btnAdd", "btnModify", "btnDel"}) {
            auto* button = new QPushButton(this);
            button->setObjectName(name);
            connect(button, &QPushButton::clicked, this, [this, name] { clicked << name; });
        }
    }
    bool hidden(const char* name) const { return findChild<QPushButton*>(name)->isHidden(); }

    QString UnitLevel;
    QStringList clicked;
};
