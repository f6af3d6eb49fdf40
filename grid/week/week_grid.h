#pragma once
// The week grid: its layout, cell texts and scoring.

#include "grid/week/cell_padding.h"
#include "grid/week/cell_text.h"
#include "grid/week/week_grid_layout.h"
#include "grid/week/week_scoring.h"
