/*
 * Sets up the program's small controls with the shared Song font and fixed sizes, and lets a popup
 * menu lend its item shortcuts to a control.
 */
#include "core/controls/SMControls.h"

#include "core/controls/SMFonts.h"

#include <QAction>

TSMBitBtn::TSMBitBtn(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setCursor(Qt::PointingHandCursor);
    setFont(SMFonts::song(10));
    // Keeps the default height and fixes only the width.
    resize(80, height());
}

TSMLabel::TSMLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setFont(SMFonts::song(10));
}

TSMProgressBar::TSMProgressBar(QWidget* parent) : QProgressBar(parent) {
    setRange(0, 100);
    setTextVisible(false);
}

TSMPopupMenu::TSMPopupMenu(QWidget* parent) : QMenu(parent) {
    setSeparatorsCollapsible(false);
}

namespace {

void attachShortcuts(const QMenu& menu, QWidget* control) {
    for (QAction* action : menu.actions()) {
        // Recurses into submenus. Actions without a shortcut are not added to the control.
        if (const QMenu* sub = QMenu::menuInAction(action))
            attachShortcuts(*sub, control);
        else if (!action->shortcut().isEmpty()) {
            // This context makes the shortcut fire while the control or any child of it has the
            // focus, without the menu being open.
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            control->addAction(action);
        }
    }
}

} // namespace

void TSMPopupMenu::attachShortcutsTo(QWidget* control) {
    attachShortcuts(*this, control);
}
