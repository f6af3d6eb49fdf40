#pragma once
// One axis of the grid, columns or rows: where an item stands, which item lies under a coordinate, and how far the
// scrolled items may go. `size(k)` is item k's width or height; the fixed items stand first and never scroll.

#include <algorithm>

namespace vb::flex {

// Position of item i along one axis: the fixed items first, then the scrolled ones from `first`.
template <class Size>
int Position(int i, int fixed, int first, Size size) {
  int pos = 0;
  if (i < fixed) {
    for (int k = 0; k < i; ++k) pos += size(k);
    return pos;
  }
  for (int k = 0; k < fixed; ++k) pos += size(k);
  if (i >= first)
    for (int k = first; k < i; ++k) pos += size(k);
  else
    for (int k = i; k < first; ++k) pos -= size(k);
  return pos;
}

// The item under coordinate v, or -1 past the last one. On a border the later item counts.
template <class Size>
int ItemAt(int v, int count, int fixed, int first, Size size) {
  if (v < 0) return -1;
  int pos = 0;
  auto probe = [&](int k) {
    const int s = size(k);
    if (s > 0 && v < pos + s) return true;
    pos += s;
    return false;
  };
  for (int k = 0; k < fixed; ++k)
    if (probe(k)) return k;
  for (int k = first; k < count; ++k)
    if (probe(k)) return k;
  return -1;
}

// The last first-scrolled item that still leaves no empty space after the last item.
template <class Size>
int MaxFirst(int count, int fixed, int client, Size size) {
  int avail = client;
  for (int k = 0; k < fixed; ++k) avail -= size(k);
  int tail = 0;
  for (int k = count - 1; k >= fixed; --k) {
    tail += size(k);
    if (tail > avail) return std::min(k + 1, count - 1);
  }
  return fixed;
}

// The first-scrolled item that shows item i whole at the far edge (or at the near edge when too big).
template <class Size>
int FirstShowing(int i, int fixed, int client, Size size) {
  int avail = client;
  for (int k = 0; k < fixed; ++k) avail -= size(k);
  int first = i, used = size(i);
  while (first - 1 >= fixed && used + size(first - 1) <= avail) used += size(--first);
  return first;
}

}  // namespace vb::flex
