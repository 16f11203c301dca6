// The shared window cases driven through Qt: the Qt window and About box on the form, keys and
// clicks as QTest delivers them.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTextDocument>

#include "form/window_design.h"
#include "support/window_driver.h"
#include "ui/about_box.h"
#include "ui/ansi_text.h"
#include "ui/sdi_app_window.h"

namespace routemill {
namespace {

// The position of an entry is the numeric value of the TKey it answers for. QtKey indexes the
// table without a range check, so a new TKey value needs its entry here at the same position.
constexpr Qt::Key kQtKeys[] = {Qt::Key_Tab,   Qt::Key_Return, Qt::Key_Escape,   Qt::Key_Left,
                               Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Home,
                               Qt::Key_End,   Qt::Key_PageUp, Qt::Key_Backspace};

Qt::Key QtKey(TKey key) { return kQtKeys[static_cast<int>(key)]; }

TPlace PlaceOf(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

// The caption lives in a different property for each kind of control, so the kind is found by
// trial casts. A list answers with its current entry, and a control of another kind gives an empty
// text.
QString CaptionOf(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
  if (const auto* group = qobject_cast<const QGroupBox*>(&control)) return group->title();
  if (const auto* list = qobject_cast<const QComboBox*>(&control)) return list->currentText();
  return {};
}

// Renders the widget with its children, so nothing is read from the screen. The format follows
// from the suffix of the file name. False means that the picture came out null or could not be
// written; mkpath succeeds when the folder is already there.
bool SavePicture(QWidget& window, const std::string& file) {
  const QString folder = QStringLiteral(ROUTEMILL_BUILD_DIR "/screenshots");
  QDir().mkpath(folder);
  const QPixmap picture = window.grab();
  return !picture.isNull() &&
         picture.save(folder + QLatin1Char('/') + QString::fromStdString(file));
}

class TQtWindowDriver : public TWindowDriver {
 public:
  explicit TQtWindowDriver(TSDIAppForm& form) : window_(form, about_box_) {}
  // The body runs before the members are destroyed, so both windows still exist when they are
  // closed.
  ~TQtWindowDriver() override { QApplication::closeAllWindows(); }

  TFormEvents& Events() override { return window_; }
  void Display() override {
    window_.ShowCentred();
    // QApplication::focusWidget() is null while no window of the program is active, and Press and
    // Type send their keys to that widget.
    QApplication::setActiveWindow(&window_);
  }
  // Replaces only the family: the point size stays that of the design, so layouts with different
  // fonts remain comparable.
  void UseFontFamily(const char* family) override {
    window_.UseFont(QFont(QString::fromUtf8(family), MainWindowDesign().FontPoints));
  }

  bool Has(const char* name) const override { return Find(name) != nullptr; }
  void Focus(const char* name) override { Find(name)->setFocus(); }
  // The focus may sit on an inner widget that has no name in the design, so the search climbs
  // through the parents to the first one that has. Empty when nothing has the focus or no ancestor
  // is a designed control.
  std::string FocusName() const override {
    for (QWidget* focus = QApplication::focusWidget(); focus; focus = focus->parentWidget()) {
      if (FindComponent(MainWindowDesign(), focus->objectName().toStdString()))
        return focus->objectName().toStdString();
    }
    return {};
  }
  // Keys go to the open list while one is open, else to the focused control.
  void Press(TKey key) override {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      // The popup is a window of its own. Sending the key to its window handle lets Qt pass it on
      // inside the popup as it does with real input.
      QTest::keyClick(popup->windowHandle(), QtKey(key));
    } else {
      QTest::keyClick(QApplication::focusWidget(), QtKey(key));
    }
  }
  void Type(const std::string& characters) override {
    for (const char character : characters) {
      // Asked anew for each character, because the one before may have opened or closed a list.
      if (QWidget* popup = QApplication::activePopupWidget()) {
        QTest::keyClick(popup->windowHandle(), character);
      } else {
        QTest::keyClick(QApplication::focusWidget(), character);
      }
    }
  }
  void Click(const char* name, int x, int y) override {
    QWidget* control = Find(name);
    // Negative coordinates count from the right or bottom edge: in a control 75 wide, x = -4
    // clicks at 71, and -1 is the last pixel.
    const QPoint point(x >= 0 ? x : control->width() + x, y >= 0 ? y : control->height() + y);
    QTest::mouseClick(control, Qt::LeftButton, {}, point);
  }
  void ChooseFromList(const char* name, int index) override {
    auto* list = Find<QComboBox>(name);
    // The list must be open before its geometry is asked for, and making the item current scrolls
    // it into view. Only then does visualRect give a spot that can be clicked. That rectangle is
    // in viewport coordinates, so the click goes to the viewport and not to the view.
    list->showPopup();
    const QModelIndex item = list->model()->index(index, 0);
    list->view()->setCurrentIndex(item);
    const QPoint centre = list->view()->visualRect(item).center();
    QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, {}, centre);
  }
  void CloseList(const char* name) override { Find<QComboBox>(name)->hidePopup(); }
  void SelectAll(const char* name) override { LineEdit(name)->selectAll(); }
  void CloseWindow() override { window_.close(); }

