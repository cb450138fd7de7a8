#pragma once

#include "printing/designer/QRSMEditor/PropertyPage.h"

#include <QImage>
#include <QString>

#include <optional>

class QCheckBox;
class QPushButton;
class QSpinBox;

namespace printing {

// The picture in a file, when Qt can read the file as one; none for a format
// it has no reader for (EMF, usually TIF) and for a damaged file.
std::optional<QImage> readPictureFile(const QString& path);

// The page of a picture and of a picture field: loading the picture (pictures
// only), showing it at its own size, and the box.
class TPicturePage : public PropertyPage {
    Q_OBJECT
  public:
    explicit TPicturePage(PageTarget target, QWidget* parent = nullptr);

    // Where the picture dialog starts; the folder of the last picture chosen.
    QString PictureFolder;

    QPushButton* BtnLoadPic = nullptr;
    QCheckBox* ePicAutoSize = nullptr;
    QSpinBox* ePicX = nullptr;
    QSpinBox* ePicY = nullptr;
    QSpinBox* ePicWidth = nullptr;
    QSpinBox* ePicHeight = nullptr;

  protected:
    void fillControls() override;

  private:
    void loadPicture();
    void setOwnSize(bool on);
    // Runs the change on the page's picture or picture field.
    template <class Change> void writePicture(Change change) {
        write<rpt::Image>(change);
        write<rpt::DbImage>(change);
    }
    const rpt::ItemBase* currentPicture() const;
};

} // namespace printing
