#include "platform/mail/html_measure.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "platform/text/utf8.h"

namespace vb {
namespace {

// Each bound alone costs the converter some tenths of a second at the most: a megabyte of text, 20,000 block tags,
// or 2,000,000 steps of nesting (2,000 elements left open one in another) or of images (2,000 in one block).
constexpr std::size_t MostBytes = 1 << 20;
constexpr std::size_t MostTags = 20'000;
constexpr std::size_t MostWork = 2'000'000;

// Blanks, which the converter may fold away, and controls.
bool IsBlankOrControl(char32_t c) {
  return c <= U' ' || (c >= 0x7F && c <= 0xA0) || c == 0x1680 || (c >= 0x2000 && c <= 0x200B) || c == 0x2028 ||
         c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ':' || c == '-' ||
         c == '_' || c == '.';
}

bool OneOf(const std::string& name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

struct Tag {
  std::string Name;  // in lower case
  bool End = false;
  bool SelfClosed = false;
};

class HtmlScan {
public:
  explicit HtmlScan(std::string_view html) : html_(html) { shape_.Bytes = html.size(); }

  HtmlShape Run() {
    while (at_ < html_.size()) {
      if (html_[at_] == '<') Markup();
      else if (html_[at_] == '&') Entity();
      else Character();
    }
    return shape_;
  }

private:
  bool Counting() const { return !lost_ && !inHead_ && rawElement_.empty() && (shows_.empty() || shows_.back()); }

  void Character() {
    const char32_t c = utf8::DecodeAt(html_, at_);
    at_ += utf8::CharLength(html_, at_);
    if (Counting() && !IsBlankOrControl(c)) ++shape_.ShownAtLeast;
  }

  // It may show as no character: counted as none.
  void Entity() {
    ++at_;
    while (at_ < html_.size() && (IsNameCharacter(html_[at_]) || html_[at_] == '#')) ++at_;
    if (at_ < html_.size() && html_[at_] == ';') ++at_;
  }

  // The converter reads a tag to its '>' outside quotes, so a quote that it would not take as one only makes the
  // scan take more as markup.
  std::size_t TagEnd(std::size_t from) const {
    char quote = 0;
    for (std::size_t i = from; i < html_.size(); ++i) {
      if (quote) {
        if (html_[i] == quote) quote = 0;
      } else if (html_[i] == '"' || html_[i] == '\'') {
        quote = html_[i];
      } else if (html_[i] == '>') {
        return i + 1;
      }
    }
    return html_.size();
  }

  void Markup() {
    std::size_t from = at_ + 1;
    while (from < html_.size() && IsBlank(html_[from])) ++from;
    if (html_.substr(from, 3) == "!--") {
      const std::size_t end = html_.find("-->", from + 3);
      at_ = end == std::string_view::npos ? html_.size() : end + 3;
      return;
    }
    const std::size_t end = TagEnd(from);
    const bool declaration = from < html_.size() && (html_[from] == '!' || html_[from] == '?');
    const Tag tag = Read(html_.substr(from, end - from));
    at_ = end;
    if (declaration) return;
    ++shape_.Tags;
    if (tag.End) Closed(tag.Name);
    else Opened(tag);
  }

  static Tag Read(std::string_view inside) {
    Tag tag;
    std::size_t i = 0;
    if (i < inside.size() && inside[i] == '/') {
      tag.End = true;
      ++i;
    }
    for (; i < inside.size() && IsNameCharacter(inside[i]); ++i)
      tag.Name += static_cast<char>(inside[i] >= 'A' && inside[i] <= 'Z' ? inside[i] - 'A' + 'a' : inside[i]);
    // "<br/>" or "<br />", not the end of an unquoted value such as href=/a/.
    const std::size_t slash = inside.size() >= 2 ? inside.size() - 2 : std::string_view::npos;
    tag.SelfClosed = inside.ends_with("/>") && slash >= i && (slash == i || IsBlank(inside[slash - 1]));
    return tag;
  }

  // Once out of bounds the elements are no longer followed, which keeps the scan linear.
  bool Following() const { return ConvertsQuickly(shape_); }

  void Opened(const Tag& tag) {
    if (!rawElement_.empty()) lost_ = true;  // a tag inside a style sheet, script or title
    if (!tag.SelfClosed && tag.Name == "head") inHead_ = true;
    if (!tag.SelfClosed && tag.Name == "body") inHead_ = false;
    if (!tag.SelfClosed && OneOf(tag.Name, {"title", "style", "script"})) rawElement_ = tag.Name;
    if (!Following()) return;
    if (tag.Name == "img") shape_.Work += images_++;
    if (tag.SelfClosed || OneOf(tag.Name, {"br", "hr", "meta", "img"})) return;
    shape_.Work += open_.size();
    open_.push_back(tag.Name);
    shows_.push_back(ShowsItsText(tag.Name));
  }

  // Text in a table's frame (in the table, a row or a row group, but in no cell) the converter drops; a cell's or a
  // caption's text shows, and the text of any other element as its parent's does.
  bool ShowsItsText(const std::string& name) const {
    if (OneOf(name, {"td", "th", "caption"})) return true;
    if (OneOf(name, {"table", "tr", "thead", "tbody", "tfoot", "colgroup"})) return false;
    return shows_.empty() || shows_.back();
  }

  void Closed(const std::string& name) {
    if (!rawElement_.empty() && name != rawElement_) lost_ = true;
    if (name == rawElement_) rawElement_.clear();
    if (!Following()) return;
    const auto match = std::find(open_.rbegin(), open_.rend(), name);
    if (match == open_.rend()) return;
    open_.erase(std::next(match).base(), open_.end());
    shows_.resize(open_.size());
  }

  std::string_view html_;
  std::size_t at_ = 0;
  HtmlShape shape_;
  std::vector<std::string> open_;
  std::vector<bool> shows_;  // for each open element, whether the text right inside it shows
  std::size_t images_ = 0;
  std::string rawElement_;
  bool inHead_ = false;  // until the body starts: text after a closed head may still be taken as the head's
  bool lost_ = false;
};

}  // namespace

HtmlShape ShapeOf(std::string_view html) { return HtmlScan(html).Run(); }

bool ConvertsQuickly(const HtmlShape& shape) {
  return shape.Bytes <= MostBytes && shape.Tags <= MostTags && shape.Work <= MostWork;
}

}  // namespace vb
