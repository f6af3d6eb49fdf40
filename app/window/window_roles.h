#pragma once
// A view of the main window through several of its roles, for a routine that works on more than one: made from the
// window or from any view that holds those roles. A role's members are the window's own, so a view is a handle,
// cheap to copy and passed by value.

namespace vd {

template <class... Roles>
struct WindowRoles : Roles... {
  template <class Window>
  WindowRoles(const Window& w) : Roles(static_cast<const Roles&>(w))... {}  // NOLINT(google-explicit-constructor)
  // From roles handed over one by one.
  explicit WindowRoles(const Roles&... roles) : Roles(roles)... {}
};

}  // namespace vd
