/*
 * Places a record form's top-bar buttons and its hint at fixed positions on the form.
 */
#include "partners/RecordBar/RecordBar.h"

#include "core/controls/SMControls.h"
#include "platform/ui/Tag.h"

namespace partners {

void AddRecordButtons(QWidget* form, std::initializer_list<RecordButton> buttons, int tag) {
    for (const RecordButton& b : buttons) {
        QPushButton* made = new TSMBitBtn;
        made->setParent(form);
        made->setObjectName(QLatin1String(b.name));
        made->setText(QString::fromUtf8(b.caption));
        made->setGeometry(b.x, 6, 84, 27);
        // Tag 0 leaves the control untagged. Each made button is written back through the caller's
        // pointer, so the form's member points at it.
        if (tag)
            ui::setTag(made, tag);
        *b.made = made;
    }
}

QLabel* MakeRecordHint(QWidget* form, int width, int tag) {
    auto* hint = new QLabel(QStringLiteral("录入请点击新建按钮"), form);
    hint->setObjectName(QStringLiteral("pOprHint"));
    hint->setGeometry(8, 10, width, 20);
    if (tag)
        ui::setTag(hint, tag);
    return hint;
}

} // namespace partners
