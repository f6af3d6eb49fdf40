/*
 * Sets the captions of the grid's pop-up menus and the sizes, alignment and bold fonts of its
 * in-grid editors. The two functions are independent, and each writes straight to the window's
 * controls.
 */
#include "grid/grid_popups.h"

#include <initializer_list>

#include "app/main_window.h"
#include "app/menu_design.h"
#include "grid/week_grid_layout.h"

namespace vd {

namespace {

void Size(vb::Control& c, int width, int height) {
  c.SetWidth(width);
  c.SetHeight(height);
}

// The whole font is copied, made bold and written back, so its other settings stay.
void Embolden(vb::Control& c) {
  vb::FontSpec f = c.Font();
  f.Bold = true;
  c.SetFont(f);
}

// The alignment value both number boxes, TxtPts and TxtBreaker, are given.
constexpr int Centred = 2;

}  // namespace

void BuildGridPopups(FrmVandreth& w) {
  for (vb::Menu* title : {&w.MnuPopInfo, &w.MnuPopGames, &w.MnuPopPicks}) title->SetVisible(false);
  w.MnuPopInfo.SetCaption("Info");
  w.MnuClear.SetCaption("&Clear Column");
  w.MnuPopGames.SetCaption("Games");
  w.MnuGames.SetCaption("  &Games File  ");
  w.MnuPopPicks.SetCaption("Picks");
  // Items are set by index, and "-" gives a separator. Item 0 starts blank because the key and
  // mouse handlers caption it with a player's name.
  DesignMenuItems(w.MnuPicks, {{0, ""}, {1, "-"}, {2, "&Get Picks      "}, {3, "&View Picks"}, {4, "&Paste Picks"}, {5, "-"},
                      {6, "&Clear Column"}});
  DesignMenuItems(w.MnuPlayer, {{0, "&Edit"}, {1, "&Remove"}, {2, "-"}, {3, "&New Player"}, {4, "&Add Player"}, {5, "-"},
                       {6, "&Current Players"}, {7, "&Position Players By"}});
  DesignMenuItems(w.MnuAdd, {{0, "All &Players"}});
  DesignMenuItems(w.MnuPlayers, {{0, ""}});
}

void LayOutGridEditors(FrmVandreth& w) {
  Size(w.LstPic, 1650, 420);
  Size(w.TxtPts, 330, 285);
  w.TxtPts.SetAlignment(Centred);
  Embolden(w.TxtPts);
  // LstNum is moved into FrmGrid and hidden before it is sized.
  w.LstNum.SetContainer(&w.FrmGrid);
  w.LstNum.SetVisible(false);
  Size(w.LstNum, 1650, 420);
  // TxtBreaker is one standard column wide, matching a player's cell.
  Size(w.TxtBreaker, StandardColumnWidth, 225);
  w.TxtBreaker.SetAlignment(Centred);
  w.TxtBreaker.SetMultiLine(true);
  Embolden(w.TxtBreaker);
}

}  // namespace vd
