/*
 * Walks bracket pairs through the picks text buffer to find the tie-breaker guess. The first pair
 * is looked for from the start of the text. Each next pair is looked for after the last closing
 * mark, with square brackets tried before parentheses every time. The first pair whose trimmed
 * inside is all digits gives the guess.
 */
#include "picks/picks_guess.h"

#include <string>

#include "picks/picks_search.h"
#include "platform/richtext/picks_text_buffer.h"
#include "platform/text/strings.h"

namespace vd {

namespace {

constexpr std::size_t MostGuessDigits = 10;
constexpr long MostGuessValue = 999;
constexpr long GuessKeptLength = 3;

struct Pair {
  long Open = -1;
  long Close = -1;
  bool Found() const { return Open >= 0 && Close >= 0; }
};

Pair FindPair(vb::PicksTextBuffer& text, const char* open, const char* close, long from, bool closeAfterOpen) {
  Pair pair;
  pair.Open = text.Find(open, from);
  // The first pair looks for its closing mark from the start, not after the opening one, so "]
  // [12" gives Close before Open and an empty inside.
  if (pair.Open >= 0) pair.Close = text.Find(close, closeAfterOpen ? pair.Open + 1 : from);
  return pair;
}

Pair FirstPair(vb::PicksTextBuffer& text) {
  const Pair square = FindPair(text, "[", "]", 0, false);
  return square.Found() ? square : FindPair(text, "(", ")", 0, false);
}

Pair NextPair(vb::PicksTextBuffer& text, long after) {
  const Pair square = FindPair(text, "[", "]", after + 1, true);
  return square.Found() ? square : FindPair(text, "(", ")", after + 1, true);
}

// The guess as its cell holds it, from the digits between a pair: a value above 999 cut to its first three.
std::string GuessText(const std::string& digits) {
  const std::string value = std::to_string(std::stoll(digits));
  // "01234" gives 1234, above 999, so "123"; "007" gives "7".
  return std::stoll(digits) > MostGuessValue ? vb::Left(value, GuessKeptLength) : value;
}

std::optional<std::string> GuessIn(vb::PicksTextBuffer& text, const Pair& pair) {
  const std::string inside =
      pair.Close > pair.Open ? vb::Trim(TextAt(text, pair.Open + 1, pair.Close - pair.Open - 1)) : "";
  if (!AllDigits(inside, MostGuessDigits)) return std::nullopt;
  return GuessText(inside);
}

}  // namespace

std::optional<std::string> FindGuess(vb::PicksTextBuffer& text) {
  // Each next pair opens and closes after the last Close, so the loop ends; a pair without digits
  // is skipped rather than ending the search.
  for (Pair pair = FirstPair(text); pair.Found(); pair = NextPair(text, pair.Close))
    if (std::optional<std::string> guess = GuessIn(text, pair)) return guess;
  return std::nullopt;
}

}  // namespace vd
