/*
 * Lower-cases ASCII letters only; any byte outside A to Z, UTF-8 sequences included, is left
 * unchanged.
 */
#include "platform/dao/name_fold.h"

namespace vb::dao {

void FoldNameInPlace(std::string& name) {
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

std::string FoldName(std::string name) {
  FoldNameInPlace(name);
  return name;
}

}  // namespace vb::dao
