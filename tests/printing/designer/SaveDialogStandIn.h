#pragma once

#include "platform/ui/Form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QShowEvent>
#include <QString>
#include <QTimer>

// The save-information dialog of templates, standing in by its component
// names for the real one: it answers at once as the test set it up.
namespace savedialogstandin {

// The save-information dialog as the user leaves it.
struct SaveAnswer {
    bool save = true;
    QString description = QStringLiteral("QRMemo\n");
    QString date = QStringLiteral("2026-12-15");
    bool isPublic = true;
    bool readOnly = false;
    // Noted when shown.
    int shown = 0;
    QString author;
};

// Stands in for the save-information dialog by its component names.
class StandInSaveDialog : public ui::Form {
  public:
    explicit StandInSaveDialog(SaveAnswer& answer) : answer_(answer) {
        (new QLabel(this))->setObjectName("LAuthor");
        auto* memo = new QPlainTextEdit(answer.description, this);
        memo->setObjectName("QRMemo");
        auto* date = new QLineEdit(answer.date, this);
        date->setObjectName("LDate");
        auto* isPublic = new QRadioButton(this);
        isPublic->setObjectName("RBPublic");
        isPublic->setAutoExclusive(false);
        isPublic->setChecked(answer.isPublic);
        auto* readOnly = new QRadioButton(this);
        readOnly->setObjectName("RBRead");
        readOnly->setAutoExclusive(false);
        readOnly->setChecked(answer.readOnly);
    }

  protected:
    void showEvent(QShowEvent* event) override {
        ui::Form::showEvent(event);
        ++answer_.shown;
        answer_.author = findChild<QLabel*>("LAuthor")->text();
        QTimer::singleShot(0, this, [this] { setModalResult(answer_.save ? ui::mrOk : ui::mrCancel); });
    }

  private:
    SaveAnswer& answer_;
};

} // namespace savedialogstandin
