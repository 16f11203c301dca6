#include "ui/list_rows.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyledItemDelegate>

namespace routemill {
namespace {

class TFixedRowHeight : public QStyledItemDelegate {
 public:
  TFixedRowHeight(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
  }

 private:
  int height_;
};

}  // namespace

void SetListRows(QComboBox& box, TListRows rows) {
  box.setMaxVisibleItems(rows.Visible);
  // A style sheet is the one documented way to make every style honour the number of rows.
  box.setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
  box.setItemDelegate(new TFixedRowHeight(rows.Height, &box));
  box.view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

}  // namespace routemill
