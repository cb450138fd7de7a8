#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <optional>
#include <type_traits>

class QFrame;
class QGridLayout;
class QVBoxLayout;

// The one way to build a form: the form lists its components as a table, one
// row per component (name, widget class, caption or font, place), and these
// functions make the widgets.
namespace ui {

// A place in pixels on the parent. Without a size the component only moves and
// keeps the size its contents give it.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A cell of the parent's grid; a width or height above 0 fixes that size.
struct Cell {
    int row = 0;
    int column = 0;
    int width = 0;
    int height = 0;
};

// Creates a component on a parent and stores it in the form's member.
using Factory = std::function<QWidget*(QWidget* parent)>;

// The factory of a component of class W kept in `member`, which may be
// declared as a base class of W.
template <class W, class Member> Factory make(Member*& member) {
    static_assert(std::is_base_of_v<Member, W>, "the member must hold a W");
    return [&member](QWidget* parent) {
        auto* widget = new W;
        widget->setParent(parent);
        member = widget;
        return widget;
    };
}

// One row of a component table. The caption goes to the widget's text.
template <class Where> struct Row {
    const char* name;
    Factory create;
    QString caption;
    Where place;
    std::optional<QFont> font = std::nullopt;
};

using Component = Row<Place>;
using GridComponent = Row<Cell>;

// Creates the components on the parent at their pixel places.
void place(QWidget* parent, std::initializer_list<Component> table);
// Creates the components in the cells of the parent's grid (see gridOf).
void placeInGrid(QWidget* parent, std::initializer_list<GridComponent> table);
// The parent's grid, made on first use with no margins and no spacing: the
// cells touch, as the design's aligned panels do.
QGridLayout* gridOf(QWidget* parent);
// The form's column of panels, top to bottom with no margins, its tool bar
// panel "Panel1" (one row of buttons, 36 pixels high) already on top.
QVBoxLayout* columnWithToolPanel(QWidget* form, QFrame*& panel);

// A design font by family and height in pixels. The design's family names
// ("宋体", "楷体_GB2312", "黑体", Tahoma…) are mapped onto installed fonts by
// substituteDesignFonts.
QFont pixelFont(const QString& family, int pixels);
// A design font by family and size in points at the design's 96 dots per inch,
// kept in pixels so the look does not follow the desktop's DPI setting.
QFont pointFont(const QString& family, int points, bool bold = false);
// Maps the design's font families onto the installed fonts that look closest.
void substituteDesignFonts();

} // namespace ui
