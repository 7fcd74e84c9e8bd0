// The draw grid as assistive technologies see it: a table of cells (a list when it has one row or column),
// each cell with its row, column and the name the grid's owner gives it.
#pragma once

// Makes every draw grid answer through that interface; once is enough, later calls do nothing.
void InstallDrawGridAccessibility();
