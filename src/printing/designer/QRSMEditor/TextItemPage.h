#pragma once

#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "printing/designer/QRSMEditor/PropertyPage.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

namespace printing {

// What the pages of the text items (fixed text, data-bound text, sum, system
// value) share: the font controls, the colour buttons, the position and the
// alignment, each writing to the item of kind T at once.
template <class T> class TextItemPage : public PropertyPage {
  public:
    using PropertyPage::PropertyPage;

  protected:
    // The font the item prints in: the band's while it follows the band
    // (when the page knows the band), else its own.
    const rpt::Font& shownFont(const T& item) const {
        if (item.parentFont)
            if (const rpt::Band* band = currentBand())
                return band->font;
        return item.font;
    }

    // A font part changed by hand makes the item keep its own font from then
    // on; the other parts stay as the user saw them.
    template <class Change> void writeFont(Change change) {
        write<T>([&](T& item) {
            item.font = shownFont(item);
            change(item.font);
            item.parentFont = false;
        });
    }

    void connectFont(QComboBox* name, QComboBox* size, QCheckBox* bold, QCheckBox* italic,
                     QCheckBox* underline) {
        fillFontNames(name);
        fillFontSizes(size);
        bold->setText(QStringLiteral("粗体"));
        italic->setText(QStringLiteral("斜体"));
        underline->setText(QStringLiteral("下划线"));
        QObject::connect(name, &QComboBox::activated, this, [this, name](int index) {
            ui::guarded([&] {
                const QString family = name->itemText(index);
                if (!family.isEmpty())
                    writeFont([&](rpt::Font& font) { font.family = family; });
            });
        });
        QObject::connect(size, &QComboBox::activated, this, [this, size](int index) {
            ui::guarded([&] {
                // A typed size that is no number, or none above 0, is ignored.
                bool ok = false;
                const double points = size->itemText(index).trimmed().toDouble(&ok);
                if (ok && points > 0)
                    writeFont([&](rpt::Font& font) { font.points = points; });
            });
        });
        const auto style = [this](QCheckBox* box, bool rpt::Font::*part) {
            QObject::connect(box, &QCheckBox::toggled, this, [this, part](bool on) {
                ui::guarded([&] { writeFont([&](rpt::Font& font) { font.*part = on; }); });
            });
        };
        style(bold, &rpt::Font::bold);
        style(italic, &rpt::Font::italic);
        style(underline, &rpt::Font::underline);
    }

    // The colour dialog starts from the swatch's colour, or from the item's
    // own colour where the button has no swatch. A fill colour makes the item
    // opaque: a fill nobody sees would look like the choice failed.
    void connectColour(QAbstractButton* button, QLabel* swatch, QColor rpt::ItemBase::*colour) {
        if (swatch)
            makeSwatch(swatch);
        QObject::connect(button, &QAbstractButton::clicked, this, [this, swatch, colour] {
            ui::guarded([&] {
                const T* item = current<T>();
                if (!item)
                    return;
                const QColor start = swatch ? swatchColour(swatch) : item->*colour;
                const std::optional<QColor> chosen = chooseColor(start);
                if (!chosen)
                    return;
                write<T>([&](T& target) {
                    target.*colour = *chosen;
                    if (colour == &rpt::ItemBase::fillColor)
                        target.transparent = false;
                });
                if (swatch)
                    showSwatch(swatch, *chosen);
            });
        });
    }

    void connectPosition(QSpinBox* left, QSpinBox* top) {
        setPositionRange(left);
        setPositionRange(top);
        QObject::connect(left, &QSpinBox::valueChanged, this, [this](int value) {
            ui::guarded([&] { write<T>([&](T& item) { item.left = value; }); });
        });
        QObject::connect(top, &QSpinBox::valueChanged, this, [this](int value) {
            ui::guarded([&] { write<T>([&](T& item) { item.top = value; }); });
        });
    }

    void connectAlignment(QComboBox* box) {
        fillAlignments(box);
        QObject::connect(box, &QComboBox::activated, this, [this](int index) {
            ui::guarded([&] { write<T>([&](T& item) { item.alignment = alignmentAt(index); }); });
        });
    }

    static void showPosition(const T& item, QSpinBox* left, QSpinBox* top) {
        left->setValue(qRound(item.left));
        top->setValue(qRound(item.top));
    }
};

// A short caption in front of a control.
inline void placeCaption(QWidget* page, const char* name, const QString& caption, int left, int top) {
    QLabel* made = nullptr;
    ui::place(page, {{name, ui::make<QLabel>(made), caption, {left, top}}});
}

} // namespace printing
