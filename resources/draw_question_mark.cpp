// Draws the picks files window's help-list button picture at build time: a white question mark on a blue disc.
// Usage: draw_question_mark <out.png>

#include "resources/picture_program.h"

namespace {
constexpr int Size = 16;
}

int main(int argc, char** argv) {
  return DrawPicture(argc, argv, "draw_question_mark", ClearPicture(Size, Size),
                     [](QPainter& p) { DrawQuestionMarkDisc(p, Size); });
}
