#pragma once

// An entry form made from the opener tables alone: a component per name by
// its kind, every port's routines recording their calls. The openers run on
// it as on the real forms; a test looks at it while it is shown.

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "documents/BillEntry/BillEntryForm.h"
#include "documents/BillEntry/EntryPorts.h"
#include "documents/BillEntry/OpenerContract.h"
#include "platform/grid/StringGrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

class StandInForm final : public BillEntryForm,
                          public InMemoPort,
                          public ReceiptPort,
                          public InDentPort,
                          public OutMemoPort,
                          public MateFlowPort,
                          public ChkInPort,
                          public MediCarePort,
                          public SupplyInPort,
                          public GoAmtPort,
                          public CarSettlePort,
                          public OutPricePort,
                          public CarFixPort,
                          public HoldPort,
                          public RecRecipePort,
                          public PactPort {
  public:
    explicit StandInForm(const QString& formClass, const QString& missing = {})
        : BillEntryForm(formClass), formClass(formClass) {
        QMap<QString, QStringList> columns;
        for (const opener::FormName& name : opener::contractNames(formClass)) {
            // Skipping the name given as `missing` lets a test build a form that lacks exactly one
            // component.
            if (name.name == missing)
                continue;
            // A name with a grid becomes one of that grid's columns, not a widget of its own.
            if (!name.grid.isEmpty()) {
                columns[name.grid] << name.name;
                continue;
            }
            make(name.name, name.kind);
        }
        for (auto it = columns.begin(); it != columns.end(); ++it) {
            // Column 0 is always "colRowNo"; for grid "g" with names {"cA","cB"} the list is
            // {"colRowNo","cA","cB"}, so the column count is 3.
            QStringList names = QStringList{"colRowNo"} + it.value();
            setGridColumnNames(it.key(), names);
            // The grid component itself comes from `make`, so which of these two branches applies
            // depends on the kind the contract gives the grid's own name.
            if (auto* tree = findChild<QTreeWidget*>(it.key()))
                tree->setColumnCount(int(names.size()));
            if (auto* entry = findChild<grid::StringGrid*>(it.key())) {
                entry->setColCount(int(names.size()));
                entry->setRowCount(2);
                for (int i = 1; i < names.size(); ++i) {
                    entry->setColWidth(i, 64);
                    // Row 0 gets headings from column 1 on, with the name's first three characters
                    // dropped: "colAmt" shows as "Amt".
                    entry->setCell(i, 0, names[i].mid(3));
                }
            }
        }
    }

    QString formClass;
    // Records every port call in call order, plus "btnAdd" clicks, for tests to compare.
    QStringList calls;

    // Places the components in rows with their names, the grids below, for a
    // look at the form (components otherwise keep their designed places).
    void layOut() {
        auto* rows = new QGridLayout;
        auto* whole = new QVBoxLayout(this);
        whole->addLayout(rows);
        int at = 0;
        // Only direct children are placed, so a component made inside another is not placed here.
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (qobject_cast<grid::StringGrid*>(child) || qobject_cast<QTreeWidget*>(child)) {
                whole->addWidget(child, 1);
                continue;
            }
            // Unnamed widgets and plain panels are skipped; labels are kept even though QLabel
            // derives from QFrame.
            if (child->objectName().isEmpty() ||
                (qobject_cast<QFrame*>(child) && !qobject_cast<QLabel*>(child)))
                continue;
            // Push buttons show their own text, so only other components, check boxes included,
            // get a name label, with the name's first letter dropped: "eHaveSum" becomes
            // "HaveSum".
            if (!qobject_cast<QAbstractButton*>(child) || qobject_cast<QCheckBox*>(child)) {
                auto* name = new QLabel(child->objectName().mid(1), this);
                name->setVisible(!child->isHidden());
                // Six components per row, two grid columns each: at = 7 gives row 1, label in
                // column 2 and component in column 3.
                rows->addWidget(name, at / 6, 2 * (at % 6));
            }
            rows->addWidget(child, at / 6, 2 * (at % 6) + 1);
            ++at;
        }
    }

    void CacuInSum() override { calls << "CacuInSum"; }
    void CacuReceiptSum() override { calls << "CacuReceiptSum"; }
    void CacuInDentSum() override { calls << "CacuInDentSum"; }
    void SetOutGrid() override { calls << "SetOutGrid"; }
    void ShowCarFields(bool visible) override {
        calls << "ShowCarFields";
        // The car panel is shown only when the caller asks for it and the test has set `carKind`.
        findChild<QWidget*>("pCar")->setVisible(visible && carKind);
    }
    void ShowPaperMenus(bool) override { calls << "ShowPaperMenus"; }
    void SetTransferFace() override { calls << "SetTransferFace"; }
    void SetMateBadFace() override { calls << "SetMateBadFace"; }
    void CacuOutSum(bool) override { calls << "CacuOutSum"; }
    void ShowClientOweBills() override { calls << "ShowClientOweBills"; }
    void ShowClientHistorySums() override { calls << "ShowClientHistorySums"; }
    void ShowPrizeShouldAmt() override { calls << "ShowPrizeShouldAmt"; }

    void LoadFlowRows(QChar mode) override { calls << "LoadFlowRows " + QString(mode); }
    void CacuFlowSum() override { calls << "CacuFlowSum"; }
    void CacuCheckSum() override { calls << "CacuCheckSum"; }
    void CacuCareSum() override { calls << "CacuCareSum"; }
    void LoadCarFixToSettle(QChar mode) override { calls << "LoadCarFixToSettle " + QString(mode); }
    void CacuPriceSum() override { calls << "CacuPriceSum"; }
    void SetAttachmentChecks(const QString& followSlave) override {
        calls << "SetAttachmentChecks " + followSlave;
    }
    void CacuWorkFee() override { calls << "CacuWorkFee"; }
    void CacuHoldSum() override { calls << "CacuHoldSum"; }
    void CacuWestRecipeSum() override { calls << "CacuWestRecipeSum"; }
    void CacuCnRecipeSum() override { calls << "CacuCnRecipeSum"; }
    void CacuPactSum() override { calls << "CacuPactSum"; }

    bool carKind = false;

    // Runs once the form is shown modally; the form closes afterwards.
    static std::function<void(StandInForm&)>& whileShown() {
        // A single hook shared by all instances; a test sets it before the opener runs and clears
        // it afterwards.
        static std::function<void(StandInForm&)> hook;
        return hook;
    }
    static int& created() {
        // Counts only forms built through the registered factories, not forms constructed
        // directly.
        static int count = 0;
        return count;
    }

    // Registers the stand-in under every form class of the tables.
    static void registerAll() {
        for (const opener::Contract& contract : opener::contracts()) {
            const QString formClass = contract.formClass;
            // `formClass` is captured by value, so each factory builds a form of its own class.
            bindings().forms.add({formClass}, [formClass] {
                ++created();
                return std::make_unique<StandInForm>(formClass);
            });
        }
    }

  protected:
    void showEvent(QShowEvent* event) override {
        BillEntryForm::showEvent(event);
        // A non-modal show returns here without running the hook or closing.
        if (!inModalRun())
            return;
        // The zero-delay timer defers the hook until the modal loop is running, so the test sees a
        // shown form; `close` then ends the modal run.
        QTimer::singleShot(0, this, [this] {
            if (whileShown())
                whileShown()(*this);
            close();
        });
    }

  private:
    void make(const QString& name, opener::Kind kind) {
        using opener::Kind;
        QObject* made = nullptr;
        switch (kind) {
        case Kind::Button:
            made = new QPushButton(name, this);
            break;
        case Kind::Edit:
            // Edit and LookupEdit both map to the project's edit controls, the lookup one also
            // having a button.
            made = new TSMEdit(this);
            break;
        case Kind::LookupEdit:
            made = new TComboSMEdit(this);
            break;
        case Kind::Date:
            made = new QDateEdit(this);
            break;
        case Kind::Combo: {
            auto* combo = new QComboBox(this);
            // Fixed items, so opener code that selects by text or index finds entries.
            combo->addItems({"通过", "不通过", "未审核"});
            made = combo;
            break;
        }
        case Kind::Check:
            made = new QCheckBox(this);
            break;
        case Kind::Label:
            made = new QLabel(this);
            break;
        case Kind::Panel:
            made = new QFrame(this);
            break;
        case Kind::MenuItem:
            // Menu items are actions rather than widgets, so `layOut` never places them.
            made = new QAction(name, this);
            break;
        case Kind::Grid:
            made = new grid::StringGrid(this);
            break;
        case Kind::Tree:
            made = new QTreeWidget(this);
            break;
        }
        // The object name is what `findChild` lookups, both here and in the openers, match on.
        made->setObjectName(name);
        // As the forms design them: the received sum is read-only, the new
        // button starts a document.
        if (name == "eHaveSum")
            static_cast<QLineEdit*>(made)->setReadOnly(true);
        // The click is recorded in the same `calls` list as the port routines, so a test sees it
        // in order among them.
        if (name == "btnAdd")
            connect(static_cast<QPushButton*>(made), &QPushButton::clicked, this,
                    [this] { calls << "btnAdd"; });
    }
};
