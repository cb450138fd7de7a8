#pragma once

// Binds the pick dialogs where earlier code calls them: the list choice and
// the history list, the date chooser and the goods in/out history.
void registerPickDialogs();