  std::string Text(const char* name) const override {
    if (auto* memo = Find<QPlainTextEdit>(name)) {
      // The raw text keeps non-breaking spaces, which toPlainText would turn into plain ones. It
      // separates paragraphs by U+2029, so two lines "a" and "b" come back as "a\r\nb".
      QString text = memo->document()->toRawText();
      text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
      return ToAnsi(text);
    }
    return ToAnsi(LineEdit(name)->text());
  }
  // Captions come back in UTF-8, unlike Text, which answers in the locale's character set.
  std::string Caption(const char* name) const override {
    return CaptionOf(*Find(name)).toStdString();
  }
  bool Enabled(const char* name) const override { return Find(name)->isEnabled(); }
  // Tests the control's own hidden state and not whether it can be seen: a control that was not
  // hidden itself counts as shown even while its window or panel is not visible.
  bool Shown(const char* name) const override { return !Find(name)->isHidden(); }
  bool Checked(const char* name) const override { return Find<QAbstractButton>(name)->isChecked(); }
  // The typed lookup gives null when the name belongs to no slider, and then the name is taken for
  // a list. A list with nothing selected answers -1.
  int Value(const char* name) const override {
    if (auto* slider = Find<QSlider>(name)) return slider->value();
    return Find<QComboBox>(name)->currentIndex();
  }
  bool ListDropped(const char* name) const override {
    return Find<QComboBox>(name)->view()->isVisible();
  }
  TPlace Place(const char* name) const override { return PlaceOf(Find(name)->geometry()); }
  int OpenListWidth(const char* name) const override {
    auto* list = Find<QComboBox>(name);
    // The view gets its final width when the popup is laid out, so the list is opened for the
    // measurement and closed again. The viewport leaves out the frame and any scroll bar.
    list->showPopup();
    const int width = list->view()->viewport()->width();
    list->hidePopup();
    return width;
  }
  TPlace CaptionExtent(const char* name) const override {
    const QWidget* control = Find(name);
    // Measured from the control's font and not from its size, so a test can compare what the
    // caption needs with the room it has.
    const QFontMetrics metrics = control->fontMetrics();
    return {0, 0, metrics.horizontalAdvance(CaptionOf(*control)), metrics.height()};
  }
  // A line edit scrolls to show its cursor.
  int FirstVisibleCharacter(const char* name) const override {
    // The cursor position stands in for the scroll position: 0 means that the cursor, and so the
    // start of the text, is in view.
    return LineEdit(name)->cursorPosition();
  }

