/*
 * Checks that the entry form registered under a class name offers each component and grid column
 * that the opener tables name for that class. The form is created through the bindings' form
 * factory and must be a BillEntryForm. Each contract name then goes one of two ways: a name with a
 * grid must have a column index of zero or more, and any other name must be a control whose
 * runtime type fits the expected kind. A failing name adds its own message but does not stop the
 * remaining names from being checked.
 */
#pragma once

#include "core/controls/ComboSMEdit.h"
#include "core/ports/Bindings.h"
#include "documents/BillEntry/BillEntryForm.h"
#include "documents/BillEntry/OpenerContract.h"
#include "platform/grid/StringGrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTreeWidget>

#include <gtest/gtest.h>

// Whether a component is of the kind the opener tables expect.
inline bool IsOfContractKind(const QObject* object, opener::Kind kind) {
    using opener::Kind;
    switch (kind) {
    case Kind::Button:
        return qobject_cast<const QAbstractButton*>(object);
    case Kind::Edit:
        // An edit in the tables may be a line edit, combo box, label or spin box, so any of the
        // four passes.
        return qobject_cast<const QLineEdit*>(object) || qobject_cast<const QComboBox*>(object) ||
               qobject_cast<const QLabel*>(object) || qobject_cast<const QSpinBox*>(object);
    case Kind::LookupEdit:
        return qobject_cast<const TComboSMEdit*>(object);
    case Kind::Date:
        return qobject_cast<const QDateEdit*>(object);
    case Kind::Combo:
        return qobject_cast<const QComboBox*>(object);
    case Kind::Check:
        return qobject_cast<const QCheckBox*>(object);
    case Kind::Label:
        return qobject_cast<const QLabel*>(object);
    case Kind::Panel:
        // A panel only has to be a widget of some kind.
        return qobject_cast<const QWidget*>(object);
    case Kind::MenuItem:
        return qobject_cast<const QAction*>(object);
    case Kind::Grid:
        return qobject_cast<const grid::StringGrid*>(object);
    case Kind::Tree:
        return qobject_cast<const QTreeWidget*>(object);
    }
    // Reached only if kind holds a value outside the listed enumerators.
    return false;
}

// The form registered under the class name offers every component and grid
// column that the openers of that class touch, each of the expected kind.
// Every entry form an opener creates calls this in its tests.
inline void ExpectEntryFormContract(const QString& formClass) {
    const std::unique_ptr<ui::Form> made = bindings().forms.create(formClass);
    ASSERT_TRUE(made) << "nothing registered under " << formClass.toStdString();
    // A form that is not a BillEntryForm stops the test here, since gridColumn and control belong
    // to that class.
    auto* form = dynamic_cast<BillEntryForm*>(made.get());
    ASSERT_TRUE(form) << formClass.toStdString() << " is no BillEntryForm";
    for (const opener::FormName& name : opener::contractNames(formClass)) {
        if (!name.grid.isEmpty()) {
            EXPECT_GE(form->gridColumn(name.grid, name.name), 0)
                << formClass.toStdString() << ": column " << name.name.toStdString() << " of "
                << name.grid.toStdString();
            // A grid name is settled by its column; it is not also looked up as a control.
            continue;
        }
        const QObject* object = form->control(name.name);
        EXPECT_TRUE(object && IsOfContractKind(object, name.kind))
            << formClass.toStdString() << ": " << name.name.toStdString()
            << (object ? " is of another kind" : " is missing");
    }
}
