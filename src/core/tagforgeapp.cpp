/*
 * Turns whatever an event handler or guarded call throws into a failure report. notify wraps every
 * event dispatch and Guard wraps calls outside it. Both hand the exception in flight to
 * ReportCurrentFailure.
 */
#include "core/tagforgeapp.h"

#include "core/bugs.h"
#include "core/engine/appglobals.h"
#include "core/engine/errorreport.h"
#include "core/engine/failure.h"

#include <new>

namespace tf {

TagforgeApplication::TagforgeApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TagforgeApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportCurrentFailure(AppTitle);
    }
}

void ReportCurrentFailure(const QString& source) {
    try {
        // Rethrowing the current exception lets the clauses below sort it by type. bad_alloc is a
        // std::exception, so its clause must come first.
        throw;
    } catch (const Failure& f) {
        ReportError(f.number, f.description, f.source.isEmpty() ? source : f.source);
    } catch (const std::bad_alloc&) {
        ReportError(Err::OutOfMemory, FailureDescription(Err::OutOfMemory), source);
    } catch (const std::exception& e) {
        ReportError(InternalErrorNumber, "Internal error: " + QString::fromLocal8Bit(e.what()),
                    source);
    } catch (...) {
        ReportError(InternalErrorNumber, "Internal error", source);
    }
}

void Guard(const QString& source, const std::function<void()>& fn) {
    try {
        fn();
    } catch (...) {
        ReportCurrentFailure(source);
    }
}

} // namespace tf
