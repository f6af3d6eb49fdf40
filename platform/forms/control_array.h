#pragma once
// A control array: controls of one name told apart by Index, some placed at design time, others loaded and
// unloaded while the program runs; its event handlers receive the Index of the member that raised the event.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/forms/form.h"
#include "platform/text/errors.h"
#include "platform/vb_error.h"

namespace vb {

template <class T>
class ControlArray {
public:
  // Extra arguments go to every member's constructor after the index (a menu's parent menu).
  template <class... Extra>
  ControlArray(Form& owner, std::string name, Extra... extra)
      : owner_(&owner), name_(std::move(name)) {
    make_ = [this, extra...](int index) { return std::make_unique<T>(*owner_, name_, index, extra...); };
  }

  ControlArray(const ControlArray&) = delete;
  ControlArray& operator=(const ControlArray&) = delete;

  // Places a member at design time.
  T& Add(int index) {
    if (members_.count(index)) Raise(ErrObjectLoaded);
    T& m = Insert(index);
    design_.push_back(index);
    return m;
  }
  // Loads a member at run time: it copies the lowest member's design and starts hidden (menu items stay visible).
  T& Load(int index) {
    if (members_.count(index)) Raise(ErrObjectLoaded);
    if (members_.empty()) NoSuchElement(index);
    const T& proto = *members_.begin()->second;
    T& m = Insert(index);
    m.CopyDesign(proto);
    owner_->ControlLoaded(m);
    return m;
  }
  // Only members loaded at run time can be unloaded.
  void Unload(int index) {
    auto it = members_.find(index);
    if (it == members_.end()) NoSuchElement(index);
    for (int d : design_)
      if (d == index) Raise(ErrDesignTimeControl);
    members_.erase(it);
  }

  T& operator()(int index) const {
    auto it = members_.find(index);
    if (it == members_.end()) NoSuchElement(index);
    return *it->second;
  }
  bool Exists(int index) const { return members_.count(index) != 0; }
  int LBound() const { return members_.empty() ? 0 : members_.begin()->first; }
  int UBound() const { return members_.empty() ? -1 : members_.rbegin()->first; }
  int Count() const { return static_cast<int>(members_.size()); }
  const std::string& Name() const { return name_; }

  // Wires an event of every member, present and future, to one handler that receives the member's Index first:
  // MnuFile.On(&Menu::Click, [this](int i) { MnuFile_Click(i); }).
  template <class C, class... Args>
  void On(std::function<void(Args...)> C::*event,
          std::type_identity_t<std::function<void(int, Args...)>> handler) {
    static_assert(std::is_base_of_v<C, T>, "the event must belong to the member's kind");
    auto wire = [event, handler](T& m) {
      int index = m.Index();
      static_cast<C&>(m).*event = [handler, index](Args... args) { handler(index, std::forward<Args>(args)...); };
    };
    for (auto& [i, m] : members_) wire(*m);
    wiring_.push_back(wire);
  }

  // Members in index order.
  std::vector<T*> Members() const {
    std::vector<T*> v;
    for (auto& [i, m] : members_) v.push_back(m.get());
    return v;
  }

private:
  [[noreturn]] static void NoSuchElement(int index) {
    throw VbError(ErrNoSuchElement, "Control array element '" + std::to_string(index) + "' doesn't exist");
  }
  T& Insert(int index) {
    auto m = make_(index);
    T& ref = *m;
    members_[index] = std::move(m);
    for (auto& w : wiring_) w(ref);
    return ref;
  }

  Form* owner_;
  std::string name_;
  std::function<std::unique_ptr<T>(int)> make_;
  std::map<int, std::unique_ptr<T>> members_;
  std::vector<int> design_;
  std::vector<std::function<void(T&)>> wiring_;
};

}  // namespace vb
