#pragma once

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>

// What a shown window cuts off, each as "name: text": a caption (label,
// check box, radio button) narrower than its text, or a control reaching
// beyond the widget it sits in. Children of scroll areas are left out: they
// scroll.
inline QStringList cutOffTexts(const QWidget& window) {
    QStringList cut;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || !w->parentWidget() ||
            qobject_cast<QAbstractScrollArea*>(w->parentWidget()) ||
            qobject_cast<QAbstractScrollArea*>(w->parentWidget()->parentWidget()))
            continue;
        const QString name =
            w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        if (!w->parentWidget()->rect().contains(w->geometry()))
            cut << name + ": outside " + w->parentWidget()->objectName();
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                                : label->sizeHint().width() <= label->width();
            if (!label->text().isEmpty() && !fits)
                cut << name + ": " + label->text();
        } else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
            if (w->sizeHint().width() > w->width())
                cut << name + ": " + static_cast<const QAbstractButton*>(w)->text();
        }
    }
    return cut;
}
