/*
 * Draws the colour list and passes the user's choices out through EntryChosen, while Mirror brings
 * the form's state back in. The handlers share closing_popup_: hidePopup sets it, and opening the
 * list, a key or a wheel turn clears it, so EntryActivated can tell a pick from the open list from
 * a change on the closed field.
 */
#include "ui/color_combo.h"

#include <QKeyEvent>
#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

#include "convert/color_entries.h"
#include "form/window_design.h"
#include "platform/system_colors.h"
#include "ui/list_rows.h"

namespace routemill {
namespace {

// Beside an entry's name: the room between its colour square and the name, and the list's own
// margins and frame.
constexpr int kSwatchGap = 8;
constexpr int kListMargins = 12;

QIcon Swatch(std::int32_t value, const QSize& size) {
  // Red is the low byte of the resolved value: 0xFF8000 gives red 0, green 128, blue 255.
  const std::uint32_t rgb = ResolveColorValue(value) & 0xFFFFFFu;
  QPixmap pixmap(size);
  pixmap.fill(QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF));
  QPainter painter(&pixmap);
  painter.setPen(Qt::black);
  painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
  return QIcon(pixmap);
}

}  // namespace

TColorCombo::TColorCombo(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  for (const TColorEntry& entry : ColorEntries()) {
    addItem(Swatch(entry.Value, iconSize()), QString::fromUtf8(entry.Name));
  }
  SetListRows(*this, kColorListRows);
  connect(this, &QComboBox::activated, this, &TColorCombo::EntryActivated);
}

void TColorCombo::Mirror(const TColorBox& state) {
  if (state.CustomColor() != shown_custom_color_) {
    shown_custom_color_ = state.CustomColor();
    setItemIcon(kCustomColorEntry, Swatch(shown_custom_color_, iconSize()));
  }
  // Setting the index from code does not emit activated, so mirroring is never reported as a
  // user's choice.
  if (currentIndex() != state.ItemIndex()) setCurrentIndex(state.ItemIndex());
}

// The open list is as wide as its widest name needs, at least as wide as the field.
void TColorCombo::showPopup() {
  closing_popup_ = false;
  int widest = 0;
  for (int index = 0; index < count(); ++index)
    widest = std::max(widest, view()->fontMetrics().horizontalAdvance(itemText(index)));
  const int scroll_bar = view()->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  view()->setMinimumWidth(iconSize().width() + kSwatchGap + widest + kListMargins + scroll_bar);
  QComboBox::showPopup();
}

void TColorCombo::hidePopup() {
  closing_popup_ = true;
  QComboBox::hidePopup();
}

void TColorCombo::keyPressEvent(QKeyEvent* event) {
  // A list closed without a choice leaves the flag set; a key must not inherit it.
  closing_popup_ = false;
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Enter changes no index, so the choice is reported here and the base class never sees the key.
  if (enter && currentIndex() == kCustomColorEntry) {
    event->accept();
    emit EntryChosen(kCustomColorEntry, true);
    return;
  }
  QComboBox::keyPressEvent(event);
}

void TColorCombo::wheelEvent(QWheelEvent* event) {
  closing_popup_ = false;
  QComboBox::wheelEvent(event);
}

void TColorCombo::EntryActivated(int index) {
  // Taken and cleared before the signal, so one closing counts for one activation at most.
  const bool from_list = closing_popup_;
  closing_popup_ = false;
  emit EntryChosen(index, from_list && index == kCustomColorEntry);
}

}  // namespace routemill
