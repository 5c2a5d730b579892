#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Routine.h"

/// One thread beside the frame's, which runs tasks one after another: the work that would hold up a frame, such as
/// decoding and encoding pictures and syncing files. A task touches only what it was given, and never logs. Quitting
/// does not wait for the worker: a task still running at the end is simply abandoned.
namespace Worker {

using Task = std::function<void()>;

/// Runs the task on the worker, and waits frame by frame for its end; the task runs on if the wait is given up. An
/// exception that the task throws ends only that task, and the worker goes on: its reason is put into `failure`, or
/// logged as an error without one.
Routine Away(Task task, std::shared_ptr<std::string> failure = nullptr);
/// Writes the file as Files::Write does, on the worker, and logs a failure on the frame.
Routine Write(std::filesystem::path file, std::string content);

}  // namespace Worker