  bool AboutShown() const override { return about_box_.isVisible(); }
  // The window system activates the raised box after the call that raised it.
  bool AboutInFront() const override {
    QCoreApplication::processEvents();
    return QApplication::activeWindow() == &about_box_;
  }
  int AboutBoxesShown() const override {
    int shown = 0;
    // Matching by object name among all top-level windows also counts a second box, which a look
    // at about_box_ alone would miss.
    for (const QWidget* top : QApplication::topLevelWidgets())
      shown += top->isVisible() && top->objectName() == about_box_.objectName() ? 1 : 0;
    return shown;
  }
  std::string AboutFocusName() const override {
    // This is the focus within the box, which it keeps even while another window is active.
    const QWidget* focus = about_box_.focusWidget();
    return focus ? focus->objectName().toStdString() : std::string();
  }
  std::string AboutTitle() const override { return about_box_.windowTitle().toStdString(); }
  TPlace AboutClientArea() const override { return PlaceOf(about_box_.rect()); }
  std::string AboutParent(const char* name) const override {
    return AboutFind(name)->parentWidget()->objectName().toStdString();
  }
  std::string AboutCaption(const char* name) const override {
    return CaptionOf(*AboutFind(name)).toStdString();
  }
  TPlace AboutPlace(const char* name) const override {
    return PlaceOf(AboutFind(name)->geometry());
  }
  int AboutTextSize(const char* name) const override {
    // fontInfo describes the font really in use. The pixel size of the requested font is -1 when
    // it was set in points.
    return AboutFind(name)->fontInfo().pixelSize();
  }
  bool AboutTextFits(const char* name) const override {
    const QWidget* control = AboutFind(name);
    const auto* label = qobject_cast<const QLabel*>(control);
    // A wrapping label has a fixed width, so its height decides: text that needs 45 pixels at that
    // width fits a label 48 high. Other controls hold one line, for which the width decides.
    if (label && label->wordWrap()) return label->heightForWidth(label->width()) <= label->height();
    return control->fontMetrics().horizontalAdvance(CaptionOf(*control)) <= control->width();
  }
  bool AboutHasIcon() const override {
    return !static_cast<QLabel*>(AboutFind(kAboutIcon))->pixmap().isNull();
  }
  // Only the position is filled in; width and height are 0. It is the same pair of coordinates
  // that MoveAbout sets.
  TPlace AboutFrame() const override { return {about_box_.x(), about_box_.y(), 0, 0}; }
  void MoveAbout(int left, int top) override { about_box_.move(left, top); }
  void MinimiseAbout() override { about_box_.showMinimized(); }
  bool AboutMinimised() const override { return about_box_.isMinimized(); }
  void PressInAbout(TKey key) override { QTest::keyClick(about_box_.focusWidget(), QtKey(key)); }
  void ClickAboutOk() override { static_cast<QPushButton*>(AboutFind(kAboutOkButton))->click(); }
  void CloseAbout() override { about_box_.close(); }

  bool SaveWindowPicture(const std::string& file) override { return SavePicture(window_, file); }
  bool SaveAboutPicture(const std::string& file) override { return SavePicture(about_box_, file); }
  bool SaveListPicture(const char* name, const std::string& file) override {
    auto* list = Find<QComboBox>(name);
    list->showPopup();
    // The picture is of the popup's own window, not just the view in it, and must be taken before
    // the list is hidden.
    const bool saved = SavePicture(*list->view()->window(), file);
    list->hidePopup();
    return saved;
  }

 private:
  template <typename Control = QWidget>
  Control* Find(const char* name) const {
    // Null when no control has this name and type. Has, Value, Text and LineEdit use that to tell
    // the kinds apart; the other callers need a name that exists.
    return window_.findChild<Control*>(QString::fromLatin1(name));
  }
  QWidget* AboutFind(const char* name) const {
    return about_box_.findChild<QWidget*>(QString::fromLatin1(name));
  }
  QLineEdit* LineEdit(const char* name) const {
    // An editable list holds its text in an inner line edit, so lists are tried first. For a list
    // that cannot be edited the result is null.
    if (auto* list = Find<QComboBox>(name)) return list->lineEdit();
    return Find<QLineEdit>(name);
  }

  // Must stay declared before window_, which is constructed with a reference to it and is
  // destroyed first.
  TAboutBox about_box_;
  TSDIAppWindow window_;
};

}  // namespace

std::unique_ptr<TWindowDriver> MakeWindowDriver(TSDIAppForm& form) {
  return std::make_unique<TQtWindowDriver>(form);
}

}  // namespace routemill
