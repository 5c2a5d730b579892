#include "platform/core/Guard.h"

#include "platform/core/Log.h"

void ReportException(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Exception, Log::Format("{}", error.what()));
    } catch (...) {
        Log::Write(LogLevel::Exception, "An exception of unknown type");
    }
}
