#pragma once

#include <QDialog>

class QLabel;
class TSMEdit;
class QPushButton;

// The one-line input box.
class TmyInputQuery_F : public QDialog {
    Q_OBJECT
public:
    explicit TmyInputQuery_F(QWidget* parent = nullptr);

    // Prompt, starting value, byte limit (0 = none) and kind ('D' = decimal).
    void Prepare(const QString& prompt, const QString& value, int maxLength, QChar kind);

    QLabel* pCaption;
    TSMEdit* eInput;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    int BoxResult = 0;
    QChar InputKind;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void eInputKeyPress(QKeyEvent* event);
    bool exceedsMaxLength(QChar key) const;
    void btnOKClick();
    void btnCancelClick();

    int maxLength_ = 0;
    bool caretAtEndPending_ = false;
};
