// The headless host's services: the main loop, message boxes, file and print dialogs, printing,
// and the failures it saw.
#include "platform/headless/HeadlessHost.h"

#include <utility>

namespace platform {

// Runs the test's main-loop script and stands in for message boxes, file dialogs and printing.
// Answers wait in queues and are used front first; an empty queue gives a default instead of
// blocking. What was asked or printed is kept in records, and Failures adds the answers and
// expectations still queued to the failures already noted. Run works off pending messages before
// the script, which has to bring about Quit before it returns.
void HeadlessHost::Run() {
  RunPending();
  if (quit_ || !mainLoop_) return;
  // Emptied before the call, so a second Run does not play the script again.
  const auto script = std::exchange(mainLoop_, nullptr);
  script(*this);
  if (!quit_) Fail("the main loop was left running");
}

void HeadlessHost::Quit() {
  quit_ = true;
}

void HeadlessHost::AnswerMessageBox(int answer) {
  messageBoxAnswers_.push_back([answer](HeadlessHost&, const MessageBoxRecord&) { return answer; });
}

void HeadlessHost::AnswerMessageBox(MessageBoxAnswer answer) {
  messageBoxAnswers_.push_back(std::move(answer));
}

// nullopt queues a cancelled dialog, the same result an empty queue gives.
void HeadlessHost::AnswerFileDialog(std::optional<std::string> path) {
  fileAnswers_.push_back(std::move(path));
}

int HeadlessHost::MessageBox(HWND owner, std::string_view text, std::string_view caption,
                             UINT type) {
  // A message box runs a modal loop of its own: what waits is painted first.
  DrainMessages();
  // The record is reached by index and passed to the answer as a copy, because the answer may open
  // another box and so grow messageBoxes_.
  const std::size_t index = messageBoxes_.size();
  // IDOK stands when no answer is queued, whatever buttons the type asks for.
  messageBoxes_.push_back({owner, std::string(text), std::string(caption), type, IDOK});
  if (!messageBoxAnswers_.empty()) {
    const MessageBoxAnswer answer = std::move(messageBoxAnswers_.front());
    messageBoxAnswers_.pop_front();
    const MessageBoxRecord record = messageBoxes_[index];
    messageBoxes_[index].answer = answer(*this, record);
  }
  return messageBoxes_[index].answer;
}

std::optional<std::string> HeadlessHost::ChooseFile(HWND owner, const FileDialogSpec& request) {
  DrainMessages();
  FileDialogRecord record{owner, request, std::nullopt};
  if (!fileAnswers_.empty()) {
    record.answer = std::move(fileAnswers_.front());
    fileAnswers_.pop_front();
  }
  fileDialogs_.push_back(record);
  return record.answer;
}

void HeadlessHost::PrintSetup(HWND owner) {
  DrainMessages();
  printSetups_.push_back(owner);
}

std::vector<Surface> HeadlessHost::RenderPages(PrintJob& job) const {
  std::vector<Surface> pages;
  for (int number = 1; number <= job.pageCount; ++number) {
    // The reference holds only until the next emplace_back, so each page is drawn before another
    // is added; numbers start at 1.
    Surface& page =
        pages.emplace_back(pageSize_.cx, pageSize_.cy, PixelFromColor(RGB(255, 255, 255)));
    if (job.renderPage) job.renderPage(page, number);
  }
  return pages;
}

PrintOutcome HeadlessHost::Print(HWND owner, PrintJob& job, bool showDialog) {
  if (showDialog) DrainMessages();
  PrintRecord record{owner,         job.title, showDialog,
                     printOutcome_, {},        Exists(owner) && AcceptsInput(owner)};
  // Pages are drawn only for a Printed outcome; otherwise the record keeps an empty list.
  if (printOutcome_ == PrintOutcome::Printed) record.pages = RenderPages(job);
  prints_.push_back(std::move(record));
  return printOutcome_;
}

void HeadlessHost::PrintPreview(HWND owner, PrintJob& job) {
  previews_.push_back({owner, job.title, false, PrintOutcome::Printed, RenderPages(job)});
}

std::vector<std::string> HeadlessHost::Failures() const {
  // Works on a copy and takes nothing off the queues, so asking early lists dialogs and answers
  // that may still be used.
  std::vector<std::string> all = failures_;
  for (const Expectation& e : expectations_) {
    all.push_back(Describe(e) + " was expected but never opened");
  }
  if (!messageBoxAnswers_.empty()) {
    all.push_back(std::to_string(messageBoxAnswers_.size()) +
                  " message-box answer(s) never asked for");
  }
  if (!fileAnswers_.empty()) {
    all.push_back(std::to_string(fileAnswers_.size()) + " file-dialog answer(s) never asked for");
  }
  if (!popupAnswers_.empty()) {
    all.push_back(std::to_string(popupAnswers_.size()) + " shortcut-menu answer(s) never asked for");
  }
  return all;
}

std::vector<std::string> HeadlessHost::TakeFailures() {
  std::vector<std::string> all = Failures();
  failures_.clear();
  expectations_.clear();
  messageBoxAnswers_.clear();
  fileAnswers_.clear();
  popupAnswers_.clear();
  return all;
}

} // namespace platform
