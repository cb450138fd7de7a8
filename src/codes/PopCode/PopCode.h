#pragma once

struct PopupRequest;

// Shows the code popup (codePopup) or the list popup over the request's
// statement, modally, and hands the chosen row back in TCodeResult.
bool RunPopCode(bool codePopup, const PopupRequest& request);
