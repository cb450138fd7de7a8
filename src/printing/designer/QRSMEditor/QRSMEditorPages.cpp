// The designer's property pages: which page shows for the selected object,
// the defaults of a newly placed item and the field lists of the pages.

#include "printing/designer/QRSMEditor/QRSMEditor.h"

#include "platform/db/Dataset.h"
#include "platform/ui/MessagePort.h"
#include "printing/designer/QRSMEditor/BandPage.h"
#include "printing/designer/QRSMEditor/DesignerRules.h"
#include "printing/designer/QRSMEditor/FieldPage.h"
#include "printing/designer/QRSMEditor/FontLabelPage.h"
#include "printing/designer/QRSMEditor/LabelPage.h"
#include "printing/designer/QRSMEditor/PicturePage.h"
#include "printing/designer/QRSMEditor/ShapePage.h"
#include "printing/designer/QRSMEditor/SumPage.h"
#include "printing/designer/QRSMEditor/SysPage.h"

#include <QPushButton>
#include <QTabWidget>

namespace qrsmeditorpages {

// A linear search over the bands in order, where the first item with the name wins. A null report
// or an empty name gives null, which the pages treat as having no item.
rpt::Item* itemNamed(rpt::Report* report, const QString& name) {
    if (!report || name.isEmpty())
        return nullptr;
    for (rpt::Band& band : report->bands)
        for (rpt::Item& item : band.items)
            if (rpt::common(item).name == name)
                return &item;
    return nullptr;
}

// The band holding the named item: the text pages show a font that follows
// the band as the band's.
rpt::Band* bandOfItem(rpt::Report* report, const QString& name) {
    if (!report || name.isEmpty())
        return nullptr;
    for (rpt::Band& band : report->bands)
        for (const rpt::Item& item : band.items)
            if (rpt::common(item).name == name)
                return &band;
    return nullptr;
}

// Bands are matched by their own name, first match wins; this serves only the band page through
// CurBand.
rpt::Band* bandNamed(rpt::Report* report, const QString& name) {
    if (!report || name.isEmpty())
        return nullptr;
    for (rpt::Band& band : report->bands)
        if (band.name == name)
            return &band;
    return nullptr;
}

} // namespace qrsmeditorpages

using namespace qrsmeditorpages;

void TQRSMEditor_F::buildPages() {
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setFixedHeight(150);
    // target builds a PageTarget for one Cur member. Each call to item or band reads that member
    // afresh, so setting CurLabel later redirects the label page without rebuilding it.
    const auto target = [this](QString TQRSMEditor_F::*current) {
        printing::PageTarget made;
        made.item = [this, current] { return itemNamed(CurrentReport(), this->*current); };
        // The band page looks its band up by CurBand. Every other page gets the band that holds
        // its current item.
        made.band = [this, current] {
            return current == &TQRSMEditor_F::CurBand ? bandNamed(CurrentReport(), CurBand)
                                                      : bandOfItem(CurrentReport(), this->*current);
        };
        made.written = [this] { surfaceChanged(); };
        // ColorDialog is read at the moment of use, so a dialog replaced after construction is
        // still the one used.
        made.chooseColor = [this](const QColor& start) { return ColorDialog(start); };
        return made;
    };
    // The object name matters: page() finds each page by it later.
    const auto add = [this](printing::PropertyPage* page, const char* name, const QString& caption) {
        page->setObjectName(name);
        PageControl1->addTab(page, caption);
    };
    add(new printing::TLabelPage(target(&TQRSMEditor_F::CurLabel)), "tsLabel", QStringLiteral(" 标签属性 "));
    add(new printing::TFieldPage(target(&TQRSMEditor_F::CurDBText)), "tsField", QStringLiteral(" 字段属性 "));
    add(new printing::TSysPage(target(&TQRSMEditor_F::CurSysData)), "tsSys",
        QStringLiteral(" 日期/页码属性 "));
    add(new printing::TShapePage(target(&TQRSMEditor_F::CurShape)), "tsShape",
        QStringLiteral(" 表格线属性 "));
    // This one page serves both pictures and picture fields, because onSelection points CurImage
    // at either kind.
    add(new printing::TPicturePage(target(&TQRSMEditor_F::CurImage)), "tsPicture",
        QStringLiteral(" 图片属性 "));
    add(new printing::TSumPage(target(&TQRSMEditor_F::CurExpr)), "tsSum", QStringLiteral("合计值属性"));
    add(new printing::TBandPage(target(&TQRSMEditor_F::CurBand)), "tsBand", QStringLiteral(" 报表区域属性 "));
    add(new printing::TFontLabelPage(target(&TQRSMEditor_F::CurLabel2)), "tsFontLabel",
        QStringLiteral(" 艺术字属性 "));
}

printing::PropertyPage* TQRSMEditor_F::page(const char* name) const {
    return PageControl1->findChild<printing::PropertyPage*>(QString::fromLatin1(name));
}

