#pragma once

#include "printing/designer/SMReport/TemplateFile.h"

#include <QChar>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

namespace db {
class Dataset;
}
namespace rpt {
class Document;
}
namespace ui {
class Form;
}

// What the template component shares with the designer window and the list
// builder; one for the whole program.
struct TSMStructRecord {
    QChar StyleChar = 'R';    // the style of a new layout: 'R' list report, 'D' price tag
    bool SaveInPlace = false; // the designer's Save writes to TemplatePath without asking for a name
    QString TemplatePath;     // the template being edited or made
    QString KindTitle;        // the document kind a new layout prints as its title
};

extern TSMStructRecord TSMStruct;

class TSMReport;

// What the component asks of the designer window, registered in the form
// registry as "TQRSMEditor_F": the designer's form implements this beside
// ui::Form.
class TemplateDesigner {
  public:
    virtual ~TemplateDesigner() = default;
    // The component the window saves, opens and previews through; the window
    // keeps it alive as long as it is open.
    virtual void SetTemplateComponent(std::shared_ptr<TSMReport> component) = 0;
    // The rows the window offers as fields (the visible ones) and previews;
    // the window keeps them as long as it is open.
    virtual void SetDataSet(std::shared_ptr<db::Dataset> rows) = 0;
    // The first panel of the window's status bar.
    virtual void SetStatusText(const QString& text) = 0;
    // Puts a template's layout on the editing surface in place of what is
    // there: the surface cleared, the layout loaded as the current report, the
    // field lists refilled, the changed mark cleared and watching again, the
    // bar of add buttons shown.
    virtual void LoadLayout(const rpt::Report& layout) = 0;
    // The window's "刷新" command.
    virtual void Refresh() = 0;
};

// The one reader and writer of the users' print templates (".er"): runs a
// template over a data set into the template preview, opens the designer on
// an existing or a new template, and saves and opens templates for the
// designer, checking the rights each template's header gives.
//
// Shared by the print dialog that creates it and the designer windows it
// opens, so a designer may stay open after the dialog has closed: create it
// with std::make_shared. It keeps a copy of the rows it is given, so nobody
// pulls them from under an open designer, and the caller's current row never
// moves.
//
// The save information comes from the dialog registered as "TQRSMSave_F",
// shown modally: its "LAuthor" gets Creator as its text; after OK the header
// takes the text of "QRMemo" and "LDate" and whether "RBPublic" and "RBRead"
// are checked.
//
// Every open and save leaves FileName as it was unless it succeeded.
//
// A ".json" file is a plain layout of the report engine, as the built-in
// document layouts are kept: it opens and saves without header, rights or
// save information. One opened from the installation's layouts is saved to
// the same place under the workstation folder, which the print then reads
// first; the installed file is never written.
class TSMReport : public std::enable_shared_from_this<TSMReport> {
  public:
    // Sets TSMStruct.StyleChar to 'R' and clears TSMStruct.SaveInPlace.
    TSMReport();
    virtual ~TSMReport();
    TSMReport(const TSMReport&) = delete;
    TSMReport& operator=(const TSMReport&) = delete;

    // The layout of the template being run; only during RunTemplate.
    rpt::Report* Report = nullptr;
    // The designer window opened by EditTemplate or NewTemplate, while open.
    QPointer<ui::Form> EditorForm;
    // Written into the headers of the templates saved and compared with
    // theirs; the print dialog leaves both empty.
    QString Creator;
    QString TemplateName;
    // The template last opened or saved.
    QString FileName;
    // The component's copy of the rows its templates print.
    std::shared_ptr<db::Dataset> DataSet;

    // Takes a copy of the rows (opening the copy when the rows are closed).
    void SetDataSet(const db::Dataset& rows);
    // Opens the template in a designer window beside the caller, over a copy
    // of the rows; the style letter and the save-in-place flag go to
    // TSMStruct for the designer's New and Save. A template that cannot be
    // opened for editing opens no window and changes nothing.
    void EditTemplate(const db::Dataset& rows, const QString& fileName, QChar style, bool saveInPlace);
    // A designer window for a new layout over DataSet, maximised and modal.
    void NewTemplate();
    // Asks the save information and a file name, then writes the template
    // there; TSMStruct.TemplatePath follows. False when cancelled or not
    // written (nothing is written then). A name ending in ".json" is written
    // as a plain layout; while a plain layout is edited the save information
    // is asked only when it is saved as a template.
    virtual bool SaveTemplateAs(const rpt::Report& layout);
    // Writes the template to the file. A file that is a template keeps its
    // header (who made it and who may open it); a new file asks the save
    // information first. False when cancelled or not written.
    bool SaveTemplate(const rpt::Report& layout, const QString& fileName);
    // Whether the file is a plain layout (".json") rather than a template.
    static bool isPlainLayout(const QString& fileName);
    // The layout of a template the user chooses (or of the file named), when
    // the file is sound and its header lets this user edit it; otherwise the
    // user has been told why and nothing is returned.
    virtual std::optional<rpt::Report> OpenForEdit();
    virtual std::optional<rpt::Report> OpenForEditByName(const QString& fileName);
    // The same for printing: the read right is enough.
    virtual std::optional<rpt::Report> OpenForPrint();
    virtual std::optional<rpt::Report> OpenForPrintByName(const QString& fileName);
    // Prints the template over a copy of the rows into the template preview,
    // which shows the template's path; returns once the pages are prepared.
    void RunTemplate(const db::Dataset& rows, const QString& fileName);
    // Binds the data-bound texts of Report to DataSet.
    void BindDataFields();
    // Shows a run's prepared pages in the template preview window.
    void AttachPreview(std::shared_ptr<const rpt::Document> pages);
    // Opens the template for editing by name and puts it into EditorForm;
    // false when it was refused or there is no designer.
    bool LoadIntoEditor(const QString& fileName);

  protected:
    // Replaces the file with the bytes in one step; false when not written.
    virtual bool writeTemplateFile(const QString& path, const QByteArray& bytes);

  private:
    std::optional<rpt::Report> open(const QString& path, printing::TemplateUse use);
    // Writes the layout alone, where plain layouts go (see the class); FileName
    // follows the file written.
    bool writePlainLayout(const QString& path, const rpt::Report& layout);
    std::optional<QString> chooseFileToOpen();
    // The header the save-information dialog gives; empty when cancelled.
    std::optional<printing::TemplateHeader> askSaveInformation();
    bool write(const QString& path, const QByteArray& header, const rpt::Report& layout);
    // A designer window told about this component and the rows; null (after
    // the not-installed box) when none is registered.
    std::unique_ptr<ui::Form> createDesigner();
    void putIntoEditor(const rpt::Report& layout);
    TemplateDesigner* designer() const;
};
