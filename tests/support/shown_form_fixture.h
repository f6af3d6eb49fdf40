#pragma once
// A test's own window shown through its real Qt face offscreen, with its controls' widgets at hand.

#include <QTest>

#include "platform/qt/form_face.h"
#include "tests/support/forms_fixture.h"

namespace vb::test {

template <class Window>
class ShownFormTest : public FormsTest {
protected:
  void SetUp() override {
    w.Show();
    face = qt::FormFace::Find(w);
    ASSERT_NE(face, nullptr);
    QTest::qWait(10);
  }
  template <class T>
  T* WidgetOf(const Control& c) {
    return dynamic_cast<T*>(face->WidgetOf(c));
  }
  Window w;
  qt::FormFace* face = nullptr;
};

}  // namespace vb::test
