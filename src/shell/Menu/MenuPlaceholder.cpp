/*
 * Fills the placeholder window with one centered label, object name lNotYet, inside a vertical
 * layout owned by the window.
 */
#include "shell/Menu/MenuPlaceholder.h"

#include <QLabel>
#include <QVBoxLayout>

MenuPlaceholder_F::MenuPlaceholder_F(const QString& instanceName) : ChildForm(instanceName) {
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(QStringLiteral("此功能尚未提供"), this);
    note->setObjectName(QStringLiteral("lNotYet"));
    note->setAlignment(Qt::AlignCenter);
    layout->addWidget(note);
}
