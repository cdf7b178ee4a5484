// The numbers the classes answer with: results of event handlers and operations, and the
// requests and responses that pass between a browse and its update form.
#pragma once

namespace vx::abc {

// What an operation or event handler answers. 0 lets the event loop go on with the
// run-time's default action; the others stop it in their own way.
enum Level : int {
    Benign = 0,  // go on
    User = 1,    // the user chose to stop (a refused confirmation)
    Program = 2, // a fault the program can recover from
    Fatal = 3,   // leave the event loop (or: the operation failed and the caller must stop)
    Cancel = 4,  // the user cancelled
    Notify = 5,  // handled: skip the run-time's default action (or: failed, already reported)
};

// What a window is asked to do with a record.
enum Request : int {
    NoRequest = 0,
    InsertRecord = 1,
    ChangeRecord = 2,
    DeleteRecord = 3,
    SelectRecord = 4,
    ViewRecord = 6,
};

// What it answers.
enum Response : int {
    NoResponse = 0,
    RequestCompleted = 1,
    RequestCancelled = 2,
};

} // namespace vx::abc
