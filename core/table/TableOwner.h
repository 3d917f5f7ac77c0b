#pragma once
// The one interface through which a table reaches the layers above it: the grid window that owns
// the table implements it and passes each call on to its worksheet. A table without an owner
// accepts every store, repaints nothing and reports nothing.
//
// Store hooks: ValidateInput may rewrite the value (0 refuses it); CellReplacing comes before
// the old value is replaced (applications take it out of their totals; 0 refuses); CellStored
// comes after the store, also after a refused check, so that the totals stay paired with
// CellReplacing. Line hooks: LineAdded after a line was inserted, LineDeleting before a line goes.
#include "core/table/CellPos.h"
#include "core/text/String.h"

#include <memory>

// A busy indicator of a long operation: a progress bar with a total, or a counter that only
// shows that work goes on. It disappears when it is destroyed, also when the operation ends early.
class BusyIndicator {
public:
    virtual ~BusyIndicator() = default;
    // Starts a new phase with a new total (0 for a counter).
    virtual void ShowBusy(int total) = 0;
    virtual void Step() = 0;
    virtual void Hide() = 0;
};

class TableOwner {
public:
    virtual ~TableOwner() = default;

    virtual int ValidateInput(int columnId, String& value) = 0;
    virtual int CellReplacing(int line, int columnId) = 0;
    virtual int CellStored(int line, int columnId) = 0;
    virtual int LineAdded(int line) = 0;
    virtual int LineDeleting(int line) = 0;

    virtual void RepaintCell(int line, int position) = 0;
    // Posts a message (its subject, such as the refused value, and its text) at a cell position
    // (line, display position; -1 for none) to the messages window.
    virtual void ReportMessage(const String& subject, const String& message, CellPos position) = 0;

    // A progress bar over the main window with the total, or a counter stepping every `every` calls.
    virtual std::unique_ptr<BusyIndicator> StartProgress(int total) = 0;
    virtual std::unique_ptr<BusyIndicator> StartCounter(int every) = 0;

    // Tenths of a millimetre per device unit of the owner's display, vertically.
    virtual long double DeviceUnitY() = 0;
};
