// Display habits of the standard Windows controls that only the Qt face needs to be shown
// (the shared cases are in tests/support/window_cases/).
#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QTest>

#include "form/window_design.h"
#include "window_sandbox.h"

namespace routemill {
namespace {

class KeyboardTest : public WindowSandbox {
 protected:
  void SetUp() override {
    WindowSandbox::SetUp();
    // With eah=1 CheckBox2 starts enabled, which the click test below needs; without a settings
    // file it is disabled.
    WriteFile("routemill.ini", "[googleearth]\neah=1\n");
    StartUp();
    Display();
  }
};

TEST_F(KeyboardTest, DropDownListsShowTheirRowsAtTheDesignedHeight) {
  struct Case {
    const char* list;
    int visible_rows, row_height;
    bool scrolls;
  };
  const Case cases[] = {{"ColorBox1", kColorListRows.Visible, kColorListRows.Height, true},
                        {"ComboBox1", kWidthListRows.Visible, kWidthListRows.Height, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    auto* list = Find<QComboBox>(c.list);
    list->showPopup();
    QAbstractItemView* view = list->view();
    EXPECT_EQ(view->sizeHintForRow(0), c.row_height);
    EXPECT_LE(view->viewport()->height(), c.visible_rows * c.row_height + 2);
    EXPECT_GE(view->viewport()->height(), c.visible_rows * c.row_height - 2);
    EXPECT_EQ(view->verticalScrollBar()->maximum() > 0, c.scrolls);
    list->hidePopup();
  }
}

}  // namespace
}  // namespace routemill
