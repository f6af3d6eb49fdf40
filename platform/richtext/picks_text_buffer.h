#pragma once
// The hidden rich text box used as a plain-text buffer: a file's text loaded, searched ignoring case and edited
// through the selection. Positions are 0-based character indexes; every line break reads as CR LF, two characters,
// as the rich text box gives it.

#include <string>
#include <string_view>

#include "platform/text/folded_text.h"
#include "platform/text/indexed_text.h"

namespace vb {

class PicksTextBuffer {
public:
  // The file as plain text (UTF-8 when valid, else Windows-1252). Errors: 53, 76, 70, 75 as ReadTextFile's.
  void LoadFile(std::string_view path);
  // The text as it stands, UTF-8. Errors as WriteTextFile's.
  void SaveFile(std::string_view path) const;

  const std::string& Text() const { return text_.Bytes(); }
  // The character at `at`, which lies inside the text.
  char32_t At(long at) const { return text_.At(static_cast<std::size_t>(at)); }
  // The selection goes to the start, empty.
  void SetText(std::string_view text);
  long Length() const { return static_cast<long>(text_.Length()); }

  // The first hit of `what` from character `start` on, ignoring case: anywhere, or as a whole word (letters and
  // digits are word characters, anything else a boundary). The hit becomes the selection and its position is
  // returned; -1 when there is none (the selection stays). An empty `what` is never found.
  long Find(std::string_view what, long start = 0, bool wholeWord = false);
  // The same with `what` made ready once (Needle) for a text searched many times.
  long Find(const FoldedPart& needle, long start = 0, bool wholeWord = false);
  // The first hit that is a whole word, else the first hit anywhere; -1 when there is none. As Find, in one walk.
  long FindWordElseAnywhere(const FoldedPart& needle);
  // Characters [at, at + length) make a whole word: no word character stands on either side.
  bool IsWordAt(long at, long length) const {
    return IsWholeWord(static_cast<std::size_t>(at), static_cast<std::size_t>(length));
  }
  // `what` as Find looks for it: its line breaks as CR LF, in lower case.
  static FoldedPart Needle(std::string_view what);

  // `what`, as it is, stands wholly inside characters [start, start + length), ignoring case, as InStr finds it in
  // their text: an empty `what` stands in any run of one character or more. The selection stays.
  bool Holds(const FoldedPart& what, long start, long length) const;

  long SelStart() const { return selStart_; }
  // Clamped to the text; the selection becomes empty.
  void SetSelStart(long start);
  long SelLength() const { return selLength_; }
  // Clamped to the end of the text.
  void SetSelLength(long length);
  std::string SelText() const;
  // Characters [start, start + length), clamped to the text, read without touching the selection.
  std::string_view Chars(long start, long length) const;
  // Replaces the selection; afterwards the caret stands after the new text.
  void SetSelText(std::string_view text);

private:
  struct Hit {
    long At;  // -1: none
    long Length;
  };

  bool IsWholeWord(std::size_t at, std::size_t length) const;
  Hit Look(const FoldedPart& needle, long start, bool wholeWord) const;
  long Select(const Hit& hit);

  IndexedText text_;
  FoldedText folded_;  // text_ in lower case, searched by its bytes
  long selStart_ = 0;
  long selLength_ = 0;
};

}  // namespace vb
