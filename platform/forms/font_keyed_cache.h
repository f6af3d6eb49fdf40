#pragma once
// Values that hold for one font as one host measures it, each made once: another font, another host or a full cache
// starts the cache over.

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>

#include "platform/forms/control.h"
#include "platform/forms/host.h"

namespace vb {

template <class Key, class Value, class Hash = std::hash<Key>>
class FontKeyedCache {
public:
  explicit FontKeyedCache(std::size_t most) : most_(most) {}

  // The value kept for `key` in `font`, made by `make()` when there is none; a `make` that throws keeps nothing.
  template <class Make>
  Value& Get(const Key& key, const FontSpec& font, Make&& make) {
    StartOverUnlessFor(font);
    if (auto at = values_.find(key); at != values_.end()) return at->second;
    return values_.emplace(key, std::forward<Make>(make)()).first->second;
  }

private:
  void StartOverUnlessFor(const FontSpec& font) {
    const Host* current = &host();
    if (font == font_ && current == host_ && values_.size() < most_) return;
    values_.clear();
    font_ = font;
    host_ = current;
  }

  std::size_t most_;
  FontSpec font_;
  const Host* host_ = nullptr;
  std::unordered_map<Key, Value, Hash> values_;
};

}  // namespace vb
