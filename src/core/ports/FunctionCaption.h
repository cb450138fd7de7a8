#pragma once

#include <QString>

// The caption of the current function in the main window, and the painting
// pause while a child window is built.
namespace TDBVar {

// Shows the caption without its blanks ("出    库" as "出库") and remembers it
// as the current function caption.
void SetFunctionCaption(const QString& caption);
// Shows a text without remembering it.
void ShowFunctionPanelText(const QString& text);
// Empties the panel and hides the progress bar (child windows on close).
void ClearFunctionCaption();
// Empties the panel only while it still shows the caption; hides the progress
// bar in any case.
void ClearFunctionCaptionIfEquals(const QString& caption);

// A report's caption in the panel; while a report is the only child window
// the remembered and pending captions are dropped.
void SetReportFunctionCaption(const QString& caption);

void LockMainFormRedraw();
void UnlockMainFormRedraw();

} // namespace TDBVar
