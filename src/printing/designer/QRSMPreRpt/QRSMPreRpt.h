#pragma once

#include "printing/engine/Preview/PreviewWindow.h"

// The preview of a user's template run ("报表预览"): the shared preview
// commands without opening files; it asks before printing and says when the
// pages have gone to the print system. The status bar names the template.
class TQRSMPreRpt_F : public printing::PreviewWindow {
    Q_OBJECT
  public:
    explicit TQRSMPreRpt_F(QWidget* parent = nullptr);

    // A new window for one run of the template at templatePath, shown without
    // blocking; it becomes the window current() gives.
    static TQRSMPreRpt_F* Show(std::shared_ptr<const rpt::Document> document, const QString& templatePath);
    // The window of the last run, while it is open.
    static TQRSMPreRpt_F* current();

  protected:
    QString saveFileName() const override;
};
