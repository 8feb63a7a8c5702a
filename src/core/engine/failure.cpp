/*
 * Maps a failure number from the Err list to its standard description text, as ExtensionPatterns
 * uses when it throws.
 */
#include "core/engine/failure.h"

namespace tf {

QString FailureDescription(int number) {
    // Each named Err value has its own text. Any other number, including InternalErrorNumber (51)
    // and zero, gets the default text, so an unlisted number still yields a readable description.
    switch (number) {
    case Err::Overflow:
        return "Overflow";
    case Err::OutOfMemory:
        return "Out of memory";
    case Err::SubscriptOutOfRange:
        return "Subscript out of range";
    case Err::TypeMismatch:
        return "Type mismatch";
    case Err::BadFileNameOrNumber:
        return "Bad file name or number";
    case Err::FileNotFound:
        return "File not found";
    case Err::BadFileMode:
        return "Bad file mode";
    case Err::FileAlreadyOpen:
        return "File already open";
    case Err::DeviceIO:
        return "Device I/O error";
    case Err::FileAlreadyExists:
        return "File already exists";
    case Err::DiskFull:
        return "Disk full";
    case Err::InputPastEnd:
        return "Input past end of file";
    case Err::TooManyFiles:
        return "Too many files";
    case Err::DeviceUnavailable:
        return "Device unavailable";
    case Err::PermissionDenied:
        return "Permission denied";
    case Err::DiskNotReady:
        return "Disk not ready";
    case Err::PathFileAccess:
        return "Path/File access error";
    case Err::PathNotFound:
        return "Path not found";
    case Err::ObjectVariableNotSet:
        return "Object variable or With block variable not set";
    case Err::InvalidPropertyValue:
        return "Invalid property value";
    // Unlike the other texts, this one ends with a period, so a caller adding its own punctuation
    // would double it here.
    case Err::CancelError:
        return "Cancel was selected.";
    default:
        return "Application-defined or object-defined error";
    }
}

} // namespace tf
