/*
 * Supplies the start time that names the log file, the log folder, and the removal of logs older
 * than 24 days.
 */
#include "foundation/debug/FileLogger.h"

#include "foundation/io/IOUtilities.h"
#include "platform/core/Clock.h"
#include "platform/core/Time.h"
#include "platform/storage/Files.h"

namespace {

constexpr int DaysKept = 24;

std::string DateForFileName(DateTime time) {
    constexpr std::array Months{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Months count from 1 and the table from 0, so March, month 3, takes entry 2. Hyphens separate
    // the time because Windows allows no colon in a file name.
    return fmt::format("{:04}-{}-{:02} {:02}-{:02}-{:02}", time.Year(), Months[time.Month() - 1], time.Day(),
                       time.Hour(), time.Minute(), time.Second());
}

}  // namespace

DateTime FileLogger::ApplicationStartTime() {
    // Ten seconds into a run, at 14:05:19, this gives 14:05:09.
    return Clock::Now().AddSeconds(-Time::RealNow());
}

const std::string& FileLogger::LogDate() {
    // Worked out once, at the first call: a fresh calculation could fall on a neighbouring second
    // and change the file name.
    static const std::string logDate = DateForFileName(ApplicationStartTime());
    return logDate;
}

std::filesystem::path FileLogger::LogDirectory() {
    return Files::DataFolder() / "Logs";
}

void FileLogger::ClearOldLogs() {
    IOUtilities::DeleteDirectoryDataOlderThanTimeSpan(LogDirectory(), TimeSpan::FromDays(DaysKept), false);
}
