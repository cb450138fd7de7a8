/*
 * Gives each parameter-dialog test a workstation whose APara.ini holds empty Hold, LocalPara and
 * Prn sections, plus a global TSysPara loaded for the kestrix product. TSysPara is reset when the
 * test ends. load switches products mid-test: it clears TSysPara, forgets the APara file, sets the
 * product code, reloads, and then forces ViewBatch_No on. The helpers read back what OK committed
 * to sPaEx or to LocalPara, and set ticks and lists of a TsPara_F by their object names.
 */
#pragma once

#include "core/controls/SMEdit.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/startup/SystemParameters.h"
#include "core/workstation/Settings.h"
#include "shell/sPara/sPara.h"
#include "support/ServicesFixture.h"

#include <QCheckBox>
#include <QComboBox>

#include <memory>

// A workstation with an APara.ini on a new database whose parameters are
// loaded for the product; every drug product has the compulsory batch-number
// switch on, so OK goes through.
class ParaFixture : public ServicesFixture {
  protected:
    ParaFixture() {
        ws.write("APara.ini", "[Hold]\n[LocalPara]\n[Prn]\n");
        load("kestrix");
    }
    ~ParaFixture() override { TSysPara = TSysParaRecord(); }

    void load(const QString& productCode) {
        TSysPara = TSysParaRecord();
        // The APara file is forgotten before loading, so the parameters are read from the file as
        // it is now and not as an earlier load saw it.
        TDBVar::ForgetAParaFile();
        TrSetup.ProductCode = productCode;
        TDBVar::LoadSystemParameters();
        TSysPara.ViewBatch_No = "Y";
    }
    QString stored(const QString& key) {
        return committedText("select Para_Name from sPaEx where Para_ID='" + key + "'");
    }
    QString localPara(const QString& key) {
        // Forgets the file again so a value the dialog has just written is read back from disk.
        TDBVar::ForgetAParaFile();
        QString value;
        TDBVar::ReadAParaValue("LocalPara", key, "", value);
        return value;
    }
    static void check(TsPara_F& form, const char* name, bool on) { form.tick(name)->setChecked(on); }
    static bool ticked(TsPara_F& form, const char* name) { return form.tick(name)->isChecked(); }
    static void pick(TsPara_F& form, const char* name, const QString& text) {
        QComboBox* box = form.list(name);
        // findText gives -1 for an unlisted text, which clears the selection. An editable list
        // then also gets the text typed into it, so blanks or unlisted values still reach the
        // form.
        box->setCurrentIndex(box->findText(text));
        if (box->isEditable())
            box->setEditText(text);
    }
    std::unique_ptr<TsPara_F> open() { return std::make_unique<TsPara_F>(); }
};
