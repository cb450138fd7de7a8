#pragma once

#include "platform/rpt/Report.h"

// The designer's rules that need no window: what a newly placed item starts
// with, how "刷新" brings lost objects back onto their band, and the zoom
// that fits the page into the window.
namespace printing {

// The values an item of its kind starts with when the user places it; the
// item keeps its name and place.
void ApplyPlacedDefaults(rpt::Item& item);

// Brings every band and item of the report back where the user can reach it:
// a size of 0 or less becomes 5, a negative position 0, and an item lying
// beyond its band's right edge (less 3) or bottom (less 4) moves back inside
// (a shape by half its width, so a line stays on the edge). True when
// anything moved or grew.
bool RefreshGeometry(rpt::Report& report);

// round(window / report × 95) in percent, halves to the even neighbour.
int FitZoom(double windowLength, double reportLength);

} // namespace printing
