#pragma once
// The week grid: its layout, cell texts and scoring.

#include "grid/cell_padding.h"
#include "grid/cell_text.h"
#include "grid/week_grid_layout.h"
#include "grid/week_scoring.h"
