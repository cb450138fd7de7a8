#pragma once

#include "platform/rpt/Band.h"
#include "platform/rpt/Items.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace db {
class Dataset;
}

// The property pages of the template designer: one page per kind of object,
// filled from the object when it is selected; every control writes its value
// to the object at once.
namespace printing {

// What a page works on, supplied by the designer window. The object is looked
// up afresh on every write, so adding, deleting or reordering items never
// leaves a page pointing at an item that has gone.
struct PageTarget {
    // The item the page edits; null when there is none (or it has gone).
    std::function<rpt::Item*()> item;
    // The band the page edits (the band page only).
    std::function<rpt::Band*()> band;
    // After every write: the surface redraws and is marked changed.
    std::function<void()> written;
    // The colour dialog, starting from the colour; none when cancelled.
    std::function<std::optional<QColor>(const QColor& current)> chooseColor;
};

// A field of the document's rows as the pages offer it.
struct DesignerField {
    QString name;
    QString displayLabel;
    bool numeric = false;
};

// The fields a data-bound text may print: the visible ones whose tag is not
// 100, in column order, by display name (the name when it has none).
std::vector<DesignerField> DesignerFieldsOf(const db::Dataset& rows);

class PropertyPage : public QWidget {
    Q_OBJECT
  public:
    PropertyPage(PageTarget target, QWidget* parent = nullptr);

    // Loads the controls from the object without writing anything back.
    void Fill();

  protected:
    virtual void fillControls() = 0;

    // The page's object as T; null when there is none or it is another kind.
    template <class T> T* current() const {
        rpt::Item* item = target_.item ? target_.item() : nullptr;
        return item ? std::get_if<T>(item) : nullptr;
    }
    rpt::Band* currentBand() const { return target_.band ? target_.band() : nullptr; }

    // Runs the change on the page's item of kind T and reports the write;
    // nothing while the page is being filled or without such an item.
    template <class T, class Change> void write(Change change) {
        if (filling_)
            return;
        if (T* item = current<T>()) {
            change(*item);
            written();
        }
    }
    // The same for the band page's band.
    template <class Change> void writeBand(Change change) {
        if (filling_)
            return;
        if (rpt::Band* band = currentBand()) {
            change(*band);
            written();
        }
    }
    void written() const;
    std::optional<QColor> chooseColor(const QColor& current) const;
    bool filling() const { return filling_; }

  private:
    PageTarget target_;
    bool filling_ = false;
};

// The pages' shared lists.
QStringList screenFontNames();       // the installed families and the design ones
const QStringList& fontSizeNames();  // "8" … "72"
const QStringList& alignmentNames(); // "左对齐", "居中", "右对齐"

// Shared controls, named for the form's component table. Positions (left,
// top) are spin edits from −5 to 1000.
void fillFontNames(QComboBox* box);
void fillFontSizes(QComboBox* box);
void fillAlignments(QComboBox* box);
void setPositionRange(QSpinBox* spin);
// Shows the font in a name list, a size list and the three style boxes.
void showFont(const rpt::Font& font, QComboBox* name, QComboBox* size, QCheckBox* bold, QCheckBox* italic,
              QCheckBox* underline);
// A swatch: a small framed label showing a colour.
void makeSwatch(QLabel* swatch);
void showSwatch(QLabel* swatch, const QColor& colour);
QColor swatchColour(const QLabel* swatch);

rpt::Alignment alignmentAt(int index);
int alignmentIndex(rpt::Alignment alignment);

} // namespace printing
