#pragma once

#include <functional>
#include <utility>

namespace optcolour::console {

// The codes a failing operation can record, with the number the error box shows.
enum class ErrorCode : int {
  out_of_data = 4,
  overflow = 6,
  bad_file_name_or_number = 52,
  file_not_found = 53,
  device_unavailable = 68,
  permission_denied = 70,
  path_file_access_error = 75,
  path_not_found = 76,
};

// The pending runtime error. A failing operation records its code and returns a
// neutral result; while a code is pending, further operations of the same action
// return their neutral results too. At the end of the action the pending code goes
// to the reporter (the error box), which returns only if the user continues.
class RuntimeErrors {
 public:
  using Reporter = std::function<void(ErrorCode code, int listing)>;

  // The first failure of an action wins; later ones are not recorded.
  void record(ErrorCode code) {
    if (!pending_) {
      pending_ = true;
      code_ = code;
    }
  }

  bool pending() const { return pending_; }
  ErrorCode code() const { return code_; }

  // Closes the action with the given listing number: a pending code is reported,
  // then cleared so the program goes on with the next action.
  void end_action(int listing) {
    if (!pending_) return;
    if (reporter_) reporter_(code_, listing);
    pending_ = false;
  }

  void set_reporter(Reporter reporter) { reporter_ = std::move(reporter); }

 private:
  bool pending_ = false;
  ErrorCode code_ = ErrorCode::out_of_data;
  Reporter reporter_;
};

}  // namespace optcolour::console
