#pragma once

#include "platform/ui/Form.h"

class QFrame;
class QLabel;

// The splash shown while the program connects.
class TStartBmp_F : public ui::Form {
    Q_OBJECT
  public:
    explicit TStartBmp_F(QWidget* parent = nullptr);
    ~TStartBmp_F() override;

    // Prepares the splash for the product; reads the database kind from the
    // workstation folder's APara.ini, takes "start.jpg" from the resources when
    // there is one, and stores the computer name in TrSetup.
    void FormCreate(const QString& programFolder, const QString& productCode);

    static QColor designColor();
    static constexpr int designNameLeft = 40;

    QFrame* pBack;
    QLabel* Image1;
    QLabel* Image2;
    QLabel* lSysName;
    QLabel* lWebSite;
    QLabel* lCompany;
    // What start-up is doing (StartupProgress.h).
    QLabel* lStep;
};

// The system-name label's left edge: centred by its width, then moved left by
// 6 for captions under 18 GBK bytes and by 5 for longer ones; an 18-byte
// caption keeps its design position.
int SplashCaptionLeft(int formWidth, int labelWidth, int captionBytes, int designLeft);
