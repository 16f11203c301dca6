#pragma once
// Dialogs that record what they were asked and answer as they are told, and events that record
// what the form tells its face and pass it on: the one fake of the window's dialogs for every
// test of the form and of both faces.
#include <optional>
#include <string>
#include <vector>

#include "form/sdi_app_form.h"
#include "shell/association.h"

namespace routemill {

class FakeDialogs : public TUserDialogs {
 public:
  std::optional<std::string> open_answer, save_answer;
  std::optional<std::int32_t> color_answer;
  int question_answer = kIdNo;

  std::vector<std::string> open_presets, save_presets, messages, errors, questions;
  std::vector<std::vector<std::string>> open_filters, save_filters;
  std::vector<std::int32_t> color_presets;

  std::optional<std::string> OpenFile(const std::string& file_name,
                                      std::span<const TFileFilter> filters) override {
    open_presets.push_back(file_name);
    open_filters.push_back(Captions(filters));
    return open_answer;
  }
  std::optional<std::string> SaveFile(const std::string& file_name,
                                      std::span<const TFileFilter> filters) override {
    save_presets.push_back(file_name);
    save_filters.push_back(Captions(filters));
    return save_answer;
  }
  std::optional<std::int32_t> ChooseColor(std::int32_t initial_rgb) override {
    color_presets.push_back(initial_rgb);
    return color_answer;
  }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  int AskYesNo(const std::string& text, const std::string& caption) override {
    questions.push_back(caption + ": " + text);
    return question_answer;
  }
  void ShowError(const std::string& text) override { errors.push_back(text); }

 private:
  static std::vector<std::string> Captions(std::span<const TFileFilter> filters) {
    std::vector<std::string> captions;
    for (const TFileFilter& filter : filters)
      captions.push_back(std::string(filter.Caption) + "|" + filter.Pattern);
    return captions;
  }
};

// Records what the form tells its face, and passes it on to a face when there is one.
class RecordingEvents : public TFormEvents {
 public:
  std::vector<TComponent> changes;
  int end_requests = 0;
  int about_requests = 0;
  TFormEvents* next = nullptr;

  void ComponentChanged(TComponent component) override {
    changes.push_back(component);
    if (next) next->ComponentChanged(component);
  }
  void EndRequested() override {
    ++end_requests;
    if (next) next->EndRequested();
  }
  void AboutRequested() override {
    ++about_requests;
    if (next) next->AboutRequested();
  }
};

}  // namespace routemill
