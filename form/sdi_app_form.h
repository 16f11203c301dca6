#pragma once
// The main window's state and rules, without any toolkit: every component's value, enabled state
// and visibility, the enabling rules, the two expression panels, the handlers, the start-up
// sequence and the Convert command. A face (the Qt or the Win32 window) mirrors the components
// into controls, hands user input back through the input calls below, and shows what the form
// asks for through TUserDialogs and TFormEvents.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "convert/conversion_settings.h"
#include "form/components.h"
#include "form/user_dialogs.h"
#include "settings/ini_file.h"

namespace routemill {

// Set by the program right before it changes the register box's state; the next run of the
// box's handler then only clears it.
extern bool IgnoreRegisterClick;

// What the start-up sequence takes from the process: the program file (the settings file lies
// beside it) and the command-line arguments after the program name, as passed.
struct TStartupEnvironment {
  std::string ExecutablePath;
  std::vector<std::string> Arguments;
};

// What the form tells its face besides dialogs.
class TFormEvents {
 public:
  virtual ~TFormEvents() = default;
  // A component's state has changed (its value, enabled state or visibility).
  virtual void ComponentChanged(TComponent component) = 0;
  // A command has asked the program to end; it ends once that command is over.
  virtual void EndRequested() {}
  // The About box is to be shown, or brought to the front.
  virtual void AboutRequested() {}
};

class TSDIAppForm : private TComponentSink {
 public:
  explicit TSDIAppForm(TUserDialogs& dialogs);
  TSDIAppForm(const TSDIAppForm&) = delete;
  TSDIAppForm& operator=(const TSDIAppForm&) = delete;
  ~TSDIAppForm();

  // The face to tell of changes; may be set at any time (the face then mirrors every component)
  // and reset to nullptr.
  void SetEvents(TFormEvents* events) { events_ = events; }

  // The start-up sequence: settings, association state, command line, automatic conversion.
  // Errors are shown, not raised.
  void FormShow(const TStartupEnvironment& environment);

  // Whether a command has asked the program to end.
  bool IsEndRequested() const { return end_requested_; }

  // Input from a face. Each runs as one command: an error abandons it and is shown through the
  // dialogs, never raised. A disabled component takes no input.
  void Click(TComponent button);                        // Button1..Button7
  void CheckBoxChanged(TComponent box, bool checked);   // CheckBox1..CheckBox6
  void TextChanged(TComponent edit, std::string text);  // Edit1..Edit8, Memo1
  void ColorEntryChosen(int index, bool with_dialog);   // with_dialog: picked from the open list
  void WidthTextEdited(std::string text, bool typed_character);
  void WidthItemChosen(int index);
  void TrackBarMoved(int position);
  void CloseBoxClicked();  // ends the program without storing anything

  // The settings record as the components hold it now.
  TConversionSettings ReadSettings() const;

  const TControl& Component(TComponent component) const;

  // Methods and handlers of the window. They raise errors to their caller.
  void GenString();
  void BXCKST(bool panel_open);
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Button6Click();
  void Button7Click();
  void CheckBox1Click();
  void CheckBox3Click();
  void CheckBox4Click();
  void CheckBox5Click();
  void CheckBox6Click();

  TEdit Edit1{TComponent::Edit1, *this};
  TEdit Edit2{TComponent::Edit2, *this};
  TEdit Edit3{TComponent::Edit3, *this};
  TEdit Edit4{TComponent::Edit4, *this};
  TEdit Edit5{TComponent::Edit5, *this};
  TEdit Edit6{TComponent::Edit6, *this};
  TEdit Edit7{TComponent::Edit7, *this};
  TEdit Edit8{TComponent::Edit8, *this};
  TMemo Memo1{TComponent::Memo1, *this};
  TCheckBox CheckBox1{TComponent::CheckBox1, *this, [this] { CheckBox1Click(); }};
  TCheckBox CheckBox2{TComponent::CheckBox2, *this, [] {}};
  TCheckBox CheckBox3{TComponent::CheckBox3, *this, [this] { CheckBox3Click(); }};
  TCheckBox CheckBox4{TComponent::CheckBox4, *this, [this] { CheckBox4Click(); }};
  TCheckBox CheckBox5{TComponent::CheckBox5, *this, [this] { CheckBox5Click(); }};
  TCheckBox CheckBox6{TComponent::CheckBox6, *this, [this] { CheckBox6Click(); }};
  TColorBox ColorBox1{TComponent::ColorBox1, *this};
  TWidthBox ComboBox1{TComponent::ComboBox1, *this};
  TTrackBar TrackBar1{TComponent::TrackBar1, *this};
  TPanel Panel1{TComponent::Panel1, *this};
  TPanel Panel2{TComponent::Panel2, *this};
  TButton Button1{TComponent::Button1, *this};
  TButton Button2{TComponent::Button2, *this};
  TButton Button3{TComponent::Button3, *this};
  TButton Button4{TComponent::Button4, *this};
  TButton Button5{TComponent::Button5, *this};
  TButton Button6{TComponent::Button6, *this};
  TButton Button7{TComponent::Button7, *this};

 private:
  void Changed(TComponent component) override;
  // The one place where a command's error is caught and shown.
  void Guarded(const std::function<void()>& command);
  void RequestEnd();
  void StartUp(const TStartupEnvironment& environment);
  void LoadIntoComponents(const TConversionSettings& settings);
  void DetectTrackAssociation();
  void TogglePanel(TCheckBox& box, TPanel& panel, TCheckBox& other_box, TPanel& other_panel);
  void ClosePanel(TPanel& panel, TCheckBox& box);
  void ChooseCustomColor();
  TCheckBox& CheckBoxOf(TComponent box);
  TControl& MutableComponent(TComponent component);
  IniFile& Settings();

  TUserDialogs& dialogs_;
  TFormEvents* events_ = nullptr;
  // Given by the start-up sequence; names the settings file and the registered command.
  std::string executable_path_;
  std::unique_ptr<IniFile> ini_file_;
  bool end_requested_ = false;
  // Set while a panel box's handler unticks the other box: the nested run of the other box's
  // handler then leaves this box and its panel alone.
  bool in_panel_toggle_ = false;
};

}  // namespace routemill
