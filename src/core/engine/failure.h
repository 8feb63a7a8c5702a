// An unforeseen failure on its way to the failure report. Numbers follow the
// classic run-time error numbering so the log reads like the classification table.
#pragma once

#include <QString>
#include <exception>

namespace tf {

namespace Err {
enum : int {
    TypeMismatch = 13,
    Overflow = 6,
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    BadFileNameOrNumber = 52,
    FileNotFound = 53,
    BadFileMode = 54,
    FileAlreadyOpen = 55,
    DeviceIO = 57,
    FileAlreadyExists = 58,
    DiskFull = 61,
    InputPastEnd = 62,
    TooManyFiles = 67,
    DeviceUnavailable = 68,
    PermissionDenied = 70,
    DiskNotReady = 71,
    PathFileAccess = 75,
    PathNotFound = 76,
    ObjectVariableNotSet = 91,
    InvalidPropertyValue = 380,
    CancelError = 32755,
};
}

struct Failure : std::exception {
    Failure(int number, QString description, QString source = {})
        : number(number), description(std::move(description)), source(std::move(source)) {}
    const char* what() const noexcept override { return "tf::Failure"; }
    int number;
    QString description;
    QString source;
};

// Standard description of a failure number ("File not found", ...).
QString FailureDescription(int number);

} // namespace tf
