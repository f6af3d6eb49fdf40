#pragma once
// GMime objects owned for a scope, and the library started once before its first use. For the .cpp files that work
// with GMime itself; it is no part of the mail text's interface.

#include <gmime/gmime.h>

#include <memory>

namespace vb::gmime {

struct Unref {
  void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T>
using Owned = std::unique_ptr<T, Unref>;

inline void Start() {
  static const bool started = [] {
    g_mime_init();
    return true;
  }();
  (void)started;
}

}  // namespace vb::gmime
