#include "platform/forms/label.h"

#include <algorithm>

#include "platform/forms/host.h"

namespace vb {

void Label::SetCaption(const std::string& c) { SetProperty(caption_, c, Property::Caption); }

void Label::SetAutoSize(bool on) { SetProperty(autoSize_, on, Property::AutoSize); }

void Label::SetAlignment(int a) { SetProperty(alignment_, a, Property::Alignment); }

void Label::SetBackStyle(int s) { SetProperty(backStyle_, s, Property::BackStyle); }

void Label::SetBorderStyle(int s) { SetProperty(borderStyle_, s, Property::BorderStyle); }

void Label::SetWordWrap(bool on) { SetProperty(wordWrap_, on, Property::WordWrap); }

void Label::PropertyWasSet(Property property) {
  if (property == Property::Caption || property == Property::Font || property == Property::AutoSize) FitToCaption();
}

namespace {

// Each word goes with the blank before it; a word that would pass the width starts a new line without that
// blank. Blanks alone never wrap, as trailing blanks do not.
int ParagraphLines(const std::string& paragraph, int width, const FontSpec& font) {
  int lines = 1;
  std::string line;
  std::size_t at = 0;
  while (at < paragraph.size()) {
    std::size_t next = paragraph.find(' ', at + 1);
    if (next == std::string::npos) next = paragraph.size();
    const std::string word = paragraph.substr(at, next - at);
    const std::size_t letters = word.find_first_not_of(' ');
    if (letters != std::string::npos && !line.empty() && host().TextWidth(line + word, font) > width) {
      ++lines;
      line = word.substr(letters);
    } else {
      line += word;
    }
    at = next;
  }
  return lines;
}

int WrappedLines(const std::string& caption, int width, const FontSpec& font) {
  int lines = 0;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = std::min(caption.find('\n', start), caption.size());
    lines += ParagraphLines(caption.substr(start, end - start), width, font);
    if (end >= caption.size()) return lines;
    start = end + 1;
  }
}

}  // namespace

// An auto-sized label is as wide as its caption measured in its own font (programs measure texts that way); one
// that wraps keeps its width and grows by its lines, its border included.
void Label::FitToCaption() {
  if (!autoSize_) return;
  const std::string text = caption_.empty() ? std::string(" ") : caption_;
  if (!wordWrap_) {
    Move(Left(), Top(), host().TextWidth(caption_, Font()), host().TextHeight(text, Font()));
    return;
  }
  const int border = borderStyle_ == 1 ? static_cast<int>(2 * host().TwipsPerPixelY()) : 0;
  const int lines = WrappedLines(caption_, Width() - border, Font());
  Move(Left(), Top(), Width(), lines * host().TextHeight(" ", Font()) + border);
}

void Label::CopyDesign(const Control& from) {
  Control::CopyDesign(from);
  if (auto* l = dynamic_cast<const Label*>(&from)) {
    caption_ = l->caption_;
    autoSize_ = l->autoSize_;
    alignment_ = l->alignment_;
    backStyle_ = l->backStyle_;
    borderStyle_ = l->borderStyle_;
    wordWrap_ = l->wordWrap_;
  }
}

}  // namespace vb
