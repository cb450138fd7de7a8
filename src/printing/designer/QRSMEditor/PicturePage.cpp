/*
 * Provides the property page shared by picture items and picture-field items. It has a load
 * button, an own-size check box and spin boxes for the box's left, top, width and height. Edits
 * write into the current item and then refill the controls through Fill. Only a picture item loads
 * a file, and the folder of the last chosen file is kept in PictureFolder for the next dialog.
 */
#include "printing/designer/QRSMEditor/PicturePage.h"

#include "platform/ui/FileDialogPort.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MessagePort.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace printing {

namespace picturepage {

// The extensions the dialog offers, in both letter cases: the dialog matches
// them as written on some desktops.
const QString filter =
    QStringLiteral("图片文件(*.BMP *.EMF *.ICO *.JPG *.TIF *.PSD *.PCX *.DCX *.EPS *.PCD *.PNG "
                   "*.GIF *.bmp *.emf *.ico *.jpg *.jpeg *.tif *.psd *.pcx *.dcx *.eps *.pcd "
                   "*.png *.gif)");

} // namespace picturepage

// Returns no value when the file is missing or cannot be decoded, so the caller can tell a failure
// from a picture.
std::optional<QImage> readPictureFile(const QString& path) {
    QImageReader reader(path);
    // The extension may lie (a PNG saved as ".bmp"); the content decides.
    reader.setDecideFormatFromContent(true);
    QImage picture = reader.read();
    if (picture.isNull())
        return std::nullopt;
    return picture;
}

TPicturePage::TPicturePage(PageTarget target, QWidget* parent) : PropertyPage(std::move(target), parent) {
    setObjectName("tsPicture");
    // One pointer takes each caption label in turn, because no label is used again after it is
    // placed.
    QLabel* caption = nullptr;
    ui::place(
        this,
        {
            {"BtnLoadPic", ui::make<QPushButton>(BtnLoadPic), QStringLiteral("载入图片..."), {8, 6, 96, 24}},
            {"ePicAutoSize", ui::make<QCheckBox>(ePicAutoSize), QStringLiteral("原始大小"), {8, 40, 96, 20}},
            {"lPicX", ui::make<QLabel>(caption), QStringLiteral("左"), {130, 10}},
            {"ePicX", ui::make<QSpinBox>(ePicX), {}, {150, 6, 70, 22}},
            {"lPicY", ui::make<QLabel>(caption), QStringLiteral("上"), {238, 10}},
            {"ePicY", ui::make<QSpinBox>(ePicY), {}, {258, 6, 70, 22}},
            {"lPicWidth", ui::make<QLabel>(caption), QStringLiteral("宽"), {130, 42}},
            {"ePicWidth", ui::make<QSpinBox>(ePicWidth), {}, {150, 38, 70, 22}},
            {"lPicHeight", ui::make<QLabel>(caption), QStringLiteral("高"), {238, 42}},
            {"ePicHeight", ui::make<QSpinBox>(ePicHeight), {}, {258, 38, 70, 22}},
        });
    setPositionRange(ePicX);
    setPositionRange(ePicY);
    ePicWidth->setRange(1, 2000);
    ePicHeight->setRange(1, 2000);

    connect(BtnLoadPic, &QPushButton::clicked, this, [this] { ui::guarded([this] { loadPicture(); }); });
    connect(ePicAutoSize, &QCheckBox::toggled, this,
            [this](bool on) { ui::guarded([&] { setOwnSize(on); }); });
    // Each spin box writes one double member of the item through a member pointer. The int value
    // converts to the double exactly.
    const std::pair<QSpinBox*, double rpt::ItemBase::*> boxEdits[] = {
        {ePicX, &rpt::ItemBase::left},
        {ePicY, &rpt::ItemBase::top},
        {ePicWidth, &rpt::ItemBase::width},
        {ePicHeight, &rpt::ItemBase::height},
    };
    for (const auto& [spin, member] : boxEdits) {
        connect(spin, &QSpinBox::valueChanged, this, [this, member](int value) {
            ui::guarded([&] { writePicture([&](rpt::ItemBase& item) { item.*member = value; }); });
        });
    }
}

const rpt::ItemBase* TPicturePage::currentPicture() const {
    if (const rpt::Image* image = current<rpt::Image>())
        return image;
    // Returns null when the current item is neither kind. A picture item is tried first.
    return current<rpt::DbImage>();
}

void TPicturePage::fillControls() {
    const rpt::ItemBase* item = currentPicture();
    if (!item)
        return;
    const rpt::Image* image = current<rpt::Image>();
    // A picture field's picture comes from the rows; only a picture loads one.
    BtnLoadPic->setEnabled(image != nullptr);
    // Own size needs the loaded picture's pixel size, so the check box is off for picture fields
    // and for pictures with no data.
    ePicAutoSize->setEnabled(image && !image->png.isEmpty());
    ePicAutoSize->setChecked(item->autoSize);
    ePicX->setValue(qRound(item->left));
    ePicY->setValue(qRound(item->top));
    ePicWidth->setValue(qRound(item->width));
    ePicHeight->setValue(qRound(item->height));
}

// Its own size shows the picture as it is; otherwise it is stretched over the
// box. The box takes the picture's size, so what the designer frames is what
// prints.
void TPicturePage::setOwnSize(bool on) {
    const rpt::Image* image = current<rpt::Image>();
    if (!image || image->png.isEmpty())
        return;
    const QSize size = image->picture().size();
    write<rpt::Image>([&](rpt::Image& item) {
        item.autoSize = on;
        item.stretch = !on;
        // For example, a 320 by 200 picture with own size on gives a 320 by 200 box. Turning it
        // off stretches the picture over the box as it stands.
        if (on && !size.isEmpty()) {
            item.width = size.width();
            item.height = size.height();
        }
    });
    // fillControls sets the check box, which emits toggled and reaches this method. Skipping Fill
    // while filling keeps that call from starting another fill.
    if (!filling())
        Fill();
}

void TPicturePage::loadPicture() {
    if (!current<rpt::Image>())
        return;
    const QString path = ui::fileDialogs().openFileName({PictureFolder, picturepage::filter});
    if (path.isEmpty())
        return;
    // The folder is remembered even when the file then fails to read.
    PictureFolder = QFileInfo(path).absolutePath();
    const std::optional<QImage> picture = readPictureFile(path);
    write<rpt::Image>([&](rpt::Image& item) {
        // autoSize is set even when reading fails. The box takes the picture's size only when the
        // read succeeds.
        item.autoSize = true;
        if (!picture)
            return;
        item.setPicture(*picture);
        item.width = picture->width();
        item.height = picture->height();
    });
    Fill();
    // The message comes after Fill, so the controls already show the item as it stands.
    if (!picture)
        ui::messages().messageBox(ui::BoxKind::Info, QString(),
                                  QStringLiteral("无法载入图片文件,可能是格式不符合 !"));
}

} // namespace printing
