#pragma once

// Binds the document core's services that earlier code calls: bill numbers,
// stock look-ups, lot allocation and the bill save.
void registerDocuments();
