/*
 * Gives the editor a minimal page set: a single empty tab control, no property pages and no
 * picture folder. The surface hooks only reapply placement defaults to a newly added item and keep
 * the delete button in step with the selection.
 */
#include "printing/designer/QRSMEditor/DesignerRules.h"
#include "printing/designer/QRSMEditor/PropertyPage.h"
#include "printing/designer/QRSMEditor/QRSMEditor.h"
#include <QPushButton>
#include <QTabWidget>
void TQRSMEditor_F::buildPages() {
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
}
printing::PropertyPage* TQRSMEditor_F::page(const char*) const {
    return nullptr;
}
QString TQRSMEditor_F::PictureFolder() const {
    return {};
}
void TQRSMEditor_F::hidePages() {
    PageControl1->setVisible(false);
}
void TQRSMEditor_F::showPage(QWidget*) {}
void TQRSMEditor_F::refillFieldLists() {}
void TQRSMEditor_F::onAdded(rpt::SurfaceObject object) {
    rpt::Report* report = CurrentReport();
    // A band has no item index, so defaults are applied only to added items.
    if (!report || object.isBand())
        return;
    printing::ApplyPlacedDefaults(report->bands[std::size_t(object.band)].items[std::size_t(object.item)]);
    Surface->refresh();
}
void TQRSMEditor_F::onSelection() {
    BtnDel->setEnabled(!Surface->selection().empty());
}
