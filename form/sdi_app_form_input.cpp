// Input from a face: each call is one guarded command on the components.
#include <stdexcept>

#include "convert/color_entries.h"
#include "form/sdi_app_form.h"
#include "platform/system_colors.h"

namespace routemill {

const TControl& TSDIAppForm::Component(TComponent component) const {
  return const_cast<TSDIAppForm*>(this)->MutableComponent(component);
}

TControl& TSDIAppForm::MutableComponent(TComponent component) {
  switch (component) {
    case TComponent::Edit1:
      return Edit1;
    case TComponent::Edit2:
      return Edit2;
    case TComponent::Edit3:
      return Edit3;
    case TComponent::Edit4:
      return Edit4;
    case TComponent::Edit5:
      return Edit5;
    case TComponent::Edit6:
      return Edit6;
    case TComponent::Edit7:
      return Edit7;
    case TComponent::Edit8:
      return Edit8;
    case TComponent::Memo1:
      return Memo1;
    case TComponent::CheckBox1:
      return CheckBox1;
    case TComponent::CheckBox2:
      return CheckBox2;
    case TComponent::CheckBox3:
      return CheckBox3;
    case TComponent::CheckBox4:
      return CheckBox4;
    case TComponent::CheckBox5:
      return CheckBox5;
    case TComponent::CheckBox6:
      return CheckBox6;
    case TComponent::ColorBox1:
      return ColorBox1;
    case TComponent::ComboBox1:
      return ComboBox1;
    case TComponent::TrackBar1:
      return TrackBar1;
    case TComponent::Panel1:
      return Panel1;
    case TComponent::Panel2:
      return Panel2;
    case TComponent::Button1:
      return Button1;
    case TComponent::Button2:
      return Button2;
    case TComponent::Button3:
      return Button3;
    case TComponent::Button4:
      return Button4;
    case TComponent::Button5:
      return Button5;
    case TComponent::Button6:
      return Button6;
    case TComponent::Button7:
      return Button7;
  }
  throw std::logic_error("Unknown component.");
}

TCheckBox& TSDIAppForm::CheckBoxOf(TComponent box) {
  auto* check_box = dynamic_cast<TCheckBox*>(&MutableComponent(box));
  if (!check_box) throw std::logic_error("Not a check box.");
  return *check_box;
}

void TSDIAppForm::Click(TComponent button) {
  Guarded([this, button] {
    switch (button) {
      case TComponent::Button1:
        return Button1Click();
      case TComponent::Button2:
        return Button2Click();
      case TComponent::Button3:
        return Button3Click();
      case TComponent::Button4:
        return Button4Click();
      case TComponent::Button5:
        return Button5Click();
      case TComponent::Button6:
        return Button6Click();
      case TComponent::Button7:
        return Button7Click();
      default:
        throw std::logic_error("Not a button.");
    }
  });
}

void TSDIAppForm::CheckBoxChanged(TComponent box, bool checked) {
  Guarded([this, box, checked] {
    TCheckBox& check_box = CheckBoxOf(box);
    if (check_box.Enabled()) check_box.SetChecked(checked);
  });
}

void TSDIAppForm::TextChanged(TComponent edit, std::string text) {
  Guarded([this, edit, &text] {
    if (edit == TComponent::Memo1) {
      if (Memo1.Enabled()) Memo1.SetText(text);
      return;
    }
    auto* field = dynamic_cast<TEdit*>(&MutableComponent(edit));
    if (!field) throw std::logic_error("Not an edit.");
    if (field->Enabled()) field->SetText(std::move(text));
  });
}

void TSDIAppForm::ColorEntryChosen(int index, bool with_dialog) {
  Guarded([this, index, with_dialog] {
    if (!ColorBox1.Enabled()) return;
    if (index == kCustomColorEntry && with_dialog) return ChooseCustomColor();
    ColorBox1.SetItemIndex(index);
  });
}

// The dialog starts from the colour the custom entry shows; on Cancel the entry keeps its colour
// and is selected all the same.
void TSDIAppForm::ChooseCustomColor() {
  const auto shown =
      static_cast<std::int32_t>(ResolveColorValue(ColorBox1.CustomColor()) & 0xFFFFFFu);
  if (const auto chosen = dialogs_.ChooseColor(shown)) ColorBox1.SetCustomColor(*chosen);
  ColorBox1.SetItemIndex(kCustomColorEntry);
}

void TSDIAppForm::WidthTextEdited(std::string text, bool typed_character) {
  Guarded([this, &text, typed_character] {
    if (ComboBox1.Enabled()) ComboBox1.TextEdited(std::move(text), typed_character);
  });
}

void TSDIAppForm::WidthItemChosen(int index) {
  Guarded([this, index] {
    if (ComboBox1.Enabled()) ComboBox1.SetItemIndex(index);
  });
}

void TSDIAppForm::TrackBarMoved(int position) {
  Guarded([this, position] {
    if (TrackBar1.Enabled()) TrackBar1.SetPosition(position);
  });
}

void TSDIAppForm::CloseBoxClicked() { RequestEnd(); }

}  // namespace routemill