QString TQRSMEditor_F::PictureFolder() const {
    // The static_cast relies on buildPages having made tsPicture a TPicturePage.
    return static_cast<printing::TPicturePage*>(page("tsPicture"))->PictureFolder;
}

void TQRSMEditor_F::hidePages() {
    PageControl1->setVisible(false);
}

void TQRSMEditor_F::showPage(QWidget* tab) {
    // Every other tab is hidden, so the tab bar shows only the page for the selection.
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->setTabVisible(i, PageControl1->widget(i) == tab);
    PageControl1->setCurrentWidget(tab);
    PageControl1->setVisible(true);
}

void TQRSMEditor_F::refillFieldLists() {
    try {
        // With no dataset, or a closed one, both lists receive an empty field list.
        const std::vector<printing::DesignerField> fields = DataSet && DataSet->isOpen()
                                                                ? printing::DesignerFieldsOf(*DataSet)
                                                                : std::vector<printing::DesignerField>{};
        static_cast<printing::TFieldPage*>(page("tsField"))->SetFields(fields);
        static_cast<printing::TSumPage*>(page("tsSum"))->SetFields(fields);
    } catch (...) {
        ui::messages().messageBox(ui::BoxKind::Info, QString(),
                                  QStringLiteral("字段设置有误，请重新设计图样!"));
    }
}

void TQRSMEditor_F::onAdded(rpt::SurfaceObject object) {
    rpt::Report* report = CurrentReport();
    // Bands get no defaults; only a newly placed item does.
    if (!report || object.isBand())
        return;
    // The object's band and item positions index straight into the report.
    rpt::Item& item = report->bands[std::size_t(object.band)].items[std::size_t(object.item)];
    printing::ApplyPlacedDefaults(item);
    // The surface is redrawn so that the item shows with its defaults.
    Surface->refresh();
}

void TQRSMEditor_F::onSelection() {
    const std::vector<rpt::SurfaceObject>& selection = Surface->selection();
    // Delete is enabled for any selection, including several objects at once.
    BtnDel->setEnabled(!selection.empty());
    rpt::Report* report = CurrentReport();
    // Several objects share no page: they are moved and deleted together.
    if (selection.size() != 1 || !report) {
        hidePages();
        return;
    }
    const rpt::SurfaceObject object = selection.front();
    rpt::Band& band = report->bands[std::size_t(object.band)];
    if (object.isBand()) {
        // The band page follows the band by name, like the item pages follow their items.
        CurBand = band.name;
        page("tsBand")->Fill();
        showPage(page("tsBand"));
        return;
    }
    rpt::Item& item = band.items[std::size_t(object.item)];
    const QString name = rpt::common(item).name;
    // The kinds in the order a page is looked for; a rich text has none.
    struct Kind {
        std::size_t index;
        QString TQRSMEditor_F::*current;
        const char* page;
    };
    // Each index comes from the variant itself, so the table follows the order of rpt::Item's
    // alternatives. It is static, so it is built once. A kind not listed, such as a rich text,
    // ends at hidePages.
    static const Kind kinds[] = {
        {rpt::Item(std::in_place_type<rpt::Label>).index(), &TQRSMEditor_F::CurLabel, "tsLabel"},
        {rpt::Item(std::in_place_type<rpt::RotatedLabel>).index(), &TQRSMEditor_F::CurLabel2, "tsFontLabel"},
        {rpt::Item(std::in_place_type<rpt::Shape>).index(), &TQRSMEditor_F::CurShape, "tsShape"},
        {rpt::Item(std::in_place_type<rpt::Image>).index(), &TQRSMEditor_F::CurImage, "tsPicture"},
        {rpt::Item(std::in_place_type<rpt::DbImage>).index(), &TQRSMEditor_F::CurImage, "tsPicture"},
        {rpt::Item(std::in_place_type<rpt::SysData>).index(), &TQRSMEditor_F::CurSysData, "tsSys"},
        {rpt::Item(std::in_place_type<rpt::DataText>).index(), &TQRSMEditor_F::CurDBText, "tsField"},
        {rpt::Item(std::in_place_type<rpt::Expr>).index(), &TQRSMEditor_F::CurExpr, "tsSum"},
    };
    const auto found = std::find_if(std::begin(kinds), std::end(kinds),
                                    [&](const Kind& kind) { return kind.index == item.index(); });
    if (found == std::end(kinds)) {
        hidePages();
        return;
    }
    // The page's Cur member is set before Fill, because Fill reads the item through that name.
    this->*(found->current) = name;
    // A picture field sets CurDBImage as well as CurImage, which the picture page uses.
    if (std::holds_alternative<rpt::DbImage>(item))
        CurDBImage = name;
    // The selected item comes on top, so the user sees all of what he edits.
    if (Surface->bringToFront())
        Surface->refresh();
    // Fill runs before showPage, so the controls hold the new item's values by the time the page
    // appears, with the writes suppressed while they load.
    page(found->page)->Fill();
    showPage(page(found->page));
}
