/*
 * Fills the list from the colour table, keeps each entry's value as its item data and lets the
 * custom entry take a colour from the dialog. The list index doubles as the table index, so both
 * must stay in the same order. The dialog opens on Enter at the custom entry or when that entry is
 * picked from the open list; reaching it by arrow key or wheel just selects it.
 */
#include "ui/color_box.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

#include "ui/color_entries.h"
#include "ui/user_dialogs.h"

namespace routemill {
namespace {

// Red sits in the lowest byte: a resolved value of 0x0080FF gives red 255, green 128, blue 0.
QColor QColorOfValue(std::int32_t value) {
  const std::uint32_t rgb = ResolvedRgb(value);
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

std::int32_t ValueOfQColor(const QColor& color) {
  return color.red() + 256 * color.green() + 65536 * color.blue();
}

QIcon Swatch(std::int32_t value, const QSize& size) {
  QPixmap pixmap(size);
  pixmap.fill(QColorOfValue(value));
  QPainter painter(&pixmap);
  painter.setPen(Qt::black);
  painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
  return QIcon(pixmap);
}

}  // namespace

TColorBox::TColorBox(TUserDialogs& dialogs, QWidget* parent)
    : QComboBox(parent), dialogs_(dialogs) {
  setEditable(false);
  for (const TColorEntry& entry : ColorEntries()) {
    addItem(Swatch(entry.Value, iconSize()), QString::fromUtf8(entry.Name), entry.Value);
  }
  setMaxVisibleItems(8);
  connect(this, &QComboBox::activated, this, &TColorBox::EntryActivated);
}

std::int32_t TColorBox::ColorValue() const {
  return currentIndex() < 0 ? 0 : currentData().toInt();
}

void TColorBox::SelectColorValue(std::int32_t value) {
  const int entry = ColorEntryOfValue(value);
  if (entry == kCustomColorEntry) SetCustomValue(value);
  // This emits no activated signal, so selecting a colour from code opens no dialog.
  setCurrentIndex(entry);
}

void TColorBox::showPopup() {
  closing_popup_ = false;
  QComboBox::showPopup();
}

void TColorBox::hidePopup() {
  closing_popup_ = true;
  QComboBox::hidePopup();
}

void TColorBox::keyPressEvent(QKeyEvent* event) {
  // A list closed without a choice leaves the flag set; clearing it here keeps this key from
  // passing as a choice from the list.
  closing_popup_ = false;
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && currentIndex() == kCustomColorEntry) {
    ChooseCustomColor();
    event->accept();
    return;
  }
  QComboBox::keyPressEvent(event);
}

void TColorBox::wheelEvent(QWheelEvent* event) {
  closing_popup_ = false;
  QComboBox::wheelEvent(event);
}

void TColorBox::EntryActivated(int index) {
  const bool from_list = closing_popup_;
  closing_popup_ = false;
  if (from_list && index == kCustomColorEntry) ChooseCustomColor();
}

void TColorBox::ChooseCustomColor() {
  const auto chosen =
      dialogs_.ChooseColor(this, QColorOfValue(itemData(kCustomColorEntry).toInt()));
  // Cancelling the dialog keeps the old custom colour, but the custom entry is selected either
  // way.
  if (chosen) SetCustomValue(ValueOfQColor(*chosen));
  setCurrentIndex(kCustomColorEntry);
}

void TColorBox::SetCustomValue(std::int32_t value) {
  setItemData(kCustomColorEntry, value);
  setItemIcon(kCustomColorEntry, Swatch(value, iconSize()));
}

}  // namespace routemill
