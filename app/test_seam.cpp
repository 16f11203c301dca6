/*
 * Replaces the user and watches the form when a log file is named in the environment. One seam
 * object owns the log, the dialogs that answer by themselves and the events that stand between the
 * form and its window; all three write to the same file, so its lines keep the order in which
 * things happened. Events are forwarded to whatever listener was set last, or dropped while there
 * is none.
 */
#include "app/test_seam.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "form/sdi_app_form.h"
#include "shell/association.h"

namespace routemill {
namespace {

// False when the variable is unset; otherwise the whole text must match, case included, so "Yes"
// is not "yes".
bool EnvironmentIs(const char* name, const char* value) {
  const char* set = std::getenv(name);
  return set && std::string(set) == value;
}

// Lines of bytes as the program has them (texts in the code page).
class TLogFile {
 public:
  // Appends, so successive runs add to one log. If the file cannot be opened, file_ stays null and
  // Line() drops its text.
  explicit TLogFile(const char* path) : file_(std::fopen(path, "ab")) {}
  ~TLogFile() {
    if (file_) std::fclose(file_);
  }
  TLogFile(const TLogFile&) = delete;
  TLogFile& operator=(const TLogFile&) = delete;

  void Line(const std::string& text) {
    if (!file_) return;
    std::fwrite(text.data(), 1, text.size(), file_);
    std::fputc('\n', file_);
    // Flushed line by line, so that what was logged survives if the program ends abruptly.
    std::fflush(file_);
  }

 private:
  std::FILE* file_;
};

// Logs each dialog and answers it at once. Like a real modal box, each runs the event loop once
// while it is "open" (when a window system runs), so that events posted before it are handled
// inside it.
class TLoggingDialogs : public TUserDialogs {
 public:
  TLoggingDialogs(TLogFile& log, std::function<void()> process_events)
      : log_(log), process_events_(std::move(process_events)) {}

  std::optional<std::string> OpenFile(const std::string& file_name,
                                      std::span<const TFileFilter>) override {
    log_.Line("open-dialog: " + file_name);
    return std::nullopt;
  }
  std::optional<std::string> SaveFile(const std::string& file_name,
                                      std::span<const TFileFilter>) override {
    log_.Line("save-dialog: " + file_name);
    return std::nullopt;
  }
  std::optional<std::int32_t> ChooseColor(std::int32_t) override {
    log_.Line("colour-dialog");
    return std::nullopt;
  }
  void ShowMessage(const std::string& text) override { Modal("message: " + text); }
  int AskYesNo(const std::string& text, const std::string& caption) override {
    Modal("question: " + caption + ": " + text);
    // Read at each question, not once at the start.
    return EnvironmentIs("ROUTEMILL_TEST_ANSWER", "yes") ? kIdYes : kIdNo;
  }
  void ShowError(const std::string& text) override { Modal("error: " + text); }

 private:
  // Message, question and error boxes pass through here; the file and colour dialogs log and
  // return without running events. The line is written first, so anything logged by the events
  // handled inside comes after it.
  void Modal(const std::string& line) {
    log_.Line(line);
    process_events_();
  }

  TLogFile& log_;
  std::function<void()> process_events_;
};

class TLoggingEvents : public TFormEvents {
 public:
  explicit TLoggingEvents(TLogFile& log) : log_(log) {}
  void SetNext(TFormEvents* next) { next_ = next; }

  void ComponentChanged(TComponent component) override {
    if (next_) next_->ComponentChanged(component);
  }
  void EndRequested() override {
    // Logged before forwarding, and also when no window is listening yet, as during the start-up
    // sequence.
    log_.Line("end-requested");
    if (next_) next_->EndRequested();
  }
  void AboutRequested() override {
    if (next_) next_->AboutRequested();
  }

 private:
  TLogFile& log_;
  TFormEvents* next_ = nullptr;
};

std::string Flag(bool on) { return on ? "1" : "0"; }

class TLoggingSeam : public TTestSeam {
 public:
  TLoggingSeam(const char* log_path, std::function<void()> process_events)
      : log_(log_path), dialogs_(log_, std::move(process_events)), events_(log_) {}

  TUserDialogs& Dialogs() override { return dialogs_; }

  // Returns the same object each time and changes just its target, so a form that already holds it
  // needs no new pointer when the window appears.
  TFormEvents& Events(TFormEvents* next) override {
    events_.SetNext(next);
    return events_;
  }

  void AfterStartUp(TSDIAppForm& form) override {
    log_.Line("window-shown");
    const std::pair<const char*, std::string> fields[] = {
        {"Edit1", form.Edit1.Text()},
        {"Edit2", form.Edit2.Text()},
        {"Edit3", form.Edit3.Text()},
        {"Edit5", form.Edit5.Text()},
        {"Edit4", form.Edit4.Text()},
        {"Edit6", form.Edit6.Text()},
        {"Edit7", form.Edit7.Text()},
        {"Edit8", form.Edit8.Text()},
        {"ColorBox1", std::to_string(form.ColorBox1.Value())},
        {"TrackBar1", std::to_string(form.TrackBar1.Position())},
        {"ComboBox1", std::to_string(form.ComboBox1.ItemIndex())},
        {"CheckBox1", Flag(form.CheckBox1.Checked())},
        {"CheckBox2", Flag(form.CheckBox2.Checked())},
        {"CheckBox3", Flag(form.CheckBox3.Checked())},
        {"CheckBox6", Flag(form.CheckBox6.Checked())},
    };
    for (const auto& [name, value] : fields) log_.Line(std::string("field ") + name + "=" + value);
    // Comes last so that the field lines show the form before the click. The program entry checks
    // for a requested end after this call returns.
    if (EnvironmentIs("ROUTEMILL_TEST_EXIT", "1")) form.Click(TComponent::Button4);
  }

 private:
  // Declared first because dialogs_ and events_ hold references to it; it is closed after both are
  // gone.
  TLogFile log_;
  TLoggingDialogs dialogs_;
  TLoggingEvents events_;
};

}  // namespace

std::unique_ptr<TTestSeam> TestSeamFromEnvironment(std::function<void()> process_events) {
  const char* log_path = std::getenv("ROUTEMILL_TEST_LOG");
  // An empty value counts as unset.
  if (!log_path || !*log_path) return nullptr;
  return std::make_unique<TLoggingSeam>(log_path, std::move(process_events));
}

}  // namespace routemill
