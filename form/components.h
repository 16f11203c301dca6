#pragma once
// The state of the main window's components, without any toolkit: what each control holds and
// whether it is enabled or shown. Only the form changes them; a face reads them and is told of
// every change. Texts are byte strings in the system's code page.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace routemill {

class TSDIAppForm;

// Every component with a state, by its designer name (also the object name of its widget).
enum class TComponent {
  Edit1,
  Edit2,
  Edit3,
  Edit4,
  Edit5,
  Edit6,
  Edit7,
  Edit8,
  Memo1,
  CheckBox1,
  CheckBox2,
  CheckBox3,
  CheckBox4,
  CheckBox5,
  CheckBox6,
  ColorBox1,
  ComboBox1,
  TrackBar1,
  Panel1,
  Panel2,
  Button1,
  Button2,
  Button3,
  Button4,
  Button5,
  Button6,
  Button7,
};

// The components by meaning; the designer names stay the names of the controls.
inline constexpr TComponent kInputFileEdit = TComponent::Edit1;
inline constexpr TComponent kOutputFileEdit = TComponent::Edit2;
inline constexpr TComponent kFolderNameEdit = TComponent::Edit3;
inline constexpr TComponent kNameExpressionEdit = TComponent::Edit4;
inline constexpr TComponent kPlacemarkNameEdit = TComponent::Edit5;
inline constexpr TComponent kNameTemplateEdit = TComponent::Edit6;
inline constexpr TComponent kFileExpressionEdit = TComponent::Edit7;
inline constexpr TComponent kFileTemplateEdit = TComponent::Edit8;
inline constexpr TComponent kDescriptionMemo = TComponent::Memo1;
inline constexpr TComponent kExportHeightBox = TComponent::CheckBox1;
inline constexpr TComponent kExtrudeBox = TComponent::CheckBox2;
inline constexpr TComponent kRegisterBox = TComponent::CheckBox3;
inline constexpr TComponent kNamePanelBox = TComponent::CheckBox4;
inline constexpr TComponent kFilePanelBox = TComponent::CheckBox5;
inline constexpr TComponent kSpeedAsHeightBox = TComponent::CheckBox6;
inline constexpr TComponent kLineColorList = TComponent::ColorBox1;
inline constexpr TComponent kLineWidthList = TComponent::ComboBox1;
inline constexpr TComponent kTransparencySlider = TComponent::TrackBar1;
inline constexpr TComponent kNamePanel = TComponent::Panel1;
inline constexpr TComponent kFilePanel = TComponent::Panel2;
inline constexpr TComponent kInputBrowseButton = TComponent::Button1;
inline constexpr TComponent kOutputBrowseButton = TComponent::Button2;
inline constexpr TComponent kConvertButton = TComponent::Button3;
inline constexpr TComponent kExitButton = TComponent::Button4;
inline constexpr TComponent kAboutButton = TComponent::Button5;
inline constexpr TComponent kNamePanelCloseButton = TComponent::Button6;
inline constexpr TComponent kFilePanelCloseButton = TComponent::Button7;

inline constexpr std::size_t kComponentCount = static_cast<std::size_t>(TComponent::Button7) + 1;

const char* ComponentName(TComponent component);

// Told of each change of a component's state, after it is made.
class TComponentSink {
 public:
  virtual void Changed(TComponent component) = 0;

 protected:
  ~TComponentSink() = default;
};

class TControl {
 public:
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  TComponent Id() const { return id_; }
  bool Enabled() const { return enabled_; }

 protected:
  TControl(TComponent id, TComponentSink& sink) : id_(id), sink_(sink) {}
  virtual ~TControl() = default;
  void Notify() { sink_.Changed(id_); }
  // Disabling never changes a value.
  void SetEnabled(bool enabled);

 private:
  friend class TSDIAppForm;
  TComponent id_;
  TComponentSink& sink_;
  bool enabled_ = true;
};

// A push button: it has no value, only its click handler.
class TButton : public TControl {
 public:
  using TControl::TControl;
};

// A single-line edit: any text of any length.
class TEdit : public TControl {
 public:
  using TControl::TControl;
  const std::string& Text() const { return text_; }

 private:
  friend class TSDIAppForm;
  void SetText(std::string text);
  std::string text_;
};

// A multi-line edit. It breaks lines at CR LF, at a CR alone and at an LF alone; its text holds
// its lines joined by CR LF.
class TMemo : public TControl {
 public:
  using TControl::TControl;
  const std::string& Text() const { return text_; }

 private:
  friend class TSDIAppForm;
  void SetText(const std::string& text);
  std::string text_;
};

// Setting the state it already has runs nothing; any change, by the user or by the program, runs
// the click handler at once, before the statement that made the change goes on.
class TCheckBox : public TControl {
 public:
  TCheckBox(TComponent id, TComponentSink& sink, std::function<void()> on_click)
      : TControl(id, sink), on_click_(std::move(on_click)) {}
  bool Checked() const { return checked_; }

 private:
  friend class TSDIAppForm;
  void SetChecked(bool checked);
  std::function<void()> on_click_;
  bool checked_ = false;
};

class TPanel : public TControl {
 public:
  using TControl::TControl;
  bool Visible() const { return visible_; }

 private:
  friend class TSDIAppForm;
  void SetVisible(bool visible);
  bool visible_ = false;
};

// The line-colour list. Its first entry, the custom entry, holds any colour value; the others
// hold those of the colour table (convert/color_entries.h).
class TColorBox : public TControl {
 public:
  using TControl::TControl;
  int ItemIndex() const { return item_index_; }
  std::int32_t CustomColor() const { return custom_color_; }
  // The colour value of the selected entry.
  std::int32_t Value() const;

 private:
  friend class TSDIAppForm;
  void SetItemIndex(int index);
  void SetCustomColor(std::int32_t value);
  // Selects the first entry after the custom entry that holds the value, else the custom entry
  // takes it.
  void SelectValue(std::int32_t value);
  int item_index_ = 1;  // "Schwarz"
  std::int32_t custom_color_ = 0;
};

// The line-width list: items "1" to "9" and a text that may be anything typed.
class TWidthBox : public TControl {
 public:
  static constexpr int kItemCount = 9;
  static constexpr int kNoCompletion = -1;

  using TControl::TControl;
  // -1 when no item is selected.
  int ItemIndex() const { return item_index_; }
  const std::string& Text() const { return text_; }
  // After a typed character completed the text to an item: where the completed part begins (it
  // is shown selected up to the end). kNoCompletion otherwise.
  int CompletionStart() const { return completion_start_; }
  static std::string ItemText(int index);

 private:
  friend class TSDIAppForm;
  // An index outside the list selects no item and empties the text.
  void SetItemIndex(int index);
  // A typed character completes a text to the first item it begins and selects that item; any
  // other text, and every other edit, leaves no item selected and the text as it is.
  void TextEdited(std::string text, bool typed_character);
  void Set(int index, std::string text, int completion_start);
  int item_index_ = 2;
  std::string text_ = "3";
  int completion_start_ = kNoCompletion;
};

// The transparency slider, 0 to 255; a position outside is clamped.
class TTrackBar : public TControl {
 public:
  static constexpr int kMin = 0;
  static constexpr int kMax = 255;

  using TControl::TControl;
  int Position() const { return position_; }

 private:
  friend class TSDIAppForm;
  void SetPosition(int position);
  int position_ = 0;
};

}  // namespace routemill
